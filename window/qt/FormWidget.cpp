// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "FormWidget.h"

#include "AccessibleForm.h"
#include "AccessibleParts.h"
#include "ControlRect.h"
#include "FormPainter.h"
#include "HitTest.h"
#include "Pictures.h"
#include "PixelGeometry.h"

#include <cmath>

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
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
    connect(&timer_, &QTimer::timeout, this, [this] { Route([this] { return events_.Timer(); }); });
}

void FormWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    PaintForm(painter, form_, fonts_, StartPictureFor(devicePixelRatioF()), event->region());
}

void FormWidget::changeEvent(QEvent* event) {
    // On Wayland, Qt 6.4 redraws its own title bar for the compositor's activating configure but
    // may commit that frame only with the next repaint of ours; until then mutter shows the
    // window unplaced at the top left, with an inactive title bar. One repaint commits it.
    if (event->type() == QEvent::ActivationChange && QGuiApplication::platformName() == "wayland")
        update();
    QWidget::changeEvent(event);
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
    if (sameControl)
        Route([this, control = *released] { return events_.Click(control); });
}

void FormWidget::Press(ControlId control) {
    if (const auto target = ControlAt(form_, PressPoint(control), fonts_))
        Route([this, clicked = *target] { return events_.Click(clicked); });
}

std::optional<ControlId> FormWidget::ControlUnder(QPointF position) const {
    const QPoint pixel(static_cast<int>(std::floor(position.x())),
                       static_cast<int>(std::floor(position.y())));
    return ControlAt(form_, ToTwips(pixel), fonts_);
}

template <typename Event> void FormWidget::Route(Event event) {
    const Form before = form_;
    const FormReport report = event();
    // start() on a running timer begins its period again, so that a deal made while the clock
    // runs gives the new game a whole first second.
    if (report.kind == FormReport::Kind::Deal)
        timer_.start();
    else if (!form_.TimerOn() && timer_.isActive())
        timer_.stop();
    update(ExtentOf(ChangedLooks(before, form_)));
    AnnounceReport(*this, report);
}

QRect FormWidget::PlaceOf(ControlId control) const {
    return ToPixels(RectOf(*LayoutOf(control), form_.LabelText(control), fonts_));
}

QRegion FormWidget::ExtentOf(const std::vector<ControlLook>& looks) const {
    QRegion region;
    for (const ControlLook& look : looks)
        region += ToPixels(RectOf(*LayoutOf(look.id), look.text, fonts_));
    return region;
}

} // namespace mavrilo
