// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "LateReaders.h"
#include "LogPolicy.h"
#include "MainWindow.h"
#include "PlatformChoice.h"
#include "PlatformFailure.h"
#include "PlatformStartGuard.h"
#include "StandardDescriptors.h"

#include <csignal>
#include <memory>
#include <optional>
#include <string>

#include <QApplication>
#include <QByteArray>
#include <QString>

int main(int, char** argv) {
    mavrilo::OpenStandardDescriptors();
    // A write to a display that has hung up then fails, and its connection reports the loss as
    // any other, instead of SIGPIPE ending the game without a word.
    std::signal(SIGPIPE, SIG_IGN);
    qputenv("QT_QPA_PLATFORM",
            QByteArray::fromStdString(mavrilo::ChoosePlatforms(mavrilo::ProcessEnvironment)));
    // The game draws every colour and text itself and shows no dialog, icon or style: a desktop's
    // platform theme would give it nothing but its start-up cost (GTK's, under GNOME) and a UI
    // font other than the generic sans serif the caption's size was taken in.
    QGuiApplication::setDesktopSettingsAware(false);
    mavrilo::LetReadersJoinLate();
    // The desktop entry's name, which Wayland compositors take as the window's app id to find
    // its name, icon and launcher.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.mavrilo.Mavrilo"));
    mavrilo::SetLogRules();
    // The game takes no command line: Qt sees the program's name and nothing else.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    std::optional<QApplication> application;
    const auto startPlatform = [&] {
        application.emplace(qtArgc, qtArgv);
        return mavrilo::ScreenProblem();
    };
    // Guarded only while the platform starts, so that what the window's making raises is heard.
    mavrilo::GuardPlatformStart(startPlatform);
    const std::unique_ptr<mavrilo::FormWidget> window = mavrilo::CreateMainWindow();
    mavrilo::ShowMainWindow(*window);
    return application->exec();
}
