// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

#include <cstddef>

namespace mavrilo {

// A picture from assets/ that the build decoded: premultiplied ARGB words, row by row, each
// from its lowest byte, deflated as qCompress does.
struct EmbeddedPicture {
    int width;
    int height;
    const unsigned char* packed;
    std::size_t packedSize;
};

// The start picture at one, two and three device pixels per pixel, and the window's icon.
extern const EmbeddedPicture kStartPicture1x;
extern const EmbeddedPicture kStartPicture2x;
extern const EmbeddedPicture kStartPicture3x;
extern const EmbeddedPicture kIconPicture;

} // namespace mavrilo
