// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "SingleInstance.h"

#include <dbus/dbus.h>

#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

#include "BusDispatcher.h"
#include "Environment.h"
#include "Platform.h"
#include "X11Activation.h"

namespace quartigiro {

namespace {

constexpr char kApplicationInterface[] = "org.freedesktop.Application";

// The keys of org.freedesktop.Application's platform data that carry a launcher's token, and the
// variables a launcher hands them to a program in.
constexpr char kStartupIdKey[] = "desktop-startup-id";
constexpr char kActivationTokenKey[] = "activation-token";
struct Token {
    const char* key;
    const char* variable;
};
constexpr std::array<Token, 2> kTokens{{{kStartupIdKey, Environment::kStartupId},
                                        {kActivationTokenKey, Environment::kActivationToken}}};

// The longest token taken, in bytes. A launcher's startup id (its name, the host, a count and the
// time) or a compositor's activation token is well under a hundred; a longer one is no launch's,
// and one of megabytes would not even fit in the X11 request that ties it to the window, which
// ends the connection, and the game with it.
constexpr std::size_t kLongestToken = 512;

// How long the Activate calls that come one after another are gathered into one raise: a frame.
// Each raise is a request to the window manager, which a flood of them would keep busy long after
// it ends.
constexpr std::chrono::milliseconds kOneFrame{16};

// org.freedesktop.Application's methods, each with its arguments; the platform data is the last.
struct Method {
    const char* name;
    const char* signature;
};
constexpr std::array<Method, 3> kMethods{{
    {"Activate", "a{sv}"},
    {"Open", "asa{sv}"},
    {"ActivateAction", "sava{sv}"},
}};

// What a tool that explores the bus is told the object answers.
constexpr char kIntrospection[] = DBUS_INTROSPECT_1_0_XML_DOCTYPE_DECL_NODE
    "<node>\n"
    " <interface name=\"org.freedesktop.Application\">\n"
    "  <method name=\"Activate\">\n"
    "   <arg type=\"a{sv}\" name=\"platform_data\" direction=\"in\"/>\n"
    "  </method>\n"
    "  <method name=\"Open\">\n"
    "   <arg type=\"as\" name=\"uris\" direction=\"in\"/>\n"
    "   <arg type=\"a{sv}\" name=\"platform_data\" direction=\"in\"/>\n"
    "  </method>\n"
    "  <method name=\"ActivateAction\">\n"
    "   <arg type=\"s\" name=\"action_name\" direction=\"in\"/>\n"
    "   <arg type=\"av\" name=\"parameter\" direction=\"in\"/>\n"
    "   <arg type=\"a{sv}\" name=\"platform_data\" direction=\"in\"/>\n"
    "  </method>\n"
    " </interface>\n"
    " <interface name=\"org.freedesktop.DBus.Introspectable\">\n"
    "  <method name=\"Introspect\">\n"
    "   <arg type=\"s\" name=\"xml_data\" direction=\"out\"/>\n"
    "  </method>\n"
    " </interface>\n"
    " <interface name=\"org.freedesktop.DBus.Peer\">\n"
    "  <method name=\"Ping\"/>\n"
    "  <method name=\"GetMachineId\">\n"
    "   <arg type=\"s\" name=\"machine_uuid\" direction=\"out\"/>\n"
    "  </method>\n"
    " </interface>\n"
    "</node>\n";

// RequestName's flag, and its answer where the name is ours.
constexpr dbus_uint32_t kDoNotQueue = DBUS_NAME_FLAG_DO_NOT_QUEUE;
constexpr dbus_uint32_t kPrimaryOwner = DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER;

BusMessage busDaemonCall(const char* method) {
    return BusMessage(dbus_message_new_method_call(DBUS_SERVICE_DBUS, DBUS_PATH_DBUS,
                                                   DBUS_INTERFACE_DBUS, method));
}

bool isReturn(const BusMessage& answer) {
    return answer && dbus_message_get_type(answer.get()) == DBUS_MESSAGE_TYPE_METHOD_RETURN;
}

// Whether a call that got no answer ran out of time, rather than being refused: libdbus names both
// the same way.
bool outOfTime(Deadline deadline) {
    return millisecondsLeft(deadline) == 0;
}

// The object path where freedesktop.org's desktop entry rules put org.freedesktop.Application
// for a bus name:
// "/" and the name, with "." as "/" and "-" as "_".
QByteArray objectPathFor(const QString& serviceName) {
    QByteArray path = '/' + serviceName.toUtf8();
    path.replace('.', '/').replace('-', '_');
    return path;
}

QByteArray tokenIn(const QVariantMap& platformData, const char* key) {
    return platformData.value(QLatin1String(key)).toString().toUtf8();
}

bool isToken(std::string_view value) {
    return !value.empty() && value.size() <= kLongestToken;
}

// Platform data as a{sv}: a launcher's tokens are strings.
bool appendPlatformData(DBusMessage* message, const QVariantMap& platformData) {
    DBusMessageIter arguments;
    DBusMessageIter entries;
    dbus_message_iter_init_append(message, &arguments);
    if (!dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, "{sv}", &entries)) {
        return false;
    }
    bool appended = true;
    for (auto entry = platformData.cbegin(); entry != platformData.cend() && appended; ++entry) {
        const QByteArray key = entry.key().toUtf8();
        const QByteArray value = entry.value().toString().toUtf8();
        const char* keyText = key.constData();
        const char* valueText = value.constData();
        DBusMessageIter pair;
        DBusMessageIter variant;
        appended =
            dbus_message_iter_open_container(&entries, DBUS_TYPE_DICT_ENTRY, nullptr, &pair) &&
            dbus_message_iter_append_basic(&pair, DBUS_TYPE_STRING, &keyText) &&
            dbus_message_iter_open_container(&pair, DBUS_TYPE_VARIANT, "s", &variant) &&
            dbus_message_iter_append_basic(&variant, DBUS_TYPE_STRING, &valueText) &&
            dbus_message_iter_close_container(&pair, &variant) &&
            dbus_message_iter_close_container(&entries, &pair);
    }
    if (!appended) {
        dbus_message_iter_abandon_container(&arguments, &entries);
        return false;
    }
    return dbus_message_iter_close_container(&arguments, &entries);
}

// The launcher's tokens in the a{sv} a message ends with, each a string no longer than a token
// can be; every other entry is passed over where it lies, never copied, whatever its size.
QVariantMap platformDataIn(DBusMessage* message) {
    QVariantMap data;
    DBusMessageIter arguments;
    if (!dbus_message_iter_init(message, &arguments)) {
        return data;
    }
    while (dbus_message_iter_has_next(&arguments)) {
        dbus_message_iter_next(&arguments);
    }
    DBusMessageIter entries;
    dbus_message_iter_recurse(&arguments, &entries);
    for (; dbus_message_iter_get_arg_type(&entries) == DBUS_TYPE_DICT_ENTRY;
         dbus_message_iter_next(&entries)) {
        DBusMessageIter pair;
        DBusMessageIter variant;
        const char* key = nullptr;
        dbus_message_iter_recurse(&entries, &pair);
        dbus_message_iter_get_basic(&pair, &key);
        const auto wanted = std::find_if(kTokens.begin(), kTokens.end(), [key](const Token& t) {
            return qstrcmp(key, t.key) == 0;
        });
        if (wanted == kTokens.end()) {
            continue;
        }
        dbus_message_iter_next(&pair);
        dbus_message_iter_recurse(&pair, &variant);
        if (dbus_message_iter_get_arg_type(&variant) == DBUS_TYPE_STRING) {
            const char* value = nullptr;
            dbus_message_iter_get_basic(&variant, &value);
            if (isToken(value)) {
                data.insert(QLatin1String(wanted->key), QString::fromUtf8(value));
            }
        }
    }
    return data;
}

void reply(DBusConnection* connection, DBusMessage* call, const BusMessage& answer) {
    if (answer && !dbus_message_get_no_reply(call)) {
        dbus_connection_send(connection, answer.get(), nullptr);
    }
}

}  // namespace

// The calls the bus delivers to the game's object.
struct SingleInstance::Calls {
    static DBusHandlerResult handle(DBusConnection* connection, DBusMessage* call, void* self) {
        if (dbus_message_is_method_call(call, DBUS_INTERFACE_INTROSPECTABLE, "Introspect")) {
            BusMessage xml(dbus_message_new_method_return(call));
            const char* text = kIntrospection;
            if (xml) {
                dbus_message_append_args(xml.get(), DBUS_TYPE_STRING, &text, DBUS_TYPE_INVALID);
            }
            reply(connection, call, xml);
            return DBUS_HANDLER_RESULT_HANDLED;
        }
        for (const Method& method : kMethods) {
            if (!dbus_message_is_method_call(call, kApplicationInterface, method.name)) {
                continue;
            }
            if (!dbus_message_has_signature(call, method.signature)) {
                reply(connection, call,
                      BusMessage(dbus_message_new_error_printf(call, DBUS_ERROR_INVALID_ARGS,
                                                               "%s takes (%s)", method.name,
                                                               method.signature)));
                return DBUS_HANDLER_RESULT_HANDLED;
            }
            reply(connection, call, BusMessage(dbus_message_new_method_return(call)));
            static_cast<SingleInstance*>(self)->bringForward(platformDataIn(call));
            return DBUS_HANDLER_RESULT_HANDLED;
        }
        // libdbus tells the caller there is no such method.
        return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
    }
};

SingleInstance::SingleInstance(const QString& applicationId)
    : serviceName_(applicationId.toUtf8()), objectPath_(objectPathFor(applicationId)) {}

SingleInstance::~SingleInstance() {
    if (!connection_) {
        return;
    }
    // The bus drops the name with the connection anyway; giving it back first lets a start that
    // comes while this game is closing become the game at once. Sent without waiting for an
    // answer: a game that is ending waits for no bus.
    if (ownsTheName_) {
        const BusMessage release = busDaemonCall("ReleaseName");
        const char* name = serviceName_.constData();
        if (release &&
            dbus_message_append_args(release.get(), DBUS_TYPE_STRING, &name, DBUS_TYPE_INVALID)) {
            dbus_message_set_no_reply(release.get(), TRUE);
            dbus_connection_send(connection_.get(), release.get(), nullptr);
        }
    }
    dbus_connection_unregister_object_path(connection_.get(), objectPath_.constData());
}

QVariantMap SingleInstance::launchData() {
    QVariantMap data;
    for (const Token& token : kTokens) {
        const QByteArray value = qgetenv(token.variable);
        if (isToken(std::string_view(value.constData(), static_cast<std::size_t>(value.size())))) {
            data.insert(QLatin1String(token.key), QString::fromUtf8(value));
        }
    }
    return data;
}

HandOver SingleInstance::claim(BusConnection connection, const QVariantMap& launch,
                               Deadline deadline) {
    connection_ = std::move(connection);
    if (!connection_) {
        return HandOver::BusDidNotAnswer;
    }
    if (const std::optional<HandOver> claimed = claimName(deadline)) {
        if (*claimed != HandOver::OwnsTheName) {
            connection_.reset();
        }
        return *claimed;
    }
    const HandOver passed = passToRunningGame(launch, deadline);
    connection_.reset();
    return passed;
}

std::optional<HandOver> SingleInstance::claimName(Deadline deadline) {
    static const DBusObjectPathVTable applicationObject{nullptr, Calls::handle, nullptr,
                                                        nullptr, nullptr,       nullptr};
    // The object is in place before the name is ours: the bus delivers a call that started the
    // game before its answer to the claim.
    if (!dbus_connection_register_object_path(connection_.get(), objectPath_.constData(),
                                              &applicationObject, this)) {
        return HandOver::NameRefused;
    }
    const BusMessage request = busDaemonCall("RequestName");
    const char* name = serviceName_.constData();
    const dbus_uint32_t flags = kDoNotQueue;
    if (!request || !dbus_message_append_args(request.get(), DBUS_TYPE_STRING, &name,
                                              DBUS_TYPE_UINT32, &flags, DBUS_TYPE_INVALID)) {
        return HandOver::NameRefused;
    }
    const BusMessage answer = callUntil(connection_.get(), request.get(), deadline);
    dbus_uint32_t code = 0;
    const bool answered =
        isReturn(answer) &&
        dbus_message_get_args(answer.get(), nullptr, DBUS_TYPE_UINT32, &code, DBUS_TYPE_INVALID);
    if (answered && code == kPrimaryOwner) {
        ownsTheName_ = true;
        return HandOver::OwnsTheName;
    }
    dbus_connection_unregister_object_path(connection_.get(), objectPath_.constData());
    if (answered) {
        return std::nullopt;
    }
    return !answer && outOfTime(deadline) ? HandOver::BusDidNotAnswer : HandOver::NameRefused;
}

HandOver SingleInstance::passToRunningGame(const QVariantMap& launch, Deadline deadline) {
    const BusMessage ping(dbus_message_new_method_call(
        serviceName_.constData(), objectPath_.constData(), DBUS_INTERFACE_PEER, "Ping"));
    if (!ping || !isReturn(callUntil(connection_.get(), ping.get(), deadline))) {
        return HandOver::RunningGameDidNotAnswer;
    }
    const BusMessage activate(dbus_message_new_method_call(
        serviceName_.constData(), objectPath_.constData(), kApplicationInterface, "Activate"));
    if (!activate || !appendPlatformData(activate.get(), launch)) {
        return HandOver::RunningGameDidNotAnswer;
    }
    const BusMessage answer = callUntil(connection_.get(), activate.get(), deadline);
    // A game whose connection answered the ping reads the request in its own time: only one that
    // went away since, or refused the request, leaves this start to be a game of its own.
    return isReturn(answer) || (!answer && outOfTime(deadline)) ? HandOver::HandedOver
                                                                : HandOver::RunningGameDidNotAnswer;
}

void SingleInstance::setWindow(QWidget& window) {
    window_ = &window;
    // Served for as long as the window lasts: it ends before the application does, which the
    // event loop's notifiers need, and before this object, which owns the connection.
    if (connection_) {
        new BusDispatcher(connection_.get(), &window);
    }
}

void SingleInstance::bringForward(const QVariantMap& platformData) {
    if (window_ == nullptr) {
        for (const Token& token : kTokens) {
            const QByteArray value = tokenIn(platformData, token.key);
            if (!value.isEmpty()) {
                Environment::set(token.variable, value);
            }
        }
        return;
    }
    // The last launch's tokens are the ones that count: a launcher's busy cursor is for the
    // launch the user made last.
    pendingLaunch_ = platformData;
    if (!raiseQueued_) {
        raiseQueued_ = true;
        QTimer::singleShot(kOneFrame, window_, [this] {
            raiseQueued_ = false;
            raise(std::exchange(pendingLaunch_, {}));
        });
    }
}

void SingleInstance::raise(const QVariantMap& platformData) {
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
            Environment::set(Environment::kActivationToken, token);
        }
    }
    window.activateWindow();
}

}  // namespace quartigiro
