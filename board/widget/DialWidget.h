#pragma once

#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <optional>

#include "DialGeometry.h"
#include "ElementModel.h"

namespace quartigiro {

class SpokenNotice;

// Picture1: the clock dial and everything on it, drawn from the element model. It holds no game
// state of its own; it only remembers what it last showed, so that a change repaints just the
// pixels it touches.
class DialWidget : public QWidget {
    Q_OBJECT

public:
    // What the dial says next to a screen reader, after what the player just did.
    enum class Announcement : std::uint8_t {
        Question,  // GIOCA: where the sun starts and which way to turn it
        Outcome,   // a drop on a numeral: right or wrong, and the score
        PutBack,   // Escape or a drop off the numerals: the sun is on its start again
        Keys,      // a new game: back to the widget's own description, the keys
    };

    // The model must outlive the widget.
    explicit DialWidget(const ElementModel& model, QWidget* parent = nullptr);

    // Schedules a repaint of every element whose look changed since the last call: the union
    // of its old and new rectangles. Cheap when nothing changed.
    void refresh();

    // Shows a sun over position k (or none) for a sun carried with the keyboard, which has no
    // pointer to show it.
    void setCarriedSun(std::optional<int> position);

    // A rectangle of the dial's client area, in widget coordinates, grown to whole pixels.
    static QRect toWidget(DialRect rect);

    // Makes the sentence for `what` from the element model the dial's accessible description and
    // tells assistive technology it changed; an outcome or a put-back is also said aside, so that
    // it is heard once whatever has the focus. A sentence that has nothing to say (a drop that
    // left the sun hidden) leaves the last one in place. The numeral a carried sun reaches is
    // heard as the dial's value, not said here.
    void announce(Announcement what);
    // The last sentence announced; empty before the first question and after a new game.
    const QString& spokenText() const { return spoken_; }
    // The position the sun is on: the carried sun's, else the one a right answer left on its
    // target, else the start the red hand points at. None while no question is open.
    std::optional<int> sunPosition() const;

    // Whether the dotted focus mark is drawn: the dial has the focus, and the last thing the
    // player did in the window was on the keyboard (Tab to the dial, GIOCA with Space or Enter,
    // the arrows). A click or a touch hides it.
    bool showsFocusMark() const { return focusMarkShown_; }

signals:
    // A sentence was announced: what a screen reader hears next, for whatever else says it.
    void announced(quartigiro::DialWidget::Announcement what, const QString& sentence);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paintFrame(QPainter& painter) const;
    void paintFocusMark(QPainter& painter) const;
    void updateFocusMark();
    void notifyValue();
    void updateFocusPolicy();
    // The pictures for the screen the widget is on, drawn again only when its pixel ratio
    // changes, so that a paint is blits and a few lines.
    void preparePictures(qreal ratio);

    const ElementModel& model_;
    ElementModel shown_;
    std::optional<int> carriedSun_;
    QString spoken_;
    SpokenNotice* notice_;
    std::optional<int> valueShown_;
    // The window's input, watched for whether the player last used the keyboard.
    QPointer<QWindow> watchedWindow_;
    bool keyboardInput_ = false;
    bool focusMarkShown_ = false;
    qreal picturesRatio_ = 0;
    QPixmap dial_;
    QPixmap sun_;
    QPixmap cloud_;
    QPixmap hub_;
};

}  // namespace quartigiro
