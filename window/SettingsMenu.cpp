// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "SettingsMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QLocale>
#include <QShortcut>
#include <QSignalBlocker>
#include <QWidget>

#include "ContextMenuKeys.h"
#include "Language.h"
#include "Settings.h"
#include "Translation.h"

namespace quartigiro {

SettingsMenu::SettingsMenu(Settings& settings, QWidget& window)
    : QMenu(&window), settings_(settings), window_(window) {
    setObjectName(QStringLiteral("settingsMenu"));
    notKept_ = new QAction(this);
    notKept_->setEnabled(false);
    connect(this, &QMenu::aboutToShow, this, &SettingsMenu::showWhetherKept);
    addChoice(Choice::Sounds);
    addChoice(Choice::Voice);
    addChoice(Choice::TwoClicks);
    addLanguages();
    showWords();

    window.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&window, &QWidget::customContextMenuRequested, this,
            [this](QPoint at) { popup(window_.mapToGlobal(at)); });
    // Taken here, not left to the platform, which does not turn them into a context-menu request
    // everywhere.
    for (const QKeySequence& keys : kContextMenuKeys) {
        auto* shortcut = new QShortcut(keys, &window);
        connect(shortcut, &QShortcut::activated, this, &SettingsMenu::openFromKeyboard);
    }
}

void SettingsMenu::addChoice(Choice choice) {
    QAction* item = addAction(QString());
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
    items_[choice] = item;
}

// Each language named in itself, so that a grown-up finds theirs whatever the menu's language.
void SettingsMenu::addLanguages() {
    languages_ = addMenu(QString());
    languages_->setObjectName(QStringLiteral("languageMenu"));
    auto* group = new QActionGroup(languages_);
    for (const Language& language : kLanguages) {
        const QString code = QLatin1String(language.code);
        QAction* item = languages_->addAction(QString::fromUtf8(language.name));
        item->setCheckable(true);
        item->setChecked(code == Translation::code());
        item->setData(code);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, code] { settings_.chooseLanguage(code); });
    }
    connect(&settings_, &Settings::languageChanged, languages_, [this](const QString& code) {
        for (QAction* item : languages_->actions()) {
            const QSignalBlocker quiet(item);
            item->setChecked(item->data().toString() == code);
        }
    });
}

void SettingsMenu::setVoiceAvailable(bool available) {
    voiceAvailable_ = available;
    showWords();
}

void SettingsMenu::showWords() {
    setAccessibleName(translated("SettingsMenu", "Impostazioni"));
    items_[Choice::Sounds]->setText(translated("SettingsMenu", "Suoni"));
    items_[Choice::Voice]->setText(voiceAvailable_ ? translated("SettingsMenu", "Voce")
                                                   : translated("SettingsMenu",
                                                                "Voce (non disponibile in questa "
                                                                "lingua)"));
    items_[Choice::TwoClicks]->setText(translated("SettingsMenu", "Porta il sole con due clic"));
    languages_->setTitle(translated("SettingsMenu", "Lingua"));
    notKept_->setText(translated("SettingsMenu", "non si può salvare: vale fino all'uscita"));
    // Read and aligned in the language's direction, which Translation keeps as Qt's default
    // locale's: from the right in Arabic.
    setLayoutDirection(QLocale().textDirection());
}

// Asked again at each opening: a folder may have become writable, or a write may have failed.
// The line is in the menu only while it holds, so that a screen reader never finds a hidden item.
void SettingsMenu::showWhetherKept() {
    const bool inMenu = actions().contains(notKept_);
    if (settings_.choicesAreKept()) {
        if (inMenu) {
            removeAction(notKept_);
        }
    } else if (!inMenu) {
        insertAction(actions().value(0), notKept_);
    }
}

void SettingsMenu::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        showWords();
    }
    QMenu::changeEvent(event);
}

void SettingsMenu::openFromKeyboard() {
    // By the widget that has the keys, as the Menu key opens it.
    const QWidget* focus = window_.focusWidget();
    const QPoint at = focus != nullptr && focus != &window_
                          ? focus->mapTo(&window_, focus->rect().center())
                          : window_.rect().center();
    popup(window_.mapToGlobal(at));
}

}  // namespace quartigiro
