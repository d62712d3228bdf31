// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

#include <cstddef>
#include <cstdint>

namespace mavrilo {

// Every control of the main window, by its name. The cells Label1 to Label16 come first and in
// order, so that cell k is Label1 + (k - 1).
enum class ControlId : std::uint8_t {
    Label1,
    Label2,
    Label3,
    Label4,
    Label5,
    Label6,
    Label7,
    Label8,
    Label9,
    Label10,
    Label11,
    Label12,
    Label13,
    Label14,
    Label15,
    Label16,
    Label17,
    Label18,
    Label19,
    Label20,
    Label21,
    Label22,
    Label23,
    Label24,
    Label25,
    Label26,
    Label28,
    Label29,
    lblh,
    lblm,
    lbls,
    Image1,
    Timer1,
    Line1,
    Line2,
    Line3,
    Line4,
    Line5,
    Line6,
    Line7,
    Line8,
};

inline constexpr std::size_t kControlCount = static_cast<std::size_t>(ControlId::Line8) + 1;

constexpr std::size_t IndexOf(ControlId id) {
    return static_cast<std::size_t>(id);
}

} // namespace mavrilo
