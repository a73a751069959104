// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "LinkAccessible.h"

#include "LinkWidget.h"
#include "Translation.h"

namespace quartigiro {

// Answers a screen reader about the link from the widget's current state, and leaves to
// QAccessibleWidget whatever it does not settle itself. The press action is one name shared by
// four methods, which list it, describe it, carry it out and give its key, so they must agree on
// it.
LinkAccessible::LinkAccessible(LinkWidget* link) : QAccessibleWidget(link, QAccessible::Link) {}

LinkWidget* LinkAccessible::link() const {
    // The cast holds because the constructor accepts nothing but a LinkWidget.
    return static_cast<LinkWidget*>(widget());
}

QString LinkAccessible::text(QAccessible::Text t) const {
    // The caption is the address the link opens, so its name says where it goes.
    if (t == QAccessible::Name && link()->accessibleName().isEmpty()) {
        return link()->text();
    }
    // A description set on the widget wins; this sentence only fills an empty one.
    if (t == QAccessible::Description && link()->accessibleDescription().isEmpty()) {
        return translated("LinkAccessible", "Apre il sito nel browser.");
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State LinkAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.linked = true;
    return s;
}

QStringList LinkAccessible::actionNames() const {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

QString LinkAccessible::localizedActionDescription(const QString& actionName) const {
    if (actionName == pressAction()) {
        return translated("LinkAccessible", "Apri il sito");
    }
    return QAccessibleWidget::localizedActionDescription(actionName);
}

void LinkAccessible::doAction(const QString& actionName) {
    if (actionName == pressAction()) {
        // Emits the same clicked() as the mouse does, so whoever listens needs no second path.
        link()->activate();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QStringList LinkAccessible::keyBindingsForAction(const QString& actionName) const {
    if (actionName == pressAction()) {
        // Only Return is reported, though LinkWidget::keyPressEvent() takes Enter and Space too.
        return {QStringLiteral("Return")};
    }
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

}  // namespace quartigiro
