// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "Notification.h"

#include "AccessibleFactory.h"
#include "NotificationAccessible.h"

namespace quartigiro {

// Stays hidden until appear() gives it a sentence as its accessible name and shows it.
Notification::Notification(QWidget* parent) : QWidget(parent) {
    installAccessible<Notification, NotificationAccessible>();
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void Notification::appear(const QString& sentence) {
    // show() does nothing on a visible widget, so it is hidden first.
    hide();
    setAccessibleName(sentence);
    show();
}

}  // namespace quartigiro
