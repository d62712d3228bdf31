// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

#include "ControlId.h"
#include "Form.h"
#include "FormEvents.h"
#include "Layout.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mavrilo {

// The parts of the window that assistive technology reads, in reading order: the banner, while
// it shows, before the board it covers. The board's parts are its sixteen cells.
enum class AccessiblePart : std::uint8_t { Caption, Banner, Board, Clock, StartPicture };

// What a part is to a screen reader.
enum class AccessibleRole : std::uint8_t { Label, Table, Alert, Button };

struct AccessiblePartLayout {
    AccessiblePart part{};
    AccessibleRole role{};
    // The controls the part stands for, in reading order; their texts make its text.
    std::span<const ControlId> controls;
    // Where the part shows no text of a control: what pressing the start picture does.
    std::string_view name{};
    // Read on demand, never in review: the start picture's own word.
    std::string_view description{};
    // Whether a press on it is a click on its first control.
    bool pressable = false;
    // The widest text the part can show, to which its text is padded, as a cell's is (see
    // CellTextWidth): the clock, first read at "00:00:5", is read whole at "00:00:15".
    std::size_t width = 0;
};

// The word that the start picture shows, "start": its description, and what tools/make-assets
// draws on it.
inline constexpr std::string_view kStartPictureWord = "התחל";

// Every part, in reading order.
[[nodiscard]] std::span<const AccessiblePartLayout> AccessibleParts();
[[nodiscard]] const AccessiblePartLayout& LayoutOf(AccessiblePart part);

// Whether the part shows now: the banner only while its rows do.
[[nodiscard]] bool IsShown(const Form& form, AccessiblePart part);

// The part's text as a screen reader reads it: the clock as one time, the banner's rows as one
// message, its controls' shares joined, then padded to the part's width.
[[nodiscard]] std::string TextOf(const Form& form, AccessiblePart part);

// A control's share of its part's text: the control's own text, and the part's separator after
// it where another share follows; a control with no text has no share.
struct TextShare {
    ControlId control{};
    std::string text;
    friend bool operator==(const TextShare&, const TextShare&) = default;
};
[[nodiscard]] std::vector<TextShare> SharesOf(const Form& form, AccessiblePart part);

// What a reader tells on demand beside the text: the time the banner's game took, the start
// picture's word.
[[nodiscard]] std::string DescriptionOf(const Form& form, AccessiblePart part);

// The part that a control belongs to, if any.
[[nodiscard]] std::optional<AccessiblePart> PartOf(ControlId control);

// Cell k's name: the number of its tile, or "blank".
inline constexpr std::string_view kBlankCellName = "blank";
[[nodiscard]] std::string CellName(const Form& form, int k);

// Whether the banner covers cell k.
[[nodiscard]] bool IsCovered(const Form& form, int k);

// Cell k's name as a reader has it: none while the banner covers it, so that no reader that
// falls back on names reads a tile under the banner.
[[nodiscard]] std::string ShownCellName(const Form& form, int k);

// Cell k's text, what shows there: its name, or, while the banner covers it, the banner's row
// drawn over its middle, in the first cell of a board row and nothing in the others. Each cell's
// text is padded to the widest that the cell can show, "blank" or the banner's line there, so
// that a reader that keeps a text's length from when it first read it, and re-reads only that
// much (Orca 43's and 48's flat review do), reads each new text whole; the board's rows thus read
// as the banner's lines while it covers them. No wider: a braille display shows the padding.
[[nodiscard]] std::size_t CellTextWidth(int k);
[[nodiscard]] std::string CellText(const Form& form, int k);

// The control that draws what cell k shows: its own label, or the banner's row over it.
[[nodiscard]] ControlId DrawnOver(const Form& form, int k);

// A press through assistive technology is a click at the middle of the control, so it meets the
// same hit-testing as the mouse: what lies on top there receives it.
[[nodiscard]] TwipPoint PressPoint(ControlId control);

// A change of one text, as the smallest span that differs.
struct TextEdit {
    int position = 0;
    std::string removed;
    std::string inserted;
    friend bool operator==(const TextEdit&, const TextEdit&) = default;
};
[[nodiscard]] TextEdit EditBetween(std::string_view before, std::string_view after);

// What assistive technology must be told of one event: what the event reported it did, with
// the texts it left.
struct AccessibleChanges {
    // The cells that hold another tile now; a deal deals every one.
    std::vector<int> renamedCells{};
    // The clock's text as the event changed it, if it did.
    std::optional<TextEdit> clockEdit{};
    bool bannerShown = false;
    bool bannerHidden = false;
    // The cells that the banner came to cover or left: each shows another text, whole.
    std::vector<std::pair<int, TextEdit>> coveredOrUncovered{};
    // What a screen reader speaks at once, if anything: the move or the deal.
    std::string announcement{};
    friend bool operator==(const AccessibleChanges&, const AccessibleChanges&) = default;
};

// A move as the moved tile and where the blank is now; a deal as the board, row by row.
[[nodiscard]] AccessibleChanges ChangesOf(const Form& form, const FormReport& report);

} // namespace mavrilo
