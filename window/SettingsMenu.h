#pragma once

#include <QObject>

#include "Choice.h"

class QMenu;
class QWidget;

namespace quartigiro {

class Settings;

// The grown-ups' choices, on the window's context menu: the right mouse button anywhere on it,
// or the Menu key or Shift+F10 from the keyboard. One checkable item per choice, in Italian; a
// screen reader reads each with its state. The window's design does not change.
class SettingsMenu : public QObject {
    Q_OBJECT

public:
    // Both must outlive the menu.
    SettingsMenu(Settings& settings, QWidget& window);

    QMenu& menu() { return *menu_; }

    // Adds an item for `choice`, checked while it is on; picking it is a grown-up's choice.
    void addChoice(const QString& caption, Choice choice);

private:
    void openFromKeyboard();

    Settings& settings_;
    QWidget& window_;
    QMenu* menu_;
};

}  // namespace quartigiro
