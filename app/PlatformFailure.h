// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

#include <string>
#include <string_view>

namespace mavrilo {

// The sentence for every start without a display, whatever the reason.
inline constexpr std::string_view kNoDisplayMessage =
    "Mavrilo needs a graphical display, and none could be reached.";

// Says, as one sentence, why Qt could not start the first platform of QT_QPA_PLATFORM: the one
// the user or the choice wanted most. Called only once Qt has given up, so it may afford a
// full connection to find out.
[[nodiscard]] std::string DescribePlatformFailure();

// Once Qt has started its platform: the sentence to show where it has no screen for the
// window (linuxfb without a framebuffer), empty otherwise.
[[nodiscard]] std::string ScreenProblem();

// Once the game runs on X11: the sentence to end it with where its connection to the X server
// has broken (the server was stopped or died), empty otherwise. Cheap, and safe from any thread.
[[nodiscard]] std::string DescribeLostDisplay();

} // namespace mavrilo
