// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>

#include "Notification.h"

namespace quartigiro {

// A Notification as a screen reader meets it: a notification, whose name it speaks as it shows.
class NotificationAccessible : public QAccessibleWidget {
public:
    explicit NotificationAccessible(Notification* notification)
        : QAccessibleWidget(notification, QAccessible::Notification) {}
};

}  // namespace quartigiro
