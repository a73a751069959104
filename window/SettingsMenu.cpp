#include "SettingsMenu.h"

#include <QAction>
#include <QMenu>
#include <QShortcut>
#include <QSignalBlocker>
#include <QWidget>

#include "ContextMenuKeys.h"
#include "Settings.h"

namespace quartigiro {

SettingsMenu::SettingsMenu(Settings& settings, QWidget& window)
    : QObject(&window), settings_(settings), window_(window), menu_(new QMenu(&window)) {
    menu_->setObjectName(QStringLiteral("settingsMenu"));
    menu_->setAccessibleName(QStringLiteral("Impostazioni"));
    addChoice(QStringLiteral("Suoni"), Choice::Sounds);
    addChoice(QStringLiteral("Voce"), Choice::Voice);
    addChoice(QStringLiteral("Porta il sole con due clic"), Choice::TwoClicks);

    window.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&window, &QWidget::customContextMenuRequested, this,
            [this](QPoint at) { menu_->popup(window_.mapToGlobal(at)); });
    // Taken here, not left to the platform, which does not turn them into a context-menu request
    // everywhere.
    for (const QKeySequence& keys : kContextMenuKeys) {
        auto* shortcut = new QShortcut(keys, &window);
        connect(shortcut, &QShortcut::activated, this, &SettingsMenu::openFromKeyboard);
    }
}

void SettingsMenu::addChoice(const QString& caption, Choice choice) {
    QAction* item = menu_->addAction(caption);
    item->setCheckable(true);
    item->setChecked(settings_.isOn(choice));
    connect(item, &QAction::toggled, this,
            [this, choice](bool on) { settings_.choose(choice, on); });
    connect(&settings_, &Settings::changed, item, [item, choice](Choice changed, bool on) {
        if (changed == choice) {
            const QSignalBlocker quiet(item);
            item->setChecked(on);
        }
    });
}

void SettingsMenu::openFromKeyboard() {
    // By the widget that has the keys, as the Menu key opens it.
    const QWidget* focus = window_.focusWidget();
    const QPoint at = focus != nullptr && focus != &window_
                          ? focus->mapTo(&window_, focus->rect().center())
                          : window_.rect().center();
    menu_->popup(window_.mapToGlobal(at));
}

}  // namespace quartigiro
