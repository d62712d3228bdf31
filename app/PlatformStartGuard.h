// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

#include <functional>
#include <string>

namespace mavrilo {

// Makes the application; returns the sentence for a failure it finds itself, empty when the
// platform is up.
using PlatformStart = std::function<std::string()>;

// How long the platform's start may take. Qt starts on a display that answers in well under a
// second, even in the sanitizer build on a busy machine; a display that has taken the
// connection and said nothing for this long will not answer, and a player who started the
// game from a menu learns why no window came while still waiting for it.
inline constexpr int kPlatformStartSeconds = 15;

// Runs start with stderr held back in a file of its own, so that Qt's account of a platform
// that will not start (lines about plugins, then an abort and a core dump) never reaches the
// user. A fatal Qt message during start ends the process with status 1 and one sentence (why
// the platform could not start, or that the display was lost); so does a sentence that start
// returns, and a start that has not ended after kPlatformStartSeconds. When start succeeds,
// stderr is the real one again and what was held is dropped: it tells of the platforms that Qt
// tried and gave up on before the one that started. Where QT_DEBUG_PLUGINS or QT_LOGGING_RULES
// asks for Qt's own words, the held text is written out in full, before the sentence if there
// is one. What comes after start (the window's making, the game) reaches stderr as it is, but
// for what the log policy drops. Once the display's connection has hung up, during start or
// after it, Qt's next message ends the process with status 1 and the sentence that says so, in
// place of Qt's account.
//
// Whatever else ends the process (a crash, exit() from the X library or Qt, a sanitizer's
// report) leaves stderr as it would have been without the hold, and where the display's
// connection has hung up, the sentence follows and the status is 1. Called once, before
// anything in the process has started a thread.
void GuardPlatformStart(const PlatformStart& start);

} // namespace mavrilo
