#pragma once

#include <QObject>

class QWidget;

namespace quartigiro {

// Keeps, for one window, whether the player's last input there was a key or a press of the
// mouse, a finger or a pen, as the window attribute Qt::WA_KeyboardFocusChange, which Qt itself
// sets when a key moves the focus. The focus marks follow it (showsFocusMark()): the control with
// the focus wears its mark once a key has been pressed, and no control does after a press, until
// the next key. A mouse player never sees a mark; a keyboard player always sees where the keys go.
class LastInput : public QObject {
    Q_OBJECT

public:
    // Watches every key and press on its way to `window` or one of its controls; lives as long as
    // the window.
    explicit LastInput(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool inWindow(const QObject* receiver) const;
    void setFromKeyboard(bool fromKeyboard);

    QWidget& window_;
};

}  // namespace quartigiro
