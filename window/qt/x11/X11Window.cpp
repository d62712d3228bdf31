// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "X11Window.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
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

// What names a window manager: the window it keeps to say so, its name there, and that name's
// type, in the order of the enumeration.
enum ManagerAtom { kSupportingWmCheck, kWmName, kUtf8String, kManagerAtomCount };
constexpr std::array<std::string_view, kManagerAtomCount> kManagerAtomNames = {
    "_NET_SUPPORTING_WM_CHECK", "_NET_WM_NAME", "UTF8_STRING"};

// Sends every request before reading the first reply, so that the server is waited on once.
template <std::size_t N>
std::array<xcb_atom_t, N> Atoms(xcb_connection_t* connection,
                                const std::array<std::string_view, N>& names) {
    std::array<xcb_intern_atom_cookie_t, N> cookies{};
    for (std::size_t i = 0; i < N; ++i)
        cookies[i] = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(names[i].size()),
                                     names[i].data());
    std::array<xcb_atom_t, N> atoms{};
    for (std::size_t i = 0; i < N; ++i) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookies[i], nullptr);
        atoms[i] = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
    }
    return atoms;
}

// The value of a window's property, as bytes; empty where the window or property is missing or
// of another type.
std::string WindowProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                           xcb_atom_t type) {
    // Far more than any window manager's name.
    constexpr std::uint32_t kLongest = 256;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, kLongest / 4),
        nullptr);
    std::string value;
    if (reply != nullptr && reply->type == type)
        value.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                     static_cast<std::size_t>(xcb_get_property_value_length(reply)));
    std::free(reply);
    return value;
}

xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window) {
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    const xcb_window_t root = geometry != nullptr ? geometry->root : xcb_window_t{XCB_WINDOW_NONE};
    std::free(geometry);
    return root;
}

// The name that the running window manager gives itself, as EWMH has it: the window that
// _NET_SUPPORTING_WM_CHECK names on the root carries _NET_WM_NAME. Empty where none says.
std::string ManagerName(xcb_connection_t* connection, xcb_window_t root) {
    const auto atoms = Atoms(connection, kManagerAtomNames);
    if (std::ranges::count(atoms, xcb_atom_t{XCB_ATOM_NONE}) > 0)
        return {};
    const std::string check =
        WindowProperty(connection, root, atoms[kSupportingWmCheck], XCB_ATOM_WINDOW);
    if (check.size() != sizeof(xcb_window_t))
        return {};
    xcb_window_t manager = 0;
    std::copy(check.begin(), check.end(), reinterpret_cast<char*>(&manager));
    return WindowProperty(connection, manager, atoms[kWmName], atoms[kUtf8String]);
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
    const auto atoms = Atoms(connection, kHintAtomNames);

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

std::string WindowManagerName(QWidget& window) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr)
        return {};
    return ManagerName(connection, RootOf(connection, static_cast<xcb_window_t>(window.winId())));
}

void QuitWhenDestroyed(QWidget& window) {
    if (X11Connection() == nullptr)
        return;
    QCoreApplication::instance()->installNativeEventFilter(new DestroyWatch(window));
}

} // namespace mavrilo::x11
