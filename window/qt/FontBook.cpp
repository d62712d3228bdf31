// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "FontBook.h"

#include "PixelGeometry.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QString>

namespace mavrilo {

namespace {

constexpr int kNarrowestStretch = 50;
constexpr int kSmallestPixelSize = 8;

// The family to ask for: a David face by the name it is installed under, else the serif face
// fontconfig offers in its place. A name that is no installed family makes fontconfig search
// every installed font for fallbacks, each time a font is made; this asks once.
QString DavidFamily() {
    const QStringList installed = QFontDatabase::families();
    for (const QString& name : {QStringLiteral("David"), QStringLiteral("David CLM")}) {
        if (installed.contains(name))
            return name;
    }
    QFont wanted(QStringLiteral("David"));
    wanted.setStyleHint(QFont::Serif);
    return QFontInfo(wanted).family();
}

// One text in the area it must fit, as a label draws it.
struct Placement {
    QString text;
    QSize area;
    Alignment alignment = Alignment::Left;
    friend bool operator==(const Placement&, const Placement&) = default;
};

// Every non-blank text the group's labels can show, once for each area it must fit. A label
// that takes the size of its text constrains nothing.
std::vector<Placement> PlacementsOf(FontGroup group) {
    std::vector<Placement> placements;
    for (const ControlLayout& label : StackingOrder()) {
        if (label.kind != ControlKind::Label || label.font != group || label.autoSize)
            continue;
        for (const std::string_view text : TextsShownBy(label)) {
            Placement placement{QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                                TextArea(label).size(), label.alignment};
            if (!placement.text.isEmpty() &&
                std::ranges::find(placements, placement) == placements.end())
                placements.push_back(std::move(placement));
        }
    }
    return placements;
}

// How much room the texts need against how much they have, for the text that fits worst.
struct Reach {
    int needed = 0;
    int available = 1;

    [[nodiscard]] bool Fits() const { return needed <= available; }
    // Glyphs scale about in proportion to a font's size and stretch: the value that would
    // just fit, to be verified.
    [[nodiscard]] int Scaled(int value) const { return value * available / needed; }
    void Widen(Reach other) {
        if (other.needed * available > needed * other.available)
            *this = other;
    }
};

struct Extent {
    Reach height;
    Reach width;
};

// How far each text's ink reaches, drawn from the top of its area: down from the top, and
// right from the left edge or, when centred, out from the centre on its wider side.
Extent Measure(const QFont& font, const std::vector<Placement>& placements) {
    const QFontMetrics metrics(font);
    Extent extent{{0, 1}, {0, 1}};
    for (const Placement& placement : placements) {
        const QRect ink = metrics.tightBoundingRect(placement.text);
        extent.height.Widen({metrics.ascent() + ink.bottom() + 1, placement.area.height()});
        int width = ink.right() + 1;
        if (placement.alignment == Alignment::Centre) {
            const int advance = metrics.horizontalAdvance(placement.text);
            width = std::max(advance - 2 * ink.left(), 2 * (ink.right() + 1) - advance);
        }
        extent.width.Widen({width, placement.area.width()});
    }
    return extent;
}

// What fitting may change, how far, and which reach that answers.
struct Dimension {
    int (QFont::*get)() const;
    void (QFont::*set)(int);
    int smallest;
    Reach Extent::*reach;
};
constexpr Dimension kPixelSize{&QFont::pixelSize, &QFont::setPixelSize, kSmallestPixelSize,
                               &Extent::height};
constexpr Dimension kStretch{&QFont::stretch, &QFont::setStretch, kNarrowestStretch,
                             &Extent::width};

// The largest value that fits, from the measurement in hand: one computed value, verified,
// then stepped up while the next one fits too, or down until one fits. Glyphs scale nearly in
// proportion, so the estimate is rarely a step off; each value tried costs a font engine, and
// start-up time.
void Shrink(QFont& font, const Dimension& dimension, const std::vector<Placement>& placements,
            Extent& extent) {
    if ((extent.*dimension.reach).Fits())
        return;
    const int unfitted = (font.*dimension.get)();
    int value = std::max(dimension.smallest, (extent.*dimension.reach).Scaled(unfitted));
    (font.*dimension.set)(value);
    extent = Measure(font, placements);
    if ((extent.*dimension.reach).Fits()) {
        for (QFont next = font; ++value < unfitted; font = next) {
            (next.*dimension.set)(value);
            const Extent nextExtent = Measure(next, placements);
            if (!(nextExtent.*dimension.reach).Fits())
                return;
            extent = nextExtent;
        }
        return;
    }
    while (value > dimension.smallest && !(extent.*dimension.reach).Fits()) {
        (font.*dimension.set)(--value);
        extent = Measure(font, placements);
    }
}

// The group's font as the layout asks for it, before any fitting.
QFont Unfitted(FontGroup group, const QString& davidFamily) {
    const FontSpec& wanted = SpecOf(group);
    if (wanted.face == FontFace::System)
        return {};
    QFont font(davidFamily);
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(wanted.pixelSize);
    font.setWeight(wanted.bold ? QFont::Bold : QFont::Normal);
    font.setStretch(QFont::Unstretched);
    return font;
}

QFont Fitted(FontGroup group, QFont font) {
    const std::vector<Placement> placements = PlacementsOf(group);
    // The default font is Qt's own (the game asks for no desktop's), left as it is.
    if (SpecOf(group).face == FontFace::System || placements.empty())
        return font;
    Extent extent = Measure(font, placements);
    // Too tall: smaller; then, at that size, too wide: condensed.
    Shrink(font, kPixelSize, placements, extent);
    Shrink(font, kStretch, placements, extent);
    return font;
}

} // namespace

FontBook::FontBook() : davidFamily_(DavidFamily()) {}

const QFont& FontBook::FontOf(FontGroup group) const {
    std::optional<QFont>& font = fonts_[static_cast<std::size_t>(group)];
    if (!font)
        font = Fitted(group, Unfitted(group, davidFamily_));
    return *font;
}

PixelSize FontBook::SizeOf(FontGroup font, std::string_view text) const {
    const QFontMetrics metrics(FontOf(font));
    return {metrics.horizontalAdvance(
                QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))),
            metrics.height()};
}

} // namespace mavrilo
