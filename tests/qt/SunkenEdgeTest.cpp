// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "Board.h"
#include "RecordingControls.h"
#include "WindowFixture.h"

#include <cmath>
#include <optional>
#include <vector>

namespace mavrilo::testing {
namespace {

// One side of a cell's edge, scanned from the gap outside it towards the cell's middle.
struct Side {
    const char* name;
    QPoint outside; // logical pixels from the cell's rectangle: just beyond the side's middle
    QPoint inward;
    QRgb outerRing;
    QRgb innerRing;
};

std::vector<Side> SidesOf(QRect cell) {
    const QPoint middle = cell.center();
    return {
        {"top", {middle.x(), cell.top() - 3}, {0, 1}, 0xff808080, 0xff404040},
        {"left", {cell.left() - 3, middle.y()}, {1, 0}, 0xff808080, 0xff404040},
        {"bottom", {middle.x(), cell.bottom() + 3}, {0, -1}, 0xffffffff, 0xffc0c0c0},
        {"right", {cell.right() + 3, middle.y()}, {-1, 0}, 0xffffffff, 0xffc0c0c0},
    };
}

// How many device pixels in a row, from `from` on, have the colour.
int RunOf(const QImage& screen, QPoint& from, QPoint step, QRgb colour) {
    int run = 0;
    while (screen.rect().contains(from) && screen.pixel(from) == colour) {
        ++run;
        from += step;
    }
    return run;
}

using SunkenEdgeTest = WindowTest;

// At every scale, fractional ones too, each ring of the edge is as many device pixels wide on
// all four sides of every cell.
TEST_F(SunkenEdgeTest, EveryRingIsEquallyWideOnEverySideOfEveryCell) {
    const QImage screen = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = screen.devicePixelRatio();
    std::optional<int> ringWidth;
    for (int k = 1; k <= kCellCount; ++k) {
        for (const Side& side : SidesOf(PixelsOf(CellLabel(k)))) {
            QPoint at(static_cast<int>(std::floor((side.outside.x() + 0.5) * ratio)),
                      static_cast<int>(std::floor((side.outside.y() + 0.5) * ratio)));
            RunOf(screen, at, side.inward, kLightBlue);
            const int outer = RunOf(screen, at, side.inward, side.outerRing);
            const int inner = RunOf(screen, at, side.inward, side.innerRing);
            const std::string where = NameOf(CellLabel(k)) + ", " + side.name;
            EXPECT_GT(outer, 0) << where;
            EXPECT_EQ(inner, outer) << where;
            if (!ringWidth)
                ringWidth = outer;
            EXPECT_EQ(outer, *ringWidth) << where;
        }
    }
}

} // namespace
} // namespace mavrilo::testing
