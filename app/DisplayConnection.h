// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

#include <optional>
#include <string>

namespace mavrilo {

// Where the X server of the display that DISPLAY names listens, as libxcb finds it: the host
// (empty or "unix" for this machine), the path of its Unix socket, which libxcb tries first as
// an abstract name, and its TCP port. None where DISPLAY does not name a display.
struct XServerAddress {
    std::string host;
    std::string socketPath;
    int tcpPort = 0;
};
[[nodiscard]] std::optional<XServerAddress> XServerOfDisplay();

// The Wayland compositor's socket where libwayland looks for it; empty where it would be in
// XDG_RUNTIME_DIR and that is not set.
[[nodiscard]] std::string WaylandSocket();

// The game's connection to its display, watched from outside, by its socket alone: a socket
// whose other end is the X server that DISPLAY names or the Wayland compositor that
// WAYLAND_DISPLAY names, and which that end has hung up. Qt is never asked, so the watch works
// while Qt is still making the connection, costs Qt no log lines, and is safe in a signal
// handler.

// Notes the names of the display's ends and the sentences for their loss. Called once, before
// the platform starts and before any thread.
void NoteDisplayEnds();

// Once the platform is up: the watch looks at that platform's one connection from now on, and
// at nothing where it has none (offscreen).
void FindDisplayConnection();

// The sentence that says the display is lost, once its end has hung up; null otherwise.
// Async-signal-safe, and cheap once the connection is found.
[[nodiscard]] const char* LostDisplaySentence();

} // namespace mavrilo
