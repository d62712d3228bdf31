#include "PixelGeometry.h"

namespace mavrilo {

QRect ToPixels(const TwipRect& rect) {
    return {rect.left / kTwipsPerPixel, rect.top / kTwipsPerPixel, rect.width / kTwipsPerPixel,
            rect.height / kTwipsPerPixel};
}

TwipPoint ToTwips(QPoint pixel) {
    return {pixel.x() * kTwipsPerPixel, pixel.y() * kTwipsPerPixel};
}

QColor ToColor(const Rgb& rgb) {
    return {rgb.red, rgb.green, rgb.blue};
}

QRect TextArea(const ControlLayout& label) {
    const int inset = label.border ? kBorderPixels : 0;
    return ToPixels(label.rect).adjusted(inset, inset, -inset, -inset);
}

} // namespace mavrilo
