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

// Each picture is inflated when first asked for, then kept: an image over the inflated words,
// in place, so that its pixels are held once. Null should the build have embedded a damaged
// stream: then nothing is drawn.
const QImage& Unpacked(std::size_t index, int scale) {
    struct Kept {
        QByteArray words;
        QImage image;
    };
    static std::array<Kept, kPictures.size()> kept;
    Kept& entry = kept[index];
    if (entry.words.isEmpty()) {
        const EmbeddedPicture& picture = *kPictures[index];
        entry.words = qUncompress(picture.packed, static_cast<qsizetype>(picture.packedSize));
        if (entry.words.size() != qsizetype{4} * picture.width * picture.height)
            return entry.image;
        uchar* words = reinterpret_cast<uchar*>(entry.words.data());
        qFromLittleEndian<quint32>(words, entry.words.size() / 4, words);
        entry.image = QImage(words, picture.width, picture.height, 4 * picture.width,
                             QImage::Format_ARGB32_Premultiplied);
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
