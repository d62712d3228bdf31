#include "FontBook.h"

#include "Board.h"
#include "PixelGeometry.h"

#include <QFontMetrics>
#include <QStringList>

namespace mavrilo {

namespace {

constexpr int kNarrowestStretch = 50;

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

// Where the glyphs' ink ends, from the text's left edge: what must not be cut off.
int InkRight(const QFontMetrics& metrics, const QString& text) {
    return metrics.tightBoundingRect(text).right() + 1;
}

QFont Fitted(ControlId sample, const QStringList& texts) {
    const ControlLayout& layout = *LayoutOf(sample);
    QFont font = FontFor(layout.font);
    font.setStretch(FittingStretch(font, texts, TextArea(layout).width()));
    return font;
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

int FittingStretch(QFont font, const QStringList& texts, int widthPixels) {
    for (int stretch = 100; stretch > kNarrowestStretch; --stretch) {
        font.setStretch(stretch);
        const QFontMetrics metrics(font);
        if (std::ranges::all_of(
                texts, [&](const QString& t) { return InkRight(metrics, t) <= widthPixels; }))
            return stretch;
    }
    return kNarrowestStretch;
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
