// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "DisplayConnection.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace mavrilo {
namespace {

// A display's end of its own: a Unix socket that listens at a name, abstract or a path, and the
// two ends of one connection to it.
struct Connection {
    int listener = -1;
    int client = -1;
    int server = -1;

    Connection(const std::string& name, bool abstract) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::size_t offset = abstract ? 1 : 0;
        name.copy(address.sun_path + offset, sizeof address.sun_path - offset - 1);
        const auto length =
            static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + name.size());
        const auto* any = reinterpret_cast<const sockaddr*>(&address);
        listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        client = ::socket(AF_UNIX, SOCK_STREAM, 0);
        EXPECT_EQ(::bind(listener, any, length), 0);
        EXPECT_EQ(::listen(listener, 1), 0);
        EXPECT_EQ(::connect(client, any, length), 0);
        server = ::accept(listener, nullptr, nullptr);
    }
    ~Connection() {
        for (const int descriptor : {listener, client, server})
            if (descriptor >= 0)
                ::close(descriptor);
    }
    void HangUp() {
        ::close(server);
        server = -1;
    }
};

std::string Lost() {
    const char* sentence = LostDisplaySentence();
    return sentence != nullptr ? sentence : "";
}

// While the platform starts, the connection is not known yet: every socket is looked at, and
// only one to the X server that DISPLAY names counts, by its abstract name, once it hangs up.
TEST(DisplayConnectionTest, WhileStartingAnyConnectionToTheXServerCounts) {
    ::setenv("DISPLAY", ":4799", 1);
    ::unsetenv("WAYLAND_DISPLAY");
    Connection elsewhere("/tmp/.X11-unix/X47990", true);
    Connection x("/tmp/.X11-unix/X4799", true);
    NoteDisplayEnds();
    elsewhere.HangUp();
    EXPECT_EQ(Lost(), "");
    x.HangUp();
    EXPECT_EQ(Lost(), "Mavrilo lost its display :4799: the X server there no longer answers.");
}

// Once found, the platform's connection alone is watched: here the compositor's, by its path,
// until it hangs up; a connection to the X server made since is not the game's display.
TEST(DisplayConnectionTest, OnceFoundOnlyThatConnectionCounts) {
    const std::filesystem::path folder = ::testing::TempDir() + "display-connection-test";
    std::filesystem::create_directories(folder);
    const std::string socket = folder / "wayland-test";
    std::filesystem::remove(socket);
    ::setenv("WAYLAND_DISPLAY", socket.c_str(), 1);
    ::setenv("DISPLAY", ":4798", 1);
    NoteDisplayEnds();
    Connection wayland(socket, false);
    FindDisplayConnection();
    Connection x("/tmp/.X11-unix/X4798", true);
    x.HangUp();
    EXPECT_EQ(Lost(), "");
    wayland.HangUp();
    EXPECT_EQ(Lost(), "Mavrilo lost its display " + socket +
                          ": the Wayland compositor there no longer answers.");
    std::filesystem::remove_all(folder);
}

// Where the platform has no connection (offscreen), nothing is lost, whatever hangs up.
TEST(DisplayConnectionTest, APlatformWithoutAConnectionLosesNothing) {
    ::setenv("DISPLAY", ":4797", 1);
    NoteDisplayEnds();
    FindDisplayConnection();
    Connection x("/tmp/.X11-unix/X4797", true);
    x.HangUp();
    EXPECT_EQ(Lost(), "");
}

} // namespace
} // namespace mavrilo
