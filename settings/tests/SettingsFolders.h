// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <memory>

#include "Settings.h"

namespace quartigiro {

// A user's config folder and two schools' system-wide folders, in a folder of the test's own,
// the first system-wide one the more important.
class SettingsFolders : public ::testing::Test {
protected:
    SettingsPaths paths() const {
        return {filePath("home"), {filePath("school"), filePath("district")}};
    }

    QString filePath(const QString& folder) const {
        return root_.filePath(folder + QStringLiteral("/quartigiro/quartigiro.conf"));
    }

    void write(const QString& folder, const QByteArray& text) const {
        QDir().mkpath(root_.filePath(folder + QStringLiteral("/quartigiro")));
        QFile file(filePath(folder));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(text), text.size());
    }

    QByteArray read(const QString& folder) const {
        QFile file(filePath(folder));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
    }

    // Every choice as the settings read from these folders make it, and what they printed.
    std::map<Choice, bool> choicesRead() {
        ::testing::internal::CaptureStderr();
        const Settings settings(paths());
        said_ = QString::fromStdString(::testing::internal::GetCapturedStderr());
        std::map<Choice, bool> choices;
        for (const Choice choice : kChoices) {
            choices[choice] = settings.isOn(choice);
        }
        return choices;
    }

    // What the last reading printed on stderr.
    const QString& said() const { return said_; }

    QTemporaryDir root_;
    QString said_;
};

inline std::map<Choice, bool> choices(bool sounds, bool voice, bool kiosk, bool twoClicks) {
    return {{Choice::Sounds, sounds},
            {Choice::Voice, voice},
            {Choice::Kiosk, kiosk},
            {Choice::TwoClicks, twoClicks}};
}

}  // namespace quartigiro
