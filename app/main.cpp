// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "MainWindow.h"
#include "PlatformChoice.h"
#include "PlatformFailure.h"
#include "PlatformStartGuard.h"
#include "StandardDescriptors.h"

#include <memory>
#include <optional>
#include <string>

#include <QApplication>
#include <QByteArray>

int main(int, char** argv) {
    mavrilo::OpenStandardDescriptors();
    qputenv("QT_QPA_PLATFORM",
            QByteArray::fromStdString(mavrilo::ChoosePlatforms(mavrilo::ProcessEnvironment)));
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
