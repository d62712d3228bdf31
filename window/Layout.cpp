// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "Layout.h"

#include "Board.h"
#include "Clock.h"

#include <algorithm>
#include <array>

namespace mavrilo {

namespace {

constexpr Rgb kCyan{0, 255, 255};
constexpr Rgb kLightGreen{128, 255, 128};
constexpr Rgb kPaleBlue{192, 192, 255};
constexpr Rgb kLightBlue{128, 128, 255};
constexpr Rgb kDarkCyan{0, 192, 192};
constexpr Rgb kButtonFace{192, 192, 192};

struct GroupSpec {
    FontGroup group;
    FontSpec font;
};

// Indexed by FontGroup: each row names its group, so that a row out of order fails the compile.
constexpr std::array<GroupSpec, kFontGroupCount> kFontSpecs = {{
    {FontGroup::System, {.face = FontFace::System}},
    {FontGroup::Tiles, {.face = FontFace::David, .pixelSize = 48, .bold = true}},
    {FontGroup::Clock, {.face = FontFace::David, .pixelSize = 48}},
    {FontGroup::Banner, {.face = FontFace::David, .pixelSize = 29}},
}};

constexpr bool EachRowAtItsGroupsIndex() {
    for (std::size_t i = 0; i < kFontSpecs.size(); ++i) {
        if (static_cast<std::size_t>(kFontSpecs[i].group) != i)
            return false;
    }
    return true;
}
static_assert(EachRowAtItsGroupsIndex(), "kFontSpecs lists the font groups in their order");

constexpr int kCellLeft = 600;
constexpr int kCellTop = 720;
constexpr int kCellPitch = 960;
constexpr int kCellSize = 735;
constexpr int kBannerRowPitch = 600;
constexpr int kBannerRowWidth = 3615;
constexpr int kBannerRowHeight = 615;

struct BannerRow {
    ControlId id;
    int row; // 1 at the top
    std::string_view text;
};

// In stacking order, topmost first: rows 2 and 3 are deliberately swapped.
constexpr std::array<BannerRow, 6> kBannerStacking = {{
    {ControlId::Label22, 6, "Try agein!"},
    {ControlId::Label21, 5, ""},
    {ControlId::Label20, 4, "game."},
    {ControlId::Label18, 2, ""},
    {ControlId::Label19, 3, "You finished this"},
    {ControlId::Label17, 1, "Well done!!!"},
}};

// Every line here is upright or level and has square ends, so drawing and hit-testing can
// treat it as the rectangle its stroke covers.
constexpr ControlLayout Line(ControlId id, TwipPoint from, TwipPoint to, int widthPixels) {
    const int halfWidth = (widthPixels / 2) * kTwipsPerPixel;
    const int width = widthPixels * kTwipsPerPixel;
    return {
        .id = id,
        .kind = ControlKind::Line,
        .rect = {.left = std::min(from.x, to.x) - halfWidth,
                 .top = std::min(from.y, to.y) - halfWidth,
                 .width = std::max(from.x, to.x) - std::min(from.x, to.x) + width,
                 .height = std::max(from.y, to.y) - std::min(from.y, to.y) + width},
    };
}

// The clock's frame is one pixel wide, the board's five.
constexpr ControlLayout ClockFrameLine(ControlId id, TwipPoint from, TwipPoint to) {
    return Line(id, from, to, 1);
}

constexpr ControlLayout BoardFrameLine(ControlId id, TwipPoint from, TwipPoint to) {
    return Line(id, from, to, 5);
}

constexpr ControlLayout Image(ControlId id, TwipRect rect) {
    return {.id = id, .kind = ControlKind::Image, .rect = rect};
}

// A plain coloured area behind other controls.
constexpr ControlLayout Background(ControlId id, TwipRect rect, Rgb colour) {
    return {.id = id, .rect = rect, .background = colour};
}

// Cell k of the board, holding tile k at the start.
constexpr ControlLayout Cell(int k) {
    const int column = (k - 1) % kBoardSide;
    const int row = (k - 1) / kBoardSide;
    return {
        .id = CellLabel(k),
        .rect = {kCellLeft + kCellPitch * column, kCellTop + kCellPitch * row, kCellSize,
                 kCellSize},
        .background = kLightGreen,
        .border = true,
        .font = FontGroup::Tiles,
        .textAtStart = k <= kTileCount ? kTileTexts[static_cast<std::size_t>(k - 1)] : kBlank,
        .textsShown = kTileTexts,
    };
}

// One row of the completion banner, hidden until the board is solved.
constexpr ControlLayout Banner(const BannerRow& row) {
    return {
        .id = row.id,
        .rect = {kCellLeft, kCellTop + kBannerRowPitch * (row.row - 1), kBannerRowWidth,
                 kBannerRowHeight},
        .background = kPaleBlue,
        .alignment = Alignment::Centre,
        .font = FontGroup::Banner,
        .visibleAtStart = false,
        .textAtStart = row.text,
    };
}

// A clock field, "00" until the first tick.
constexpr ControlLayout ClockField(ControlId id, int left,
                                   std::span<const std::string_view> texts) {
    return {
        .id = id,
        .rect = {left, 4800, 615, 615},
        .font = FontGroup::Clock,
        .textAtStart = kClockZero,
        .textsShown = texts,
    };
}

// A colon between two clock fields, drawn in the digits' font so the clock reads as one line.
constexpr ControlLayout ClockColon(ControlId id, int left) {
    return {
        .id = id,
        .rect = {left, 4680, 285, 705},
        .autoSize = true,
        .font = FontGroup::Clock,
        .textAtStart = ":",
    };
}

// Every drawn control, topmost first: all of them but Timer1.
using Stacking = std::array<ControlLayout, kControlCount - 1>;

// A row too many or missing, a control listed twice or a row for Timer1 fails the compile.
constexpr Stacking BuildStackingOrder() {
    Stacking order{};
    std::size_t next = 0;
    const auto add = [&](const ControlLayout& layout) {
        if (layout.id == ControlId::Timer1)
            throw "Timer1 has no row";
        for (std::size_t i = 0; i < next; ++i) {
            if (order[i].id == layout.id)
                throw "a control is listed twice";
        }
        order.at(next++) = layout;
    };

    add({.id = ControlId::Label26,
         .rect = {1560, 120, 1710, 255},
         .border = true,
         .autoSize = true,
         .textAtStart = "Put the tiles in order"});
    add(Image(ControlId::Image1, {2520, 4680, 2400, 1425}));
    add(ClockFrameLine(ControlId::Line8, {2760, 4800}, {2760, 5400}));
    add(ClockFrameLine(ControlId::Line7, {2760, 5400}, {240, 5400}));
    add(ClockFrameLine(ControlId::Line6, {240, 5400}, {240, 4800}));
    add(ClockFrameLine(ControlId::Line5, {240, 4800}, {2760, 4800}));
    add(ClockColon(ControlId::Label29, 1800));
    add(ClockColon(ControlId::Label28, 960));
    add(ClockField(ControlId::lblh, 360, kClockTexts));
    add(ClockField(ControlId::lblm, 1200, kSecondsOrMinutesTexts));
    add(ClockField(ControlId::lbls, 2040, kSecondsOrMinutesTexts));
    // The deal passes each tile number through this label; it is never shown.
    add({.id = ControlId::Label24,
         .rect = {2040, 6960, 1215, 495},
         .background = kButtonFace,
         .visibleAtStart = false});
    add(BoardFrameLine(ControlId::Line4, {4440, 480}, {4440, 4560}));
    add(BoardFrameLine(ControlId::Line3, {360, 4560}, {4440, 4560}));
    add(BoardFrameLine(ControlId::Line2, {360, 480}, {360, 4560}));
    add(BoardFrameLine(ControlId::Line1, {360, 480}, {4440, 480}));
    for (const BannerRow& row : kBannerStacking)
        add(Banner(row));
    for (int k = kCellCount; k >= 1; --k)
        add(Cell(k));
    add(Background(ControlId::Label23, {360, 480, 4095, 4095}, kLightBlue));
    add(Background(ControlId::Label25, {240, 4800, 2535, 615}, kDarkCyan));

    if (next != order.size())
        throw "a drawn control has no row";
    return order;
}

constexpr Stacking kStackingOrder = BuildStackingOrder();

constexpr WindowLayout kMainWindow{"Mavrilo", 4875, 6000, kCyan, {1890, 330}, 1000};

} // namespace

const FontSpec& SpecOf(FontGroup group) {
    return kFontSpecs[static_cast<std::size_t>(group)].font;
}

std::span<const std::string_view> TextsShownBy(const ControlLayout& label) {
    if (!label.textsShown.empty())
        return label.textsShown;
    return {&label.textAtStart, 1};
}

const WindowLayout& MainWindowLayout() {
    return kMainWindow;
}

std::span<const ControlLayout> StackingOrder() {
    return kStackingOrder;
}

const ControlLayout* LayoutOf(ControlId id) {
    const auto found = std::ranges::find(kStackingOrder, id, &ControlLayout::id);
    return found == kStackingOrder.end() ? nullptr : &*found;
}

} // namespace mavrilo
