// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "MainWindow.h"

#include "FormWidget.h"
#include "Layout.h"
#include "NativeWindow.h"
#include "PixelGeometry.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace mavrilo {

namespace {

const QString kStartPicturePath = QStringLiteral(":/assets/start.gif");
const QString kIconPath = QStringLiteral(":/assets/mavrilo.ico");

} // namespace

MainWindowResult CreateMainWindow(std::unique_ptr<RandomSource> random) {
    const QImage startPicture(kStartPicturePath);
    if (startPicture.isNull())
        return {nullptr,
                QStringLiteral("Mavrilo cannot read its start picture %1.").arg(kStartPicturePath)};
    const QImage icon(kIconPath);
    if (icon.isNull())
        return {nullptr, QStringLiteral("Mavrilo cannot read its icon %1.").arg(kIconPath)};

    const WindowLayout& layout = MainWindowLayout();
    auto window = std::make_unique<FormWidget>(
        startPicture.convertToFormat(QImage::Format_ARGB32_Premultiplied), std::move(random));
    window->setWindowTitle(
        QString::fromUtf8(layout.title.data(), static_cast<qsizetype>(layout.title.size())));
    window->setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    // A title and a close button, nothing to minimize or maximize; the fixed size keeps the
    // frame from resizing.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // setGeometry places the client area, not the frame, which is what the layout gives.
    window->setGeometry(
        QRect(ToPixels({layout.position.x, layout.position.y, 0, 0}).topLeft(), window->size()));
    return {std::move(window), {}};
}

void ShowMainWindow(QWidget& window) {
    SetFrameHints(window);
    window.show();
}

} // namespace mavrilo
