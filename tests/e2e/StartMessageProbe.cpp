// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include <QCoreApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QPlatformSurfaceEvent>
#include <QTimer>
#include <QWindow>

namespace {

// Warns once, when the first native window is made: while the game makes its own.
class SurfaceWatch final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!warned_ && event->type() == QEvent::PlatformSurface &&
            static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                QPlatformSurfaceEvent::SurfaceCreated &&
            qobject_cast<QWindow*>(watched) != nullptr) {
            warned_ = true;
            qWarning("start message probe: raised while the window is made");
        }
        return false;
    }

private:
    bool warned_ = false;
};

} // namespace

// Loaded into the game through QT_QPA_GENERIC_PLUGINS, which Qt loads while its platform starts:
// raises one Qt warning there and one while the window is made, then ends the game once its
// event loop runs, so that a test can tell which of the two reach stderr.
class StartMessageProbe : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "StartMessageProbe.json")

public:
    QObject* create(const QString&, const QString&) override {
        qWarning("start message probe: raised while the platform starts");
        // Qt deletes what a generic plugin makes, so it has no parent to delete it as well.
        auto* watch = new SurfaceWatch;
        qApp->installEventFilter(watch);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return watch;
    }
};

#include "StartMessageProbe.moc"
