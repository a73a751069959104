// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

// Whether a screen reader runs, as the voice follows it, against a stand-in for AT-SPI's status
// service on a session bus of the test's own (dbus-run-session).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <optional>

#include "ScreenReaderWatch.h"

namespace quartigiro {
namespace {

const QString kService = QStringLiteral("org.a11y.Bus");
const QString kPath = QStringLiteral("/org/a11y/bus");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kStatus = QStringLiteral("org.a11y.Status");
const QString kProperty = QStringLiteral("ScreenReaderEnabled");

// AT-SPI's status object: answers the first question with `answer`, after announcing `changed`
// where there is one, as the real one does when the status changes while the question is on its
// way. Later questions get the same answer with no announcement.
class StatusObject : public QDBusVirtualObject {
public:
    StatusObject(bool answer, std::optional<bool> changed) : answer_(answer), changed_(changed) {}

    QString introspect(const QString& /*path*/) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.interface() != kProperties || message.member() != QLatin1String("Get")) {
            return false;
        }
        QDBusConnection bus(connection);
        if (changed_) {
            QDBusMessage signal =
                QDBusMessage::createSignal(kPath, kProperties, QStringLiteral("PropertiesChanged"));
            signal << kStatus << QVariantMap{{kProperty, *changed_}} << QStringList{};
            bus.send(signal);
            changed_.reset();
        }
        bus.send(message.createReply(QVariant::fromValue(QDBusVariant(answer_))));
        return true;
    }

private:
    bool answer_;
    std::optional<bool> changed_;
};

struct StatusCase {
    const char* name;
    bool serviceThere;
    bool answer;
    std::optional<bool> changedBeforeAnswer;
    bool runs;
};

class FollowingTheScreenReader : public ::testing::TestWithParam<StatusCase> {};

TEST_P(FollowingTheScreenReader, EndsWithWhatTheStatusServiceLastSaid) {
    const StatusCase& given = GetParam();
    QDBusConnection service =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("status"));
    ASSERT_TRUE(service.isConnected()) << "run under dbus-run-session";
    StatusObject status(given.answer, given.changedBeforeAnswer);
    if (given.serviceThere) {
        ASSERT_TRUE(service.registerService(kService));
        ASSERT_TRUE(service.registerVirtualObject(kPath, &status));
    }

    ScreenReaderWatch watch;
    watch.start();
    // A question of the test's own, asked after the watch's on the same connection: once its
    // answer is here, the watch's answer and any change before it have been handed on too.
    QDBusMessage get =
        QDBusMessage::createMethodCall(kService, kPath, kProperties, QStringLiteral("Get"));
    get << kStatus << kProperty;
    QDBusPendingCallWatcher after(QDBusConnection::sessionBus().asyncCall(get));
    while (!after.isFinished() || !watch.known()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QCoreApplication::processEvents();

    EXPECT_EQ(watch.screenReaderRuns(), given.runs);

    service.unregisterObject(kPath);
    service.unregisterService(kService);
    QDBusConnection::disconnectFromBus(QStringLiteral("status"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FollowingTheScreenReader,
    ::testing::Values(StatusCase{"NoStatusServiceMeansNoScreenReader", false, false, std::nullopt,
                                 false},
                      StatusCase{"AScreenReaderRunning", true, true, std::nullopt, true},
                      StatusCase{"NoScreenReader", true, false, std::nullopt, false},
                      // The answer was given before the change it reached the watch behind.
                      StatusCase{"AScreenReaderStoppedWhileAsked", true, true, false, false},
                      StatusCase{"AScreenReaderStartedWhileAsked", true, false, true, true}),
    [](const ::testing::TestParamInfo<StatusCase>& tested) { return tested.param.name; });

}  // namespace
}  // namespace quartigiro
