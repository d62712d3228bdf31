// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
// The text floor: the least a Qt 6 program pays to show the game's window with the game's
// texts. It reads the game's layout table and draws, at the game's places, every label shown at
// start: its background and its text in its face, but asks for the installed David face by
// name, fits nothing and shows no picture.
#include "Layout.h"
#include "PixelGeometry.h"

#include <ranges>

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QWidget>

namespace {

using mavrilo::ToColor;
using mavrilo::ToPixels;

QFont FontFor(const mavrilo::FontSpec& wanted) {
    if (wanted.face == mavrilo::FontFace::System)
        return {};
    // The family culmus installs, by its own name, so fontconfig need not look for fallbacks.
    QFont font(QStringLiteral("David CLM"));
    font.setPixelSize(wanted.pixelSize);
    font.setBold(wanted.bold);
    return font;
}

class TextFloor final : public QWidget {
public:
    TextFloor() {
        const mavrilo::WindowLayout& window = mavrilo::MainWindowLayout();
        setWindowTitle(QStringLiteral("Text floor"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        setGeometry(ToPixels(
            {window.position.x, window.position.y, window.clientWidth, window.clientHeight}));
        setFixedSize(size());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), ToColor(mavrilo::MainWindowLayout().background));
        for (const mavrilo::ControlLayout& label : std::views::reverse(mavrilo::StackingOrder())) {
            if (label.kind != mavrilo::ControlKind::Label || !label.visibleAtStart)
                continue;
            if (label.background)
                painter.fillRect(ToPixels(label.rect), ToColor(*label.background));
            if (label.textAtStart.empty())
                continue;
            painter.setFont(FontFor(mavrilo::SpecOf(label.font)));
            painter.drawText(mavrilo::TextArea(label), mavrilo::TextFlags(label) | Qt::TextDontClip,
                             QString::fromUtf8(label.textAtStart.data(),
                                               static_cast<qsizetype>(label.textAtStart.size())));
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    // Started as the game starts, without the desktop's platform theme.
    QGuiApplication::setDesktopSettingsAware(false);
    QApplication application(argc, argv);
    TextFloor window;
    window.show();
    return application.exec();
}
