// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "DisplayConnection.h"

#include "PlatformChoice.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <xcb/xcb.h>

namespace mavrilo {

namespace {

// X's display N listens on TCP port 6000 + N.
constexpr int kXTcpBase = 6000;

// One end the game's display may have, and what to say once it hangs up. Plain arrays, so that
// nothing is freed while a thread or a handler still reads it at the process's end.
struct DisplayEnd {
    char socketPath[sizeof(sockaddr_un::sun_path)] = {};
    int tcpPort = -1;
    char lost[256] = {};
};

// Not yet looked for: every descriptor is looked at; none: the platform has no connection.
constexpr int kNotFound = -2;
constexpr int kNoConnection = -1;

struct Watch {
    DisplayEnd x;
    DisplayEnd wayland;
    rlim_t descriptorLimit = 0;
    std::atomic<int> connection{kNotFound};
};
constinit Watch watch;

void CopyInto(std::string_view text, char* into, std::size_t size) {
    const std::size_t count = std::min(text.size(), size - 1);
    std::memcpy(into, text.data(), count);
    into[count] = '\0';
}

bool IsEnd(const sockaddr_storage& peer, socklen_t length, const DisplayEnd& end) {
    if (peer.ss_family == AF_UNIX) {
        const auto& address = reinterpret_cast<const sockaddr_un&>(peer);
        std::size_t size = length - offsetof(sockaddr_un, sun_path);
        const char* path = address.sun_path;
        // An abstract name starts with a null byte.
        if (size > 0 && path[0] == '\0') {
            ++path;
            --size;
        }
        const std::string_view name(path, ::strnlen(path, size));
        return !name.empty() && name == end.socketPath;
    }
    if (peer.ss_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in&>(peer).sin_port) == end.tcpPort;
    if (peer.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6&>(peer).sin6_port) == end.tcpPort;
    return false;
}

// The display's end that the socket's other end is, or null.
const DisplayEnd* EndOf(int descriptor) {
    sockaddr_storage peer{};
    socklen_t length = sizeof peer;
    if (::getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &length) != 0)
        return nullptr;
    for (const DisplayEnd* end : {&watch.x, &watch.wayland})
        if (IsEnd(peer, length, *end))
            return end;
    return nullptr;
}

constexpr short kHungUp = POLLHUP | POLLRDHUP | POLLERR;

// The first open descriptor that is a socket to one of the display's ends, hung up where asked,
// or -1; polled in batches, so that a high limit on descriptors costs few calls. A socket takes
// the lowest free descriptor, so none lies beyond a whole batch of closed ones.
int Scan(bool hungUpOnly) {
    constexpr int kBatch = 128;
    pollfd batch[kBatch];
    const auto limit = static_cast<int>(std::min<rlim_t>(watch.descriptorLimit, 1 << 20));
    for (int first = 0; first < limit; first += kBatch) {
        const int count = std::min(kBatch, limit - first);
        for (int k = 0; k < count; ++k)
            batch[k] = {first + k, POLLRDHUP, 0};
        if (::poll(batch, static_cast<nfds_t>(count), 0) < 0)
            return -1;
        bool open = false;
        for (int k = 0; k < count; ++k) {
            const short seen = batch[k].revents;
            open = open || (seen & POLLNVAL) == 0;
            if ((seen & POLLNVAL) == 0 && (!hungUpOnly || (seen & kHungUp) != 0) &&
                EndOf(batch[k].fd) != nullptr)
                return batch[k].fd;
        }
        if (!open)
            return -1;
    }
    return -1;
}

bool HungUp(int descriptor) {
    pollfd one{descriptor, POLLRDHUP, 0};
    return ::poll(&one, 1, 0) == 1 && (one.revents & POLLNVAL) == 0 && (one.revents & kHungUp) != 0;
}

// The compositor that WAYLAND_DISPLAY names, or libwayland's default.
std::string_view WaylandDisplayName() {
    const std::string_view name = ProcessEnvironment("WAYLAND_DISPLAY");
    return name.empty() ? "wayland-0" : name;
}

} // namespace

std::optional<XServerAddress> XServerOfDisplay() {
    char* host = nullptr;
    int number = 0;
    if (xcb_parse_display(nullptr, &host, &number, nullptr) == 0)
        return std::nullopt;
    XServerAddress address{host, "/tmp/.X11-unix/X" + std::to_string(number), kXTcpBase + number};
    std::free(host);
    return address;
}

std::string WaylandSocket() {
    const std::string_view name = WaylandDisplayName();
    if (name.starts_with('/'))
        return std::string(name);
    const std::string_view directory = ProcessEnvironment("XDG_RUNTIME_DIR");
    if (directory.empty())
        return {};
    return std::string(directory) + "/" + std::string(name);
}

void NoteDisplayEnds() {
    if (const auto server = XServerOfDisplay()) {
        CopyInto(server->socketPath, watch.x.socketPath, sizeof watch.x.socketPath);
        watch.x.tcpPort = server->tcpPort;
    }
    CopyInto("Mavrilo lost its display " + std::string(ProcessEnvironment("DISPLAY")) +
                 ": the X server there no longer answers.",
             watch.x.lost, sizeof watch.x.lost);
    CopyInto(WaylandSocket(), watch.wayland.socketPath, sizeof watch.wayland.socketPath);
    CopyInto("Mavrilo lost its display " + std::string(WaylandDisplayName()) +
                 ": the Wayland compositor there no longer answers.",
             watch.wayland.lost, sizeof watch.wayland.lost);
    rlimit descriptors{};
    if (::getrlimit(RLIMIT_NOFILE, &descriptors) == 0)
        watch.descriptorLimit = descriptors.rlim_cur;
}

void FindDisplayConnection() {
    const int found = Scan(false);
    watch.connection = found >= 0 ? found : kNoConnection;
}

const char* LostDisplaySentence() {
    const int connection = watch.connection.load();
    if (connection == kNoConnection)
        return nullptr;
    const int descriptor = connection == kNotFound ? Scan(true) : connection;
    if (descriptor < 0 || !HungUp(descriptor))
        return nullptr;
    const DisplayEnd* end = EndOf(descriptor);
    return end != nullptr ? end->lost : nullptr;
}

} // namespace mavrilo
