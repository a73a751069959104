// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "WindowHost.h"

#include "Announcer.h"
#include "FirstFrame.h"
#include "Form1Input.h"
#include "KioskWindow.h"
#include "Settings.h"
#include "SettingsMenu.h"
#include "SwitchInput.h"
#include "Translation.h"
#include "WebAddress.h"

namespace quartigiro {

WindowHost::WindowHost(RandomSource& random, Settings& settings, const QString& soundModules)
    : settings_(settings), form_(random, QString::fromUtf8(kWebAddress)) {
    // A kiosk is chosen before the game starts and holds for the whole run; where a child could
    // reach the grown-ups' menu, there is none.
    if (settings.isOn(Choice::Kiosk)) {
        kiosk_ = std::make_unique<KioskWindow>(form_);
    } else {
        menu_ = std::make_unique<SettingsMenu>(settings, form_);
    }
    for (const Choice choice : kChoices) {
        follow(choice, settings.isOn(choice));
    }
    followSwitches(settings.switchMode());
    form_.switches().setInterval(settings.scanInterval());
    QObject::connect(&settings, &Settings::changed, &form_,
                     [this](Choice choice, bool on) { follow(choice, on); });
    QObject::connect(&settings, &Settings::switchModeChanged, &form_,
                     [this](SwitchMode mode) { followSwitches(mode); });
    QObject::connect(&settings, &Settings::scanIntervalChanged, &form_,
                     [this](ScanInterval interval) { form_.switches().setInterval(interval); });
    QObject::connect(&settings, &Settings::languageChanged, &form_,
                     [this](const QString& code) { followLanguage(code); });
    if (menu_) {
        QObject::connect(&form_.announcer(), &Announcer::voiceFound, menu_.get(),
                         &SettingsMenu::setVoiceAvailable);
    }
    form_.firstFrame().then([this, soundModules] {
        form_.announcer().startSounds(soundModules, settings_.isOn(Choice::Sounds),
                                      settings_.isOn(Choice::Voice));
    });
}

WindowHost::~WindowHost() = default;

QWidget& WindowHost::topLevel() {
    return kiosk_ ? static_cast<QWidget&>(*kiosk_) : form_;
}

bool WindowHost::end() {
    return form_.announcer().end();
}

// A language picked while the game runs: every window shows its texts again in it, and tells
// what it says in it from then on.
void WindowHost::followLanguage(const QString& code) {
    if (code != Translation::code()) {
        Translation::use(code);
    }
}

// With switches the right button is switch 2, and the menu opens from the keyboard alone.
void WindowHost::followSwitches(SwitchMode mode) {
    form_.switches().setMode(mode);
    if (menu_) {
        menu_->setRightClickOpens(mode == SwitchMode::Off);
    }
}

void WindowHost::follow(Choice choice, bool on) {
    switch (choice) {
        case Choice::Sounds:
            form_.announcer().setSoundsOn(on);
            break;
        case Choice::Voice:
            form_.announcer().setVoiceOn(on);
            break;
        case Choice::TwoClicks:
            form_.input().setTwoClicks(on);
            break;
        case Choice::Kiosk:
            break;
    }
}

}  // namespace quartigiro
