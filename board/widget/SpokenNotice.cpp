#include "SpokenNotice.h"

namespace quartigiro {

SpokenNotice::SpokenNotice(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void SpokenNotice::say(const QString& sentence) {
    // Hidden first, so that every sentence, even one said twice, is a new appearance.
    hide();
    setAccessibleName(sentence);
    show();
}

}  // namespace quartigiro
