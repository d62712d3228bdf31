// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#pragma once

#include <QtGlobal>

namespace mavrilo {

// Which of Qt's messages reach the player's stderr, decided in one place: the logging rules that
// switch categories off, which QT_LOGGING_RULES still overrides, and the messages that the
// game's one message handler drops whatever the rules say.

// Sets the game's logging rules. Called before the application is made.
void SetLogRules();

// Whether the handler drops the message.
[[nodiscard]] bool Dropped(QtMsgType type, const QMessageLogContext& context,
                           const QString& message);

} // namespace mavrilo
