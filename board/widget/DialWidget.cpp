// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "DialWidget.h"

#include <qdrawutil.h>
#include <QAccessible>
#include <QFocusEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>

#include "AccessibleFactory.h"
#include "Artwork.h"
#include "DialAccessible.h"
#include "FocusMark.h"
#include "GamePalette.h"

namespace quartigiro {

namespace {

QPointF toPoint(DialPoint p) {
    return {p.x, p.y};
}

// The hub, a red disc on a place that is not on whole pixels, drawn once into a picture whose
// corner is on whole pixels so that every paint is a plain copy.
constexpr QPoint kHubOrigin{static_cast<int>(dial::kHub.left), static_cast<int>(dial::kHub.top)};

QPixmap drawHub(qreal ratio) {
    const DialRect hub = dial::kHub;
    const QSize size(static_cast<int>(hub.width) + 2, static_cast<int>(hub.height) + 2);
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor red(colour::kRedHand);
    painter.setPen(QPen(red, 1));
    painter.setBrush(red);
    painter.drawEllipse(QRectF(hub.left - static_cast<float>(kHubOrigin.x()) + 0.5f,
                               hub.top - static_cast<float>(kHubOrigin.y()) + 0.5f, hub.width - 1,
                               hub.height - 1));
    return pixmap;
}

// The bands along the client area's edges where the mark lies, at any scale.
QRegion focusMarkRegion() {
    constexpr int kBand = 8;
    const QRect client(dial::kFrame, dial::kFrame, dial::kClientWidth, dial::kClientHeight);
    return QRegion(client) - QRegion(client.adjusted(kBand, kBand, -kBand, -kBand));
}

}  // namespace

DialWidget::DialWidget(const Carry& carry, QWidget* parent)
    : QWidget(parent), carry_(carry), model_(carry.game().elementi()), shown_(model_) {
    installAccessible<DialWidget, DialAccessible>();
    setFixedSize(dial::kWidth, dial::kHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

QRect DialWidget::toWidget(DialRect rect) {
    const int left = static_cast<int>(std::floor(rect.left)) + dial::kFrame;
    const int top = static_cast<int>(std::floor(rect.top)) + dial::kFrame;
    const int right = static_cast<int>(std::ceil(rect.left + rect.width)) + dial::kFrame;
    const int bottom = static_cast<int>(std::ceil(rect.top + rect.height)) + dial::kFrame;
    return {QPoint(left, top), QPoint(right - 1, bottom - 1)};
}

void DialWidget::refresh() {
    QRegion dirty;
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
    }
    changed(shown_.Image2, model_.Image2);
    changed(shown_.Image3, model_.Image3);
    changed(shown_.lnLunga, model_.lnLunga);
    changed(shown_.lnDopo, model_.lnDopo);
    shown_ = model_;
    const std::optional<int> stepped = carry_.steppedTo();
    if (stepped != steppedShown_) {
        for (const std::optional<int> k : {steppedShown_, stepped}) {
            if (k) {
                dirty += toWidget(rectOf(model_.Image1[*k]));
            }
        }
        steppedShown_ = stepped;
    }
    if (!dirty.isEmpty()) {
        update(dirty);
    }
    tellValue();
}

void DialWidget::setRing(std::optional<DialRect> around, ScanRing::Shape shape) {
    std::optional<QRectF> inWidget;
    if (around) {
        inWidget = QRectF(around->left + dial::kFrame, around->top + dial::kFrame, around->width,
                          around->height);
    }
    ring_.place(*this, inWidget, shape);
}

QString DialWidget::description() const {
    return lastSentence_.isEmpty() ? keysDescription_ : lastSentence_;
}

void DialWidget::setKeysDescription(const QString& keys) {
    describe(keys, lastSentence_);
}

void DialWidget::setLastSentence(const QString& sentence) {
    describe(keysDescription_, sentence);
}

void DialWidget::describe(const QString& keys, const QString& sentence) {
    const QString before = description();
    keysDescription_ = keys;
    lastSentence_ = sentence;
    if (description() != before) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void DialWidget::tellValue() {
    const std::optional<int> position = sunPosition();
    if (position == valueShown_) {
        return;
    }
    valueShown_ = position;
    // Unfocused, the value is read out with the rest of the dial as it takes the focus; an event
    // now would have it said a second time right after.
    if (hasFocus()) {
        QAccessibleValueChangeEvent event(this,
                                          position ? QVariant(numeralAt(*position)) : QVariant());
        QAccessible::updateAccessibility(&event);
    }
}

// Only the mark's edges change, and only where the mark shows, after a key: no repaint of the
// whole dial, as QWidget would do, and none at all as a click gives the dial the keys.
void DialWidget::focusInEvent(QFocusEvent* /*event*/) {
    repaintFocusMark();
}

void DialWidget::focusOutEvent(QFocusEvent* /*event*/) {
    repaintFocusMark();
}

void DialWidget::repaintFocusMark() {
    if (window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        update(focusMarkRegion());
    }
}

void DialWidget::preparePictures(qreal ratio) {
    if (ratio == picturesRatio_) {
        return;
    }
    constexpr QSize kPicture{dial::kPictureSize, dial::kPictureSize};
    dial_ = artworkPixmap(Artwork::Dial, {dial::kClientWidth, dial::kClientHeight}, ratio);
    sun_ = artworkPixmap(Artwork::Sun, kPicture, ratio);
    cloud_ = artworkPixmap(Artwork::Cloud, kPicture, ratio);
    hub_ = drawHub(ratio);
    picturesRatio_ = ratio;
}

void DialWidget::paintEvent(QPaintEvent* event) {
    preparePictures(devicePixelRatioF());
    const QRegion& dirty = event->region();
    QPainter painter(this);
    if (!contentsRect()
             .adjusted(dial::kFrame, dial::kFrame, -dial::kFrame, -dial::kFrame)
             .contains(event->rect())) {
        paintFrame(painter);
    }
    painter.translate(dial::kFrame, dial::kFrame);
    painter.setClipRect(0, 0, dial::kClientWidth, dial::kClientHeight);

    // Back to front; what lies wholly outside the region being repainted is skipped.
    auto drawHand = [&](const Hand& hand, const QColor& colour) {
        if (hand.visible && dirty.intersects(toWidget(rectOf(hand)))) {
            // Flat ends: the centre end lies under the hub, and a flat end is the cheaper stroke
            // for the repaint that every drag move pays.
            painter.setPen(QPen(colour, dial::kHandWidth, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(toPoint(kDialCentre), toPoint(hand.end));
        }
    };
    auto drawPicture = [&](const DialPicture& picture, const QPixmap& pixmap) {
        if (picture.visible && dirty.intersects(toWidget(rectOf(picture)))) {
            painter.drawPixmap(QPoint(picture.left, picture.top), pixmap);
        }
    };

    painter.drawPixmap(QPoint(0, 0), dial_);
    painter.setRenderHint(QPainter::Antialiasing);
    drawHand(model_.lnDopo, QColor(colour::kGreenHand));
    painter.drawPixmap(kHubOrigin, hub_);
    drawHand(model_.lnLunga, QColor(colour::kRedHand));
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int k = 0; k < kPositions; ++k) {
        drawPicture(model_.Image1[k], sun_);
    }
    drawPicture(model_.Image2, cloud_);
    drawPicture(model_.Image3, sun_);
    if (steppedShown_) {
        DialPicture stepped = model_.Image1[*steppedShown_];
        stepped.visible = true;
        drawPicture(stepped, sun_);
    }
    if (showsFocusMark(*this)) {
        paintFocusMark(painter);
    }
    // Over everything on the dial, within its client area.
    painter.translate(-dial::kFrame, -dial::kFrame);
    ring_.draw(painter);
}

// A dotted rectangle one dot inside the dial's client area, like the buttons' mark but with dots
// twice as large for the bigger control.
void DialWidget::paintFocusMark(QPainter& painter) const {
    drawFocusMark(painter,
                  QRect(dial::kFrame, dial::kFrame, dial::kClientWidth, dial::kClientHeight), 2, 1,
                  palette().color(QPalette::WindowText));
}

// A sunken 3D frame two pixels wide, as a picture box has, in the window's 3D colours. Qt draws
// its lines one device pixel wide whatever the screen's scale, so the frame is drawn small at
// the design's scale and stretched to the widget: on a scaled screen each line grows as the
// pictures do, and no pixel of the frame is left unpainted.
void DialWidget::paintFrame(QPainter& painter) const {
    constexpr int kPattern = 2 * dial::kFrame + 2;  // both corners and one pixel of each edge
    QPixmap pattern(kPattern, kPattern);
    pattern.fill(Qt::transparent);
    {
        QPainter patternPainter(&pattern);
        qDrawWinPanel(&patternPainter, pattern.rect(), palette(), true);
    }
    const QMargins frame(dial::kFrame, dial::kFrame, dial::kFrame, dial::kFrame);
    // The pattern's middle is transparent and the dial covers it anyway: stretched over the whole
    // dial it would cost as much as drawing the dial. So it is drawn one edge at a time, each
    // clipped to a band a pixel wider than the frame, which rounding at any screen scale cannot
    // make narrower than the frame itself.
    constexpr int kBand = dial::kFrame + 1;
    painter.save();
    for (const QRect& band :
         {QRect(0, 0, width(), kBand), QRect(0, height() - kBand, width(), kBand),
          QRect(0, 0, kBand, height()), QRect(width() - kBand, 0, kBand, height())}) {
        painter.setClipRect(band);
        qDrawBorderPixmap(&painter, rect(), frame, pattern);
    }
    painter.restore();
}

}  // namespace quartigiro
