// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "Settings.h"

#include <cstdio>
#include <utility>

namespace quartigiro {

namespace {

// Holds the settings in memory, read from the files at construction and changed in two ways. The
// choose methods write to the user's file, while the ForThisRun methods change only the value in
// use. A switch, the switch mode or the scan interval is signalled when its value differs from the
// old one; the language is written and announced but not held. How the last write went stays in
// lastKept_, which choicesAreKept reads.
std::size_t indexOf(Choice choice) {
    return static_cast<std::size_t>(choice);
}

void tell(const QString& line) {
    if (!line.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(line));
    }
}

}  // namespace

Settings::Settings(QObject* parent) : Settings(SettingsPaths::forThisUser(), parent) {}

Settings::Settings(SettingsPaths paths, QObject* parent)
    : QObject(parent), paths_(std::move(paths)) {
    readFiles();
}

void Settings::readFiles() {
    for (const Choice choice : kChoices) {
        on_[indexOf(choice)] = defaultOf(choice);
    }
    // From the least important file to the most, each key read overriding the one before.
    QStringList files(paths_.systemWide.rbegin(), paths_.systemWide.rend());
    // With systemWide holding A then B, the order is B, A, user: A beats B, and the user's file
    // beats both.
    files.append(paths_.user);
    for (const QString& path : files) {
        const FileReading reading = readSettingsFile(path);
        tell(reading.problem);
        // kChoices lists the choices in enum order, so i is the same slot that indexOf gives.
        for (std::size_t i = 0; i < kChoices.size(); ++i) {
            if (reading.choices[i]) {
                on_[i] = *reading.choices[i];
            }
        }
        switchMode_ = reading.switchMode.value_or(switchMode_);
        scanInterval_ = reading.scanInterval.value_or(scanInterval_);
    }
}

bool Settings::isOn(Choice choice) const {
    return on_[indexOf(choice)];
}

void Settings::choose(Choice choice, bool on) {
    use(choice, on);
    // Written even when the value in use did not change, so that choosing what the school already
    // set still records it as the user's own.
    keep(writeChoice(paths_.user, choice, on));
}

void Settings::setForThisRun(Choice choice, bool on) {
    use(choice, on);
}

void Settings::chooseSwitchMode(SwitchMode mode) {
    useSwitchMode(mode);
    keep(writeSwitchMode(paths_.user, mode));
}

void Settings::setSwitchModeForThisRun(SwitchMode mode) {
    useSwitchMode(mode);
}

void Settings::useSwitchMode(SwitchMode mode) {
    if (mode != switchMode_) {
        switchMode_ = mode;
        emit switchModeChanged(mode);
    }
}

void Settings::chooseScanInterval(ScanInterval interval) {
    // Bounded before the comparison, so the value compared, signalled and saved is the same one.
    interval = boundedScanInterval(interval);
    if (interval != scanInterval_) {
        scanInterval_ = interval;
        emit scanIntervalChanged(interval);
    }
    keep(writeScanInterval(paths_.user, interval));
}

void Settings::chooseLanguage(const QString& code) {
    // Saved before the signal, so a listener that reads the files again finds the new code.
    keep(writeLanguage(paths_.user, code));
    emit languageChanged(code);
}

bool Settings::choicesAreKept() const {
    return lastKept_ && canBeKept(paths_.user);
}

void Settings::keep(const QString& problem) {
    lastKept_ = problem.isEmpty();
    tell(problem);
}

QString Settings::savedLanguage(const SettingsPaths& paths) {
    QStringList files(paths.systemWide.rbegin(), paths.systemWide.rend());
    files.append(paths.user);
    QString language;
    for (const QString& path : files) {
        if (const std::optional<QString> asked = readSettingsFile(path).language) {
            language = *asked;
        }
    }
    return language;
}

void Settings::use(Choice choice, bool on) {
    bool& current = on_[indexOf(choice)];
    if (current == on) {
        return;
    }
    // Set before the signal, so a slot that calls isOn sees the new value.
    current = on;
    emit changed(choice, on);
}

}  // namespace quartigiro
