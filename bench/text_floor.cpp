// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
// The text floor: the least a Qt 6 program pays to show the game's window with the game's
// texts. It reads the game's layout table and draws, at the game's places, every label shown at
// start: its background and its text in its face, but asks for the installed David face by
// name, fits nothing and shows no picture.
#include "Layout.h"

#include <ranges>

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QWidget>

namespace {

using mavrilo::kTwipsPerPixel;

QRect Pixels(const mavrilo::TwipRect& rect) {
    return {rect.left / kTwipsPerPixel, rect.top / kTwipsPerPixel, rect.width / kTwipsPerPixel,
            rect.height / kTwipsPerPixel};
}

QColor Colour(const mavrilo::Rgb& rgb) {
    return {rgb.red, rgb.green, rgb.blue};
}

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
        setGeometry(Pixels(
            {window.position.x, window.position.y, window.clientWidth, window.clientHeight}));
        setFixedSize(size());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Colour(mavrilo::MainWindowLayout().background));
        for (const mavrilo::ControlLayout& label : std::views::reverse(mavrilo::StackingOrder())) {
            if (label.kind != mavrilo::ControlKind::Label || !label.visibleAtStart)
                continue;
            const QRect area = Pixels(label.rect);
            if (label.background)
                painter.fillRect(area, Colour(*label.background));
            if (label.textAtStart.empty())
                continue;
            const int inset = label.border ? 2 : 0; // the game's sunken edge
            painter.setFont(FontFor(mavrilo::SpecOf(label.font)));
            painter.drawText(area.adjusted(inset, inset, -inset, -inset),
                             Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip |
                                 (label.alignment == mavrilo::Alignment::Centre ? Qt::AlignHCenter
                                                                                : Qt::AlignLeft),
                             QString::fromUtf8(label.textAtStart.data(),
                                               static_cast<qsizetype>(label.textAtStart.size())));
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    TextFloor window;
    window.show();
    return application.exec();
}
