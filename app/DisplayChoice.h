// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace mavrilo {

// The sentence for every start without a display, whatever the reason.
inline constexpr std::string_view kNoDisplayMessage =
    "Mavrilo needs a graphical display, and none could be reached.";

// Chooses the platform before Qt starts: the first entry of QT_QPA_PLATFORM's list
// ("wayland;xcb") that can work where the user set it, else the first of the session's platforms
// (PlatformsToTry) whose display answers; Wayland only where WAYLAND_DISPLAY names a compositor.
// Sets QT_QPA_PLATFORM to the choice. Returns the sentence to show when nothing usable is there,
// empty otherwise.
[[nodiscard]] std::string PrepareDisplay();

// Says why Qt could not start the platform chosen, as one sentence; only called on that path,
// so it may afford a full connection to find out.
[[nodiscard]] std::string DescribePlatformFailure();

// Once Qt has started its platform: the sentence to show where it has no screen for the
// window (linuxfb without a framebuffer), empty otherwise.
[[nodiscard]] std::string ScreenProblem();

// What a list of platforms comes to: the entries Qt is to try, from the first that can work
// on, or the problem of the first entry where none can.
struct PlatformChoice {
    std::string platforms;
    std::string problem;
};

// The problem of one entry, empty where it can work; last is true for the final entry, after
// which nothing is left to fall back to.
using EntryCheck = std::function<std::string(std::string_view entry, bool last)>;

// Reads the list as Qt does: entries separated by semicolons, empty ones skipped.
[[nodiscard]] PlatformChoice ChoosePlatform(std::string_view list, const EntryCheck& problemOf);

// The display number of a DISPLAY that names the local server's first screen (":0", ":1.0",
// "unix:2"), which can be checked through its socket alone; nothing for every other form.
[[nodiscard]] std::optional<int> LocalDisplayNumber(std::string_view display);

} // namespace mavrilo
