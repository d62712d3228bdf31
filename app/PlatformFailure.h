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

// The sentence for a platform whose start has not ended after that many seconds: the display
// that the first platform of QT_QPA_PLATFORM needs has taken the connection and never answered.
// Called before the start, to be written at once where it comes to that.
[[nodiscard]] std::string DescribeSilentDisplay(int seconds);

} // namespace mavrilo
