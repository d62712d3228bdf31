// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

#include "Layout.h"
#include "MainWindow.h"
#include "PixelGeometry.h"
#include "ScriptedRandom.h"

#include <vector>

#include <QImage>
#include <QTest>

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

// The real main window, offscreen, with a scripted deal.
class WindowTest : public ::testing::Test {
protected:
    explicit WindowTest(std::vector<float> deals = SolvedDeal()) {
        window = CreateMainWindow(std::make_unique<ScriptedRandom>(std::move(deals)));
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    [[nodiscard]] QImage Screen() const {
        return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    static QRect PixelsOf(ControlId id) { return ToPixels(LayoutOf(id)->rect); }
    static QRect InsideOf(ControlId id) { return TextArea(*LayoutOf(id)); }

    void ClickAt(QPoint pixel, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(window.get(), button, {}, pixel);
    }

    void Click(ControlId id) { ClickAt(PixelsOf(id).center()); }

    // Waits for the real one-second timer to complete a solved deal.
    void DealSolvedAndWaitForTheBanner() {
        Click(ControlId::Image1);
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return window->form().IsVisible(ControlId::Label17); }, 3000));
    }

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
