// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <array>

#include "Choice.h"
#include "SettingsFile.h"

namespace quartigiro {

// The grown-ups' choices for this run. A school sets defaults for every user in a system-wide
// file; a user's own choice, made in the game, overrides them and is kept for the next run.
// Stored as INI in the XDG config folders: the user's file is
// $XDG_CONFIG_HOME/quartigiro/quartigiro.conf, the school's <each of
// $XDG_CONFIG_DIRS>/quartigiro/quartigiro.conf, keys sounds, voice, kiosk and two-clicks in
// [General], each true or false, the switch mode (switch, off, one or two) and the one-switch
// scan's time on an item (scan-interval, in seconds).
class Settings : public QObject {
    Q_OBJECT

public:
    // Reads the user's file over the system-wide defaults; a file that cannot be read, is
    // malformed or holds a wrong value gives the default for what it cannot read and one line
    // on stderr.
    explicit Settings(QObject* parent = nullptr);
    // The same with the files given, for a caller that knows better than the environment.
    explicit Settings(SettingsPaths paths, QObject* parent = nullptr);

    // What this run uses.
    bool isOn(Choice choice) const;
    // A grown-up's choice: used now and saved in the user's file, that key alone, so that a
    // school's later change of another key still reaches this user.
    void choose(Choice choice, bool on);
    // The command line's: used now, never saved.
    void setForThisRun(Choice choice, bool on);
    // Whether a grown-up's choice made now is kept for the next run: the user has a file the game
    // can write (canBeKept(), asked of the file system each time), and the last choice made was
    // kept. Where it is not, a choice holds for this run only, in this object alone.
    bool choicesAreKept() const;

    // How a child plays with switches, and how long a scan that moves by itself stays on an item:
    // a grown-up's choice, used now and saved as choose() saves; the mode for this run only, from
    // the command line.
    SwitchMode switchMode() const { return switchMode_; }
    void chooseSwitchMode(SwitchMode mode);
    void setSwitchModeForThisRun(SwitchMode mode);
    ScanInterval scanInterval() const { return scanInterval_; }
    // Kept within its bounds.
    void chooseScanInterval(ScanInterval interval);

    // A grown-up's choice of language: saved in the user's file, and told (languageChanged) to
    // what plays in it. The language in use is Translation's to hold.
    void chooseLanguage(const QString& code);
    // The language the files ask for, the user's over the school's, as written; empty where
    // none does. Read on its own, saying nothing of the files, before the language of what the
    // settings would say is known.
    static QString savedLanguage(const SettingsPaths& paths);

signals:
    void changed(quartigiro::Choice choice, bool on);
    void switchModeChanged(quartigiro::SwitchMode mode);
    void scanIntervalChanged(quartigiro::ScanInterval interval);
    void languageChanged(const QString& code);

private:
    void readFiles();
    void use(Choice choice, bool on);
    void useSwitchMode(SwitchMode mode);
    void keep(const QString& problem);

    SettingsPaths paths_;
    std::array<bool, kChoices.size()> on_{};
    SwitchMode switchMode_ = SwitchMode::Off;
    ScanInterval scanInterval_ = kDefaultScanInterval;
    bool lastKept_ = true;
};

}  // namespace quartigiro
