// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace quartigiro {

// Sets an environment variable for as long as it lives, for a start of Qt that reads it, and
// gives it back as it was (or unset) afterwards, so that programs the game opens later inherit
// the player's environment.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QByteArray& value)
        : name_(name), wasSet_(qEnvironmentVariableIsSet(name)), was_(qgetenv(name)) {
        qputenv(name_, value);
    }
    ~ScopedVariable() {
        if (wasSet_) {
            qputenv(name_, was_);
        } else {
            qunsetenv(name_);
        }
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    bool wasSet_;
    QByteArray was_;
};

}  // namespace quartigiro
