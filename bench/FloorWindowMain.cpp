// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

// The floor of the rows measured from outside (bench_outside): the least a Qt Widgets program does
// to show a window of the game's size with text in it (one label, as `bench_empty_window --label`)
// and to answer the player's pointer with a repaint of the pixels concerned. A move with the left
// button held repaints a square under the pointer, where it was and where it is, as a drag repaints
// what follows the pointer; a release repaints the whole window in another colour, as a click that
// brings a new frame.
//
//   bench_floor_window
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <optional>

namespace {

class FloorWindow final : public QWidget {
public:
    FloorWindow() {
        resize(544, 481);
        // The game centres itself on a screen with no window manager; this stays clear of it.
        move(0, 0);
        auto* label = new QLabel(QStringLiteral("PUNTEGGIO"), this);
        label->move(8, 8);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), background_);
        if (pointer_) {
            painter.fillRect(square(*pointer_), Qt::darkGreen);
        }
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        if (pointer_) {
            update(square(*pointer_));
        }
        pointer_ = event->position().toPoint();
        update(square(*pointer_));
    }

    void mouseReleaseEvent(QMouseEvent* /*event*/) override {
        pointer_.reset();
        background_ = background_ == Qt::white ? Qt::lightGray : Qt::white;
        update();
    }

private:
    // As large as the game's sun.
    static QRect square(QPoint middle) { return {middle - QPoint(16, 16), QSize(32, 32)}; }

    QColor background_ = Qt::white;
    std::optional<QPoint> pointer_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    FloorWindow window;
    window.show();
    return QApplication::exec();
}
