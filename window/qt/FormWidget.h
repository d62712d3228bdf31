// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

#include "FontBook.h"
#include "Form.h"
#include "FormChanges.h"
#include "FormEvents.h"
#include "RandomSource.h"

#include <memory>
#include <optional>
#include <vector>

#include <QRegion>
#include <QTimer>
#include <QWidget>

namespace mavrilo {

namespace testing {
class FormWidgetProbe;
} // namespace testing

// The main window's client area: paints the form, turns mouse presses and releases into
// clicks and drives Timer1. Every decision is the form's; this only converts pixels and time.
class FormWidget final : public QWidget {
public:
    explicit FormWidget(std::unique_ptr<RandomSource> random);

    [[nodiscard]] const Form& form() const { return form_; }
    [[nodiscard]] const FontBook& fonts() const { return fonts_; }

    // A press through assistive technology: a click at the middle of the control, hit-tested
    // and routed as a mouse click is.
    void Press(ControlId control);

    // The topmost visible control under a point of the widget, in logical pixels.
    [[nodiscard]] std::optional<ControlId> ControlUnder(QPointF position) const;
    // Where the control lies now, in logical pixels: an auto-size label as large as its text,
    // as drawing and hit-testing have it.
    [[nodiscard]] QRect PlaceOf(ControlId control) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Hands one event to the form, then lets the timer follow the form and repaints what the
    // event changed, once.
    template <typename Event> void Route(Event event);
    [[nodiscard]] QRegion ExtentOf(const std::vector<ControlLook>& looks) const;

    Form form_;
    std::unique_ptr<RandomSource> random_;
    FormEvents events_{form_, *random_};
    FontBook fonts_;
    QTimer timer_;
    std::optional<ControlId> pressed_;

    // Offscreen tests look at Timer1, set the clock and fire Timer1 without waiting for real
    // seconds.
    friend class testing::FormWidgetProbe;
};

} // namespace mavrilo
