// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "NativeWindow.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

namespace mavrilo {

namespace {

// _MOTIF_WM_HINTS: which fields are set, then the functions and the decorations asked for.
constexpr std::uint32_t kMotifFunctionsAndDecorations = 0x1 | 0x2;
constexpr std::uint32_t kMotifMove = 0x4;
constexpr std::uint32_t kMotifClose = 0x20;
constexpr std::uint32_t kMotifBorder = 0x2;
constexpr std::uint32_t kMotifTitle = 0x8;
constexpr std::uint32_t kMotifMenu = 0x10;

// An empty name counts as X11, so PrepareDisplay also probes the server when no platform was
// chosen. The prefix test accepts "xcb" followed by plugin options, while "wayland" or "offscreen"
// fails it.
bool UsesX11(std::string_view platform) {
    return platform.empty() || platform.starts_with("xcb");
}

// Waits for the server's answer, one round trip a call. The 0 lets the server create a name it
// does not know yet, so XCB_ATOM_NONE comes back only when the request failed.
xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
    const auto cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

} // namespace

bool PrepareDisplay() {
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    std::string_view platform = chosen != nullptr ? chosen : "";
    if (platform.empty() && std::getenv("DISPLAY") != nullptr &&
        std::getenv("WAYLAND_DISPLAY") != nullptr) {
        // Qt reads this variable while the application object is constructed, so it takes effect
        // only if set before then. A platform the user chose is left alone.
        qputenv("QT_QPA_PLATFORM", "xcb");
        platform = "xcb";
    }
    if (!UsesX11(platform))
        return true;
    // xcb_connect returns an object even when it fails, never null: the error check tells the
    // outcome, and the disconnect is due either way.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool reached = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reached;
}

void SetFrameHints(QWidget& window) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Null on any platform but X11, where there are no window properties to set.
    if (x11 == nullptr)
        return;
    xcb_connection_t* connection = x11->connection();
    // winId() creates the native window if there is none yet, which lets the properties be set
    // before the first show.
    const auto id = static_cast<xcb_window_t>(window.winId());

    const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state != XCB_ATOM_NONE && skipTaskbar != XCB_ATOM_NONE)
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32, 1,
                            &skipTaskbar);

    // Qt always asks for resizing as well; a fixed dialog frame wants only moving and closing.
    const xcb_atom_t motif = Atom(connection, "_MOTIF_WM_HINTS");
    if (motif != XCB_ATOM_NONE) {
        // Flags, functions, decorations, then two fields left at 0. The functions come to 0x4 |
        // 0x20 = 0x24, the decorations to 0x2 | 0x8 | 0x10 = 0x1a.
        const std::array<std::uint32_t, 5> hints = {kMotifFunctionsAndDecorations,
                                                    kMotifMove | kMotifClose,
                                                    kMotifBorder | kMotifTitle | kMotifMenu, 0, 0};
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, motif, motif, 32, hints.size(),
                            hints.data());
    }
    // xcb only queues requests; this sends them now.
    xcb_flush(connection);
}

} // namespace mavrilo
