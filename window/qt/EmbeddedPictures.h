// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

#include <cstddef>
#include <cstdint>

namespace mavrilo {

// A picture from assets/ that the build decoded: premultiplied ARGB words, row by row. Either
// the words themselves, or their bytes, each word's from its lowest, deflated as qCompress
// does.
struct EmbeddedPicture {
    int width;
    int height;
    const std::uint32_t* words;
    const unsigned char* deflated;
    std::size_t deflatedSize;
};

// The start picture at one, two and three device pixels per pixel, and the window's icon.
extern const EmbeddedPicture kStartPicture1x;
extern const EmbeddedPicture kStartPicture2x;
extern const EmbeddedPicture kStartPicture3x;
extern const EmbeddedPicture kIconPicture;

} // namespace mavrilo
