// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "Layout.h"

#include "Board.h"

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

constexpr FontSpec kTileFont{FontFace::David, 48, true};
constexpr FontSpec kClockFont{FontFace::David, 48, false};
constexpr FontSpec kBannerFont{FontFace::David, 29, false};
constexpr FontSpec kDefaultFont{};

constexpr int kCellLeft = 600;
constexpr int kCellTop = 720;
constexpr int kCellPitch = 960;
constexpr int kCellSize = 735;
constexpr int kBannerRowPitch = 600;
constexpr int kBannerRowWidth = 3615;
constexpr int kBannerRowHeight = 615;

// The solved arrangement, cell 1 first.
constexpr std::array<std::string_view, 16> kSolvedTexts = {
    " 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", "10", "11", "12", "13", "14", "15", "",
};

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

constexpr ControlLayout Label(ControlId id, TwipRect rect, std::optional<Rgb> background,
                              bool border, Alignment alignment, bool autoSize, FontSpec font,
                              bool visible, std::string_view text) {
    return {id,        ControlKind::Label, rect, background, border,
            alignment, autoSize,           font, visible,    text,
            {}};
}

// A line's rectangle is the pixels its stroke covers: every line here is upright or level and
// has square ends, so drawing and hit-testing can treat it as a filled rectangle.
constexpr ControlLayout Line(ControlId id, TwipPoint from, TwipPoint to, int widthPixels) {
    const int halfWidth = (widthPixels / 2) * kTwipsPerPixel;
    const int left = std::min(from.x, to.x) - halfWidth;
    const int top = std::min(from.y, to.y) - halfWidth;
    const int width =
        std::max(from.x, to.x) - std::min(from.x, to.x) + widthPixels * kTwipsPerPixel;
    const int height =
        std::max(from.y, to.y) - std::min(from.y, to.y) + widthPixels * kTwipsPerPixel;
    ControlLayout layout{};
    layout.id = id;
    layout.kind = ControlKind::Line;
    layout.rect = {left, top, width, height};
    layout.line = {from, to, widthPixels};
    return layout;
}

constexpr ControlLayout Cell(int k) {
    const int column = (k - 1) % 4;
    const int row = (k - 1) / 4;
    const TwipRect rect{kCellLeft + kCellPitch * column, kCellTop + kCellPitch * row, kCellSize,
                        kCellSize};
    return Label(CellLabel(k), rect, kLightGreen, true, Alignment::Left, false, kTileFont, true,
                 kSolvedTexts[static_cast<std::size_t>(k - 1)]);
}

constexpr ControlLayout Banner(const BannerRow& row) {
    const TwipRect rect{kCellLeft, kCellTop + kBannerRowPitch * (row.row - 1), kBannerRowWidth,
                        kBannerRowHeight};
    return Label(row.id, rect, kPaleBlue, false, Alignment::Centre, false, kBannerFont, false,
                 row.text);
}

constexpr std::size_t kDrawnControlCount = 40;

constexpr std::array<ControlLayout, kDrawnControlCount> BuildStackingOrder() {
    std::array<ControlLayout, kDrawnControlCount> order{};
    std::size_t next = 0;
    const auto add = [&](const ControlLayout& layout) {
        order[next++] = layout;
    };
    constexpr auto none = std::nullopt;

    add(Label(ControlId::Label26, {1560, 120, 1710, 255}, none, true, Alignment::Left, true,
              kDefaultFont, true, "Put the tiles in order"));
    ControlLayout image{};
    image.id = ControlId::Image1;
    image.kind = ControlKind::Image;
    image.rect = {2520, 4680, 2400, 1425};
    add(image);
    add(Line(ControlId::Line8, {2760, 4800}, {2760, 5400}, 1));
    add(Line(ControlId::Line7, {2760, 5400}, {240, 5400}, 1));
    add(Line(ControlId::Line6, {240, 5400}, {240, 4800}, 1));
    add(Line(ControlId::Line5, {240, 4800}, {2760, 4800}, 1));
    add(Label(ControlId::Label29, {1800, 4680, 285, 705}, none, false, Alignment::Left, true,
              kClockFont, true, ":"));
    add(Label(ControlId::Label28, {960, 4680, 285, 705}, none, false, Alignment::Left, true,
              kClockFont, true, ":"));
    add(Label(ControlId::lblh, {360, 4800, 615, 615}, none, false, Alignment::Left, false,
              kClockFont, true, "00"));
    add(Label(ControlId::lblm, {1200, 4800, 615, 615}, none, false, Alignment::Left, false,
              kClockFont, true, "00"));
    add(Label(ControlId::lbls, {2040, 4800, 615, 615}, none, false, Alignment::Left, false,
              kClockFont, true, "00"));
    add(Label(ControlId::Label24, {2040, 6960, 1215, 495}, kButtonFace, false, Alignment::Left,
              false, kDefaultFont, false, ""));
    add(Line(ControlId::Line4, {4440, 480}, {4440, 4560}, 5));
    add(Line(ControlId::Line3, {360, 4560}, {4440, 4560}, 5));
    add(Line(ControlId::Line2, {360, 480}, {360, 4560}, 5));
    add(Line(ControlId::Line1, {360, 480}, {4440, 480}, 5));
    for (const BannerRow& row : kBannerStacking)
        add(Banner(row));
    for (int k = 16; k >= 1; --k)
        add(Cell(k));
    add(Label(ControlId::Label23, {360, 480, 4095, 4095}, kLightBlue, false, Alignment::Left, false,
              kDefaultFont, true, ""));
    add(Label(ControlId::Label25, {240, 4800, 2535, 615}, kDarkCyan, false, Alignment::Left, false,
              kDefaultFont, true, ""));
    return order;
}

constexpr auto kStackingOrder = BuildStackingOrder();

constexpr WindowLayout kMainWindow{"Mavrilo", 4875, 6000, kCyan, {1890, 330}, 1000};

} // namespace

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
