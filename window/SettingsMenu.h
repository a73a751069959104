// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QMenu>
#include <map>

#include "Choice.h"
#include "SwitchAccess.h"

class QAction;
class QActionGroup;
class QWidget;

namespace quartigiro {

class Settings;

// The grown-ups' choices, on the window's context menu: the right mouse button anywhere on it,
// or the Menu key or Shift+F10 from the keyboard. One checkable item per choice, a submenu of the
// switch modes with one of the scan's times on an item, and a submenu of the languages, each
// named in itself; a screen reader reads each with its state. The menu shows and records the
// choices; what follows from them is the game's (WindowHost). Its words are in the language in
// use, and follow it. Where a choice cannot be kept for the next run (a read-only folder, no
// home), the menu says so above the choices, each time it opens. The window's design does not
// change.
class SettingsMenu : public QMenu {
    Q_OBJECT

public:
    // Both must outlive the menu.
    SettingsMenu(Settings& settings, QWidget& window);

    // Whether the speech service has a voice for the language in use; the voice's item says so
    // where it has none. Known once the voice has asked the service.
    void setVoiceAvailable(bool available);
    // Whether the right mouse button opens the menu: not while it is a switch. The keyboard's
    // keys always do.
    void setRightClickOpens(bool opens);

protected:
    // A new language: the menu's words are shown again in it.
    void changeEvent(QEvent* event) override;

private:
    void addChoice(Choice choice);
    void addSwitches();
    void showScanIntervals();
    void addLanguages();
    void showWords();
    void showWhetherKept();
    void openFromKeyboard();

    Settings& settings_;
    QWidget& window_;
    QMenu* languages_ = nullptr;
    QMenu* switches_ = nullptr;
    QMenu* intervals_ = nullptr;
    QActionGroup* intervalGroup_ = nullptr;
    // Shown, and read by a screen reader, only where a choice would not be kept.
    QAction* notKept_ = nullptr;
    std::map<Choice, QAction*> items_;
    std::map<SwitchMode, QAction*> modes_;
    bool voiceAvailable_ = true;
};

}  // namespace quartigiro
