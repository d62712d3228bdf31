// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "WindowFixture.h"

#include <cmath>
#include <string>

#include <QGuiApplication>

namespace mavrilo::testing {
namespace {

using StartPictureScaleTest = WindowTest;

// Run also with QT_SCALE_FACTOR=2 and 3: on the window, every opaque pixel of the start picture
// is the pixel of the variant drawn for that scale, not a pixel of the 1x picture scaled up.
TEST_F(StartPictureScaleTest, ShowsThePictureDrawnForTheScale) {
    const qreal ratio = qGuiApp->devicePixelRatio();
    const int scale = static_cast<int>(std::lround(ratio));
    ASSERT_EQ(ratio, scale) << "needs a whole scale factor";
    const std::string name = scale == 1 ? "start.gif" : "start@" + std::to_string(scale) + "x.gif";
    const QImage variant = QImage(QStringLiteral(MAVRILO_ASSETS_DIR "/") + name.c_str())
                               .convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(variant.isNull()) << name;

    const QImage screen = Screen();
    ASSERT_EQ(screen.size(), window->size() * scale);
    const QPoint origin = PixelsOf(ControlId::Image1).topLeft() * scale;
    int opaque = 0;
    for (int y = 0; y < variant.height(); ++y) {
        for (int x = 0; x < variant.width(); ++x) {
            if (qAlpha(variant.pixel(x, y)) == 0)
                continue;
            ++opaque;
            ASSERT_EQ(screen.pixel(origin + QPoint(x, y)), variant.pixel(x, y))
                << name << " at " << x << ", " << y;
        }
    }
    EXPECT_GT(opaque, 0) << name << " has no opaque pixel";
}

} // namespace
} // namespace mavrilo::testing
