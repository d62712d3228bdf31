// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
// The floor: the least a Qt 6 window of the game's size and place costs. With --text it also
// draws one line of text, which is what first loads the system's font configuration.
#include <cstring>

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QWidget>

int main(int argc, char** argv) {
    const bool withText = argc > 1 && std::strcmp(argv[1], "--text") == 0;
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0, 255, 255));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.setFixedSize(325, 400);
    window.setGeometry(126, 22, 325, 400);
    if (withText)
        new QLabel(QStringLiteral("00:00:00"), &window); // owned by the window
    window.show();
    return application.exec();
}
