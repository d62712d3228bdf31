// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

#include "ClockSeededRandom.h"
#include "FormWidget.h"

#include <memory>

#include <QWidget>

namespace mavrilo {

// Builds the main window: a fixed dialog frame with a close button only, the icon and the
// title, at its place on the screen.
[[nodiscard]] std::unique_ptr<FormWidget>
CreateMainWindow(std::unique_ptr<RandomSource> random = std::make_unique<ClockSeededRandom>());

// Shows the window with its frame hints, which must be on the native window before it is mapped,
// and without a taskbar entry only where the desktop's window switcher still finds such a window;
// the event loop ends when the window is closed or destroyed.
void ShowMainWindow(QWidget& window);

} // namespace mavrilo
