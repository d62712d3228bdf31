// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Mavrilo developers
#include <QFile>
#include <QGenericPlugin>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

namespace {

// Lists the visible top-level windows, a line each: title, width x height.
void WriteShownWindows(const QString& path) {
    QFile file(path + ".part");
    if (!file.open(QIODevice::WriteOnly))
        return;
    for (const QWindow* window : QGuiApplication::topLevelWindows())
        if (window->isVisible())
            file.write(QStringLiteral("%1 %2x%3\n")
                           .arg(window->title())
                           .arg(window->width())
                           .arg(window->height())
                           .toUtf8());
    file.close();
    // Whole or not at all, for the test that polls for it.
    QFile::rename(path + ".part", path);
}

} // namespace

// Loaded into the game through QT_QPA_GENERIC_PLUGINS, which the offscreen platform leaves the
// only way to look inside: once the event loop runs, writes the windows then shown to the file
// that MAVRILO_READY_FILE names.
class OffscreenReadyProbe : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "OffscreenReadyProbe.json")

public:
    QObject* create(const QString&, const QString&) override {
        const QString path = qEnvironmentVariable("MAVRILO_READY_FILE");
        // A zero timeout fires only once the event loop is processing events.
        QTimer::singleShot(0, qApp, [path] { WriteShownWindows(path); });
        // And the platform that the game started on, where MAVRILO_PLATFORM_FILE asks for it.
        if (const QString platform = qEnvironmentVariable("MAVRILO_PLATFORM_FILE");
            !platform.isEmpty()) {
            QFile file(platform);
            if (file.open(QIODevice::WriteOnly))
                file.write(QGuiApplication::platformName().toUtf8() + '\n');
        }
        return new QObject(qApp);
    }
};

#include "OffscreenReadyProbe.moc"
