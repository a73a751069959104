// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "SpokenNotice.h"

#include <QAccessible>
#include <QtGlobal>

#include "AccessibleFactory.h"
#include "NoticeAccessible.h"

namespace quartigiro {

SpokenNotice::SpokenNotice(QWidget* speaker) : QWidget(speaker) {
    installAccessible<SpokenNotice, NoticeAccessible>();
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void SpokenNotice::say(const QString& sentence, bool heardAsDescription) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (!heardAsDescription) {
        QAccessibleAnnouncementEvent event(parentWidget(), sentence);
        QAccessible::updateAccessibility(&event);
    }
#else
    Q_UNUSED(heardAsDescription);
    // Hidden first, so that every sentence, even one said twice, is a new appearance.
    hide();
    setAccessibleName(sentence);
    show();
#endif
}

}  // namespace quartigiro
