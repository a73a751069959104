// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>
#include <optional>

#include "ScanRing.h"

namespace quartigiro {

// A group frame: an etched rectangle whose top edge is broken by a caption near its left end.
// Drawn by hand: a style's group box can decode a picture, and load every image plugin to do it,
// before the first frame.
class CaptionFrame : public QWidget {
    Q_OBJECT

public:
    explicit CaptionFrame(QWidget* parent);

    // The caption, which is also the frame's name for a screen reader.
    void setCaption(const QString& caption);
    // The highlight of a switch's scan around `around` (GIOCA's place in the frame), or none.
    void setRing(std::optional<QRectF> around);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    ScanRing ring_;
};

}  // namespace quartigiro
