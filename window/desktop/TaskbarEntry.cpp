// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "TaskbarEntry.h"

#include "DesktopNames.h"

#include <algorithm>
#include <array>

namespace mavrilo {

namespace {

// The window managers whose switcher lists a window that their task list leaves out, by the
// start of the name each gives ("IceWM 3.3.1 (Linux/x86_64)").
constexpr std::array<std::string_view, 2> kSwitchersIgnoringTheHint = {"KWin", "IceWM"};

} // namespace

bool AsksForNoTaskbarEntry(std::string_view desktops, std::string_view windowManager) {
    // The window manager that runs decides; the desktop's name only where none says its own.
    if (windowManager.empty())
        return NamesDesktop(desktops, "KDE");
    return std::ranges::any_of(kSwitchersIgnoringTheHint, [&](std::string_view name) {
        return windowManager.starts_with(name);
    });
}

} // namespace mavrilo
