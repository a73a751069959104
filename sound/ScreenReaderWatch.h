// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QVariantMap>

class QDBusPendingCallWatcher;

namespace quartigiro {

// Whether a screen reader runs on this desktop, as AT-SPI tells it: the ScreenReaderEnabled
// property of org.a11y.Status on the session bus's org.a11y.Bus, read once without waiting for
// the answer and followed by its change signal. No bus or no AT-SPI: no screen reader.
class ScreenReaderWatch : public QObject {
    Q_OBJECT

public:
    explicit ScreenReaderWatch(QObject* parent = nullptr);

    // Asks the bus and listens for changes; the answer comes later.
    void start();
    // Whether the bus has answered (or there is none to ask).
    bool known() const { return known_; }
    bool screenReaderRuns() const { return runs_; }

signals:
    // The first answer, and each change after it.
    void changed(bool runs);

private slots:
    void propertiesChanged(const QString& interfaceName, const QVariantMap& changedProperties,
                           const QStringList& invalidated);

private:
    void answered(QDBusPendingCallWatcher* call);
    void set(bool runs);

    bool runs_ = false;
    bool known_ = false;
    bool started_ = false;
};

}  // namespace quartigiro
