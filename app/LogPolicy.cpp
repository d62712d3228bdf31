// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "LogPolicy.h"

#include <string_view>

#include <QLoggingCategory>
#include <QString>

namespace mavrilo {

void SetLogRules() {
    // Newer Qt registers the desktop entry's name with the desktop portal, and warns once the
    // event loop runs where no portal answers (a plain window manager): the game uses no portal,
    // so the warning tells its player nothing.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.qpa.services.warning=false"));
}

// Qt's accessibility bridge hands every key to the screen reader and waits 100 ms for its
// answer; Orca often takes longer while it reads, and Qt then warns, a line a key, and delivers
// the key anyway. Newer Qt also warns, in the bridge's own category, of each kind of event a
// screen reader asks for that it does not send (Orca asks for windows' destruction). The game
// takes no keys and its player hears what the bridge sends, so the bridge's warnings are
// dropped, and its worse messages kept.
bool Dropped(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    return type == QtWarningMsg &&
           ((context.category != nullptr &&
             std::string_view(context.category) == "qt.accessibility.atspi") ||
            message.startsWith(u"QSpiApplication::keyEventError") ||
            message.startsWith(u"QSpiApplication::notifyKeyboardListener"));
}

} // namespace mavrilo
