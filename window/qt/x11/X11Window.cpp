// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "X11Window.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

namespace mavrilo::x11 {

namespace {

// _MOTIF_WM_HINTS: which fields are set, then the functions and the decorations asked for.
constexpr std::uint32_t kMotifFunctionsAndDecorations = 0x1 | 0x2;
constexpr std::uint32_t kMotifMove = 0x4;
constexpr std::uint32_t kMotifClose = 0x20;
constexpr std::uint32_t kMotifBorder = 0x2;
constexpr std::uint32_t kMotifTitle = 0x8;
constexpr std::uint32_t kMotifMenu = 0x10;

// The atoms the frame hints use, in the order of the enumeration.
enum HintAtom { kState, kSkipTaskbar, kMotifHints, kHintAtomCount };
constexpr std::array<std::string_view, kHintAtomCount> kHintAtomNames = {
    "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_MOTIF_WM_HINTS"};

// Qt's X11 connection; null on every other platform (offscreen reports an X11 interface too,
// but without a connection).
xcb_connection_t* X11Connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

// Sends every request before reading the first reply, so that the server is waited on once.
std::array<xcb_atom_t, kHintAtomCount> HintAtoms(xcb_connection_t* connection) {
    std::array<xcb_intern_atom_cookie_t, kHintAtomCount> cookies{};
    for (std::size_t i = 0; i < kHintAtomCount; ++i)
        cookies[i] =
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(kHintAtomNames[i].size()),
                            kHintAtomNames[i].data());
    std::array<xcb_atom_t, kHintAtomCount> atoms{};
    for (std::size_t i = 0; i < kHintAtomCount; ++i) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookies[i], nullptr);
        atoms[i] = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
    }
    return atoms;
}

// A child of the window, so that it goes with it; a filter takes itself off the application's
// list when it is destroyed.
class DestroyWatch final : public QObject, public QAbstractNativeEventFilter {
public:
    explicit DestroyWatch(QWidget& window)
        : QObject(&window), window_(static_cast<xcb_window_t>(window.winId())) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) == XCB_DESTROY_NOTIFY &&
            static_cast<const xcb_destroy_notify_event_t*>(message)->window == window_)
            QCoreApplication::exit(0);
        return false;
    }

private:
    xcb_window_t window_;
};

} // namespace

void SetFrameHints(QWidget& window, Taskbar taskbar) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const auto atoms = HintAtoms(connection);

    if (taskbar == Taskbar::LeftOut && atoms[kState] != XCB_ATOM_NONE &&
        atoms[kSkipTaskbar] != XCB_ATOM_NONE)
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atoms[kState], XCB_ATOM_ATOM, 32,
                            1, &atoms[kSkipTaskbar]);

    // Qt always asks for resizing as well; a fixed dialog frame wants only moving and closing.
    if (atoms[kMotifHints] != XCB_ATOM_NONE) {
        const std::array<std::uint32_t, 5> hints = {kMotifFunctionsAndDecorations,
                                                    kMotifMove | kMotifClose,
                                                    kMotifBorder | kMotifTitle | kMotifMenu, 0, 0};
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atoms[kMotifHints],
                            atoms[kMotifHints], 32, hints.size(), hints.data());
    }
    xcb_flush(connection);
}

void QuitWhenDestroyed(QWidget& window) {
    if (X11Connection() == nullptr)
        return;
    QCoreApplication::instance()->installNativeEventFilter(new DestroyWatch(window));
}

} // namespace mavrilo::x11
