// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

namespace quartigiro {

// A notification, which a screen reader speaks as it appears: how a sentence is said aside
// through the AT-SPI bridges of Qt before 6.8, which send a change of description without its
// text and drop QAccessible::Alert. It takes no room and draws nothing.
class Notification : public QWidget {
    Q_OBJECT

public:
    explicit Notification(QWidget* parent);

    // Shows `sentence` anew, so that even a sentence said twice is a new appearance.
    void appear(const QString& sentence);
};

}  // namespace quartigiro
