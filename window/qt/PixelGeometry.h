// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

#include "Layout.h"

#include <QColor>
#include <QPoint>
#include <QRect>

namespace mavrilo {

[[nodiscard]] QRect ToPixels(const TwipRect& rect);
[[nodiscard]] TwipPoint ToTwips(QPoint pixel);
[[nodiscard]] QColor ToColor(const Rgb& rgb);

// What a label's border leaves of its rectangle: where its text goes.
[[nodiscard]] QRect InsideBorder(QRect rect, bool border);
[[nodiscard]] QRect TextArea(const ControlLayout& label);
// How a label's text is laid in its area: one line from the top, to the left or centred.
[[nodiscard]] int TextFlags(const ControlLayout& label);

} // namespace mavrilo
