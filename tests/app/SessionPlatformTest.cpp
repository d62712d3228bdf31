// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "SessionPlatform.h"

#include <array>
#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace mavrilo {
namespace {

constexpr std::array<Platform, 2> kX11First = {Platform::kX11, Platform::kWayland};
constexpr std::array<Platform, 2> kWaylandFirst = {Platform::kWayland, Platform::kX11};

struct SessionCase {
    std::string_view type;
    std::string_view desktops;
    std::array<Platform, 2> order;
};

std::ostream& operator<<(std::ostream& out, const SessionCase& c) {
    return out << "XDG_SESSION_TYPE=\"" << c.type << "\" XDG_CURRENT_DESKTOP=\"" << c.desktops
               << '"';
}

class PlatformsToTryTest : public ::testing::TestWithParam<SessionCase> {};

// A scaled Wayland session is crisp only on Wayland itself; GNOME keeps its window's place and
// close-only frame through XWayland; an X11 session or one that does not say stays on X11.
TEST_P(PlatformsToTryTest, FollowsTheSession) {
    EXPECT_EQ(PlatformsToTry({GetParam().type, GetParam().desktops}), GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, PlatformsToTryTest,
    ::testing::Values(
        SessionCase{"wayland", "KDE", kWaylandFirst}, SessionCase{"wayland", "sway", kWaylandFirst},
        SessionCase{"wayland", "", kWaylandFirst}, SessionCase{"wayland", "GNOME", kX11First},
        SessionCase{"wayland", "ubuntu:GNOME", kX11First},
        SessionCase{"wayland", "GNOME-Classic:GNOME", kX11First},
        SessionCase{"wayland", "gnome", kX11First},
        // Only the whole name counts: not a desktop whose name merely contains it.
        SessionCase{"wayland", "GNOMEish", kWaylandFirst},
        SessionCase{"wayland", "X-Cinnamon", kWaylandFirst}, SessionCase{"x11", "KDE", kX11First},
        SessionCase{"x11", "GNOME", kX11First}, SessionCase{"x11", "sway", kX11First},
        SessionCase{"", "KDE", kX11First}, SessionCase{"tty", "", kX11First},
        SessionCase{"", "", kX11First}, SessionCase{"Wayland", "KDE", kX11First}),
    [](const ::testing::TestParamInfo<SessionCase>& info) { return std::to_string(info.index); });

} // namespace
} // namespace mavrilo
