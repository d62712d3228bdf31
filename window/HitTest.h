// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

#include "ControlId.h"
#include "ControlRect.h"
#include "Form.h"
#include "Layout.h"

#include <optional>

namespace mavrilo {

// The topmost visible control whose whole rectangle, as it is drawn with its text, holds the
// point, transparent parts included. Lines never receive a click; none means the bare window
// background.
[[nodiscard]] std::optional<ControlId> ControlAt(const Form& form, TwipPoint point,
                                                 const TextMeasure& measure);

} // namespace mavrilo
