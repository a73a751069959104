// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>

namespace quartigiro {

class DialWidget;
class SpokenNotice;

// Tells a screen reader what just happened on the dial. Each sentence becomes the dial's
// description; one that nothing focused reads out by itself (the outcome of a drop, a put-back)
// is also said aside, where SpokenNotice decides how. The numeral a carried sun reaches is heard
// as the dial's value, told as it changes; it is no sentence.
class Narrator : public QObject {
    Q_OBJECT

public:
    // Lives as long as the dial it speaks for.
    explicit Narrator(DialWidget* dial);

    // `sentence`, now. `aside`: it is not heard by itself, as the question is when the dial
    // takes the focus with it as its description.
    void say(const QString& sentence, bool aside);
    // A new game: the dial's description is its keys again, and nothing more is said.
    void forget();

private:
    void tellValue();

    DialWidget* dial_;
    SpokenNotice* notice_;
};

}  // namespace quartigiro
