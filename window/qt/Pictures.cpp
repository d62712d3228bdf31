// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "Pictures.h"

#include "EmbeddedPictures.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QByteArray>
#include <QtEndian>

namespace mavrilo {

namespace {

// The start picture by scale from 1, then the icon.
const std::array kPictures{&kStartPicture1x, &kStartPicture2x, &kStartPicture3x, &kIconPicture};
constexpr int kStartPictureScales = 3;
constexpr std::size_t kIcon = 3;

// A ratio a rounding error above a whole scale is that scale.
constexpr qreal kRatioTolerance = 0.01;

// An image over the picture's words where the executable carries them, else over its words
// inflated, in place, into the array given. Null should the build have embedded a damaged
// stream: then nothing is drawn.
QImage Made(const EmbeddedPicture& picture, QByteArray& inflated) {
    if (picture.words)
        return {reinterpret_cast<const uchar*>(picture.words), picture.width, picture.height,
                4 * picture.width, QImage::Format_ARGB32_Premultiplied};
    inflated = qUncompress(picture.deflated, static_cast<qsizetype>(picture.deflatedSize));
    if (inflated.size() != qsizetype{4} * picture.width * picture.height)
        return {};
    uchar* words = reinterpret_cast<uchar*>(inflated.data());
    qFromLittleEndian<quint32>(words, inflated.size() / 4, words);
    return {words, picture.width, picture.height, 4 * picture.width,
            QImage::Format_ARGB32_Premultiplied};
}

// Each picture is made when first asked for and then kept, with its scale set once, so that
// its pixels are held once and painting never copies them.
const QImage& Unpacked(std::size_t index, int scale) {
    struct Kept {
        QByteArray inflated;
        QImage image;
    };
    static std::array<Kept, kPictures.size()> kept;
    Kept& entry = kept[index];
    if (entry.image.isNull()) {
        entry.image = Made(*kPictures[index], entry.inflated);
        entry.image.setDevicePixelRatio(scale);
    }
    return entry.image;
}

} // namespace

QImage StartPictureFor(qreal devicePixelRatio) {
    const int scale = std::clamp(static_cast<int>(std::ceil(devicePixelRatio - kRatioTolerance)), 1,
                                 kStartPictureScales);
    return Unpacked(static_cast<std::size_t>(scale - 1), scale);
}

QImage IconPicture() {
    return Unpacked(kIcon, 1);
}

} // namespace mavrilo
