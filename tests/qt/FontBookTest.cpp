// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "FontBook.h"
#include "WindowFixture.h"

#include <array>
#include <string_view>

#include <QCryptographicHash>
#include <QFontInfo>
#include <QRawFont>

#include <gtest/gtest.h>

namespace mavrilo::testing {
namespace {

// The face whose fits are kept with the program, David CLM as culmus 0.133 ships it, known here
// by the whole head table of each font file a group draws from: the file's checksum, revision
// and dates. That is more than the font book compares, and read without its code.
struct MeasuredFile {
    FontGroup group;
    std::string_view headSha256;
};
constexpr std::string_view kBoldHead =
    "34beacdddc7a2ffda302c8b47c7fa8e5446807c58195aa8d33f81a5387d057ff";
constexpr std::string_view kMediumHead =
    "4a78920395a90e34154e45caf34e77b2644183cc1daaa096eab498b0863a5ff9";
constexpr std::array<MeasuredFile, 3> kMeasuredFiles = {{
    {FontGroup::Tiles, kBoldHead},
    {FontGroup::Clock, kMediumHead},
    {FontGroup::Banner, kMediumHead},
}};

bool DrawsFromTheMeasuredFace(const FontBook& fonts) {
    for (const MeasuredFile& file : kMeasuredFiles) {
        const QByteArray head = QRawFont::fromFont(fonts.FontOf(file.group)).fontTable("head");
        const QByteArray digest = QCryptographicHash::hash(head, QCryptographicHash::Sha256);
        if (digest.toHex().toStdString() != file.headSha256)
            return false;
    }
    return true;
}

// Start-up takes the kept fits exactly where the measured face is installed, and there they
// must be what fitting gives; on any other face the fonts are fitted at run time. Should
// culmus change its files, the kept values must be measured anew. Returns whether the face in
// use is the measured one.
bool ExpectTheKeptFitsOnlyForTheMeasuredFaceAndEqualToFitting() {
    const FontBook book;
    const FontBook fitted(FontBook::Fitting::AtRunTime);
    const bool measuredFace = DrawsFromTheMeasuredFace(fitted);
    EXPECT_FALSE(fitted.UsesMeasuredFits());
    EXPECT_EQ(book.UsesMeasuredFits(), measuredFace)
        << "the face in use, " << QFontInfo(fitted.FontOf(FontGroup::Tiles)).family().toStdString()
        << (measuredFace ? ", is the measured one" : ", is not the measured one");
    for (const FontGroup group :
         {FontGroup::System, FontGroup::Tiles, FontGroup::Clock, FontGroup::Banner}) {
        const QFont& a = book.FontOf(group);
        const QFont& b = fitted.FontOf(group);
        EXPECT_EQ(a, b) << static_cast<int>(group) << ": at start-up " << a.pixelSize()
                        << " px, stretch " << a.stretch() << "; fitted " << b.pixelSize()
                        << " px, stretch " << b.stretch();
    }
    return measuredFace;
}

TEST(FontBookTest, TakesTheKeptFitsOnlyForTheMeasuredFaceAndTheyEqualFitting) {
    ExpectTheKeptFitsOnlyForTheMeasuredFaceAndEqualToFitting();
}

// The same without culmus, where the measured face cannot be found. The suite shares its name,
// and so its fixture, with the painting suite that runs in that environment.
using UnderFontsWithoutDavid = WindowTest;

TEST_F(UnderFontsWithoutDavid, FitsEveryFontAtRunTime) {
    EXPECT_FALSE(ExpectTheKeptFitsOnlyForTheMeasuredFaceAndEqualToFitting());
}

} // namespace
} // namespace mavrilo::testing
