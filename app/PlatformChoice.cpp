// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "PlatformChoice.h"

#include "DesktopNames.h"

#include <cstdlib>

namespace mavrilo {

std::string_view ProcessEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::string ChoosePlatforms(const Environment& environment) {
    if (const std::string_view chosen = environment("QT_QPA_PLATFORM"); !chosen.empty())
        return std::string(chosen);
    if (environment("WAYLAND_DISPLAY").empty())
        return "xcb";
    // A Wayland session is crisp at any scale only on Wayland itself; GNOME's XWayland keeps the
    // window's place and a close-only frame and scales crisply as well.
    if (environment("XDG_SESSION_TYPE") == "wayland" &&
        !NamesDesktop(environment("XDG_CURRENT_DESKTOP"), "GNOME"))
        return "wayland;xcb";
    return "xcb;wayland";
}

std::string_view FirstPlugin(std::string_view platforms) {
    while (platforms.starts_with(';'))
        platforms.remove_prefix(1);
    const std::string_view entry = platforms.substr(0, platforms.find(';'));
    return entry.substr(0, entry.find(':'));
}

} // namespace mavrilo
