// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

#include <string>

namespace mavrilo {

// While Qt starts its platform: holds back what anything writes to stderr, and turns a fatal
// failure into the one sentence the describer gives and status 1. Qt's own account (several
// lines about plugins, then an abort and a core dump) never reaches the user that way.
// Finish, or the end of its scope, writes out what was held back and lets Qt report as usual.
class PlatformStartGuard {
public:
    using Describer = std::string (*)();
    explicit PlatformStartGuard(Describer describeFailure);
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;

    void Finish();

private:
    bool finished_ = false;
};

} // namespace mavrilo
