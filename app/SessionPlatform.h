// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

#include <array>
#include <string_view>

namespace mavrilo {

enum class Platform { kX11, kWayland };

// What the session says of itself: XDG_SESSION_TYPE and XDG_CURRENT_DESKTOP.
struct Session {
    std::string_view type;
    std::string_view desktops;
};

// The platforms to try in turn, best first; the first whose display answers is taken. On a
// Wayland session that is Wayland, where the compositor scales the window crisply, except on
// GNOME, where X11 through XWayland keeps the window's place and a close-only frame and still
// scales crisply; everywhere else X11, where the window's place and frame hints hold.
[[nodiscard]] std::array<Platform, 2> PlatformsToTry(const Session& session);

} // namespace mavrilo
