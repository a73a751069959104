#include "SingleInstance.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QWidget>

#include "Platform.h"
#include "SessionBusLookup.h"
#include "X11Activation.h"

namespace quartigiro {

namespace {

QString applicationInterface() {
    return QStringLiteral("org.freedesktop.Application");
}

// The keys of org.freedesktop.Application's platform data that carry a launcher's token.
constexpr char kStartupIdKey[] = "desktop-startup-id";
constexpr char kActivationTokenKey[] = "activation-token";

// How long a later start waits for the running game's bus connection to answer a ping, in
// milliseconds. Qt's bus connection runs on a thread of its own, and libdbus answers a ping there,
// so only a game that is stopped or gone stays silent: it is not waited for any longer.
constexpr int kPingTimeoutMs = 1000;
// How long it then waits for the running game to come forward. The game answers from its event
// loop, which is idle between a child's moves: about 0.2 s in a Release build, 0.6 s with the
// sanitizers. A game that does not answer in this time is taken as hung, and the later start
// becomes a game of its own.
constexpr int kAnswerTimeoutMs = 4000;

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
    // comes while this game is closing become the game at once.
    if (registered_) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        bus.unregisterService(serviceName_);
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

HandOver SingleInstance::claimName() {
    // Without a bus to find, libdbus would fork to launch one beside the threads of the start-up:
    // not a question worth asking it.
    if (!sessionBusCanBeFound()) {
        return HandOver::NoBus;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || bus.interface() == nullptr) {
        return HandOver::NoBus;
    }
    // The object is in place before the name is ours, so a call sent the moment the name appears
    // finds it. Calls are delivered by the event loop, which runs only once the window is set.
    if (!bus.registerObject(objectPath_, applicationInterface(), this,
                            QDBusConnection::ExportScriptableSlots)) {
        return HandOver::NoBus;
    }
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> claim =
        bus.interface()->registerService(serviceName_, QDBusConnectionInterface::DontQueueService,
                                         QDBusConnectionInterface::DontAllowReplacement);
    if (claim.isValid() && claim.value() == QDBusConnectionInterface::ServiceRegistered) {
        registered_ = true;
        return HandOver::OwnsTheName;
    }
    bus.unregisterObject(objectPath_);
    return claim.isValid() ? HandOver::NameTaken : HandOver::NameRefused;
}

HandOver SingleInstance::passToRunningGame(const QVariantMap& platformData) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QDBusMessage ping = QDBusMessage::createMethodCall(
        serviceName_, objectPath_, QStringLiteral("org.freedesktop.DBus.Peer"),
        QStringLiteral("Ping"));
    if (bus.call(ping, QDBus::Block, kPingTimeoutMs).type() != QDBusMessage::ReplyMessage) {
        return HandOver::RunningGameDidNotAnswer;
    }
    QDBusMessage activate = QDBusMessage::createMethodCall(
        serviceName_, objectPath_, applicationInterface(), QStringLiteral("Activate"));
    activate << platformData;
    const QDBusMessage answer = bus.call(activate, QDBus::Block, kAnswerTimeoutMs);
    return answer.type() == QDBusMessage::ReplyMessage ? HandOver::HandedOver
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
