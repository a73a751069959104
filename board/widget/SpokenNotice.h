// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

namespace quartigiro {

// Says a sentence aside: what the player must hear even though nothing focused changed its name
// or value, such as the outcome of a drop. How depends on what Qt's AT-SPI bridge carries, and
// this class is the one place that knows:
// - Qt 6.8 and later send a new description with its text, which a screen reader speaks for the
//   focused object, and have an announcement event; a sentence already heard that way is not said
//   again, any other is announced.
// - Older bridges send a change of description without its text and drop QAccessible::Alert, so
//   the sentence appears as a notification, which a screen reader speaks as it shows.
// It takes no room and draws nothing.
class SpokenNotice : public QWidget {
    Q_OBJECT

public:
    // `speaker`: the widget the sentences are about, which must outlive the notice.
    explicit SpokenNotice(QWidget* speaker);

    // `heardAsDescription`: the sentence has just become the focused speaker's new description.
    void say(const QString& sentence, bool heardAsDescription);
};

}  // namespace quartigiro
