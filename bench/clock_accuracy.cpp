// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
// The clock against real time: deals through a real click, lets the real timer run, and reads
// the clock half a period after 30 and 60 seconds, when it must show exactly 30 and 60 seconds.
#include "Layout.h"
#include "MainWindow.h"
#include "PixelGeometry.h"

#include <cstdio>
#include <string>

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTimer>

namespace {

void Click(QWidget& widget, QPoint pixel) {
    for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, pixel, widget.mapToGlobal(pixel), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&widget, &event);
    }
}

std::string Reading(const mavrilo::Form& form) {
    using mavrilo::ControlId;
    return form.LabelText(ControlId::lblh) + ":" + form.LabelText(ControlId::lblm) + ":" +
           form.LabelText(ControlId::lbls);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const auto window = mavrilo::CreateMainWindow();
    window->show();

    QElapsedTimer sinceDeal;
    Click(*window, mavrilo::ToPixels(mavrilo::LayoutOf(mavrilo::ControlId::Image1)->rect).center());
    sinceDeal.start();

    int failures = 0;
    for (const auto& [seconds, expected] :
         {std::pair{30, std::string("00:00:30")}, std::pair{60, std::string("00:1:00")}}) {
        QTimer::singleShot(seconds * 1000 + 500 - static_cast<int>(sinceDeal.elapsed()),
                           Qt::PreciseTimer, &application, &QApplication::quit);
        application.exec();
        const std::string reading = Reading(window->form());
        std::printf("clock after %.3f s: %s (expected %s)\n", sinceDeal.elapsed() / 1000.0,
                    reading.c_str(), expected.c_str());
        failures += reading != expected;
    }
    return failures == 0 ? 0 : 1;
}
