// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "FormPainter.h"

#include "PixelGeometry.h"

#include <array>
#include <ranges>

#include <QFontMetrics>

namespace mavrilo {

namespace {

// The classic sunken edge, outermost ring first: a shadow above a highlight, then a dark
// shadow above the face colour.
struct EdgeRing {
    QColor topLeft;
    QColor bottomRight;
};
const std::array<EdgeRing, kBorderPixels> kSunkenEdge = {{
    {QColor(128, 128, 128), QColor(255, 255, 255)},
    {QColor(64, 64, 64), QColor(192, 192, 192)},
}};

void PaintSunkenEdge(QPainter& painter, QRect rect) {
    for (const EdgeRing& ring : kSunkenEdge) {
        painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), ring.topLeft);
        painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), ring.topLeft);
        painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), ring.bottomRight);
        painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), ring.bottomRight);
        rect.adjust(1, 1, -1, -1);
    }
}

// An auto-size label takes the size of its text in its font.
QRect LabelRect(const ControlLayout& label, const QFont& font, const QString& text) {
    QRect rect = ToPixels(label.rect);
    if (label.autoSize) {
        const QFontMetrics metrics(font);
        const int inset = label.border ? 2 * kBorderPixels : 0;
        rect.setSize({metrics.horizontalAdvance(text) + inset, metrics.height() + inset});
    }
    return rect;
}

void PaintLabel(QPainter& painter, const ControlLayout& label, const QFont& font,
                const QString& text) {
    const QRect rect = LabelRect(label, font, text);
    if (label.background)
        painter.fillRect(rect, ToColor(*label.background));
    if (label.border)
        PaintSunkenEdge(painter, rect);
    if (text.isEmpty())
        return;
    const QRect area = InsideBorder(rect, label.border);
    const int alignment = Qt::AlignTop | Qt::TextSingleLine |
                          (label.alignment == Alignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft);
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(area, alignment, text);
    painter.restore();
}

} // namespace

void PaintForm(QPainter& painter, const Form& form, const FontBook& fonts,
               const QImage& startPicture, const QRegion& region) {
    const WindowLayout& window = MainWindowLayout();
    const QRect client = ToPixels({0, 0, window.clientWidth, window.clientHeight});
    painter.setClipRegion(region.intersected(client));
    painter.fillRect(client, ToColor(window.background));

    for (const ControlLayout& control : std::views::reverse(StackingOrder())) {
        if (!form.IsVisible(control.id))
            continue;
        const QFont& font = fonts.FontOf(control.id);
        const QString text = QString::fromStdString(form.LabelText(control.id));
        // Drawn only within the region anyway: skipping a control outside it changes no pixel
        // and is what makes a small repaint cheap.
        if (!region.intersects(DrawnRect(control, font, text)))
            continue;
        switch (control.kind) {
        case ControlKind::Label:
            PaintLabel(painter, control, font, text);
            break;
        case ControlKind::Line:
            painter.fillRect(ToPixels(control.rect), Qt::black);
            break;
        case ControlKind::Image:
            painter.drawImage(ToPixels(control.rect).topLeft(), startPicture);
            break;
        }
    }
}

QRect DrawnRect(const ControlLayout& control, const QFont& font, const QString& text) {
    return control.kind == ControlKind::Label ? LabelRect(control, font, text)
                                              : ToPixels(control.rect);
}

} // namespace mavrilo
