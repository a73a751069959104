// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "Environment.h"

#include <QtGlobal>

namespace quartigiro {

namespace {

// Keeps an unset variable (nullopt) apart from one set to an empty value, since qgetenv() gives an
// empty array for both and giveBack() must choose between set and unset.
std::optional<QByteArray> valueOf(const char* name) {
    if (!qEnvironmentVariableIsSet(name)) {
        return std::nullopt;
    }
    return qgetenv(name);
}

void giveBack(const char* name, const std::optional<QByteArray>& value) {
    if (value) {
        Environment::set(name, *value);
    } else {
        Environment::unset(name);
    }
}

}  // namespace

void Environment::set(const char* name, const QByteArray& value) {
    qputenv(name, value);
}

void Environment::unset(const char* name) {
    qunsetenv(name);
}

// `was_` is read before the body overwrites the variable. Only the pointer `name` is kept, so its
// text must outlive this object.
Environment::Scoped::Scoped(const char* name, const QByteArray& value)
    : name_(name), was_(valueOf(name)) {
    set(name_, value);
}

Environment::Scoped::~Scoped() {
    giveBack(name_, was_);
}

Environment::LaunchTokensKept::LaunchTokensKept() {
    for (std::size_t i = 0; i < kLaunchTokens.size(); ++i) {
        tokens_[i] = valueOf(kLaunchTokens[i]);
    }
}

// Overwrites whatever the variables hold by now: a token absent at construction is unset again,
// even if set since.
Environment::LaunchTokensKept::~LaunchTokensKept() {
    for (std::size_t i = 0; i < kLaunchTokens.size(); ++i) {
        giveBack(kLaunchTokens[i], tokens_[i]);
    }
}

}  // namespace quartigiro
