// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "DisplayChoice.h"
#include "MainWindow.h"
#include "NativeWindow.h"
#include "PlatformStartGuard.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include <QApplication>

#include <fcntl.h>

namespace {

// A descriptor 0 to 2 left closed by whoever started us would be taken by the next file opened,
// the display's connection say, and a warning meant for stderr would then go into it.
void OpenStandardDescriptors() {
    for (int descriptor = 0; descriptor <= 2; ++descriptor)
        if (::fcntl(descriptor, F_GETFD) < 0 && ::open("/dev/null", O_RDWR) < 0)
            std::_Exit(1);
}

} // namespace

int main(int, char** argv) {
    OpenStandardDescriptors();
    if (const std::string problem = mavrilo::PrepareDisplay(); !problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 1;
    }
    // The game takes no command line: Qt sees the program's name and nothing else.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    std::optional<QApplication> application;
    std::unique_ptr<mavrilo::FormWidget> window;
    // Guarded until the window is shown: a platform without a screen gives up only there.
    mavrilo::GuardPlatformStart(mavrilo::DescribePlatformFailure, [&] {
        application.emplace(qtArgc, qtArgv);
        if (std::string problem = mavrilo::ScreenProblem(); !problem.empty())
            return problem;
        window = mavrilo::CreateMainWindow();
        mavrilo::ShowMainWindow(*window);
        return std::string();
    });
    const auto destroyWatch = mavrilo::QuitWhenDestroyed(*window);
    return application->exec();
}
