// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "DisplayChoice.h"

#include <cctype>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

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

} // namespace
} // namespace mavrilo
