// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

#include <string_view>

namespace mavrilo {

// Whether to ask the window manager for no taskbar entry (_NET_WM_STATE_SKIP_TASKBAR), from
// what the desktop says of itself: XDG_CURRENT_DESKTOP, and the name that the running window
// manager gives (_NET_WM_NAME of its _NET_SUPPORTING_WM_CHECK window), empty where none does.
// Only where the task list hides the window and the window switcher still finds it; where the
// switcher, the overview and every other way back honour the hint too (GNOME Shell, mutter,
// metacity, openbox, xfwm4), a covered window could not be brought back.
[[nodiscard]] bool AsksForNoTaskbarEntry(std::string_view desktops, std::string_view windowManager);

} // namespace mavrilo
