// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "TaskbarEntry.h"

#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace mavrilo {
namespace {

struct DesktopCase {
    std::string_view desktops;
    std::string_view windowManager;
    bool asksForNoEntry;
};

std::ostream& operator<<(std::ostream& out, const DesktopCase& c) {
    return out << "XDG_CURRENT_DESKTOP=\"" << c.desktops << "\" window manager \""
               << c.windowManager << '"';
}

class AsksForNoTaskbarEntryTest : public ::testing::TestWithParam<DesktopCase> {};

// The hint is kept only where the switcher still finds the window; each name is the one that
// window manager gives itself.
TEST_P(AsksForNoTaskbarEntryTest, OnlyWhereTheSwitcherStillFindsTheWindow) {
    EXPECT_EQ(AsksForNoTaskbarEntry(GetParam().desktops, GetParam().windowManager),
              GetParam().asksForNoEntry);
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, AsksForNoTaskbarEntryTest,
    ::testing::Values(DesktopCase{"GNOME", "GNOME Shell", false},
                      DesktopCase{"ubuntu:GNOME", "GNOME Shell", false},
                      DesktopCase{"", "GNOME Shell", false}, DesktopCase{"GNOME", "", false},
                      DesktopCase{"", "Mutter", false}, DesktopCase{"", "Metacity", false},
                      DesktopCase{"", "Openbox", false}, DesktopCase{"LXDE", "Openbox", false},
                      DesktopCase{"XFCE", "Xfwm4", false}, DesktopCase{"", "i3", false},
                      DesktopCase{"", "awesome", false}, DesktopCase{"", "Fluxbox", false},
                      DesktopCase{"KDE", "KWin", true}, DesktopCase{"", "KWin", true},
                      DesktopCase{"", "IceWM 3.3.1 (Linux/x86_64)", true},
                      // The window manager that runs decides over what the session claims.
                      DesktopCase{"KDE", "Openbox", false}, DesktopCase{"GNOME", "KWin", true},
                      DesktopCase{"KDE", "", true}, DesktopCase{"", "", false},
                      DesktopCase{"", "kwin", false}),
    [](const ::testing::TestParamInfo<DesktopCase>& info) { return std::to_string(info.index); });

} // namespace
} // namespace mavrilo
