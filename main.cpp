// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "MainWindow.h"
#include "NativeWindow.h"

#include <cstdio>

#include <QApplication>

int main(int, char** argv) {
    if (!mavrilo::PrepareDisplay()) {
        std::fputs("Mavrilo needs a graphical display, and none could be reached.\n", stderr);
        return 1;
    }
    // The game takes no command line: Qt sees the program's name and nothing else.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication application(qtArgc, qtArgv);

    const auto window = mavrilo::CreateMainWindow();
    mavrilo::ShowMainWindow(*window);
    return application.exec();
}
