// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "DisplayChoice.h"

#include <cctype>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace mavrilo {
namespace {

struct DisplayCase {
    std::string_view display;
    std::optional<int> localNumber;
};

std::ostream& operator<<(std::ostream& out, const DisplayCase& c) {
    return out << "DISPLAY=\"" << c.display << '"';
}

class LocalDisplayNumberTest : public ::testing::TestWithParam<DisplayCase> {};

// Only a DISPLAY that means the local server's socket and its first screen may skip the full
// connection; anything else (a host, another screen, a path, a typo) must still connect.
TEST_P(LocalDisplayNumberTest, KnowsWhichDisplaysItsSocketAnswersFor) {
    EXPECT_EQ(LocalDisplayNumber(GetParam().display), GetParam().localNumber);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, LocalDisplayNumberTest,
    ::testing::Values(
        DisplayCase{":0", 0}, DisplayCase{":12", 12}, DisplayCase{":3.0", 3},
        DisplayCase{"unix:7", 7}, DisplayCase{"unix:7.0", 7}, DisplayCase{":1.5", std::nullopt},
        DisplayCase{":1.", std::nullopt}, DisplayCase{":1.00", std::nullopt},
        DisplayCase{"", std::nullopt}, DisplayCase{":", std::nullopt},
        DisplayCase{":-1", std::nullopt}, DisplayCase{":+1", std::nullopt},
        DisplayCase{":x", std::nullopt}, DisplayCase{":0x", std::nullopt},
        DisplayCase{"garbage", std::nullopt}, DisplayCase{"localhost:0", std::nullopt},
        DisplayCase{"host.example:0.0", std::nullopt}, DisplayCase{"unix", std::nullopt},
        DisplayCase{"unix:", std::nullopt}, DisplayCase{"/tmp/launch-a/org.x:0", std::nullopt},
        DisplayCase{":99999999999", std::nullopt}, DisplayCase{":3000000000", std::nullopt}),
    [](const ::testing::TestParamInfo<DisplayCase>& info) {
        // Test names allow letters, digits and underscores only.
        std::string name = std::to_string(info.index) + "_";
        for (const char c : info.param.display)
            name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
        return name;
    });

struct ListCase {
    std::string_view list;
    // The entries whose check passes; every other entry's problem is "no <entry>".
    std::vector<std::string_view> usable;
    std::string_view platforms;
    std::string_view problem;
    // The entries checked with nothing left after them.
    std::vector<std::string_view> checkedAsLast;
};

std::ostream& operator<<(std::ostream& out, const ListCase& c) {
    return out << "QT_QPA_PLATFORM=\"" << c.list << '"';
}

class ChoosePlatformTest : public ::testing::TestWithParam<ListCase> {};

// Qt takes the first entry of the list that starts; the choice must pick the same one, drop the
// entries before it, and know which entry has nothing to fall back to.
TEST_P(ChoosePlatformTest, TakesTheFirstEntryThatCanWork) {
    const ListCase& c = GetParam();
    std::vector<std::string_view> checkedAsLast;
    const PlatformChoice choice =
        ChoosePlatform(c.list, [&](std::string_view entry, bool last) -> std::string {
            if (last)
                checkedAsLast.push_back(entry);
            for (const std::string_view usable : c.usable)
                if (entry == usable)
                    return {};
            return "no " + std::string(entry);
        });
    EXPECT_EQ(choice.problem, c.problem);
    if (c.problem.empty()) {
        EXPECT_EQ(choice.platforms, c.platforms);
    }
    EXPECT_EQ(checkedAsLast, c.checkedAsLast);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ChoosePlatformTest,
    ::testing::Values(ListCase{"xcb", {"xcb"}, "xcb", "", {"xcb"}},
                      ListCase{"xcb", {}, "", "no xcb", {"xcb"}},
                      ListCase{"wayland;xcb", {"xcb"}, "xcb", "", {"xcb"}},
                      ListCase{"xcb;wayland", {"wayland"}, "wayland", "", {"wayland"}},
                      ListCase{"wayland;xcb", {"wayland", "xcb"}, "wayland;xcb", "", {}},
                      ListCase{"wayland;xcb", {}, "", "no wayland", {"xcb"}},
                      ListCase{";xcb;", {"xcb"}, "xcb", "", {"xcb"}},
                      ListCase{"a;b;c", {"b"}, "b;c", "", {}},
                      ListCase{"linuxfb:fb=/dev/fb1;xcb", {"xcb"}, "xcb", "", {"xcb"}}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return std::to_string(info.index); });

} // namespace
} // namespace mavrilo
