#include "DialWidget.h"

#include <qdrawutil.h>
#include <QAccessible>
#include <QFocusEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>

#include "Artwork.h"
#include "DialAccessible.h"
#include "FocusMark.h"
#include "GamePalette.h"
#include "SpokenNotice.h"
#include "SpokenText.h"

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

DialWidget::DialWidget(const ElementModel& model, QWidget* parent)
    : QWidget(parent), model_(model), shown_(model), notice_(new SpokenNotice(this)) {
    setFixedSize(dial::kWidth, dial::kHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(&DialAccessible::create);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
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
    if (!dirty.isEmpty()) {
        update(dirty);
    }
    updateFocusPolicy();
    notifyValue();
}

// Until GIOCA the dial holds nothing to carry and no numeral to read out: it takes the focus only
// while a question is open, so that neither Tab nor a screen reader stops on an empty clock.
void DialWidget::updateFocusPolicy() {
    const bool asking = startPosition(model_).has_value();
    setFocusPolicy(asking ? Qt::StrongFocus : Qt::NoFocus);
    if (!asking && hasFocus()) {
        window()->setFocus(Qt::OtherFocusReason);
    }
}

void DialWidget::setCarriedSun(std::optional<int> position) {
    if (position == carriedSun_) {
        return;
    }
    for (const std::optional<int> k : {carriedSun_, position}) {
        if (k) {
            update(toWidget(rectOf(model_.Image1[*k])));
        }
    }
    carriedSun_ = position;
    notifyValue();
}

std::optional<int> DialWidget::sunPosition() const {
    if (carriedSun_) {
        return carriedSun_;
    }
    const std::optional<int> start = startPosition(model_);
    for (int k = 0; start && k < kPositions; ++k) {
        if (k != *start && model_.Image1[k].visible) {
            return k;
        }
    }
    return start;
}

void DialWidget::notifyValue() {
    const std::optional<int> position = sunPosition();
    if (position == valueShown_) {
        return;
    }
    valueShown_ = position;
    // Unfocused, the value is read out with the rest of the dial as it takes the focus; an event
    // now would have it said a second time right after.
    if (!hasFocus()) {
        return;
    }
    QAccessibleValueChangeEvent event(this, position ? QVariant(numeralAt(*position)) : QVariant());
    QAccessible::updateAccessibility(&event);
}

void DialWidget::announce(Announcement what) {
    QString text;
    switch (what) {
        case Announcement::Question:
            text = questionText(model_);
            break;
        case Announcement::Outcome:
            text = outcomeText(model_);
            break;
        case Announcement::PutBack:
            text = putBackText(model_);
            break;
        case Announcement::Keys:
            break;
    }
    if (text.isEmpty() && what != Announcement::Keys) {
        return;
    }
    const bool changed = text != spoken_;
    if (changed) {
        spoken_ = text;
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
    // The question is heard as the dial takes the focus after GIOCA. An outcome or a put-back
    // changes nothing focused that every bridge reads out, so it is said aside too.
    if (what == Announcement::Outcome || what == Announcement::PutBack) {
        notice_->say(text, changed && hasFocus());
    } else {
        notice_->hide();
    }
    if (!text.isEmpty()) {
        emit announced(what, text);
    }
}

void DialWidget::showEvent(QShowEvent* /*event*/) {
    QWindow* input = window()->windowHandle();
    if (input == watchedWindow_) {
        return;
    }
    if (watchedWindow_) {
        watchedWindow_->removeEventFilter(this);
    }
    watchedWindow_ = input;
    if (input != nullptr) {
        input->installEventFilter(this);
    }
}

bool DialWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watchedWindow_) {
        switch (event->type()) {
            case QEvent::KeyPress:
                keyboardInput_ = true;
                updateFocusMark();
                break;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::TouchBegin:
            case QEvent::TabletPress:
                keyboardInput_ = false;
                updateFocusMark();
                break;
            default:
                break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DialWidget::focusInEvent(QFocusEvent* event) {
    // Keys sent to a widget directly never pass the window, but their focus reason tells.
    switch (event->reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
            keyboardInput_ = true;
            break;
        case Qt::MouseFocusReason:
            keyboardInput_ = false;
            break;
        default:
            break;
    }
    // Only the mark's edges change: no repaint of the whole dial, as QWidget would do.
    updateFocusMark();
}

void DialWidget::focusOutEvent(QFocusEvent* /*event*/) {
    updateFocusMark();
}

void DialWidget::updateFocusMark() {
    const bool shown = hasFocus() && keyboardInput_;
    if (shown != focusMarkShown_) {
        focusMarkShown_ = shown;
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
    if (carriedSun_) {
        DialPicture carried = model_.Image1[*carriedSun_];
        carried.visible = true;
        drawPicture(carried, sun_);
    }
    if (focusMarkShown_) {
        paintFocusMark(painter);
    }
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
    qDrawBorderPixmap(&painter, rect(), frame, pattern);
}

}  // namespace quartigiro
