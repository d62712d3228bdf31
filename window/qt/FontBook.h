// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

#include "ControlId.h"
#include "ControlRect.h"
#include "Layout.h"

#include <array>
#include <optional>

#include <QFont>
#include <QString>

namespace mavrilo {

// The font of each font group of the layout, resolved and fitted once. Where the face in use
// draws larger than the layout allows, a group's font is made smaller, then condensed, just
// enough that every text its labels can show stays whole: the tiles, every value of the
// seconds and the minutes, the hours up to 99 and the banner's rows. David CLM needs only the
// clock condensed; a fallback face may need more.
class FontBook final : public TextMeasure {
public:
    FontBook();

    // Each group is fitted when its font is first asked for, so that start-up builds no font
    // engine for the banner, which shows only once the board is solved.
    [[nodiscard]] const QFont& FontOf(FontGroup group) const;
    [[nodiscard]] const QFont& FontOf(ControlId label) const {
        return FontOf(LayoutOf(label)->font);
    }

    [[nodiscard]] PixelSize SizeOf(FontGroup font, std::string_view text) const override;

private:
    QString davidFamily_;
    mutable std::array<std::optional<QFont>, kFontGroupCount> fonts_;
};

} // namespace mavrilo
