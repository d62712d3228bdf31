// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

#include <QWidget>

namespace mavrilo {

// Where the platform is X11 (or XWayland), checks that its display can be reached, and picks
// X11 over Wayland when both are there, so that the window's position and taskbar hint hold.
// False when no display can be reached.
[[nodiscard]] bool PrepareDisplay();

// Asks the window manager for no taskbar button, and for a frame that can be moved and closed
// but not resized, minimized or maximized. On X11 the state must be on the native window before
// Qt first maps it; Qt then keeps it when it adds its own states.
void SetFrameHints(QWidget& window);

} // namespace mavrilo
