#pragma once

#include <QString>
#include <QWidget>

namespace quartigiro {

// lblSito: one line of text that reports the pointer moving over it and a click on it, or Enter or
// Space when it has the focus. How it looks is up to its owner, through its font and its
// palette's WindowText.
//
// Not a QLabel: a label that can take the focus keeps a whole text document behind its text,
// which cost the first frame about 7 million instructions for one line of plain text.
class LinkWidget : public QWidget {
    Q_OBJECT

public:
    explicit LinkWidget(QWidget* parent);

    QString text() const;
    void setText(const QString& text);

    // Follows the link as a click does: for a screen reader's press action.
    void activate();

    // The text's own size: the owner places the link and calls adjustSize().
    QSize sizeHint() const override;

signals:
    void pointerMoved();
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString text_;
};

}  // namespace quartigiro
