// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

#include "ControlId.h"
#include "Layout.h"

#include <array>
#include <cstdint>

#include <QFont>

namespace mavrilo {

// The font of each font group of the layout, resolved and fitted once. Where the face in use
// draws larger than the layout allows, a group's font is made smaller, then condensed, just
// enough that every text its labels can show stays whole: the tiles, every value of the
// seconds and the minutes, the hours up to 99 and the banner's rows. David CLM needs only the
// clock condensed; a fallback face may need more.
class FontBook {
public:
    // Where the installed face is one whose fitting was measured and kept with the program,
    // start-up takes the kept values instead of fitting; every other face is fitted.
    enum class Fitting : std::uint8_t { MeasuredWhereKnown, AtRunTime };

    explicit FontBook(Fitting fitting = Fitting::MeasuredWhereKnown);

    [[nodiscard]] const QFont& FontOf(FontGroup group) const {
        return fonts_[static_cast<std::size_t>(group)];
    }
    [[nodiscard]] const QFont& FontOf(ControlId label) const {
        return FontOf(LayoutOf(label)->font);
    }

    [[nodiscard]] bool UsesMeasuredFits() const { return usesMeasuredFits_; }

private:
    std::array<QFont, kFontGroupCount> fonts_;
    bool usesMeasuredFits_ = false;
};

} // namespace mavrilo
