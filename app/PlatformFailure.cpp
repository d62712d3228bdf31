// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "PlatformFailure.h"

#include "DisplayConnection.h"
#include "PlatformChoice.h"

#include <algorithm>
#include <cstddef>

#include <QGuiApplication>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace mavrilo {

namespace {

// Connects a stream socket to the address; the socket, or -1.
int ConnectTo(int family, const sockaddr* address, socklen_t length) {
    const int socket = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket >= 0 && ::connect(socket, address, length) == 0)
        return socket;
    if (socket >= 0)
        ::close(socket);
    return -1;
}

// A Unix socket by its path, or where abstract, by that name in the abstract namespace.
int ConnectUnix(const std::string& path, bool abstract) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;
    if (path.size() + offset >= sizeof address.sun_path)
        return -1;
    std::copy(path.begin(), path.end(), address.sun_path + offset);
    const auto length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size());
    return ConnectTo(AF_UNIX, reinterpret_cast<const sockaddr*>(&address), length);
}

// The X server, reached as libxcb reaches it: on this machine by its Unix socket, else by TCP.
int ConnectX11(const XServerAddress& server) {
    if (server.host.empty() || server.host == "unix") {
        const int abstract = ConnectUnix(server.socketPath, true);
        return abstract >= 0 ? abstract : ConnectUnix(server.socketPath, false);
    }
    addrinfo wanted{};
    wanted.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(server.host.c_str(), std::to_string(server.tcpPort).c_str(), &wanted,
                      &found) != 0)
        return -1;
    int socket = -1;
    for (const addrinfo* each = found; each != nullptr && socket < 0; each = each->ai_next)
        socket = ConnectTo(each->ai_family, each->ai_addr, each->ai_addrlen);
    ::freeaddrinfo(found);
    return socket;
}

// An X server answers a client's first words, even one that brings no cookie, within moments;
// a server that says nothing for this long is taken as one that does not answer.
constexpr int kSetupReplyMs = 2000;

// Whether the X server answers a connection's set-up, offered without a cookie, by refusing it
// (status 0, failed, or 2, authenticate), as a server that admits only clients with its cookie
// does. Asked only once libxcb's own connection has failed: where the server then admits a
// client without a cookie, the cookie was not what failed.
bool X11Refuses() {
    const auto server = XServerOfDisplay();
    const int socket = server ? ConnectX11(*server) : -1;
    if (socket < 0)
        return false;
    // Little-endian, protocol 11.0, no authorisation protocol and no data.
    const unsigned char setup[12] = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    unsigned char status = 1;
    pollfd answer{socket, POLLIN, 0};
    const bool refused = ::write(socket, setup, sizeof setup) == sizeof setup &&
                         ::poll(&answer, 1, kSetupReplyMs) == 1 &&
                         ::read(socket, &status, 1) == 1 && (status == 0 || status == 2);
    ::close(socket);
    return refused;
}

// The connection Qt made, made again: the only way to learn about cookies and screens.
std::string X11Problem() {
    int screen = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screen);
    const int error = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    if (error == 0)
        return {};
    const std::string display(ProcessEnvironment("DISPLAY"));
    if (error == XCB_CONN_CLOSED_INVALID_SCREEN)
        return "Mavrilo needs screen " + std::to_string(screen) + " of the display " + display +
               ", and that display has no such screen.";
    if (X11Refuses())
        return "Mavrilo was refused by the display " + display +
               ": check that XAUTHORITY names the file that holds its cookie.";
    return std::string(kNoDisplayMessage);
}

// The compositor's socket where libwayland looks for it.
std::string WaylandProblem() {
    const std::string socket = WaylandSocket();
    if (socket.empty())
        return "Mavrilo needs a Wayland compositor, and XDG_RUNTIME_DIR, where its socket "
               "would be, is not set.";
    if (const int answered = ConnectUnix(socket, false); answered >= 0) {
        ::close(answered);
        return {};
    }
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

std::string DescribeSilentDisplay(int seconds) {
    const std::string_view plugin = FirstPlugin(ProcessEnvironment("QT_QPA_PLATFORM"));
    const std::string bound = " within " + std::to_string(seconds) + " seconds.";
    if (plugin == "xcb")
        return "Mavrilo had no answer from the display " +
               std::string(ProcessEnvironment("DISPLAY")) + bound;
    if (plugin.starts_with("wayland"))
        return "Mavrilo had no answer from the Wayland compositor at " + WaylandSocket() + bound;
    return "Mavrilo could not start the Qt platform plugin \"" + std::string(plugin) + "\"" + bound;
}

} // namespace mavrilo
