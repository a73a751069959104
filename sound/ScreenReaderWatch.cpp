// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "ScreenReaderWatch.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace quartigiro {

namespace {

const QString kService = QStringLiteral("org.a11y.Bus");
const QString kPath = QStringLiteral("/org/a11y/bus");
const QString kStatus = QStringLiteral("org.a11y.Status");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kProperty = QStringLiteral("ScreenReaderEnabled");

}  // namespace

ScreenReaderWatch::ScreenReaderWatch(QObject* parent) : QObject(parent) {}

void ScreenReaderWatch::start() {
    if (started_) {
        return;
    }
    started_ = true;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        set(false);
        return;
    }
    bus.connect(kService, kPath, kProperties, QStringLiteral("PropertiesChanged"), this,
                SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
    QDBusMessage get =
        QDBusMessage::createMethodCall(kService, kPath, kProperties, QStringLiteral("Get"));
    get << kStatus << kProperty;
    auto* call = new QDBusPendingCallWatcher(bus.asyncCall(get), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, &ScreenReaderWatch::answered);
}

void ScreenReaderWatch::answered(QDBusPendingCallWatcher* call) {
    call->deleteLater();
    // A change heard first is newer than this answer: the changes are followed from before the
    // question was asked, and an answer can reach this thread after a change sent later (Qt hands
    // an answer that came back before its watcher was made on through one more queued call).
    if (known_) {
        return;
    }
    const QDBusPendingReply<QDBusVariant> reply = *call;
    // No AT-SPI on the bus: nobody reads the screen aloud.
    set(!reply.isError() && reply.value().variant().toBool());
}

void ScreenReaderWatch::propertiesChanged(const QString& interfaceName,
                                          const QVariantMap& changedProperties,
                                          const QStringList& /*invalidated*/) {
    if (interfaceName == kStatus && changedProperties.contains(kProperty)) {
        set(changedProperties.value(kProperty).toBool());
    }
}

void ScreenReaderWatch::set(bool runs) {
    if (known_ && runs == runs_) {
        return;
    }
    known_ = true;
    runs_ = runs;
    emit changed(runs);
}

}  // namespace quartigiro
