#include "Form1.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

namespace quartigiro {

namespace {

// The authors' credit follows the title in the caption.
constexpr char kCaption[] = "Quartigiro - di Quartigiro contributors";
const QColor kPaleGreen{192, 255, 192};

}  // namespace

Form1::Form1(RandomSource& random, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      game_(random) {
    setWindowTitle(QString::fromUtf8(kCaption));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kPaleGreen);
    setPalette(palette);
    setAutoFillBackground(true);
    resize(kClientSize);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

}  // namespace quartigiro
