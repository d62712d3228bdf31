// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

#include "ControlId.h"
#include "Layout.h"

#include <array>

#include <QFont>

namespace mavrilo {

// The font of every label, chosen once. Where the face in use draws digits larger than the
// layout allows, the cells' and the clock's fonts are fitted just enough that every text they
// can hold shows whole: David CLM needs condensing, a fallback face may also need a smaller size.
class FontBook {
public:
    FontBook();

    [[nodiscard]] const QFont& FontOf(ControlId label) const { return fonts_[IndexOf(label)]; }

private:
    std::array<QFont, kControlCount> fonts_;
};

} // namespace mavrilo
