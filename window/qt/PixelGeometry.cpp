// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "PixelGeometry.h"

namespace mavrilo {

// Each field is divided by itself and truncated toward zero, so a remainder in twips is dropped.
QRect ToPixels(const TwipRect& rect) {
    return {rect.left / kTwipsPerPixel, rect.top / kTwipsPerPixel, rect.width / kTwipsPerPixel,
            rect.height / kTwipsPerPixel};
}

// Gives the twip at the pixel's top left corner.
TwipPoint ToTwips(QPoint pixel) {
    return {pixel.x() * kTwipsPerPixel, pixel.y() * kTwipsPerPixel};
}

QColor ToColor(const Rgb& rgb) {
    return {rgb.red, rgb.green, rgb.blue};
}

QRect InsideBorder(QRect rect, bool border) {
    const int inset = border ? kBorderPixels : 0;
    return rect.adjusted(inset, inset, -inset, -inset);
}

// Uses the rectangle the layout gives, not the size of the text shown, so it does not follow an
// auto-size label.
QRect TextArea(const ControlLayout& label) {
    return InsideBorder(ToPixels(label.rect), label.border);
}

int TextFlags(const ControlLayout& label) {
    return Qt::AlignTop | Qt::TextSingleLine |
           (label.alignment == Alignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft);
}

} // namespace mavrilo
