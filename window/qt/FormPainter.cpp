// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "FormPainter.h"

#include "ControlRect.h"
#include "PixelGeometry.h"

#include <algorithm>
#include <array>
#include <ranges>
#include <string>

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

// The edge is laid in device pixels, on those the label's background covers, each ring a whole
// number of them wide: at a fractional scale a ring one logical pixel wide would come out one
// device pixel wide on some sides and two on others.
void PaintSunkenEdge(QPainter& painter, QRect rect) {
    const qreal ratio = painter.device()->devicePixelRatio();
    const int width = std::max(1, qRound(ratio));
    const auto device = [ratio](int logical) {
        return qRound(logical * ratio);
    };
    QRect edge(QPoint(device(rect.left()), device(rect.top())),
               QPoint(device(rect.right() + 1) - 1, device(rect.bottom() + 1) - 1));
    painter.save();
    painter.scale(1 / ratio, 1 / ratio);
    for (const EdgeRing& ring : kSunkenEdge) {
        painter.fillRect(QRect(edge.left(), edge.top(), edge.width(), width), ring.topLeft);
        painter.fillRect(QRect(edge.left(), edge.top(), width, edge.height()), ring.topLeft);
        painter.fillRect(QRect(edge.left(), edge.bottom() - width + 1, edge.width(), width),
                         ring.bottomRight);
        painter.fillRect(QRect(edge.right() - width + 1, edge.top(), width, edge.height()),
                         ring.bottomRight);
        edge.adjust(width, width, -width, -width);
    }
    painter.restore();
}

void PaintLabel(QPainter& painter, const ControlLayout& label, QRect rect, const QFont& font,
                const QString& text) {
    if (label.background)
        painter.fillRect(rect, ToColor(*label.background));
    if (label.border)
        PaintSunkenEdge(painter, rect);
    if (text.isEmpty())
        return;
    const QRect area = InsideBorder(rect, label.border);
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(area, TextFlags(label), text);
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
        const std::string text = form.LabelText(control.id);
        const QRect rect = ToPixels(RectOf(control, text, fonts));
        // Drawn only within the region anyway: skipping a control outside it changes no pixel
        // and is what makes a small repaint cheap.
        if (!region.intersects(rect))
            continue;
        switch (control.kind) {
        case ControlKind::Label:
            PaintLabel(painter, control, rect, fonts.FontOf(control.font),
                       QString::fromStdString(text));
            break;
        case ControlKind::Line:
            painter.fillRect(rect, Qt::black);
            break;
        case ControlKind::Image:
            painter.drawImage(rect.topLeft(), startPicture);
            break;
        }
    }
}

} // namespace mavrilo
