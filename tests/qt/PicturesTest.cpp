// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "Pictures.h"
#include "Layout.h"
#include "PixelGeometry.h"

#include <iomanip>
#include <ostream>

#include <QImage>

#include <gtest/gtest.h>

namespace mavrilo {
namespace {

// What the executable carries, against the files of record decoded by Qt's image readers.
struct EmbeddedCase {
    const char* file;
    QImage embedded;
};

void PrintTo(const EmbeddedCase& entry, std::ostream* out) {
    *out << entry.file;
}

class EmbeddedPicture : public ::testing::TestWithParam<EmbeddedCase> {};

INSTANTIATE_TEST_SUITE_P(EveryPicture, EmbeddedPicture,
                         ::testing::Values(EmbeddedCase{"start.gif", StartPictureFor(1)},
                                           EmbeddedCase{"start@2x.gif", StartPictureFor(2)},
                                           EmbeddedCase{"start@3x.gif", StartPictureFor(3)},
                                           EmbeddedCase{"mavrilo.ico", IconPicture()}));

TEST_P(EmbeddedPicture, EqualsTheDecodedFilePixelForPixel) {
    const QImage decoded = QImage(QStringLiteral(MAVRILO_ASSETS_DIR "/") + GetParam().file)
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_FALSE(decoded.isNull());
    const QImage& embedded = GetParam().embedded;
    ASSERT_EQ(embedded.format(), decoded.format());
    ASSERT_EQ(embedded.size(), decoded.size());
    for (int y = 0; y < decoded.height(); ++y)
        for (int x = 0; x < decoded.width(); ++x)
            ASSERT_EQ(embedded.pixel(x, y), decoded.pixel(x, y)) << x << ", " << y;
}

// Which variant each device pixel ratio gets: the exact one where there is one, else the next
// larger, which Qt scales down, rather than a smaller one scaled up with uneven steps.
struct RatioCase {
    qreal devicePixelRatio;
    int variant;
};

void PrintTo(const RatioCase& entry, std::ostream* out) {
    *out << std::setprecision(8) << entry.devicePixelRatio;
}

class StartPictureChoice : public ::testing::TestWithParam<RatioCase> {};

INSTANTIATE_TEST_SUITE_P(Ratios, StartPictureChoice,
                         ::testing::Values(RatioCase{1.0, 1}, RatioCase{1.25, 2}, RatioCase{1.5, 2},
                                           RatioCase{1.75, 2}, RatioCase{2.0, 2},
                                           RatioCase{2.25, 3}, RatioCase{2.5, 3}, RatioCase{3.0, 3},
                                           RatioCase{4.0, 3}, RatioCase{0.5, 1},
                                           RatioCase{2.000001, 2}));

TEST_P(StartPictureChoice, PaintsAtTheLogicalSizeFromTheVariantThatFits) {
    const QImage picture = StartPictureFor(GetParam().devicePixelRatio);
    const int variant = GetParam().variant;
    // The picture fills Image1's place in the layout.
    const QSize place = ToPixels(LayoutOf(ControlId::Image1)->rect).size();
    EXPECT_EQ(picture.size(), place * variant);
    EXPECT_EQ(picture.devicePixelRatio(), variant);
    EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(place));
}

} // namespace
} // namespace mavrilo
