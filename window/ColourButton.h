// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QPushButton>

namespace quartigiro {

// A push button whose face is one solid colour inside a classic 3D border: raised while up,
// sunken while pressed, with a dotted focus mark. A style would paint the face its own way
// (Fusion paints a lightened gradient), so the button paints itself; everything else is
// QPushButton's.
class ColourButton : public QPushButton {
    Q_OBJECT

public:
    ColourButton(const QString& caption, const QColor& face, QWidget* parent);

    // The colour of the face: the desktop tests expect exactly this on screen.
    const QColor& face() const { return face_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor face_;
};

}  // namespace quartigiro
