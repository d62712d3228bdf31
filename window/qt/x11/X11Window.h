// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

#include <string>

#include <QWidget>

// What the window asks of an X11 window manager beyond what Qt asks for. Every call does
// nothing where the platform is not X11: there the platform has only the fixed size and the
// window's flags to go by.
namespace mavrilo::x11 {

// Whether the window wants a button in the taskbar.
enum class Taskbar { Listed, LeftOut };

// Asks for a frame that can be moved and closed but not resized, minimized or maximized, and
// for the taskbar state given. The state must be on the native window before Qt first maps it;
// Qt then keeps it when it adds its own states.
void SetFrameHints(QWidget& window, Taskbar taskbar);

// The name that the running window manager gives itself (_NET_WM_NAME of the window that
// _NET_SUPPORTING_WM_CHECK names on the window's root); empty where none says, or off X11.
[[nodiscard]] std::string WindowManagerName(QWidget& window);

// Ends the event loop, as a close does, when another X client destroys the window: Qt would
// otherwise run on with no window at all. The watch lives as long as the window.
void QuitWhenDestroyed(QWidget& window);

} // namespace mavrilo::x11
