// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "HitTest.h"
#include "Banner.h"
#include "GridTextMeasure.h"
#include "RecordingControls.h"

#include <vector>

#include <gtest/gtest.h>

namespace mavrilo {
namespace {

using testing::GridTextMeasure;
using testing::NameOf;

// Comparing names instead of raw optionals makes a failed check print the two receivers in
// readable form.
std::string Describe(std::optional<ControlId> id) {
    return id ? NameOf(*id) : "background";
}

// An empty receiver means that the click should reach no control at all.
struct PointCase {
    const char* where;
    TwipPoint point;
    std::optional<ControlId> receiver;
};

// The text measure matters only to the labels that size themselves to their texts. The default
// temporary lives until the call returns, so holding it by reference is fine here.
void ExpectReceivers(const Form& form, const std::vector<PointCase>& cases,
                     const TextMeasure& measure = GridTextMeasure()) {
    for (const PointCase& c : cases)
        EXPECT_EQ(Describe(ControlAt(form, c.point, measure)), Describe(c.receiver)) << c.where;
}

// The lines are drawn above the backgrounds but take no clicks: points on the frame go to Label23
// or Label25 beneath. Where Line4 reaches past the edge of Label23, the click finds nothing.
TEST(ControlAt, FindsTheTopmostVisibleControlUnderThePoint) {
    const Form form;
    // Right and bottom edges are exclusive. Cell 16 starts at 3480, 3600 and is 735 twips a side,
    // so its last pixel starts at 4200, 4320. The client area likewise ends at 4875, 6000: 4860,
    // 5985 is still inside it, while x 4890 or y 6030 is outside even though the picture's
    // rectangle goes on.
    ExpectReceivers(
        form, {
                  {"inside cell 1", {700, 800}, ControlId::Label1},
                  {"top-left pixel of cell 1", {600, 720}, ControlId::Label1},
                  {"last pixel of cell 16", {4200, 4320}, ControlId::Label16},
                  {"gap between cells 1 and 2", {1400, 800}, ControlId::Label23},
                  {"gap between rows 1 and 2", {700, 1500}, ControlId::Label23},
                  {"board margin inside the frame", {450, 600}, ControlId::Label23},
                  {"on the top frame line", {2000, 480}, ControlId::Label23},
                  {"on the left frame line", {360, 2000}, ControlId::Label23},
                  {"on the right frame line", {4440, 2000}, ControlId::Label23},
                  {"right of the board background", {4470, 2000}, std::nullopt},
                  {"clock seconds under the picture", {2600, 5000}, ControlId::Image1},
                  {"clock frame's right side", {2760, 5100}, ControlId::Image1},
                  {"clock background's last pixel", {2760, 5400}, ControlId::Image1},
                  {"clock seconds left of the picture", {2100, 5000}, ControlId::lbls},
                  {"clock hours", {400, 5000}, ControlId::lblh},
                  {"clock minutes", {1300, 5000}, ControlId::lblm},
                  {"colon above the digits", {1000, 4700}, ControlId::Label28},
                  {"second colon", {1850, 4700}, ControlId::Label29},
                  {"clock background", {300, 5350}, ControlId::Label25},
                  {"on the clock frame's left side", {240, 5100}, ControlId::Label25},
                  {"caption", {1600, 150}, ControlId::Label26},
                  {"bare window", {100, 100}, std::nullopt},
                  {"below the clock", {2000, 5900}, std::nullopt},
                  {"picture's bottom-right corner", {4860, 5985}, ControlId::Image1},
                  {"picture's rectangle right of the client", {4890, 5000}, std::nullopt},
                  {"picture's rectangle below the client", {3600, 6030}, std::nullopt},
                  {"left of the client area", {-15, 100}, std::nullopt},
                  {"below the client area, on Label24's rectangle", {2100, 6975}, std::nullopt},
              });
}

TEST(ControlAt, BannerCoversEveryPointOfTheCells) {
    Form form;
    for (const ControlId row : kBannerRows)
        form.SetLabelVisible(row, true);
    // Steps one pixel at a time over the whole block of cells, gaps included: 3615 twips a side,
    // or 241 by 241 points. Both upper bounds are exclusive.
    for (int y = 720; y < 4335; y += kTwipsPerPixel) {
        for (int x = 600; x < 4215; x += kTwipsPerPixel) {
            const auto receiver = ControlAt(form, {x, y}, GridTextMeasure());
            // Relies on Label17 to Label22 being consecutive in the enum. The empty optional is
            // tested first, so it is never dereferenced.
            ASSERT_TRUE(receiver && *receiver >= ControlId::Label17 &&
                        *receiver <= ControlId::Label22)
                << x << ", " << y << " lands on " << Describe(receiver);
        }
    }
    // Rows are 615 twips high but start 600 apart, so neighbours share one pixel row and leave no
    // seam for a click to slip through. The stacking order decides who gets the shared row:
    // Label18 lies above both Label17 and Label19, which is why it wins at 1320 and at 1920.
    ExpectReceivers(form, {
                              {"row 1 alone", {700, 1000}, ControlId::Label17},
                              {"rows 1 and 2 overlap", {700, 1320}, ControlId::Label18},
                              {"rows 2 and 3 overlap", {700, 1920}, ControlId::Label18},
                              {"rows 3 and 4 overlap", {700, 2520}, ControlId::Label20},
                              {"last pixel of row 6", {4200, 4320}, ControlId::Label22},
                              {"gap outside the banner", {450, 600}, ControlId::Label23},
                              {"start picture still reachable", {2600, 5000}, ControlId::Image1},
                          });
}

// The caption and the colons take the size of their texts, wherever that reaches past or falls
// short of the rectangle the table gives them. The caption has a border of two pixels a side.
TEST(ControlAt, AutoSizeLabelsTakeClicksWhereTheirTextsReach) {
    // In twips, the wide caption ends at (104 + 180) * 15 = 4260 and (8 + 24) * 15 = 480, so x
    // 4260 is the first column outside it. With the narrow measure its place stays the same and it
    // ends at 2940 and 330, so y 330 already misses.
    const Form form;
    // The caption 22 characters of 8 by 20 pixels: 180 by 24 from its place at 104, 8.
    ExpectReceivers(form, {
                              {"caption past the table's width", {3750, 150}, ControlId::Label26},
                              {"caption below the table's height", {1600, 420}, ControlId::Label26},
                              {"just right of the caption", {4260, 150}, std::nullopt},
                          });
    // 4 by 10 pixels a character: the caption 92 by 14, a colon 4 by 10.
    ExpectReceivers(form,
                    {
                        {"caption's table width past its text", {3150, 150}, std::nullopt},
                        {"caption's table height below its text", {1600, 330}, std::nullopt},
                        {"inside the narrow caption", {2900, 200}, ControlId::Label26},
                        {"colon's table width past its text", {1100, 4700}, std::nullopt},
                        {"colon's table height below its text", {1000, 4980}, ControlId::Label25},
                        {"inside the narrow colon", {1000, 4700}, ControlId::Label28},
                    },
                    GridTextMeasure({4, 10}));
}

// A hidden control lets the click through to whatever lies below it: the board background under
// the cell, the seconds under the picture, and nothing where the picture has no control beneath
// it.
TEST(ControlAt, HiddenControlsReceiveNothing) {
    Form form;
    form.SetLabelVisible(ControlId::Label1, false);
    form.SetLabelVisible(ControlId::Image1, false);
    ExpectReceivers(form, {
                              {"hidden cell", {700, 800}, ControlId::Label23},
                              {"hidden picture over the clock", {2600, 5000}, ControlId::lbls},
                              {"hidden picture off the clock", {4000, 5500}, std::nullopt},
                          });
}

} // namespace
} // namespace mavrilo
