// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

#include "Layout.h"
#include "MainWindow.h"
#include "PixelGeometry.h"
#include "ScriptedRandom.h"

#include <vector>

#include <QBackingStore>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>
#include <QTimerEvent>

#include <gtest/gtest.h>

namespace mavrilo::testing {

inline constexpr QRgb kCyan = 0xff00ffff;
inline constexpr QRgb kLightGreen = 0xff80ff80;
inline constexpr QRgb kLightBlue = 0xff8080ff;
inline constexpr QRgb kPaleBlue = 0xffc0c0ff;
inline constexpr QRgb kDarkCyan = 0xff00c0c0;
inline constexpr QRgb kBlack = 0xff000000;

// The draws that deal tiles 1 to 15 in order: a deal that comes out solved.
inline std::vector<float> SolvedDeal() {
    std::vector<float> values;
    for (int n = 1; n <= 15; ++n)
        values.push_back(ValueDrawing(n));
    return values;
}

// Two deals that come out solved.
inline std::vector<float> TwoSolvedDeals() {
    std::vector<float> values = SolvedDeal();
    const std::vector<float> again = SolvedDeal();
    values.insert(values.end(), again.begin(), again.end());
    return values;
}

// Reaches into the binding for what a player cannot do quickly: set the clock, fire Timer1 now.
class FormWidgetProbe {
public:
    static Form& FormOf(FormWidget& window) { return window.form_; }
    static const QTimer& Timer1Of(const FormWidget& window) { return window.timer_; }

    // Timer1's timeout, delivered as the event loop delivers it once a period has passed.
    static void FireTimer(FormWidget& window) {
        ASSERT_TRUE(window.timer_.isActive()) << "Timer1 fires only while it is on";
        QTimerEvent due(window.timer_.timerId());
        QCoreApplication::sendEvent(&window.timer_, &due);
    }
};

// Counts the paint events a widget receives and gathers the regions they repaint.
class PaintRecorder final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }

    void Forget() {
        paints = 0;
        painted = {};
    }

    int paints = 0;
    QRegion painted;
};

// How long to wait for an event the window has scheduled. Waiting ends as soon as the event
// comes, so the limit only bounds a failing test, and is generous for a loaded machine running
// the sanitizers.
inline constexpr int kEventWaitMs = 30'000;

// The real main window, offscreen, with a scripted deal.
class WindowTest : public ::testing::Test {
protected:
    explicit WindowTest(std::vector<float> deals = SolvedDeal()) {
        window = CreateMainWindow(std::make_unique<ScriptedRandom>(std::move(deals)));
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get(), kEventWaitMs));
        window->installEventFilter(&recorder);
    }

    // A fresh render of the whole window; it repaints everything, into an image of its own.
    [[nodiscard]] QImage Screen() const {
        return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // What the window's own repaints left in its backing store, in device pixels. Reading it
    // repaints nothing, so a repaint the window failed to ask for shows here as stale pixels.
    // QWidget::grab() could not show that: it repaints everything; nor can QScreen::grabWindow
    // on the offscreen platform at a scale other than 1, where it crops the image.
    [[nodiscard]] QImage BackingStore() const {
        const QPaintDevice* device = window->backingStore()->paintDevice();
        if (device->devType() != QInternal::Image)
            return {};
        return static_cast<const QImage*>(device)->convertToFormat(QImage::Format_RGB32);
    }

    // Runs the event, then waits for the repaint it scheduled, without forcing one.
    template <typename Event> [[nodiscard]] bool Repaints(Event event) {
        recorder.Forget();
        event();
        return QTest::qWaitFor([this] { return recorder.paints > 0; }, kEventWaitMs);
    }

    static QRect PixelsOf(ControlId id) { return ToPixels(LayoutOf(id)->rect); }
    static QRect InsideOf(ControlId id) { return TextArea(*LayoutOf(id)); }

    void ClickAt(QPoint pixel, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(window.get(), button, {}, pixel);
    }

    void Click(ControlId id) { ClickAt(PixelsOf(id).center()); }

    [[nodiscard]] bool Timer1Active() const {
        return FormWidgetProbe::Timer1Of(*window).isActive();
    }

    // Deals a solved board and fires Timer1 once, which completes the game.
    void DealSolvedAndShowTheBanner() {
        Click(ControlId::Image1);
        FormWidgetProbe::FireTimer(*window);
        ASSERT_TRUE(window->form().IsVisible(ControlId::Label17)) << "the tick did not complete";
    }

    PaintRecorder recorder;
    std::unique_ptr<FormWidget> window;
};

// True when some pixel of the area is dark: text is drawn there.
inline bool HasInk(const QImage& image, QRect area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 96)
                return true;
    return false;
}

} // namespace mavrilo::testing
