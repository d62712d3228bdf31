// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "SessionPlatform.h"

#include "DesktopNames.h"

namespace mavrilo {

std::array<Platform, 2> PlatformsToTry(const Session& session) {
    if (session.type == "wayland" && !NamesDesktop(session.desktops, "GNOME"))
        return {Platform::kWayland, Platform::kX11};
    return {Platform::kX11, Platform::kWayland};
}

} // namespace mavrilo
