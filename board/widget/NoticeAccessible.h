// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>

#include "SpokenNotice.h"

namespace quartigiro {

// A SpokenNotice as a screen reader meets it: a notification, whose name it speaks as it shows.
class NoticeAccessible : public QAccessibleWidget {
public:
    explicit NoticeAccessible(SpokenNotice* notice)
        : QAccessibleWidget(notice, QAccessible::Notification) {}
};

}  // namespace quartigiro
