/*
 * Paints the dial from an ElementModel and asks Qt to repaint the parts that changed. refresh()
 * compares the model with shown_, the copy taken at the previous refresh, and turns the
 * differences into a dirty region; the paint event that follows reads the model itself and draws
 * back to front. Code that changes the model has to call refresh() afterwards, or the change waits
 * for some other repaint. The carried sun is state of the widget, not of the model, and is painted
 * over the rest.
 */
#include "DialWidget.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <cmath>

#include "Artwork.h"

namespace quartigiro {

namespace {

const QColor kRedHand{255, 0, 0};
const QColor kGreenHand{0, 255, 0};
const QColor kMarkerFace{240, 240, 240};

QPointF toPoint(DialPoint p) {
    return {p.x, p.y};
}

QRectF toRectF(DialRect r) {
    return {r.left, r.top, r.width, r.height};
}

void drawHand(QPainter& painter, const Hand& hand, const QColor& colour) {
    if (!hand.visible) {
        return;
    }
    painter.setPen(QPen(colour, dial::kHandWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(toPoint(kDialCentre), toPoint(hand.end));
}

void drawPicture(QPainter& painter, const DialPicture& picture, Artwork artwork, qreal ratio) {
    if (!picture.visible) {
        return;
    }
    constexpr QSize kSize{dial::kPictureSize, dial::kPictureSize};
    painter.drawPixmap(QPoint(picture.left, picture.top), artworkPixmap(artwork, kSize, ratio));
}

}  // namespace

DialWidget::DialWidget(const ElementModel& model, QWidget* parent)
    : QWidget(parent), model_(model), shown_(model) {
    setFixedSize(dial::kWidth, dial::kHeight);
    // Qt no longer fills the background before a paint, so it is the dial picture in paintEvent
    // that wipes out old hands and suns.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

// Rounds outward so that partly covered pixels are included. From left 10.3 and width 5 the edges
// become 10 and 16, plus the frame; QRect's corner points are inclusive, hence the last column is
// 15.
QRect DialWidget::toWidget(DialRect rect) {
    const int left = static_cast<int>(std::floor(rect.left)) + dial::kFrame;
    const int top = static_cast<int>(std::floor(rect.top)) + dial::kFrame;
    const int right = static_cast<int>(std::ceil(rect.left + rect.width)) + dial::kFrame;
    const int bottom = static_cast<int>(std::ceil(rect.top + rect.height)) + dial::kFrame;
    return {QPoint(left, top), QPoint(right - 1, bottom - 1)};
}

void DialWidget::refresh() {
    QRegion dirty;
    // A moved item dirties both its old place, to erase it, and its new one; an item hidden before
    // and after adds nothing.
    auto changed = [&dirty](const auto& before, const auto& after) {
        if (before != after) {
            if (before.visible) {
                dirty += toWidget(rectOf(before));
            }
            if (after.visible) {
                dirty += toWidget(rectOf(after));
            }
        }
    };
    for (int k = 0; k < kPositions; ++k) {
        changed(shown_.Image1[k], model_.Image1[k]);
        changed(shown_.Label1[k], model_.Label1[k]);
    }
    changed(shown_.Image2, model_.Image2);
    changed(shown_.Image3, model_.Image3);
    changed(shown_.lnLunga, model_.lnLunga);
    changed(shown_.lnDopo, model_.lnDopo);
    shown_ = model_;
    if (!dirty.isEmpty()) {
        update(dirty);
    }
}

void DialWidget::setCarriedSun(std::optional<int> position) {
    if (position == carriedSun_) {
        return;
    }
    // The model does not change here, so refresh() would not notice: both the sun put down and the
    // one picked up are marked, and either may be empty.
    for (const std::optional<int> k : {carriedSun_, position}) {
        if (k) {
            update(toWidget(rectOf(model_.Image1[*k])));
        }
    }
    carriedSun_ = position;
}

void DialWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    if (!contentsRect()
             .adjusted(dial::kFrame, dial::kFrame, -dial::kFrame, -dial::kFrame)
             .contains(event->rect())) {
        paintFrame(painter);
    }
    painter.translate(dial::kFrame, dial::kFrame);
    // Coordinates are the model's from here on, and the clip keeps hands and pictures off the
    // frame.
    painter.setClipRect(0, 0, dial::kClientWidth, dial::kClientHeight);

    // Back to front.
    painter.drawPixmap(
        QPoint(0, 0),
        artworkPixmap(Artwork::Dial, {dial::kClientWidth, dial::kClientHeight}, ratio));
    painter.setRenderHint(QPainter::Antialiasing);
    drawHand(painter, model_.lnDopo, kGreenHand);
    painter.setPen(QPen(kRedHand, 1));
    painter.setBrush(kRedHand);
    const DialRect hub = dial::kHub;
    // The one-pixel pen straddles the outline, so the ellipse is inset by half a pixel: a hub 10
    // wide is outlined from 0.5 to 9.5 and its ink stays within 0 to 10.
    painter.drawEllipse(toRectF({hub.left + 0.5f, hub.top + 0.5f, hub.width - 1, hub.height - 1}));
    drawHand(painter, model_.lnLunga, kRedHand);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Drawn from the last to the first, so where markers overlap the lower index is on top.
    for (int k = kPositions - 1; k >= 0; --k) {
        const Marker& marker = model_.Label1[k];
        if (marker.visible) {
            painter.setPen(Qt::black);
            painter.setBrush(kMarkerFace);
            painter.drawRect(QRect(marker.left, marker.top, 8, 8));
        }
    }
    for (int k = 0; k < kPositions; ++k) {
        drawPicture(painter, model_.Image1[k], Artwork::Sun, ratio);
    }
    drawPicture(painter, model_.Image2, Artwork::Cloud, ratio);
    drawPicture(painter, model_.Image3, Artwork::Sun, ratio);
    if (carriedSun_) {
        // A copy is made visible, since drawPicture skips hidden pictures and dragOver hides the
        // start sun in the model.
        DialPicture carried = model_.Image1[*carriedSun_];
        carried.visible = true;
        drawPicture(painter, carried, Artwork::Sun, ratio);
    }
}

// A sunken 3D frame two pixels wide, as a picture box has.
void DialWidget::paintFrame(QPainter& painter) const {
    const QRect outer = rect().adjusted(0, 0, -1, -1);
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    // The bottom and right lines come last, so the two corners they share with the other lines
    // take the bottomRight colour.
    auto bevel = [&painter](const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
        painter.setPen(topLeft);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    };
    bevel(outer, QColor(160, 160, 160), Qt::white);
    bevel(inner, QColor(64, 64, 64), QColor(227, 227, 227));
}

}  // namespace quartigiro
