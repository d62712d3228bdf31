// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace mavrilo {

// The value of an environment variable, empty where it is unset.
using Environment = std::function<std::string_view(const char* name)>;

// The process's own environment.
[[nodiscard]] std::string_view ProcessEnvironment(const char* name);

// The Qt platforms to try, in QT_QPA_PLATFORM's form ("xcb;wayland"), where Qt takes the first
// entry that starts: the user's own list where QT_QPA_PLATFORM is set; else, where a compositor
// is named, Wayland first on a Wayland session (XDG_SESSION_TYPE) but GNOME's (by
// XDG_CURRENT_DESKTOP), X11 first elsewhere; else X11 alone, where the window's position and
// taskbar hint hold.
[[nodiscard]] std::string ChoosePlatforms(const Environment& environment);

// The plugin that the first entry of such a list names. Qt skips empty entries, and an entry
// may give its plugin arguments after a colon ("linuxfb:fb=/dev/fb1").
[[nodiscard]] std::string_view FirstPlugin(std::string_view platforms);

} // namespace mavrilo
