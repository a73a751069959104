// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT
//
// What a hostile or buggy client of the session bus sends to the game's
// org.freedesktop.Application, more than a command's argument can hold (dbus-send and gdbus take
// a value as one):
//
//   bus_client NAME PATH huge-token      Activate with a startup id of 20 MB
//   bus_client NAME PATH many-entries    Activate with platform data of a million entries
//   bus_client NAME PATH flood COUNT     COUNT Activate calls sent at once, none waiting
//
// Each ends with one Activate that waits for the game's answer: the game answers in order, so it
// has read every call before. Status 0 once it has answered, 1 where the bus or the game did not.
#include <dbus/dbus.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int kPatienceMs = 120000;
constexpr std::size_t kHugeToken = 20 * 1024 * 1024;
constexpr int kManyEntries = 1000000;

const char* name = nullptr;
const char* path = nullptr;

DBusMessage* activateCall() {
    return dbus_message_new_method_call(name, path, "org.freedesktop.Application", "Activate");
}

// Platform data of `count` string entries, the key of each its number, its value `value`.
bool appendPlatformData(DBusMessage* call, const char* key, const char* value, int count) {
    DBusMessageIter arguments;
    DBusMessageIter entries;
    dbus_message_iter_init_append(call, &arguments);
    if (!dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, "{sv}", &entries)) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        const std::string numbered = key != nullptr ? std::string(key) : std::to_string(i);
        const char* keyText = numbered.c_str();
        DBusMessageIter pair;
        DBusMessageIter variant;
        if (!dbus_message_iter_open_container(&entries, DBUS_TYPE_DICT_ENTRY, nullptr, &pair) ||
            !dbus_message_iter_append_basic(&pair, DBUS_TYPE_STRING, &keyText) ||
            !dbus_message_iter_open_container(&pair, DBUS_TYPE_VARIANT, "s", &variant) ||
            !dbus_message_iter_append_basic(&variant, DBUS_TYPE_STRING, &value) ||
            !dbus_message_iter_close_container(&pair, &variant) ||
            !dbus_message_iter_close_container(&entries, &pair)) {
            return false;
        }
    }
    return dbus_message_iter_close_container(&arguments, &entries);
}

bool answered(DBusConnection* bus, DBusMessage* call) {
    DBusError error;
    dbus_error_init(&error);
    DBusMessage* answer = dbus_connection_send_with_reply_and_block(bus, call, kPatienceMs, &error);
    dbus_message_unref(call);
    if (answer == nullptr) {
        std::fprintf(stderr, "bus_client: %s\n", error.message);
        dbus_error_free(&error);
        return false;
    }
    dbus_message_unref(answer);
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s NAME PATH huge-token|many-entries|flood COUNT\n", argv[0]);
        return 2;
    }
    name = argv[1];
    path = argv[2];
    const std::string what = argv[3];
    DBusError error;
    dbus_error_init(&error);
    DBusConnection* bus = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
    if (bus == nullptr) {
        std::fprintf(stderr, "bus_client: %s\n", error.message);
        return 1;
    }
    dbus_connection_set_exit_on_disconnect(bus, FALSE);
    bool ok = true;
    if (what == "huge-token") {
        const std::string token = std::string(kHugeToken, 'x') + "_TIME0";
        DBusMessage* call = activateCall();
        ok =
            appendPlatformData(call, "desktop-startup-id", token.c_str(), 1) && answered(bus, call);
    } else if (what == "many-entries") {
        DBusMessage* call = activateCall();
        ok = appendPlatformData(call, nullptr, "x", kManyEntries) && answered(bus, call);
    } else if (what == "flood" && argc > 4) {
        for (long i = std::strtol(argv[4], nullptr, 10); i > 0 && ok; --i) {
            DBusMessage* call = activateCall();
            dbus_message_set_no_reply(call, TRUE);
            ok = appendPlatformData(call, nullptr, nullptr, 0) &&
                 dbus_connection_send(bus, call, nullptr);
            dbus_message_unref(call);
        }
        dbus_connection_flush(bus);
    } else {
        std::fprintf(stderr, "bus_client: unknown case %s\n", what.c_str());
        return 2;
    }
    DBusMessage* last = activateCall();
    ok = ok && appendPlatformData(last, nullptr, nullptr, 0) && answered(bus, last);
    dbus_connection_close(bus);
    dbus_connection_unref(bus);
    return ok ? 0 : 1;
}
