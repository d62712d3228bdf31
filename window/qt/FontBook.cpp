#include "FontBook.h"

#include "Board.h"
#include "PixelGeometry.h"

#include <QFontMetrics>

#include <QStringList>
#include <algorithm>

namespace mavrilo {

namespace {

constexpr int kNarrowestStretch = 50;
constexpr int kSmallestPixelSize = 8;

QStringList TileTexts() {
    QStringList texts;
    for (int n = 1; n <= kTileCount; ++n)
        texts << QString::fromStdString(FormatTileText(n));
    return texts;
}

QStringList ClockTexts() {
    QStringList texts{"00"};
    for (int n = 1; n <= 59; ++n)
        texts << QString::number(n);
    return texts;
}

// Whether every text's ink, drawn from the top-left corner, stays inside the area.
bool AllFit(const QFont& font, const QStringList& texts, QSize area, bool checkWidth) {
    const QFontMetrics metrics(font);
    return std::ranges::all_of(texts, [&](const QString& text) {
        const QRect ink = metrics.tightBoundingRect(text);
        const bool fitsHeight = metrics.ascent() + ink.bottom() + 1 <= area.height();
        return fitsHeight && (!checkWidth || ink.right() + 1 <= area.width());
    });
}

QFont Fitted(ControlId sample, const QStringList& texts) {
    const ControlLayout& layout = *LayoutOf(sample);
    return FitToArea(FontFor(layout.font), texts, TextArea(layout).size());
}

} // namespace

QFont FontFor(const FontSpec& spec) {
    if (spec.face == FontFace::Default)
        return {};
    QFont font(QStringLiteral("David"));
    font.setStyleHint(QFont::Serif); // the fallback where no David face is installed
    font.setPixelSize(spec.pixelSize);
    font.setWeight(spec.bold ? QFont::Bold : QFont::Normal);
    return font;
}

QFont FitToArea(QFont font, const QStringList& texts, QSize area) {
    while (font.pixelSize() > kSmallestPixelSize && !AllFit(font, texts, area, false))
        font.setPixelSize(font.pixelSize() - 1);
    for (int stretch = 100; stretch > kNarrowestStretch; --stretch) {
        font.setStretch(stretch);
        if (AllFit(font, texts, area, true))
            return font;
    }
    font.setStretch(kNarrowestStretch);
    return font;
}

FontBook::FontBook() {
    for (const ControlLayout& layout : StackingOrder()) {
        if (layout.kind == ControlKind::Label)
            fonts_[IndexOf(layout.id)] = FontFor(layout.font);
    }
    const QFont tile = Fitted(ControlId::Label1, TileTexts());
    for (int k = 1; k <= kCellCount; ++k)
        fonts_[IndexOf(CellLabel(k))] = tile;
    // The colons share the digits' font, so the clock reads as one line.
    const QFont clock = Fitted(ControlId::lbls, ClockTexts());
    for (const ControlId id : {ControlId::lblh, ControlId::lblm, ControlId::lbls,
                               ControlId::Label28, ControlId::Label29})
        fonts_[IndexOf(id)] = clock;
}

} // namespace mavrilo
