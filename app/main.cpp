// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "DisplayChoice.h"
#include "MainWindow.h"
#include "PlatformStartGuard.h"
#include "StandardDescriptors.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include <QApplication>

int main(int, char** argv) {
    mavrilo::OpenStandardDescriptors();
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
    return application->exec();
}
