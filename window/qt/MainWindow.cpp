// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "MainWindow.h"

#include "AccessibleForm.h"
#include "FormWidget.h"
#include "LateReaders.h"
#include "Layout.h"
#include "Pictures.h"
#include "PixelGeometry.h"
#include "TaskbarEntry.h"
#include "X11Window.h"

#include <cstdlib>

#include <QIcon>
#include <QPixmap>

namespace mavrilo {

std::unique_ptr<FormWidget> CreateMainWindow(std::unique_ptr<RandomSource> random) {
    InstallAccessibleForm();
    const WindowLayout& layout = MainWindowLayout();
    auto window = std::make_unique<FormWidget>(std::move(random));
    window->setWindowTitle(
        QString::fromUtf8(layout.title.data(), static_cast<qsizetype>(layout.title.size())));
    window->setWindowIcon(QIcon(QPixmap::fromImage(IconPicture())));
    // A title and a close button, nothing to minimize or maximize; the fixed size keeps the
    // frame from resizing.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // setGeometry places the client area, not the frame, which is what the layout gives.
    window->setGeometry(
        QRect(ToPixels({layout.position.x, layout.position.y, 0, 0}).topLeft(), window->size()));
    return window;
}

void ShowMainWindow(QWidget& window) {
    const char* desktops = std::getenv("XDG_CURRENT_DESKTOP");
    x11::SetFrameHints(window, AsksForNoTaskbarEntry(desktops != nullptr ? desktops : "",
                                                     x11::WindowManagerName(window))
                                   ? x11::Taskbar::LeftOut
                                   : x11::Taskbar::Listed);
    window.show();
    FollowReaderStatus(window);
    x11::QuitWhenDestroyed(window);
}

} // namespace mavrilo
