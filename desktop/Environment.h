// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <array>
#include <optional>

namespace quartigiro {

// Every change the game makes to its own environment, which Qt and the libraries it starts read:
// programs the game opens later (the browser for the link) inherit what is left, so each change
// that is only for a start of Qt is given back after it.
class Environment {
public:
    // The variables a launcher hands a program its launch's tokens in: the startup id of the
    // freedesktop startup notification (X11) and the activation token (Wayland). Qt's platform
    // plugins take them out of the environment as they start.
    static constexpr const char* kStartupId = "DESKTOP_STARTUP_ID";
    static constexpr const char* kActivationToken = "XDG_ACTIVATION_TOKEN";
    static constexpr std::array<const char*, 2> kLaunchTokens{kStartupId, kActivationToken};

    static void set(const char* name, const QByteArray& value);
    static void unset(const char* name);

    // Sets a variable for as long as it lives, and gives it back as it was, or unset.
    class Scoped {
    public:
        Scoped(const char* name, const QByteArray& value);
        ~Scoped();
        Scoped(const Scoped&) = delete;
        Scoped& operator=(const Scoped&) = delete;

    private:
        const char* name_;
        std::optional<QByteArray> was_;
    };

    // The launch's tokens as they are now, given back when it ends to a start of Qt that took
    // them, so that the game's real start still finds them.
    class LaunchTokensKept {
    public:
        LaunchTokensKept();
        ~LaunchTokensKept();
        LaunchTokensKept(const LaunchTokensKept&) = delete;
        LaunchTokensKept& operator=(const LaunchTokensKept&) = delete;

    private:
        std::array<std::optional<QByteArray>, kLaunchTokens.size()> tokens_;
    };

    Environment() = delete;
};

}  // namespace quartigiro
