#pragma once

#include "ControlId.h"
#include "Layout.h"

#include <QFont>

#include <array>

namespace mavrilo {

// The font of every label, chosen once. Where the face in use draws digits wider than the
// layout allows, the cells' and the clock's fonts are condensed just enough that every text
// they can hold shows whole.
class FontBook {
public:
    FontBook();

    [[nodiscard]] const QFont& FontOf(ControlId label) const { return fonts_[IndexOf(label)]; }

private:
    std::array<QFont, kControlCount> fonts_;
};

[[nodiscard]] QFont FontFor(const FontSpec& spec);

// The widest stretch, at most 100 %, at which every text fits within `widthPixels`.
[[nodiscard]] int FittingStretch(QFont font, const QStringList& texts, int widthPixels);

} // namespace mavrilo
