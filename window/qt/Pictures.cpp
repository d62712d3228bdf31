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

// By scale, from 1.
const std::array kStartPictures{&kStartPicture1x, &kStartPicture2x, &kStartPicture3x};

// A ratio a rounding error above a whole scale is that scale.
constexpr qreal kRatioTolerance = 0.01;

// Null should the build have embedded a damaged stream: then nothing is drawn.
QImage Unpacked(const EmbeddedPicture& picture) {
    const QByteArray pixels =
        qUncompress(picture.packed, static_cast<qsizetype>(picture.packedSize));
    QImage image(picture.width, picture.height, QImage::Format_ARGB32_Premultiplied);
    if (pixels.size() != image.sizeInBytes())
        return {};
    qFromLittleEndian<quint32>(pixels.constData(), pixels.size() / 4, image.bits());
    return image;
}

} // namespace

QImage StartPictureFor(qreal devicePixelRatio) {
    const int scale = std::clamp(static_cast<int>(std::ceil(devicePixelRatio - kRatioTolerance)), 1,
                                 static_cast<int>(kStartPictures.size()));
    // Unpacked once each, and only those a screen asks for.
    static std::array<QImage, kStartPictures.size()> unpacked;
    QImage& picture = unpacked[static_cast<std::size_t>(scale - 1)];
    if (picture.isNull()) {
        picture = Unpacked(*kStartPictures[static_cast<std::size_t>(scale - 1)]);
        picture.setDevicePixelRatio(scale);
    }
    return picture;
}

QImage IconPicture() {
    return Unpacked(kIconPicture);
}

} // namespace mavrilo
