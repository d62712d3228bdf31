// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "DesktopNames.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

namespace mavrilo {

namespace {

// Walks a colon-separated list entry by entry, comparing whole entries without regard to case,
// until one matches or the last fails.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

bool NamesDesktop(std::string_view desktops, std::string_view desktop) {
    while (true) {
        // With no colon left, find gives npos, the largest size_t, so the minimum is the remaining
        // length.
        const std::size_t end = std::min(desktops.find(':'), desktops.size());
        if (SameIgnoringCase(desktops.substr(0, end), desktop))
            return true;
        if (end == desktops.size())
            return false;
        // A colon sits at end, so end + 1 never exceeds the size: "ubuntu:GNOME" drops 7
        // characters.
        desktops.remove_prefix(end + 1);
    }
}

} // namespace mavrilo
