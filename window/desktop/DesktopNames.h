// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

#include <string_view>

namespace mavrilo {

// Whether XDG_CURRENT_DESKTOP, a colon-separated list such as "ubuntu:GNOME", names the desktop.
// Desktops spell their own names in varying case, so case does not count.
[[nodiscard]] bool NamesDesktop(std::string_view desktops, std::string_view desktop);

} // namespace mavrilo
