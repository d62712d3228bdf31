// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "AccessibleParts.h"

#include "Banner.h"
#include "Board.h"
#include "FormChanges.h"

#include <algorithm>
#include <array>

namespace mavrilo {

namespace {

constexpr std::array<ControlId, 1> kCaption = {ControlId::Label26};
constexpr std::array<ControlId, 5> kClock = {ControlId::lblh, ControlId::Label28, ControlId::lblm,
                                             ControlId::Label29, ControlId::lbls};
constexpr std::array<ControlId, 1> kStartPicture = {ControlId::Image1};

constexpr std::array<ControlId, kCellCount> Cells() {
    std::array<ControlId, kCellCount> cells{};
    for (int k = 1; k <= kCellCount; ++k)
        cells[static_cast<std::size_t>(k - 1)] = CellLabel(k);
    return cells;
}
constexpr std::array<ControlId, kCellCount> kCells = Cells();

// In reading order: the banner comes after the board it covers; the picture's name is
// the word it shows (assets/, drawn by tools/make-assets).
constexpr std::array<AccessiblePartLayout, 5> kParts = {{
    {AccessiblePart::Caption, AccessibleRole::Label, kCaption},
    {AccessiblePart::Board, AccessibleRole::Table, kCells},
    {AccessiblePart::Banner, AccessibleRole::Alert, kBannerRows},
    {AccessiblePart::Clock, AccessibleRole::Label, kClock},
    {AccessiblePart::StartPicture, AccessibleRole::Button, kStartPicture, "התחל", true},
}};

bool Contains(std::span<const ControlId> controls, ControlId control) {
    return std::ranges::find(controls, control) != controls.end();
}

template <typename T> void AddOnce(std::vector<T>& list, const T& item) {
    if (std::ranges::find(list, item) == list.end())
        list.push_back(item);
}

} // namespace

std::span<const AccessiblePartLayout> AccessibleParts() {
    return kParts;
}

const AccessiblePartLayout& LayoutOf(AccessiblePart part) {
    return *std::ranges::find(kParts, part, &AccessiblePartLayout::part);
}

bool IsShown(const Form& form, AccessiblePart part) {
    return std::ranges::any_of(LayoutOf(part).controls,
                               [&form](ControlId id) { return form.IsVisible(id); });
}

std::vector<AccessiblePart> ShownParts(const Form& form) {
    std::vector<AccessiblePart> shown;
    for (const AccessiblePartLayout& layout : kParts) {
        if (IsShown(form, layout.part))
            shown.push_back(layout.part);
    }
    return shown;
}

std::string TextOf(const Form& form, AccessiblePart part) {
    const AccessiblePartLayout& layout = LayoutOf(part);
    if (!layout.name.empty())
        return std::string(layout.name);
    // The clock's fields and colons make one time; the banner's rows, some of them empty, one
    // message.
    const std::string_view separator = part == AccessiblePart::Banner ? " " : "";
    std::string text;
    for (const ControlId id : layout.controls) {
        const std::string piece = form.LabelText(id);
        if (piece.empty())
            continue;
        if (!text.empty())
            text += separator;
        text += piece;
    }
    return text;
}

std::optional<AccessiblePart> PartOf(ControlId control) {
    for (const AccessiblePartLayout& layout : kParts) {
        if (Contains(layout.controls, control))
            return layout.part;
    }
    return std::nullopt;
}

std::string CellName(const Form& form, int k) {
    const std::string text = form.LabelText(CellLabel(k));
    if (text == kBlank)
        return std::string(kBlankCellName);
    // A tile's number, without the space that pads " 1" to " 9".
    return text.substr(text.find_first_not_of(' '));
}

TwipPoint PressPoint(ControlId control) {
    const TwipRect& rect = LayoutOf(control)->rect;
    return {rect.left + rect.width / 2, rect.top + rect.height / 2};
}

TextEdit EditBetween(std::string_view before, std::string_view after) {
    const auto [stillBefore, stillAfter] = std::ranges::mismatch(before, after);
    const std::size_t prefix = static_cast<std::size_t>(stillBefore - before.begin());
    std::size_t suffix = 0;
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    return {static_cast<int>(prefix),
            std::string(before.substr(prefix, before.size() - prefix - suffix)),
            std::string(after.substr(prefix, after.size() - prefix - suffix))};
}

AccessibleChanges ChangesBetween(const Form& before, const Form& after) {
    std::vector<AccessiblePart> touched;
    AccessibleChanges changes;
    for (const ControlLook& look : ChangedLooks(before, after)) {
        if (const auto part = PartOf(look.id))
            AddOnce(touched, *part);
        if (look.id <= CellLabel(kCellCount))
            AddOnce(changes.renamedCells,
                    static_cast<int>(IndexOf(look.id) - IndexOf(ControlId::Label1)) + 1);
    }
    std::ranges::sort(changes.renamedCells);
    for (const AccessiblePart part : touched) {
        const bool wasShown = IsShown(before, part);
        const bool isShown = IsShown(after, part);
        if (!wasShown && isShown)
            changes.shown.push_back(part);
        else if (wasShown && !isShown)
            changes.hidden.push_back(part);
        else if (isShown && part != AccessiblePart::Board)
            changes.editedTexts.emplace_back(
                part, EditBetween(TextOf(before, part), TextOf(after, part)));
    }
    return changes;
}

} // namespace mavrilo
