// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

#include <memory>

#include <QAbstractNativeEventFilter>
#include <QWidget>

namespace mavrilo {

// Asks the window manager for no taskbar button where the desktop's switcher still finds the
// window then (AsksForNoTaskbarEntry), and for a frame that can be moved and closed
// but not resized, minimized or maximized. On X11 the state must be on the native window before
// Qt first maps it; Qt then keeps it when it adds its own states. Elsewhere the platform has
// only the fixed size and the window's flags to go by, and nothing is done here.
void SetFrameHints(QWidget& window);

// Ends the event loop, as a close does, when another X client destroys the window: Qt would
// otherwise run on with no window at all. Installed while the returned filter lives; nothing
// where the platform is not X11.
[[nodiscard]] std::unique_ptr<QAbstractNativeEventFilter> QuitWhenDestroyed(QWidget& window);

} // namespace mavrilo
