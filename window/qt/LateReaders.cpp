// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include "LateReaders.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QLibraryInfo>
#include <QString>
#include <QTimer>
#include <QVariantMap>
#include <QVersionNumber>

namespace mavrilo {
namespace {

// The at-spi bus launcher's object on the session bus, which holds the status.
const QString kLauncher = QStringLiteral("org.a11y.Bus");
const QString kLauncherPath = QStringLiteral("/org/a11y/bus");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

bool followsStatus = false;
bool statusOn = false;

// Reads the status, and where it has just come on and `tell` says so, tells the activation
// observers, as Qt does when its own bridge comes up.
void ReadStatus(bool tell) {
    QDBusMessage getAll = QDBusMessage::createMethodCall(kLauncher, kLauncherPath, kProperties,
                                                         QStringLiteral("GetAll"));
    getAll << QStringLiteral("org.a11y.Status");
    // A launcher that is not running is not started only to be asked.
    getAll.setAutoStartService(false);
    auto* call = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(getAll));
    QObject::connect(call, &QDBusPendingCallWatcher::finished, call, [tell](auto* answered) {
        answered->deleteLater();
        const QDBusPendingReply<QVariantMap> reply = *answered;
        const QVariantMap status = reply.isValid() ? reply.value() : QVariantMap();
        const bool on = status.value(QStringLiteral("IsEnabled")).toBool() ||
                        status.value(QStringLiteral("ScreenReaderEnabled")).toBool();
        const bool came = on && !statusOn;
        statusOn = on;
        if (came && tell)
            QAccessible::setActive(true);
    });
}

} // namespace

void LetReadersJoinLate() {
    followsStatus = QLibraryInfo::version() < QVersionNumber(6, 8) &&
                    !qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON") &&
                    qEnvironmentVariableIsEmpty("AT_SPI_BUS_ADDRESS");
    if (followsStatus)
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
}

void FollowReaderStatus() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!followsStatus || !bus.isConnected())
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

bool ReaderListens() {
    return QAccessible::isActive() && (!followsStatus || statusOn);
}

} // namespace mavrilo
