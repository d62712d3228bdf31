// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
// Built with the game's flags: formatting into a buffer of known size, a call that
// _FORTIFY_SOURCE always turns into its checked variant. The game itself may make no such call.
#include <cstdio>

int main(int argc, char**) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", argc);
    return std::puts(text) < 0;
}
