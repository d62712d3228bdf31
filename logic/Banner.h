// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

#include "ControlId.h"

#include <array>

namespace mavrilo {

// The completion banner's rows, top to bottom; they are always shown and hidden in this order.
inline constexpr std::array<ControlId, 6> kBannerRows = {
    ControlId::Label17, ControlId::Label18, ControlId::Label19,
    ControlId::Label20, ControlId::Label21, ControlId::Label22,
};

} // namespace mavrilo
