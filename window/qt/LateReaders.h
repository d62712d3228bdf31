// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

class QWidget;

namespace mavrilo {

// Qt before 6.8 asks once, when the game starts or when the accessibility bus comes, whether
// assistive technology runs, and never again: a screen reader switched on later never finds the
// window. There the game has Qt's bridge join whenever the accessibility bus runs, as GTK's
// programs do. From 6.8, Qt on X11 also joins wherever the bus's launcher has named the bus on
// the root window, as it does in a desktop session, whatever the status. So on every Qt the
// game itself follows the bus's status, and what only a reader needs (the accessible
// tree's parts, the activation it hears) waits until the status says one runs. A user's own
// choice (an always-on bridge, a bus named in the environment) is left as it is.

// Before the application: decides whether the game follows the status and, on Qt before 6.8,
// lets the bridge join whenever the bus runs.
void LetReadersJoinLate();

// Once the window has shown: follows the bus's status, and tells the accessible window of a
// reader switched on (as QAccessible's activation observers hear of it).
void FollowReaderStatus(QWidget& window);

// Whether a reader may be listening: Qt's bridge is up and, unless the user chose otherwise, the
// status says assistive technology runs.
[[nodiscard]] bool ReaderListens();

} // namespace mavrilo
