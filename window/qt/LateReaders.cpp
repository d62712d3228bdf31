// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "LateReaders.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QEvent>
#include <QLibraryInfo>
#include <QList>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QVersionNumber>
#include <QWidget>

namespace mavrilo {
namespace {

// The at-spi bus launcher's object on the session bus, which holds the status.
const QString kLauncher = QStringLiteral("org.a11y.Bus");
const QString kLauncherPath = QStringLiteral("/org/a11y/bus");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

bool followsStatus = false;
bool statusOn = false;

// Reads the status, and where it has just come on and `tell` says so, tells the activation
// observers, as Qt does when its own bridge comes up; where the bridge is not up yet, it comes up
// for this status and tells itself. A reader sets IsEnabled, and the launcher sets it with
// ScreenReaderEnabled too.
void ReadStatus(bool tell) {
    const bool bridgeUp = QAccessible::isActive();
    QDBusMessage get = QDBusMessage::createMethodCall(kLauncher, kLauncherPath, kProperties,
                                                      QStringLiteral("Get"));
    get << QStringLiteral("org.a11y.Status") << QStringLiteral("IsEnabled");
    // A launcher that is not running is not started only to be asked.
    get.setAutoStartService(false);
    auto* call = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(get));
    QObject::connect(
        call, &QDBusPendingCallWatcher::finished, call, [tell, bridgeUp](auto* answered) {
            answered->deleteLater();
            const QList<QVariant> answer = answered->reply().arguments();
            const bool on = !answer.isEmpty() &&
                            answer.first().template value<QDBusVariant>().variant().toBool();
            const bool came = on && !statusOn;
            statusOn = on;
            if (came && tell && bridgeUp)
                QAccessible::setActive(true);
        });
}

void FollowStatus() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QObject* application = QCoreApplication::instance();
    // The status read once a burst of changes has passed: a reader sets IsEnabled, then
    // ScreenReaderEnabled. Only a status that comes on while the game runs is told: at start,
    // and where the launcher comes, Qt's bridge comes up itself and tells.
    auto* changed = new QTimer(application);
    changed->setSingleShot(true);
    QObject::connect(changed, &QTimer::timeout, [] { ReadStatus(true); });
    bus.connect(kLauncher, kLauncherPath, kProperties, QStringLiteral("PropertiesChanged"), changed,
                SLOT(start()));
    auto* launcher = new QDBusServiceWatcher(kLauncher, bus,
                                             QDBusServiceWatcher::WatchForOwnerChange, application);
    QObject::connect(launcher, &QDBusServiceWatcher::serviceRegistered, [] { ReadStatus(false); });
    QObject::connect(launcher, &QDBusServiceWatcher::serviceUnregistered, [] { statusOn = false; });
    ReadStatus(false);
}

// Starts following the status once the window's first frame is painted: reaching the session
// bus holds the main thread for about 2 ms, which the first frame need not wait for.
class AfterFirstPaint final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, FollowStatus);
            deleteLater();
        }
        return false;
    }
};

} // namespace

void LetReadersJoinLate() {
    followsStatus = !qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON") &&
                    qEnvironmentVariableIsEmpty("AT_SPI_BUS_ADDRESS");
    if (followsStatus && QLibraryInfo::version() < QVersionNumber(6, 8))
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
}

void FollowReaderStatus(QWidget& window) {
    if (followsStatus)
        window.installEventFilter(new AfterFirstPaint(&window));
}

bool ReaderListens() {
    return QAccessible::isActive() && (!followsStatus || statusOn);
}

} // namespace mavrilo
