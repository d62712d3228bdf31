// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

#include <functional>
#include <string>

namespace mavrilo {

using Describer = std::string (*)();
// Makes the application; returns the sentence for a failure it finds itself, empty when the
// platform is up.
using PlatformStart = std::function<std::string()>;

// Runs start with stderr held back in a file of its own, so that Qt's account of a platform
// that will not start (lines about plugins, then an abort and a core dump) never reaches the
// user. A fatal Qt message during start ends the process with status 1 and the one sentence
// that describeFatal gives; so does a sentence that start returns. When start succeeds, stderr
// is the real one again and what was held is dropped: it tells of the platforms that Qt tried
// and gave up on before the one that started. Where QT_DEBUG_PLUGINS or QT_LOGGING_RULES asks
// for Qt's own words, the held text is written out in full, before the sentence if there is
// one. What comes after start (the window's making, the game) reaches stderr as it is, except
// once describeLoss, asked at every Qt message, gives a sentence: the display has gone, and the
// process ends with status 1 and that sentence instead of Qt's account. Called once, before
// anything in the process has started a thread.
void GuardPlatformStart(Describer describeFatal, Describer describeLoss,
                        const PlatformStart& start);

} // namespace mavrilo
