#pragma once

#include <QWidget>

namespace quartigiro {

// A notification that assistive technology speaks as it appears, for what the player must hear
// even though nothing focused changed its name or value: the outcome of a drop. It takes no room
// and draws nothing; each sentence shows it anew. Qt 6.4's AT-SPI bridge sends no text with a
// change of name or description (only the object) and drops QAccessible::Alert, so a screen
// reader (Orca) would not speak those; a notification that appears it does.
class SpokenNotice : public QWidget {
    Q_OBJECT

public:
    explicit SpokenNotice(QWidget* parent);

    // Shows the notice again with `sentence` as its name.
    void say(const QString& sentence);
};

}  // namespace quartigiro
