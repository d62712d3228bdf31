// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "AccessibleParts.h"

#include "Banner.h"
#include "Board.h"
#include "Clock.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace mavrilo {

namespace {

constexpr std::array<ControlId, 1> kCaption = {ControlId::Label26};
constexpr std::array<ControlId, 1> kStartPicture = {ControlId::Image1};

constexpr std::array<ControlId, kCellCount> Cells() {
    std::array<ControlId, kCellCount> cells{};
    // Cells count from 1 and the array from 0, so cell k lands at index k - 1.
    for (int k = 1; k <= kCellCount; ++k)
        cells[static_cast<std::size_t>(k - 1)] = CellLabel(k);
    return cells;
}
constexpr std::array<ControlId, kCellCount> kCells = Cells();

// The picture's word, then what it says in words every voice can say.
constexpr std::string_view kStartPictureGloss = ", the word on the picture: start";
// The array holds exactly the bytes of both views with no terminating zero, which is why the view
// made from it below is given its size.
constexpr auto kStartPictureText = [] {
    std::array<char, kStartPictureWord.size() + kStartPictureGloss.size()> text{};
    std::ranges::copy(kStartPictureGloss, std::ranges::copy(kStartPictureWord, text.begin()).out);
    return text;
}();
constexpr std::string_view kStartPictureDescription{kStartPictureText.data(),
                                                    kStartPictureText.size()};

// In reading order: the banner comes before the board it covers. The picture is named in words
// every voice can say; the Hebrew word it shows (assets/, drawn by tools/make-assets) is its
// description, which a reader gives only when asked, so a voice without Hebrew never stumbles
// on it in review or in an announcement, and a sighted helper can still match it.
constexpr std::array<AccessiblePartLayout, 5> kParts = {{
    {AccessiblePart::Caption, AccessibleRole::Label, kCaption},
    {AccessiblePart::Banner, AccessibleRole::Alert, kBannerRows},
    {AccessiblePart::Board, AccessibleRole::Table, kCells},
    {.part = AccessiblePart::Clock,
     .role = AccessibleRole::Label,
     .controls = kClockControls,
     .width = kWidestClockText.size()},
    {AccessiblePart::StartPicture, AccessibleRole::Button, kStartPicture, "Start a new game",
     kStartPictureDescription, true},
}};

// Built by appending: GCC 12 sees overlapping copies in chains of + that are not there.
std::string RowAndColumn(int k) {
    std::string text = "row ";
    // On a board four wide, cell 7 gives 6 / 4 + 1 = 2 and 6 % 4 + 1 = 3: "row 2, column 3".
    text.append(std::to_string((k - 1) / kBoardSide + 1));
    text.append(", column ");
    text.append(std::to_string((k - 1) % kBoardSide + 1));
    return text;
}

// Which way a tile went from cell `from` to the neighbouring cell `to`.
std::string_view Direction(int from, int to) {
    // The vertical cases go first, since what is left is told apart by order alone. That holds
    // only for neighbours: from 6, cell 2 is up and cell 5 is left.
    if (to == from - kBoardSide)
        return "up";
    if (to == from + kBoardSide)
        return "down";
    return to < from ? "left" : "right";
}

// A tile that moved from cell `from` into cell `to`, and where that left the blank.
std::string MoveAnnouncement(const Form& form, int from, int to) {
    std::string text = CellName(form, to);
    text.append(" moved ");
    text.append(Direction(from, to));
    text.append(", blank at ");
    text.append(RowAndColumn(from));
    return text;
}

std::string DealAnnouncement(const Form& form) {
    std::string text = "New game.";
    for (int row = 0; row < kBoardSide; ++row) {
        text.append(" Row ");
        text.append(std::to_string(row + 1));
        text.append(":");
        for (int column = 1; column <= kBoardSide; ++column) {
            text.append(" ");
            // Rows count from 0 here and columns from 1, so row 1, column 3 is cell 4 + 3 = 7.
            text.append(CellName(form, row * kBoardSide + column));
        }
        text.append(".");
    }
    return text;
}

bool Contains(std::span<const ControlId> controls, ControlId control) {
    return std::ranges::find(controls, control) != controls.end();
}

// The banner's row drawn over cell k's middle, whether or not it shows now.
std::optional<ControlId> RowOver(int k) {
    const TwipPoint middle = PressPoint(CellLabel(k));
    std::optional<ControlId> over;
    for (const ControlId row : kBannerRows) {
        if (LayoutOf(row)->rect.Contains(middle.x, middle.y))
            over = row;
    }
    return over;
}

// Whether cell k shows the line of the banner's row over it: the first cell of a board row.
bool ShowsBannerLine(int k) {
    return (k - 1) % kBoardSide == 0 && RowOver(k);
}

std::string PaddedTo(std::size_t width, std::string text) {
    text.resize(std::max(text.size(), width), ' ');
    return text;
}

// Cell k's text with the banner over it or not.
std::string CellTextAs(const Form& form, int k, bool covered) {
    std::string text;
    if (!covered)
        text = CellName(form, k);
    else if (ShowsBannerLine(k))
        text = form.LabelText(*RowOver(k));
    return PaddedTo(CellTextWidth(k), std::move(text));
}

} // namespace

std::span<const AccessiblePartLayout> AccessibleParts() {
    return kParts;
}

// The search result is dereferenced unchecked, so every AccessiblePart needs a row in kParts.
const AccessiblePartLayout& LayoutOf(AccessiblePart part) {
    return *std::ranges::find(kParts, part, &AccessiblePartLayout::part);
}

bool IsShown(const Form& form, AccessiblePart part) {
    return form.AnyVisible(LayoutOf(part).controls);
}

std::string TextOf(const Form& form, AccessiblePart part) {
    const AccessiblePartLayout& layout = LayoutOf(part);
    if (!layout.name.empty())
        return std::string(layout.name);
    std::string text;
    for (const TextShare& share : SharesOf(form, part))
        text += share.text;
    return PaddedTo(layout.width, std::move(text));
}

std::vector<TextShare> SharesOf(const Form& form, AccessiblePart part) {
    // The clock's fields and colons make one time; the banner's rows, some of them empty, one
    // message.
    const std::string_view separator = part == AccessiblePart::Banner ? " " : "";
    std::vector<TextShare> shares;
    for (const ControlId id : LayoutOf(part).controls) {
        std::string text = form.LabelText(id);
        if (text.empty())
            continue;
        if (!shares.empty())
            shares.back().text += separator;
        shares.push_back({id, std::move(text)});
    }
    return shares;
}

std::string DescriptionOf(const Form& form, AccessiblePart part) {
    if (part == AccessiblePart::Banner && IsShown(form, part))
        return std::string("Time ").append(ClockText(form));
    return std::string(LayoutOf(part).description);
}

// Frame lines, backgrounds and Label24 stand in no row of kParts and give nullopt.
std::optional<AccessiblePart> PartOf(ControlId control) {
    for (const AccessiblePartLayout& layout : kParts) {
        if (Contains(layout.controls, control))
            return layout.part;
    }
    return std::nullopt;
}

std::string CellName(const Form& form, int k) {
    const std::string text = form.LabelText(CellLabel(k));
    // Any other text must hold a character besides spaces, or the substr below throws. " 1"
    // becomes "1".
    if (text == kBlank)
        return std::string(kBlankCellName);
    // A tile's number, without the space that pads " 1" to " 9".
    return text.substr(text.find_first_not_of(' '));
}

bool IsCovered(const Form& form, int k) {
    const auto row = RowOver(k);
    return row && form.IsVisible(*row);
}

std::string ShownCellName(const Form& form, int k) {
    return IsCovered(form, k) ? std::string() : CellName(form, k);
}

std::size_t CellTextWidth(int k) {
    std::size_t width = kBlankCellName.size();
    if (ShowsBannerLine(k))
        width = std::max(width, LayoutOf(*RowOver(k))->textAtStart.size());
    return width;
}

ControlId DrawnOver(const Form& form, int k) {
    return IsCovered(form, k) ? *RowOver(k) : CellLabel(k);
}

std::string CellText(const Form& form, int k) {
    return CellTextAs(form, k, IsCovered(form, k));
}

// Uses the table's rectangle, not the measured one. The control must have a layout row, which
// Timer1 lacks.
TwipPoint PressPoint(ControlId control) {
    const TwipRect& rect = LayoutOf(control)->rect;
    return {rect.left + rect.width / 2, rect.top + rect.height / 2};
}

TextEdit EditBetween(std::string_view before, std::string_view after) {
    const auto [stillBefore, stillAfter] = std::ranges::mismatch(before, after);
    const std::size_t prefix = static_cast<std::size_t>(stillBefore - before.begin());
    std::size_t suffix = 0;
    // The limits keep the common end from overlapping the common start: "11" to "111" has prefix 2
    // and suffix 0, so "1" is inserted at 2. "00:00:09" to "00:00:10" replaces "09" with "10" at
    // 6.
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    return {static_cast<int>(prefix),
            std::string(before.substr(prefix, before.size() - prefix - suffix)),
            std::string(after.substr(prefix, after.size() - prefix - suffix))};
}

AccessibleChanges ChangesOf(const Form& form, const FormReport& report) {
    AccessibleChanges changes;
    using enum FormReport::Kind;
    if (report.kind == Move) {
        changes.renamedCells = {std::min(report.from, report.to), std::max(report.from, report.to)};
        changes.announcement = MoveAnnouncement(form, report.from, report.to);
    }
    if (report.kind == Deal && !report.bannerHidden) {
        for (int k = 1; k <= kCellCount; ++k)
            changes.renamedCells.push_back(k);
    }
    if (report.kind == Deal || report.kind == Tick) {
        const std::string was = PaddedTo(LayoutOf(AccessiblePart::Clock).width, report.clockWas);
        const std::string clock = TextOf(form, AccessiblePart::Clock);
        if (clock != was)
            changes.clockEdit = EditBetween(was, clock);
    }
    changes.bannerShown = report.bannerShown;
    changes.bannerHidden = report.bannerHidden;
    if (report.bannerShown || report.bannerHidden) {
        for (int k = 1; k <= kCellCount; ++k) {
            if (RowOver(k))
                changes.coveredOrUncovered.push_back(
                    {k, {0, CellTextAs(form, k, report.bannerHidden), CellText(form, k)}});
        }
    }
    if (report.kind == Deal)
        changes.announcement = DealAnnouncement(form);
    return changes;
}

} // namespace mavrilo
