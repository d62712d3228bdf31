// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
// Starts a program and reports how long after the exec one screen pixel first shows a colour:
// "first_frame X Y RRGGBB TIMEOUT_MS PROGRAM [ARGS...]" prints "MILLISECONDS PID" and leaves the
// program running; when the colour does not show in time, it ends the program and fails.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

std::uint32_t PixelAt(xcb_connection_t* connection, xcb_window_t root, int x, int y) {
    const auto cookie =
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, static_cast<std::int16_t>(x),
                      static_cast<std::int16_t>(y), 1, 1, ~0u);
    const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
        xcb_get_image_reply(connection, cookie, nullptr), &std::free);
    if (!reply || xcb_get_image_data_length(reply.get()) < 4)
        return 0;
    const std::uint8_t* data = xcb_get_image_data(reply.get());
    return static_cast<std::uint32_t>(data[2] << 16 | data[1] << 8 | data[0]);
}

// A whole decimal or hexadecimal number, or nothing.
bool Parse(const char* text, int base, unsigned long& value) {
    char* end = nullptr;
    value = std::strtoul(text, &end, base);
    return *text != '\0' && *end == '\0';
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 6) {
        std::fputs("usage: first_frame X Y RRGGBB TIMEOUT_MS PROGRAM [ARGS...]\n", stderr);
        return 2;
    }
    unsigned long x = 0;
    unsigned long y = 0;
    unsigned long wanted = 0;
    unsigned long timeoutMs = 0;
    if (!Parse(argv[1], 10, x) || !Parse(argv[2], 10, y) || !Parse(argv[3], 16, wanted) ||
        !Parse(argv[4], 10, timeoutMs) || x > 32767 || y > 32767 || wanted > 0xffffff) {
        std::fputs("first_frame: X and Y must be screen coordinates, RRGGBB a colour in hex and "
                   "TIMEOUT_MS a number\n",
                   stderr);
        return 2;
    }
    const auto timeout = std::chrono::milliseconds(timeoutMs);

    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> owned(
        xcb_connect(nullptr, nullptr), &xcb_disconnect);
    xcb_connection_t* connection = owned.get();
    if (xcb_connection_has_error(connection) != 0) {
        std::fputs("first_frame: no display\n", stderr);
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("first_frame: fork");
        return 2;
    }
    if (child == 0) {
        // The program's output must not hold the caller's pipe open after we report.
        if (const int devNull = open("/dev/null", O_WRONLY); devNull >= 0) {
            dup2(devNull, STDOUT_FILENO);
            dup2(devNull, STDERR_FILENO);
        }
        execvp(argv[5], argv + 5);
        _exit(127);
    }
    while (PixelAt(connection, root, static_cast<int>(x), static_cast<int>(y)) != wanted) {
        if (std::chrono::steady_clock::now() - start > timeout) {
            std::fprintf(stderr, "first_frame: no %06lx at %lu, %lu in time\n", wanted, x, y);
            kill(child, SIGTERM);
            waitpid(child, nullptr, 0);
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - start;
    std::printf("%.1f %d\n", elapsed.count(), child);
    return 0;
}
