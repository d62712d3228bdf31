// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "FontBook.h"

#include "Board.h"
#include "PixelGeometry.h"

#include <algorithm>
#include <functional>

#include <QFontMetrics>
#include <QStringList>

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

// How far the texts' ink reaches, drawn from the top-left corner: right and down.
QSize InkExtent(const QFont& font, const QStringList& texts) {
    const QFontMetrics metrics(font);
    QSize extent;
    for (const QString& text : texts) {
        const QRect ink = metrics.tightBoundingRect(text);
        extent = extent.expandedTo({ink.right() + 1, metrics.ascent() + ink.bottom() + 1});
    }
    return extent;
}

// Glyphs scale about in proportion to a font's size and stretch, so one measurement gives the
// answer and a few steps mend the rounding; each step costs a font engine, and start-up time.
int Shrink(int value, int smallest, int available, const std::function<int(int)>& reach) {
    int reached = reach(value);
    if (reached <= available)
        return value;
    value = std::max(smallest, value * available / reached);
    while (value > smallest && reach(value) > available)
        --value;
    return value;
}

QFont FontFor(const FontSpec& wanted) {
    if (wanted.face == FontFace::Default)
        return {};
    QFont font(QStringLiteral("David"));
    font.setStyleHint(QFont::Serif); // the fallback where no David face is installed
    font.setPixelSize(wanted.pixelSize);
    font.setWeight(wanted.bold ? QFont::Bold : QFont::Normal);
    return font;
}

// The font, made smaller only if its glyphs are too tall and then condensed only if they are
// too wide, so that every text drawn from the area's top-left corner shows whole inside it.
QFont FitToArea(QFont font, const QStringList& texts, QSize area) {
    font.setPixelSize(Shrink(font.pixelSize(), kSmallestPixelSize, area.height(), [&](int size) {
        font.setPixelSize(size);
        return InkExtent(font, texts).height();
    }));
    font.setStretch(Shrink(100, kNarrowestStretch, area.width(), [&](int stretch) {
        font.setStretch(stretch);
        return InkExtent(font, texts).width();
    }));
    return font;
}

QFont Fitted(ControlId sample, const QStringList& texts) {
    const ControlLayout& layout = *LayoutOf(sample);
    return FitToArea(FontFor(layout.font), texts, TextArea(layout).size());
}

} // namespace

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
