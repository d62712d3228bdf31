// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
// The bare floor: the least a Qt 6 window of the game's size and place costs. It draws no text,
// so it never loads the system's font configuration.
#include "Layout.h"
#include "PixelGeometry.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

int main(int argc, char** argv) {
    // Started as the game starts, without the desktop's platform theme.
    QGuiApplication::setDesktopSettingsAware(false);
    QApplication application(argc, argv);
    const mavrilo::WindowLayout& layout = mavrilo::MainWindowLayout();
    const QRect client = mavrilo::ToPixels(
        {layout.position.x, layout.position.y, layout.clientWidth, layout.clientHeight});
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, mavrilo::ToColor(layout.background));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.setFixedSize(client.size());
    window.setGeometry(client);
    window.show();
    return application.exec();
}
