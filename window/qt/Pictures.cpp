// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "Pictures.h"

#include "EmbeddedPictures.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mavrilo {

namespace {

// By scale, from 1.
const std::array kStartPictures{&kStartPicture1x, &kStartPicture2x, &kStartPicture3x};

// A ratio a rounding error above a whole scale is that scale.
constexpr qreal kRatioTolerance = 0.01;

QImage ImageOver(const EmbeddedPicture& picture) {
    return QImage(reinterpret_cast<const uchar*>(picture.pixels), picture.width, picture.height,
                  picture.width * static_cast<int>(sizeof *picture.pixels),
                  QImage::Format_ARGB32_Premultiplied);
}

} // namespace

QImage StartPictureFor(qreal devicePixelRatio) {
    const int scale = std::clamp(static_cast<int>(std::ceil(devicePixelRatio - kRatioTolerance)), 1,
                                 static_cast<int>(kStartPictures.size()));
    QImage picture = ImageOver(*kStartPictures[static_cast<std::size_t>(scale - 1)]);
    picture.setDevicePixelRatio(scale);
    return picture;
}

QImage IconPicture() {
    return ImageOver(kIconPicture);
}

} // namespace mavrilo
