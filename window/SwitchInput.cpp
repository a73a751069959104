// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "SwitchInput.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>

#include "Announcer.h"
#include "CaptionFrame.h"
#include "DialWidget.h"
#include "Form1.h"
#include "Form1Input.h"
#include "PictureWidget.h"
#include "ScanTime.h"

namespace quartigiro {

namespace {

// A widget's place as a rectangle of the dial's client area.
DialRect onDial(const QWidget& widget) {
    const QRect r = widget.geometry().translated(-dial::kClientLeft, -dial::kClientTop);
    return {static_cast<float>(r.x()), static_cast<float>(r.y()), static_cast<float>(r.width()),
            static_cast<float>(r.height())};
}

}  // namespace

SwitchInput::SwitchInput(Form1& form)
    : QObject(&form), form_(form), time_(std::make_unique<ScanTime>()) {
    connect(time_.get(), &ScanTime::timeUp, this, &SwitchInput::timeUp);
    connect(&form_.announcer(), &Announcer::voiceMoved, this, &SwitchInput::voiceMoved);
    makeShortcuts();
}

SwitchInput::~SwitchInput() = default;

// Taken before the control that has the keys sees them: with a switch, Space is never the
// focused button's press. A key held down repeats nothing.
void SwitchInput::makeShortcuts() {
    const std::array<std::pair<Qt::Key, Switch>, 3> keys{{{Qt::Key_Space, Switch::One},
                                                          {Qt::Key_Return, Switch::Two},
                                                          {Qt::Key_Enter, Switch::Two}}};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        auto* shortcut = new QShortcut(QKeySequence(keys[i].first), &form_);
        shortcut->setAutoRepeat(false);
        shortcut->setEnabled(false);
        connect(shortcut, &QShortcut::activated, this,
                [this, which = keys[i].second] { pressed(which); });
        keys_[i] = shortcut;
    }
}

void SwitchInput::useTime(std::unique_ptr<ScanTime> time) {
    time_ = std::move(time);
    connect(time_.get(), &ScanTime::timeUp, this, &SwitchInput::timeUp);
    waiting_ = Waiting::Nothing;
}

void SwitchInput::setMode(SwitchMode mode) {
    if (mode == mode_) {
        return;
    }
    if (form_.carry().way() == Carry::Way::Scan) {
        form_.play([](Carry& carry) { return carry.putBack(); });
    }
    mode_ = mode;
    scan_ = mode == SwitchMode::Off ? nullptr : std::make_unique<Scan>(form_.carry());
    followed_ = scan_ ? scan_->arrivals() : 0;
    for (QShortcut* shortcut : keys_) {
        shortcut->setEnabled(mode != SwitchMode::Off);
    }
    time_->stop();
    waiting_ = Waiting::Nothing;
    lastPress_.reset();
    show();
}

void SwitchInput::setInterval(ScanInterval interval) {
    interval_ = boundedScanInterval(interval);
}

std::optional<Scan::Highlight> SwitchInput::highlight() const {
    return scan_ ? scan_->highlight() : std::nullopt;
}

bool SwitchInput::press(const QMouseEvent& event) {
    if (!scan_ || (event.button() != Qt::LeftButton && event.button() != Qt::RightButton)) {
        return false;
    }
    if (event.button() == Qt::LeftButton && takenByAPointer(event)) {
        return false;
    }
    pressed(event.button() == Qt::LeftButton ? Switch::One : Switch::Two);
    return true;
}

// The left press that carries the sun with the mouse or a finger: one on a sun that can be picked
// up, or any while they carry it.
bool SwitchInput::takenByAPointer(const QMouseEvent& event) const {
    const Carry& carry = form_.carry();
    if (carry.way() == Carry::Way::Held || carry.way() == Carry::Way::TwoClicks) {
        return true;
    }
    const Surface surface = form_.input().surfaceAt(event.position());
    if (surface.kind != Surface::Kind::Sun || carry.isCarrying()) {
        return false;
    }
    const DialPicture& sun = form_.game().elementi().Image1[surface.index];
    return sun.visible && sun.automaticDrag;
}

void SwitchInput::pressed(Switch which) {
    if (!scan_) {
        return;
    }
    const std::chrono::milliseconds now = time_->now();
    const bool tooSoon = lastPress_ && now - *lastPress_ < kQuiet;
    lastPress_ = now;
    if (tooSoon) {
        return;
    }
    const Carry& carry = form_.carry();
    if (carry.way() == Carry::Way::Keys) {
        form_.play([](Carry& c) { return c.drop(); });
        return;
    }
    const std::optional<Scan::Highlight> highlighted = scan_->highlight();
    if (!highlighted) {
        return;
    }
    if (!scan_->moving()) {
        if (highlighted->item == Scan::Item::Gioca) {
            // The button's own press, as a click on it is.
            form_.controls().Command1->click();
        } else {
            form_.play([this](Carry& c) { return scan_->choose(c); });
        }
        return;
    }
    if (mode_ == SwitchMode::One || which == Switch::Two) {
        form_.play([this](Carry& c) { return scan_->choose(c); });
    } else {
        form_.play([this](Carry& c) { return scan_->next(c); });
    }
}

void SwitchInput::follow(Outcome outcome) {
    if (!scan_) {
        return;
    }
    scan_->follow(outcome);
    // A sun the scan picks up is the dial's, as one the arrows carry: the dial takes the keys,
    // which a right click on a button may have taken while the directions were offered, and a
    // screen reader hears each numeral as its value.
    QWidget* dial = form_.controls().Picture1;
    if (form_.carry().way() == Carry::Way::Scan && !dial->hasFocus()) {
        dial->setFocus(Qt::OtherFocusReason);
    }
    show();
    if (scan_->arrivals() != followed_) {
        followed_ = scan_->arrivals();
        reached();
    }
}

void SwitchInput::reached() {
    time_->stop();
    waiting_ = Waiting::Nothing;
    if (!scan_->moving()) {
        return;
    }
    since_ = time_->now();
    sayWhenFree();
}

// The item is said once the voice has told the play, and from then on it is offered.
void SwitchInput::sayWhenFree() {
    if (voiceTellsThePlay()) {
        const std::chrono::milliseconds patience =
            form_.announcer().voice() == Announcer::Voice::Waiting ? kVoiceToStart
                                                                   : kLongestSentence;
        wait(Waiting::ToSay, patience - (time_->now() - since_));
        return;
    }
    sayItem();
    since_ = time_->now();
    if (mode_ == SwitchMode::One) {
        wait(Waiting::OnItem, scan_->atFirstItem() ? interval_ * 3 / 2 : interval_);
    } else {
        waiting_ = Waiting::Nothing;
    }
}

void SwitchInput::timeUp() {
    const Waiting was = std::exchange(waiting_, Waiting::Nothing);
    switch (was) {
        case Waiting::ToSay:
            sayWhenFree();
            break;
        case Waiting::OnItem:
            if (voiceSaysTheItem()) {
                wait(Waiting::ForVoice, kLongestSentence - (time_->now() - since_));
            } else {
                moveOn();
            }
            break;
        case Waiting::ForVoice:
            moveOn();
            break;
        case Waiting::Nothing:
            break;
    }
}

void SwitchInput::voiceMoved() {
    if (waiting_ == Waiting::ToSay) {
        sayWhenFree();
    } else if (waiting_ == Waiting::ForVoice && !voiceSaysTheItem()) {
        time_->stop();
        waiting_ = Waiting::Nothing;
        moveOn();
    }
}

void SwitchInput::moveOn() {
    form_.play([this](Carry& carry) { return scan_->timeUp(carry); });
}

void SwitchInput::wait(Waiting what, std::chrono::milliseconds after) {
    waiting_ = what;
    time_->wait(std::max(after, std::chrono::milliseconds(0)));
}

// Whether the voice still tells what a play came to: it is saying it, or it was given it and has
// not begun, for a little while; past those, it is taken as gone.
bool SwitchInput::voiceTellsThePlay() const {
    const Announcer& announcer = form_.announcer();
    if (!announcer.voiceTellsAPlay()) {
        return false;
    }
    const std::chrono::milliseconds waited = time_->now() - since_;
    switch (announcer.voice()) {
        case Announcer::Voice::Waiting:
            return waited < kVoiceToStart;
        case Announcer::Voice::Speaking:
            return waited < kLongestSentence;
        case Announcer::Voice::Silent:
            break;
    }
    return false;
}

// Whether the voice is saying the item the scan is on; a sentence that has not begun by the end
// of the item's time holds nothing up.
bool SwitchInput::voiceSaysTheItem() const {
    const Announcer& announcer = form_.announcer();
    return !announcer.voiceTellsAPlay() && announcer.voice() == Announcer::Voice::Speaking &&
           time_->now() - since_ < kLongestSentence;
}

// The highlight where the scan has it: a ring around GIOCA, the sun or the direction offered,
// and the two directions shown over the dial while they are offered.
void SwitchInput::show() {
    const Form1Controls& c = form_.controls();
    const std::optional<Scan::Highlight> h = highlight();
    const auto is = [&h](Scan::Item item) { return h && h->item == item; };
    const bool directions = is(Scan::Item::Clockwise) || is(Scan::Item::Anticlockwise);
    c.imgScanOrario->setVisible(directions);
    c.imgScanAnti->setVisible(directions);
    c.Frame1->setRing(is(Scan::Item::Gioca) ? std::optional<QRectF>(c.Command1->geometry())
                                            : std::nullopt);
    if (is(Scan::Item::Sun) || is(Scan::Item::Numeral)) {
        c.Picture1->setRing(rectOf(form_.game().elementi().Image1[h->numeral]),
                            ScanRing::Shape::Round);
    } else if (directions) {
        c.Picture1->setRing(onDial(is(Scan::Item::Clockwise) ? *c.imgScanOrario : *c.imgScanAnti),
                            ScanRing::Shape::Rounded);
    } else {
        c.Picture1->setRing(std::nullopt, ScanRing::Shape::Round);
    }
}

void SwitchInput::sayItem() {
    const Form1Controls& c = form_.controls();
    const std::optional<Scan::Highlight> h = highlight();
    if (!h) {
        return;
    }
    switch (h->item) {
        // Said as the question's own picture is named.
        case Scan::Item::Clockwise:
            form_.announcer().tellReached(c.imgOrario->accessibleName(), false);
            break;
        case Scan::Item::Anticlockwise:
            form_.announcer().tellReached(c.imgAnti->accessibleName(), false);
            break;
        case Scan::Item::Numeral:
            // A screen reader hears the focused dial's new value.
            form_.announcer().tellReached(QString::number(numeralAt(h->numeral)),
                                          c.Picture1->hasFocus());
            break;
        case Scan::Item::Gioca:
        case Scan::Item::Sun:
            break;
    }
}

}  // namespace quartigiro
