// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "DisplayChoice.h"

#include "SessionPlatform.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstddef>
#include <cstdlib>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QGuiApplication>
#include <QtGlobal>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace mavrilo {

namespace {

std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// An entry of QT_QPA_PLATFORM names a plugin and may give it arguments after a colon.
std::string_view PluginName(std::string_view entry) {
    return entry.substr(0, entry.find(':'));
}
bool IsX11(std::string_view entry) {
    return PluginName(entry) == "xcb";
}
bool IsWayland(std::string_view entry) {
    return PluginName(entry).starts_with("wayland");
}

std::vector<std::string_view> PlatformEntries(std::string_view list) {
    std::vector<std::string_view> entries;
    while (!list.empty()) {
        const std::size_t end = std::min(list.find(';'), list.size());
        if (end > 0)
            entries.push_back(list.substr(0, end));
        list.remove_prefix(std::min(end + 1, list.size()));
    }
    return entries;
}

// Connects to a Unix socket and hangs up at once: something listens there or nothing does.
// Linux X servers listen on an abstract socket as well as on the file.
bool SocketAnswers(std::string_view path, bool abstract) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t start = abstract ? 1 : 0;
    if (start + path.size() >= sizeof address.sun_path)
        return false;
    std::copy(path.begin(), path.end(), address.sun_path + start);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    const auto length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + start + path.size());
    const bool answered =
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    ::close(socket);
    return answered;
}

// A full connection, as Qt will make it: the only way to learn about cookies and screens.
std::string X11ConnectionProblem() {
    int screen = 0;
    // libxcb writes a refusing server's reason to stderr; the sentence returned says it for
    // the user, once.
    const int realStderr = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    if (const int quiet = realStderr >= 0 ? ::open("/dev/null", O_WRONLY | O_CLOEXEC) : -1;
        quiet >= 0) {
        ::dup2(quiet, STDERR_FILENO);
        ::close(quiet);
    }
    xcb_connection_t* connection = xcb_connect(nullptr, &screen);
    if (realStderr >= 0) {
        ::dup2(realStderr, STDERR_FILENO);
        ::close(realStderr);
    }
    const int error = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    if (error == 0)
        return {};
    if (error == XCB_CONN_CLOSED_INVALID_SCREEN)
        return "Mavrilo needs screen " + std::to_string(screen) + " of the display " +
               std::string(Environment("DISPLAY")) + ", and that display has no such screen.";
    return std::string(kNoDisplayMessage);
}

// A local server's socket answering is enough to go on where nothing else is left to try; where
// it does not, or where a server that refuses us must not end the start, the full connection
// decides, as it may still reach the server another way.
std::string X11Problem(bool socketSuffices) {
    const auto number = LocalDisplayNumber(Environment("DISPLAY"));
    if (socketSuffices && number) {
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(*number);
        if (SocketAnswers(socket, true) || SocketAnswers(socket, false))
            return {};
    }
    return X11ConnectionProblem();
}

// The compositor's socket where libwayland looks for it.
std::string WaylandProblem() {
    std::string_view name = Environment("WAYLAND_DISPLAY");
    if (name.empty())
        name = "wayland-0";
    std::string socket(name);
    if (!name.starts_with('/')) {
        const std::string_view directory = Environment("XDG_RUNTIME_DIR");
        if (directory.empty())
            return "Mavrilo needs a Wayland compositor, and XDG_RUNTIME_DIR, where its socket "
                   "would be, is not set.";
        socket = std::string(directory) + "/" + socket;
    }
    if (SocketAnswers(socket, false))
        return {};
    return "Mavrilo needs a Wayland compositor, and none answers at " + socket + ".";
}

} // namespace

std::optional<int> LocalDisplayNumber(std::string_view display) {
    if (display.starts_with("unix:"))
        display.remove_prefix(4);
    if (!display.starts_with(':'))
        return std::nullopt;
    display.remove_prefix(1);
    // from_chars would take a sign.
    if (display.empty() || std::isdigit(static_cast<unsigned char>(display.front())) == 0)
        return std::nullopt;
    int number = 0;
    const auto [end, error] =
        std::from_chars(display.data(), display.data() + display.size(), number);
    const std::string_view screen(end,
                                  static_cast<std::size_t>(display.data() + display.size() - end));
    if (error != std::errc{} || end == display.data() || !(screen.empty() || screen == ".0"))
        return std::nullopt;
    return number;
}

PlatformChoice ChoosePlatform(std::string_view list, const EntryCheck& problemOf) {
    const std::vector<std::string_view> entries = PlatformEntries(list);
    std::string firstProblem;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        std::string problem = problemOf(entries[index], index + 1 == entries.size());
        if (problem.empty()) {
            PlatformChoice choice;
            for (std::size_t rest = index; rest < entries.size(); ++rest)
                choice.platforms +=
                    std::string(rest > index ? ";" : "") + std::string(entries[rest]);
            return choice;
        }
        if (firstProblem.empty())
            firstProblem = std::move(problem);
    }
    return {std::string(list), firstProblem};
}

std::string PrepareDisplay() {
    if (const std::string_view chosen = Environment("QT_QPA_PLATFORM"); !chosen.empty()) {
        // Qt tries the entries in turn: the ones that cannot work are dropped, so that Qt
        // neither complains about them nor gets to try them.
        const PlatformChoice choice = ChoosePlatform(chosen, [](std::string_view entry, bool last) {
            if (IsX11(entry))
                return X11Problem(last);
            if (IsWayland(entry))
                return WaylandProblem();
            return std::string();
        });
        if (choice.problem.empty())
            qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(choice.platforms));
        return choice.problem;
    }
    const auto order =
        PlatformsToTry({Environment("XDG_SESSION_TYPE"), Environment("XDG_CURRENT_DESKTOP")});
    // A Wayland compositor is looked for only where one is named: libwayland's default socket
    // name alone is no sign of a session.
    const bool waylandNamed = !Environment("WAYLAND_DISPLAY").empty();
    std::string x11Problem;
    for (const Platform platform : order) {
        if (platform == Platform::kWayland && waylandNamed && WaylandProblem().empty()) {
            qputenv("QT_QPA_PLATFORM", "wayland");
            return {};
        }
        // The socket alone suffices where nothing else is left to try.
        if (platform != Platform::kX11)
            continue;
        x11Problem = X11Problem(platform == order.back() || !waylandNamed);
        if (x11Problem.empty()) {
            qputenv("QT_QPA_PLATFORM", "xcb");
            return {};
        }
    }
    // Where nothing answers, the X11 display's problem says what the user most likely has to
    // mend, as it always did.
    return x11Problem;
}

std::string DescribePlatformFailure() {
    // The first entry is what Qt tried first, and the one the choice found usable.
    const std::vector<std::string_view> entries = PlatformEntries(Environment("QT_QPA_PLATFORM"));
    const std::string_view platform = entries.empty() ? std::string_view() : entries.front();
    std::string problem;
    if (IsX11(platform))
        problem = X11ConnectionProblem();
    else if (IsWayland(platform))
        problem = WaylandProblem();
    if (!problem.empty())
        return problem;
    return "Mavrilo needs the Qt platform plugin \"" + std::string(PluginName(platform)) +
           "\", and it could not be started.";
}

std::string ScreenProblem() {
    if (!QGuiApplication::screens().isEmpty())
        return {};
    return "Mavrilo needs a screen to show its window on, and the Qt platform plugin \"" +
           QGuiApplication::platformName().toStdString() + "\" has none.";
}

} // namespace mavrilo
