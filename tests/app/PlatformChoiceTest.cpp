// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "PlatformChoice.h"

#include <map>
#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace mavrilo {
namespace {

struct ChoiceCase {
    std::map<std::string, std::string, std::less<>> environment;
    std::string_view platforms;
};

std::ostream& operator<<(std::ostream& out, const ChoiceCase& c) {
    for (const auto& [name, value] : c.environment)
        out << name << "=\"" << value << "\" ";
    return out << "-> \"" << c.platforms << '"';
}

class ChoosePlatformsTest : public ::testing::TestWithParam<ChoiceCase> {};

// X11 first, as the window's position and taskbar hint hold there, and Wayland after it where a
// compositor is named; but on a Wayland session, Wayland first, where a scaled screen is crisp,
// unless the desktop is GNOME, whose XWayland serves the window better. The user's own list
// always wins, whole and as written.
TEST_P(ChoosePlatformsTest, ListsThePlatformsToTryInTurn) {
    const ChoiceCase& c = GetParam();
    const auto environment = [&](const char* name) -> std::string_view {
        const auto found = c.environment.find(std::string_view(name));
        return found != c.environment.end() ? std::string_view(found->second) : "";
    };
    EXPECT_EQ(ChoosePlatforms(environment), c.platforms);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, ChoosePlatformsTest,
    ::testing::Values(
        ChoiceCase{{}, "xcb"}, ChoiceCase{{{"DISPLAY", ":0"}}, "xcb"},
        ChoiceCase{{{"WAYLAND_DISPLAY", "wayland-0"}}, "xcb;wayland"},
        ChoiceCase{{{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-1"}}, "xcb;wayland"},
        ChoiceCase{{{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", ""}}, "xcb"},
        ChoiceCase{{{"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "wayland"}}, "wayland"},
        ChoiceCase{{{"WAYLAND_DISPLAY", "wayland-0"}, {"QT_QPA_PLATFORM", "xcb"}}, "xcb"},
        ChoiceCase{{{"QT_QPA_PLATFORM", "wayland;xcb"}}, "wayland;xcb"},
        ChoiceCase{{{"QT_QPA_PLATFORM", "offscreen"}, {"DISPLAY", ":0"}}, "offscreen"},
        ChoiceCase{{{"QT_QPA_PLATFORM", "linuxfb:fb=/dev/fb1"}}, "linuxfb:fb=/dev/fb1"},
        ChoiceCase{{{"QT_QPA_PLATFORM", ""}, {"WAYLAND_DISPLAY", "w"}}, "xcb;wayland"},
        // What the session says of itself.
        ChoiceCase{{{"XDG_SESSION_TYPE", "wayland"},
                    {"XDG_CURRENT_DESKTOP", "KDE"},
                    {"DISPLAY", ":0"},
                    {"WAYLAND_DISPLAY", "wayland-0"}},
                   "wayland;xcb"},
        ChoiceCase{{{"XDG_SESSION_TYPE", "wayland"},
                    {"XDG_CURRENT_DESKTOP", "sway"},
                    {"WAYLAND_DISPLAY", "wayland-1"}},
                   "wayland;xcb"},
        ChoiceCase{{{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "wayland-0"}},
                   "wayland;xcb"},
        ChoiceCase{{{"XDG_SESSION_TYPE", "wayland"},
                    {"XDG_CURRENT_DESKTOP", "GNOME"},
                    {"DISPLAY", ":0"},
                    {"WAYLAND_DISPLAY", "wayland-0"}},
                   "xcb;wayland"},
        ChoiceCase{{{"XDG_SESSION_TYPE", "wayland"},
                    {"XDG_CURRENT_DESKTOP", "ubuntu:GNOME"},
                    {"WAYLAND_DISPLAY", "wayland-0"}},
                   "xcb;wayland"},
        ChoiceCase{{{"XDG_SESSION_TYPE", "wayland"},
                    {"XDG_CURRENT_DESKTOP", "gnome"},
                    {"WAYLAND_DISPLAY", "wayland-0"}},
                   "xcb;wayland"},
        // Only the whole name counts, not one that merely contains it.
        ChoiceCase{{{"XDG_SESSION_TYPE", "wayland"},
                    {"XDG_CURRENT_DESKTOP", "GNOMEish"},
                    {"WAYLAND_DISPLAY", "wayland-0"}},
                   "wayland;xcb"},
        // A Wayland session that names no compositor has none to offer.
        ChoiceCase{
            {{"XDG_SESSION_TYPE", "wayland"}, {"XDG_CURRENT_DESKTOP", "KDE"}, {"DISPLAY", ":0"}},
            "xcb"},
        ChoiceCase{{{"XDG_SESSION_TYPE", "x11"},
                    {"XDG_CURRENT_DESKTOP", "KDE"},
                    {"DISPLAY", ":0"},
                    {"WAYLAND_DISPLAY", "wayland-0"}},
                   "xcb;wayland"},
        ChoiceCase{{{"XDG_SESSION_TYPE", "tty"}, {"WAYLAND_DISPLAY", "wayland-0"}}, "xcb;wayland"},
        ChoiceCase{{{"XDG_SESSION_TYPE", "wayland"},
                    {"XDG_CURRENT_DESKTOP", "KDE"},
                    {"WAYLAND_DISPLAY", "wayland-0"},
                    {"QT_QPA_PLATFORM", "xcb"}},
                   "xcb"},
        ChoiceCase{{{"XDG_SESSION_TYPE", "wayland"},
                    {"XDG_CURRENT_DESKTOP", "GNOME"},
                    {"WAYLAND_DISPLAY", "wayland-0"},
                    {"QT_QPA_PLATFORM", "wayland"}},
                   "wayland"}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::to_string(info.index); });

struct ListCase {
    std::string_view platforms;
    std::string_view firstPlugin;
};

std::ostream& operator<<(std::ostream& out, const ListCase& c) {
    return out << "QT_QPA_PLATFORM=\"" << c.platforms << '"';
}

class FirstPluginTest : public ::testing::TestWithParam<ListCase> {};

// The plugin Qt tries first is the one whose failure the user is told about.
TEST_P(FirstPluginTest, IsThePluginQtTriesFirst) {
    EXPECT_EQ(FirstPlugin(GetParam().platforms), GetParam().firstPlugin);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, FirstPluginTest,
    ::testing::Values(ListCase{"xcb", "xcb"}, ListCase{"wayland;xcb", "wayland"},
                      ListCase{"xcb;wayland", "xcb"}, ListCase{";;xcb;", "xcb"},
                      ListCase{"linuxfb:fb=/dev/fb1;xcb", "linuxfb"},
                      ListCase{"wayland-egl:x=1", "wayland-egl"}, ListCase{"", ""},
                      ListCase{";", ""}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return std::to_string(info.index); });

} // namespace
} // namespace mavrilo
