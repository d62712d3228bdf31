// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

#include "ControlId.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace mavrilo {

inline constexpr int kTwipsPerPixel = 15;
// The single border: a sunken edge two pixels thick.
inline constexpr int kBorderPixels = 2;

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

// Positions and sizes in twips, as the form describes them.
struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    // Half-open, like pixels: the right and bottom edges belong to the next control.
    [[nodiscard]] constexpr bool Contains(int x, int y) const {
        return x >= left && x < left + width && y >= top && y < top + height;
    }
};

struct TwipPoint {
    int x = 0;
    int y = 0;
};

enum class ControlKind : std::uint8_t { Label, Line, Image };
enum class Alignment : std::uint8_t { Left, Centre };
enum class FontFace : std::uint8_t { System, David };

// Labels that share one font. Where a face draws larger than the layout allows, the group's
// font is fitted once so that every text any of its labels can show stays whole.
enum class FontGroup : std::uint8_t { System, Tiles, Clock, Banner };
inline constexpr std::size_t kFontGroupCount = 4;

struct FontSpec {
    FontFace face = FontFace::System;
    int pixelSize = 0; // at 96 dpi: 36 pt is 48 px, 21.75 pt is 29 px
    bool bold = false;
};

[[nodiscard]] const FontSpec& SpecOf(FontGroup group);

// One control's fixed settings. Lines and the image use only the first three fields: a line's
// rectangle is the pixels its stroke covers.
struct ControlLayout {
    ControlId id{};
    ControlKind kind = ControlKind::Label;
    TwipRect rect{};
    std::optional<Rgb> background{}; // none: transparent
    bool border = false;
    Alignment alignment = Alignment::Left;
    bool autoSize = false;
    FontGroup font = FontGroup::System;
    bool visibleAtStart = true;
    std::string_view textAtStart{};
    // Every text the label can show besides the blank, where that is more than its text at
    // start.
    std::span<const std::string_view> textsShown{};
};

// Every text the label can show, its text at start included.
[[nodiscard]] std::span<const std::string_view> TextsShownBy(const ControlLayout& label);

struct WindowLayout {
    std::string_view title;
    int clientWidth = 0;
    int clientHeight = 0;
    Rgb background;
    TwipPoint position; // of the client area's top-left corner on the screen
    int timerPeriodMs = 0;
};

[[nodiscard]] const WindowLayout& MainWindowLayout();

// Every drawn control, topmost first.
[[nodiscard]] std::span<const ControlLayout> StackingOrder();

// The layout of one drawn control; Timer1 has none.
[[nodiscard]] const ControlLayout* LayoutOf(ControlId id);

} // namespace mavrilo
