// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <memory>

#include "Choice.h"
#include "Form1.h"
#include "SwitchAccess.h"

namespace quartigiro {

class KioskWindow;
class Settings;
class SettingsMenu;

// Hosts the game's window as the grown-ups' settings say, and follows them as they change: the
// window in a kiosk's window, or on its own with the settings menu on it, with its sounds and
// voice started once its first frame is on the screen. This is the one place where a setting
// takes effect; the menu only shows and records them.
class WindowHost {
public:
    // `random` and `settings` must outlive the window. `soundModules`: the folder of the sound
    // and voice modules, empty for the one beside the program (SoundAndVoice).
    WindowHost(RandomSource& random, Settings& settings, const QString& soundModules);
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    Form1& form() { return form_; }
    // The window on the desktop: the game's own, or the kiosk's that holds it.
    QWidget& topLevel();

    // Ends the sound and speech threads; false if one is stuck for good.
    bool end();

private:
    void follow(Choice choice, bool on);
    void followSwitches(SwitchMode mode);
    void followLanguage(const QString& code);

    Settings& settings_;
    Form1 form_;
    std::unique_ptr<KioskWindow> kiosk_;
    std::unique_ptr<SettingsMenu> menu_;
};

}  // namespace quartigiro
