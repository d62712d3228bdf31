// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "PlatformFailure.h"

#include "PlatformChoice.h"

#include <algorithm>
#include <cstddef>

#include <QGuiApplication>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace mavrilo {

namespace {

// The connection Qt made, made again: the only way to learn about cookies and screens.
std::string X11Problem() {
    int screen = 0;
    // The null name makes libxcb read DISPLAY, and screen receives the screen number parsed from
    // it: ":0.3" gives 3, which the sentence below quotes.
    xcb_connection_t* connection = xcb_connect(nullptr, &screen);
    // xcb_connect never returns null, even on failure, so the error is read from the object, and
    // before xcb_disconnect frees it. A failed connection has to be disconnected as well.
    const int error = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    if (error == 0)
        return {};
    if (error == XCB_CONN_CLOSED_INVALID_SCREEN)
        return "Mavrilo needs screen " + std::to_string(screen) + " of the display " +
               std::string(ProcessEnvironment("DISPLAY")) +
               ", and that display has no such screen.";
    return std::string(kNoDisplayMessage);
}

// Connects to a Unix socket and hangs up at once: something listens there or nothing does.
bool SocketAnswers(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must leave room for a terminating null: with Linux's 108-byte sun_path, 107
    // characters pass and 108 are refused before the copy could overrun.
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::copy(path.begin(), path.end(), address.sun_path);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    // Counts the bytes before sun_path plus the path itself, without the null: 2 + 24 = 26 for
    // "/run/user/1000/wayland-0".
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size());
    const bool answered =
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    ::close(socket);
    return answered;
}

// The compositor's socket where libwayland looks for it.
std::string WaylandProblem() {
    std::string_view name = ProcessEnvironment("WAYLAND_DISPLAY");
    if (name.empty())
        name = "wayland-0";
    std::string socket(name);
    // An absolute WAYLAND_DISPLAY is the socket's whole path and needs no XDG_RUNTIME_DIR; any
    // other name is taken relative to that directory.
    if (!name.starts_with('/')) {
        const std::string_view directory = ProcessEnvironment("XDG_RUNTIME_DIR");
        if (directory.empty())
            return "Mavrilo needs a Wayland compositor, and XDG_RUNTIME_DIR, where its socket "
                   "would be, is not set.";
        socket = std::string(directory) + "/" + socket;
    }
    if (SocketAnswers(socket))
        return {};
    return "Mavrilo needs a Wayland compositor, and none answers at " + socket + ".";
}

} // namespace

// Runs inside the message handler while the start is held, so what libxcb prints to stderr here
// lands in the held file, if there is one, ahead of the sentence returned.
std::string DescribePlatformFailure() {
    const std::string_view plugin = FirstPlugin(ProcessEnvironment("QT_QPA_PLATFORM"));
    std::string problem;
    if (plugin == "xcb")
        problem = X11Problem();
    else if (plugin.starts_with("wayland"))
        problem = WaylandProblem();
    // Empty for any other plugin, and also where the display answers after all; then the plugin
    // itself is named, without its arguments.
    if (!problem.empty())
        return problem;
    return "Mavrilo needs the Qt platform plugin \"" + std::string(plugin) +
           "\", and it could not be started.";
}

std::string ScreenProblem() {
    // Needs the application to exist, so main asks right after constructing it, within the guarded
    // start.
    if (!QGuiApplication::screens().isEmpty())
        return {};
    return "Mavrilo needs a screen to show its window on, and the Qt platform plugin \"" +
           QGuiApplication::platformName().toStdString() + "\" has none.";
}

std::string DescribeLostDisplay() {
    const QGuiApplication* application = qGuiApp;
    // The offscreen platform answers for X11 as well, without a connection.
    if (application == nullptr || QGuiApplication::platformName() != QLatin1StringView("xcb"))
        return {};
    const auto* x11 = application->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    // Reads the error state libxcb already keeps, with no round trip to the server, so asking at
    // every Qt message costs little. Once set, the error stays for the connection's life.
    if (connection == nullptr || xcb_connection_has_error(connection) == 0)
        return {};
    std::string sentence = "Mavrilo lost its display ";
    sentence += ProcessEnvironment("DISPLAY");
    sentence += ": the X server there no longer answers.";
    return sentence;
}

} // namespace mavrilo
