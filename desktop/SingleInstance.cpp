#include "SingleInstance.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QWidget>
#include <algorithm>
#include <optional>

#include "Platform.h"
#include "X11Activation.h"

namespace quartigiro {

namespace {

QString applicationInterface() {
    return QStringLiteral("org.freedesktop.Application");
}

// The keys of org.freedesktop.Application's platform data that carry a launcher's token.
constexpr char kStartupIdKey[] = "desktop-startup-id";
constexpr char kActivationTokenKey[] = "activation-token";

// The bus daemon's own object, through which names are claimed and given back.
QDBusMessage busDaemonCall(const QString& method) {
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                          QStringLiteral("/org/freedesktop/DBus"),
                                          QStringLiteral("org.freedesktop.DBus"), method);
}

// RequestName's flag, and its answer where the name is ours.
constexpr uint kDoNotQueue = 0x4;
constexpr uint kPrimaryOwner = 1;

bool answered(const QDBusMessage& answer) {
    return answer.type() == QDBusMessage::ReplyMessage;
}

// A call's timeout that ends it by `deadline`. libdbus takes no timeout shorter than a
// millisecond.
int timeoutUntil(Deadline deadline) {
    return std::max(1, millisecondsLeft(deadline));
}

// Whether a call that got no answer ran out of time, rather than being refused: libdbus names both
// the same way.
bool outOfTime(Deadline deadline) {
    return millisecondsLeft(deadline) == 0;
}

// The object path where freedesktop.org's desktop entry rules put org.freedesktop.Application
// for a bus name:
// "/" and the name, with "." as "/" and "-" as "_".
QString objectPathFor(const QString& serviceName) {
    QString path = QLatin1Char('/') + serviceName;
    path.replace(u'.', u'/').replace(u'-', u'_');
    return path;
}

QByteArray tokenIn(const QVariantMap& platformData, const char* key) {
    return platformData.value(QLatin1String(key)).toString().toUtf8();
}

}  // namespace

SingleInstance::SingleInstance(const QString& applicationId, QObject* parent)
    : QObject(parent), serviceName_(applicationId), objectPath_(objectPathFor(applicationId)) {}

SingleInstance::~SingleInstance() {
    // The bus drops the name with the connection anyway; giving it back first lets a start that
    // comes while this game is closing become the game at once. Sent without waiting for an
    // answer: a game that is ending waits for no bus.
    if (registered_) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        QDBusMessage release = busDaemonCall(QStringLiteral("ReleaseName"));
        release << serviceName_;
        bus.send(release);
        bus.unregisterObject(objectPath_);
    }
}

QVariantMap SingleInstance::launchData() {
    QVariantMap data;
    const QByteArray startupId = qgetenv("DESKTOP_STARTUP_ID");
    if (!startupId.isEmpty()) {
        data.insert(QLatin1String(kStartupIdKey), QString::fromUtf8(startupId));
    }
    const QByteArray activationToken = qgetenv("XDG_ACTIVATION_TOKEN");
    if (!activationToken.isEmpty()) {
        data.insert(QLatin1String(kActivationTokenKey), QString::fromUtf8(activationToken));
    }
    return data;
}

HandOver SingleInstance::claim(const QVariantMap& launch, Deadline deadline) {
    if (const std::optional<HandOver> claimed = claimName(deadline)) {
        return *claimed;
    }
    return passToRunningGame(launch, deadline);
}

std::optional<HandOver> SingleInstance::claimName(Deadline deadline) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return HandOver::BusDidNotAnswer;
    }
    // The object is in place before the name is ours, so a call sent the moment the name appears
    // finds it. Calls are delivered by the event loop, which runs only once the window is set.
    if (!bus.registerObject(objectPath_, applicationInterface(), this,
                            QDBusConnection::ExportScriptableSlots)) {
        return HandOver::NameRefused;
    }
    QDBusMessage request = busDaemonCall(QStringLiteral("RequestName"));
    request << serviceName_ << kDoNotQueue;
    const QDBusMessage answer = bus.call(request, QDBus::Block, timeoutUntil(deadline));
    if (answered(answer) && answer.arguments().value(0).toUInt() == kPrimaryOwner) {
        registered_ = true;
        return HandOver::OwnsTheName;
    }
    bus.unregisterObject(objectPath_);
    if (!answered(answer)) {
        return outOfTime(deadline) ? HandOver::BusDidNotAnswer : HandOver::NameRefused;
    }
    return std::nullopt;
}

HandOver SingleInstance::passToRunningGame(const QVariantMap& launch, Deadline deadline) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QDBusMessage ping = QDBusMessage::createMethodCall(
        serviceName_, objectPath_, QStringLiteral("org.freedesktop.DBus.Peer"),
        QStringLiteral("Ping"));
    if (!answered(bus.call(ping, QDBus::Block, timeoutUntil(deadline)))) {
        return HandOver::RunningGameDidNotAnswer;
    }
    QDBusMessage activate = QDBusMessage::createMethodCall(
        serviceName_, objectPath_, applicationInterface(), QStringLiteral("Activate"));
    activate << launch;
    const QDBusMessage answer = bus.call(activate, QDBus::Block, timeoutUntil(deadline));
    // A game whose connection answered the ping reads the request in its own time: only one that
    // went away since, or refused the request, leaves this start to be a game of its own.
    return answered(answer) || outOfTime(deadline) ? HandOver::HandedOver
                                                   : HandOver::RunningGameDidNotAnswer;
}

void SingleInstance::setWindow(QWidget* window) {
    window_ = window;
}

void SingleInstance::Activate(const QVariantMap& platformData) {
    if (window_ == nullptr) {
        return;
    }
    QWidget& window = *window_;
    if (window.isMinimized()) {
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    }
    window.show();
    window.raise();

    if (onX11()) {
        const QByteArray startupId = tokenIn(platformData, kStartupIdKey);
        if (!startupId.isEmpty()) {
            activateOnX11(window, startupId);
            return;
        }
    } else if (onWayland()) {
        // A compositor brings a window forward only with a token from the launch the user made.
        // Qt's Wayland plugin hands the one in XDG_ACTIVATION_TOKEN to the compositor with its
        // next activation request.
        const QByteArray token = tokenIn(platformData, kActivationTokenKey);
        if (!token.isEmpty()) {
            qputenv("XDG_ACTIVATION_TOKEN", token);
        }
    }
    window.activateWindow();
}

void SingleInstance::Open(const QStringList& uris, const QVariantMap& platformData) {
    Q_UNUSED(uris)
    Activate(platformData);
}

void SingleInstance::ActivateAction(const QString& actionName, const QVariantList& parameter,
                                    const QVariantMap& platformData) {
    Q_UNUSED(actionName)
    Q_UNUSED(parameter)
    Activate(platformData);
}

}  // namespace quartigiro
