// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "LogPolicy.h"

#include <ostream>

#include <QMessageLogContext>
#include <QString>

#include <gtest/gtest.h>

namespace mavrilo {
namespace {

struct MessageCase {
    QtMsgType type;
    const char* category;
    const char* message;
    bool dropped;
};

std::ostream& operator<<(std::ostream& out, const MessageCase& c) {
    return out << c.category << ": " << c.message << " (type " << c.type << ")";
}

class DroppedTest : public ::testing::TestWithParam<MessageCase> {};

// The accessibility bridge's warnings stop at the game, in its category or in Qt's default one
// where older Qt logs them; its worse messages and every other warning go on.
TEST_P(DroppedTest, DropsOnlyTheBridgesWarnings) {
    const MessageCase& c = GetParam();
    const QMessageLogContext context(nullptr, 0, nullptr, c.category);
    EXPECT_EQ(Dropped(c.type, context, QString::fromUtf8(c.message)), c.dropped);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, DroppedTest,
    ::testing::Values(
        MessageCase{QtWarningMsg, "default",
                    "QSpiApplication::keyEventError  \"org.freedesktop.DBus.Error.NoReply\"", true},
        MessageCase{QtWarningMsg, "default",
                    "QSpiApplication::notifyKeyboardListenerCallback with no queued key called",
                    true},
        MessageCase{QtWarningMsg, "qt.accessibility.atspi",
                    "Subscription string not handled: \"Window:Destroy:\"", true},
        MessageCase{QtCriticalMsg, "qt.accessibility.atspi", "a critical word of the bridge",
                    false},
        MessageCase{QtCriticalMsg, "default", "QSpiApplication::keyEventError", false},
        MessageCase{QtWarningMsg, "qt.accessibility.atspix", "a category only like the bridge's",
                    false},
        MessageCase{QtWarningMsg, "default", "some other warning", false},
        MessageCase{QtWarningMsg, "default", "a warning that names QSpiApplication::keyEventError",
                    false}));

} // namespace
} // namespace mavrilo
