// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "FormWidget.h"

#include "FormPainter.h"
#include "HitTest.h"
#include "Pictures.h"
#include "PixelGeometry.h"

#include <cmath>

#include <QMouseEvent>
#include <QPainter>

namespace mavrilo {

FormWidget::FormWidget(std::unique_ptr<RandomSource> random) : random_(std::move(random)) {
    const WindowLayout& window = MainWindowLayout();
    setFixedSize(window.clientWidth / kTwipsPerPixel, window.clientHeight / kTwipsPerPixel);
    setFocusPolicy(Qt::NoFocus);
    // Every pixel is painted, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(window.timerPeriodMs);
    connect(&timer_, &QTimer::timeout, this, [this] {
        events_.Timer();
        Settle();
    });
}

void FormWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintForm(painter, form_, fonts_, StartPictureFor(devicePixelRatioF()));
}

void FormWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        pressed_ = ControlUnder(event->position());
}

void FormWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const auto released = ControlUnder(event->position());
    const bool sameControl = pressed_ && released == pressed_;
    pressed_.reset();
    if (sameControl) {
        events_.Click(*released);
        Settle();
    }
}

std::optional<ControlId> FormWidget::ControlUnder(QPointF position) const {
    const QPoint pixel(static_cast<int>(std::floor(position.x())),
                       static_cast<int>(std::floor(position.y())));
    return ControlAt(form_, ToTwips(pixel));
}

void FormWidget::Settle() {
    if (form_.TimerOn() && !timer_.isActive())
        timer_.start();
    else if (!form_.TimerOn() && timer_.isActive())
        timer_.stop();
    update();
}

} // namespace mavrilo
