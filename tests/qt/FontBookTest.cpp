// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "FontBook.h"

#include <QFontInfo>

#include <gtest/gtest.h>

namespace mavrilo {
namespace {

// The fits kept for the known face spare start-up the fitting; they must be what fitting gives
// for the face installed here. Should culmus change, the kept values must be measured anew.
TEST(FontBookTest, TheKeptFitsAreWhatFittingGivesForTheInstalledFace) {
    const FontBook kept;
    const FontBook fitted(FontBook::Fitting::AtRunTime);
    ASSERT_TRUE(kept.UsesMeasuredFits())
        << "the installed face, "
        << QFontInfo(fitted.FontOf(FontGroup::Tiles)).family().toStdString()
        << ", is not the one whose fits were measured";
    EXPECT_FALSE(fitted.UsesMeasuredFits());
    for (const FontGroup group :
         {FontGroup::System, FontGroup::Tiles, FontGroup::Clock, FontGroup::Banner}) {
        const QFont& a = kept.FontOf(group);
        const QFont& b = fitted.FontOf(group);
        EXPECT_EQ(a, b) << static_cast<int>(group) << ": kept " << a.pixelSize() << " px, stretch "
                        << a.stretch() << "; fitted " << b.pixelSize() << " px, stretch "
                        << b.stretch();
    }
}

} // namespace
} // namespace mavrilo
