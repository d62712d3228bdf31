// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

#include <functional>
#include <string>

namespace mavrilo {

using Describer = std::string (*)();
// Makes the application and shows its window; returns the sentence for a failure it finds
// itself, empty when the window is up.
using PlatformStart = std::function<std::string()>;

// Runs start while holding back what anything writes to stderr. A fatal Qt message on the way
// becomes the one sentence describeFatal gives, a sentence start returns is shown as it is,
// and either ends the process with status 1: Qt's own account (several lines about plugins,
// then an abort and a core dump) never reaches the user. When start succeeds, what was held
// back is written out and Qt reports as usual again. There is one stderr and one message
// handler, so a call made within start runs under the outer call's guard.
void GuardPlatformStart(Describer describeFatal, const PlatformStart& start);

} // namespace mavrilo
