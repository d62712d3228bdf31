// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
// The bare floor: the least a Qt 6 window of the game's size and place costs. It draws no text,
// so it never loads the system's font configuration.
#include <QApplication>
#include <QPalette>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0, 255, 255));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.setFixedSize(325, 400);
    window.setGeometry(126, 22, 325, 400);
    window.show();
    return application.exec();
}
