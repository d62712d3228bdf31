// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "WindowFixture.h"

#include <QGuiApplication>

namespace mavrilo::testing {
namespace {

using UnderScaleFactor2 = WindowTest;

// The window has twice the pixels, and text and edges use them.
TEST_F(UnderScaleFactor2, DrawsAtFullResolution) {
    if (qGuiApp->devicePixelRatio() != 2.0)
        GTEST_SKIP() << "needs QT_SCALE_FACTOR=2";
    const QImage sharp = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(sharp.size(), QSize(650, 800));

    QImage plain(325, 400, QImage::Format_RGB32);
    plain.setDevicePixelRatio(1.0);
    window->render(&plain);
    const QImage blownUp = plain.scaled(650, 800, Qt::IgnoreAspectRatio, Qt::FastTransformation);

    const QRect cell10(2 * 104, 2 * 176, 2 * 49, 2 * 49);
    EXPECT_NE(sharp.copy(cell10), blownUp.copy(cell10)) << "the tile text was scaled up";
    for (int y = 60; y < 70; ++y) // the board frame's top, 5 pixels at twice the size
        EXPECT_EQ(sharp.pixel(200, y), kBlack) << y;
    EXPECT_EQ(sharp.pixel(200, 59), kCyan);
    EXPECT_EQ(sharp.pixel(200, 70), kLightBlue);
}

} // namespace
} // namespace mavrilo::testing
