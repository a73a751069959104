// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "Monkey.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>

#include "Artwork.h"
#include "DialGeometry.h"
#include "Draw.h"
#include "FakeScanTime.h"
#include "Form1.h"
#include "Form1Input.h"
#include "LinkWidget.h"
#include "Settings.h"
#include "SwitchInput.h"

namespace quartigiro::monkey {

namespace {

using Kind = Surface::Kind;

std::string keyName(Qt::Key k) {
    return QKeySequence(k).toString().toStdString();
}

}  // namespace

Monkey::Monkey(Form1& form, const Settings& settings, SeededRandom& draws, std::uint64_t seed)
    : form_(form),
      menu_(*control<QMenu>("settingsMenu")),
      settings_(settings),
      draws_(draws),
      rng_(static_cast<std::mt19937::result_type>(seed)),
      twoClicksDraws_(static_cast<std::mt19937::result_type>(seed ^ 0x2c11c5U)),
      switchDraws_(static_cast<std::mt19937::result_type>(seed ^ 0x5a17c4U)) {
    window_ = form_.windowHandle();
    dial_ = control<QWidget>("Picture1");
    gioca_ = control<QPushButton>("Command1");
    aggiorna_ = control<QPushButton>("Command2");
    esci_ = control<QPushButton>("Command3");
    link_ = control<LinkWidget>("lblSito");
    lblTenta_ = control<QLabel>("lblTenta");
    lblPunti_ = control<QLabel>("lblPunti");
    pictures_ = {control<QWidget>("imgHappy"), control<QWidget>("imgNo"),
                 control<QWidget>("imgOrario"), control<QWidget>("imgAnti")};
    QObject::connect(esci_, &QPushButton::clicked, &listener_, [this] { ++quitRequests_; });
    auto time = std::make_unique<testing::FakeScanTime>();
    time_ = time.get();
    form_.switches().useTime(std::move(time));
    const qreal ratio = form_.devicePixelRatioF();
    sunPointer_ = artworkPixmap(Artwork::Sun, {32, 32}, ratio).toImage();
    cloudPointer_ = artworkPixmap(Artwork::Cloud, {32, 32}, ratio).toImage();
}

template <typename T>
T* Monkey::control(const char* name) const {
    T* found = form_.findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

Board Monkey::board() const {
    return {form_.game().elementi(), form_.game().stato()};
}

void Monkey::play(std::uint64_t actions, std::uint64_t seed) {
    checkInvariants();
    for (std::uint64_t i = 0; i < actions && !::testing::Test::HasFailure(); ++i) {
        remaining_ = actions - i;
        step();
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << "The game went wrong at action " << i << ": " << action_
                          << "\nReplay with " << replay(seed, actions);
        }
    }
}

void Monkey::drag(QPoint from, const std::vector<QPoint>& path) {
    Gesture g;
    g.from = from;
    g.path = path;
    gesture(g);
}

Monkey::Spot Monkey::spotAt(QPoint p) const {
    using Place = Spot::Place;
    const Surface surface = form_.input().surfaceAt(p);
    if (!form_.rect().contains(p)) {
        return {Place::Outside, surface, nullptr};
    }
    const QWidget* child = form_.childAt(p);
    for (const QPushButton* button : {gioca_, aggiorna_, esci_}) {
        if (child == button) {
            return {Place::Button, surface, button};
        }
    }
    const Place place = child == nullptr ? Place::Background
                        : child == dial_ ? Place::Dial
                        : child == link_ ? Place::Link
                                         : Place::Panel;
    return {place, surface, nullptr};
}

Surface Monkey::aimedAt(QPoint p) const {
    if (const std::optional<int> sun = draggableSun(); sun && places_.isOnSun(p, *sun)) {
        return {Kind::Sun, *sun};
    }
    if (const std::optional<int> k = places_.numeralAt(p, question_.start)) {
        return {Kind::NumeralTarget, *k};
    }
    return spotAt(p).surface;
}

void Monkey::checkInvariants() {
    const Board now = board();
    expectInvariants(now);
    EXPECT_EQ(now.s.tentativi, tentativi_) << "the attempts, against the monkey's tally";
    EXPECT_EQ(now.s.punti, punti_) << "the score, against the monkey's tally";
    EXPECT_EQ(lblTenta_->text().toStdString(), std::to_string(tentativi_));
    EXPECT_EQ(lblPunti_->text().toStdString(), std::to_string(punti_));
    expectPicturesShowTheModel();

    switch (stage_) {
        case Stage::None:
            expectNoQuestion(now);
            break;
        case Stage::Open:
            expectOpenQuestion(question_, now);
            break;
        case Stage::Right:
            expectAnsweredRight(answeredRight_, now);
            break;
    }

    // Between actions only a sun that follows the pointer is carried.
    expectPointer(carriedByPointer());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a popup stayed open";
    EXPECT_EQ(settings_.isOn(Choice::Sounds), soundsOn_) << "Suoni, against the menu's picks";
    EXPECT_EQ(settings_.isOn(Choice::Voice), voiceOn_) << "Voce, against the menu's picks";
    EXPECT_EQ(settings_.isOn(Choice::TwoClicks), twoClicksOn_)
        << "Porta il sole con due clic, against the menu's picks";
    EXPECT_EQ(settings_.switchMode(), switchMode_) << "Sensori, against the menu's picks";
    // An idle game wakes nobody: the scan's time runs only while it moves.
    if (const std::optional<Scan::Highlight> h = highlight();
        !h || h->item == Scan::Item::Gioca || h->item == Scan::Item::Sun) {
        EXPECT_FALSE(time_->waiting()) << "the scan's time runs while it rests";
    }
    EXPECT_EQ(draws_.draws, drawsExpected_) << "draws outside GIOCA";
    EXPECT_EQ(draws_.reseeds, drawsExpected_) << "a draw without a reseed before it";
    EXPECT_EQ(quitRequests_, quitRequestsExpected_) << "ESCI clicks";
    EXPECT_EQ(browser_.opened, linkOpensExpected_) << "link clicks";

    // The link shows what the model says, and the pointer decides what the model says.
    const LinkLabel& link = now.e.lblSito;
    EXPECT_EQ(link_->text().toStdString(), link.caption);
    EXPECT_EQ(link_->font().bold(), link.bold);
    EXPECT_EQ(link_->palette().color(QPalette::WindowText),
              QColor(link.foreColor.red, link.foreColor.green, link.foreColor.blue));
    if (linkHighlighted_) {
        EXPECT_EQ(link.bold, *linkHighlighted_);
        EXPECT_EQ(link.foreColor, *linkHighlighted_ ? kRed : kBlue);
    }

    counts_.highestPunti = std::max(counts_.highestPunti, punti_);
    counts_.lowestPunti = std::min(counts_.lowestPunti, punti_);
    counts_.highestTentativi = std::max(counts_.highestTentativi, tentativi_);
}

void Monkey::expectPointer(std::optional<int> draggedSun) const {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    if (!draggedSun) {
        EXPECT_EQ(cursor, nullptr) << "a drag pointer with no drag";
        return;
    }
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a popup opened during a carry";
    ASSERT_NE(cursor, nullptr) << "no drag pointer during a drag";
    const bool cloud = form_.game().elementi().Image1[*draggedSun].dragIcon == DragIcon::Cloud;
    EXPECT_TRUE(cursor->pixmap().toImage() == (cloud ? cloudPointer_ : sunPointer_))
        << "the pointer is not the dragged sun's drag icon (" << (cloud ? "cloud" : "sun") << ")";
}

std::optional<int> Monkey::carriedByPointer(std::optional<int> dragged) const {
    if (dragged) {
        return dragged;
    }
    if (following_) {
        return following_->sun;
    }
    return std::nullopt;
}

// Each picture shows exactly when the model says so, at once and not at the next click.
void Monkey::expectPicturesShowTheModel() const {
    const ElementModel& m = form_.game().elementi();
    const bool shown[] = {m.imgHappy.visible, m.imgNo.visible, m.imgOrario.visible,
                          m.imgAnti.visible};
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        EXPECT_EQ(pictures_[i]->isVisibleTo(&form_), shown[i])
            << pictures_[i]->objectName().toStdString();
    }
}

void Monkey::hover(QPoint p) {
    if (following_) {
        follow(p);
        return;
    }
    // With no button held, the link turns red over itself and blue over the bare background;
    // the rest of the window leaves it as it is. A pointer already at p does not move.
    const Spot spot = spotAt(p);
    const bool moves = pointerAt_ != p;
    QTest::mouseMove(window_, p);
    pointerAt_ = p;
    if (moves && spot.place == Spot::Place::Link) {
        linkHighlighted_ = true;
    } else if (moves && spot.place == Spot::Place::Background) {
        linkHighlighted_ = false;
    }
}

// The pointer to p, inside the window or beyond it, with no button held and the sun following
// it: the same promise as a move of a dragged sun.
void Monkey::follow(QPoint p) {
    ++counts_.followingMoves;
    const Surface over = spotAt(p).surface;
    const Board before = board();
    QTest::mouseMove(window_, p);
    pointerAt_ = p;
    expectDragOver(over, following_->over, p, question_, before, board());
    following_->over = over;
    expectPicturesShowTheModel();
    expectPointer(following_->sun);
    // The window holds the mouse meanwhile; what the link makes of it is no concern.
    linkHighlighted_.reset();
}

void Monkey::gesture(const Gesture& g) {
    if (g.finger) {
        ++counts_.fingerGestures;
        lastFingerPress_ = g.from;
        linkHighlighted_.reset();  // a finger has no hover; what Qt makes of it is no concern
    } else {
        hover(g.from);
    }
    const bool left = g.button == Qt::LeftButton;
    const Spot pressed = spotAt(g.from);
    const Surface pressedOn = aimedAt(g.from);
    const QPoint to = g.path.empty() ? g.from : g.path.back();
    // A release on a numeral's known place is judged by that place, as the press is.
    std::optional<Surface> releaseAimedAt;
    if (const std::optional<int> k = places_.numeralAt(to, question_.start)) {
        releaseAimedAt = Surface{Kind::NumeralTarget, *k};
    }
    // A sun that follows the pointer is put down by the left press, wherever it lands; else the
    // left press picks up the sun under it, to drag it or, with two clicks, to have it follow.
    const bool putsDown = left && following_;
    std::optional<int> dragged;
    if (left && !following_ && pressedOn.kind == Kind::Sun && draggableSun() == pressedOn.index) {
        dragged = pressedOn.index;
        ++(!twoClicksOn_ ? counts_.dragsStarted
           : g.finger    ? counts_.tapPickUps
                         : counts_.clickPickUps);
    }
    const Board beforePress = board();

    if (g.finger) {
        QTest::touchEvent(window_, touchScreen()).press(0, g.from);
    } else {
        QTest::mousePress(window_, g.button, {}, g.from);
    }
    pointerAt_ = g.from;
    if (putsDown) {
        expectPutDown(pressedOn, g.from, beforePress, g.finger);
    } else {
        expectUnchanged(beforePress, board(), "a press changed the game");
    }
    const std::optional<int> carried = carriedByPointer(dragged);
    expectPointer(carried);
    if (g.button == Qt::RightButton) {
        if (carried) {
            // The other hand, while the sun follows the pointer: nothing, and no menu.
            ++counts_.interruptions;
            ++counts_.followingInterruptions;
            EXPECT_FALSE(menu_.isVisible()) << "the menu opened on a right press during a carry";
        } else {
            // The right button opens the grown-ups' menu, which takes the pointer until it
            // closes. The rest of the gesture reaches no control that acts on the right button.
            answerMenu(beforePress);
        }
    }
    // While a button is held the link follows the events its owner gets, which is no concern
    // here; the next hover settles it again.
    if (!g.path.empty()) {
        linkHighlighted_.reset();
    }

    // The surface the carried sun is over.
    Surface current = following_ ? following_->over : pressedOn;
    for (std::size_t i = 0; i < g.path.size(); ++i) {
        const QPoint p = g.path[i];
        const bool last = i + 1 == g.path.size();
        const Surface over = last && releaseAimedAt ? *releaseAimedAt : spotAt(p).surface;
        const Board before = board();
        if (g.finger) {
            QTest::touchEvent(window_, touchScreen()).move(0, p);
        } else {
            QTest::mouseMove(window_, p);
        }
        pointerAt_ = p;
        if (carried) {
            expectDragOver(over, current, p, question_, before, board());
            current = over;
        } else {
            expectUnchanged(before, board(), "a move with no drag");
        }
        expectPicturesShowTheModel();
        expectPointer(carried);

        // Outside a carry, the press is held down by a control that a menu would take the
        // release from: the other hand only clicks the middle button or turns the wheel there.
        if (g.interruptAt == i && (carried || !g.finger)) {
            Interruption what = g.interruption;
            if (!carried && opensMenu(what)) {
                what = Interruption::MiddleClick;
                action_ += " (no sun carried: a middle click instead)";
            }
            interrupt(what, p, carried.has_value());
        }
        if (g.finger && g.secondFingerAt == i) {
            secondFinger(p, carried);
        }
    }
    if (following_) {
        following_->over = current;
    }

    const Spot released = spotAt(to);
    const Board beforeRelease = board();
    if (g.finger) {
        QTest::touchEvent(window_, touchScreen()).release(0, to);
    } else {
        QTest::mouseRelease(window_, g.button, {}, to);
    }

    if (dragged && twoClicksOn_) {
        // The end of the click or the tap that picked the sun up: from now on it follows the
        // pointer, and the release is one more move to where it is.
        expectDragOver(current, current, to, question_, beforeRelease, board());
        following_ = Following{*dragged, current};
    } else if (dragged) {
        expectDropOutcome(g.path.empty() ? pressedOn : current, beforeRelease);
    } else if (putsDown) {
        // The press put the sun down, and the press alone: its release reaches no control.
        expectUnchanged(beforeRelease, board(), "the release after a put-down");
        EXPECT_EQ(browser_.opened, linkOpensExpected_)
            << "the click or tap that put the sun down also opened the link";
        EXPECT_EQ(quitRequests_, quitRequestsExpected_)
            << "the click or tap that put the sun down also pressed ESCI";
    } else if (following_) {
        expectUnchanged(beforeRelease, board(), "a release of another button during a carry");
    } else if (left && pressed.place == Spot::Place::Button &&
               released.place == Spot::Place::Button && released.button == pressed.button) {
        expectClickOutcome(pressed.button, beforeRelease);
    } else {
        if (left && pressed.place == Spot::Place::Link && released.place == Spot::Place::Link) {
            ++linkOpensExpected_;
            ++counts_.linkClicks;
        }
        expectUnchanged(beforeRelease, board(), "a release with no drag or click");
    }
    expectPointer(carriedByPointer());
}

// The other hand at p. While a sun is carried nothing happens at all, and no popup opens.
// Outside a carry the right button, inside the window, and the menu's keys open the grown-ups'
// menu; the middle button and the wheel do nothing to the game.
void Monkey::interrupt(Interruption interruption, QPoint p, bool carrying) {
    const Board before = board();
    switch (interruption) {
        case Interruption::RightClick:
        case Interruption::MiddleClick: {
            const Qt::MouseButton button =
                interruption == Interruption::RightClick ? Qt::RightButton : Qt::MiddleButton;
            QTest::mousePress(window_, button, {}, p);
            QTest::mouseRelease(window_, button, {}, p);
            break;
        }
        case Interruption::Wheel: {
            QWheelEvent wheel(p, form_.mapToGlobal(p), {}, {0, places_.chance(0.5) ? 120 : -120},
                              QGuiApplication::mouseButtons(), {}, Qt::NoScrollPhase, false);
            QApplication::sendEvent(window_, &wheel);
            break;
        }
        case Interruption::MenuKey:
            QTest::keyClick(window_, Qt::Key_Menu);
            break;
        case Interruption::ShiftF10:
            QTest::keyClick(window_, Qt::Key_F10, Qt::ShiftModifier);
            break;
    }
    if (carrying) {
        ++counts_.interruptions;
        counts_.followingInterruptions += following_ ? 1 : 0;
    }
    const bool menuOpens = !carrying && opensMenu(interruption) &&
                           (interruption != Interruption::RightClick || form_.rect().contains(p));
    if (menuOpens) {
        answerMenu(before);
    } else {
        EXPECT_FALSE(menu_.isVisible()) << "the menu opened on a " << describe(interruption)
                                        << (carrying ? " during a carry" : "");
        expectUnchanged(before, board(), "the other hand");
    }
}

// The other hand alone somewhere in the window, during a carry if a sun follows the pointer.
void Monkey::otherHand() {
    const QPoint p = places_.anywhereInWindow();
    const Interruption interruption = places_.anyInterruption();
    action_ = describe(interruption) + " at " + describe(p);
    hover(p);
    interrupt(interruption, p, following_.has_value());
}

void Monkey::choose(Choice choice) {
    const Board before = board();
    QTest::keyClick(window_, Qt::Key_Menu);
    if (!QTest::qWaitFor([this] { return menu_.isVisible(); })) {
        ADD_FAILURE() << "the grown-ups' menu did not open";
        return;
    }
    pick(choice);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !menu_.isVisible(); })) << "the menu stayed open";
    expectUnchanged(before, board(), "the grown-ups' menu");
}

// The grown-ups' menu opened: it is closed with Escape, or Suoni, Voce or "Porta il sole con due
// clic" is picked with the arrow keys and Enter, which switches that choice and changes nothing
// in the game.
void Monkey::answerMenu(const Board& before) {
    if (!QTest::qWaitFor([this] { return menu_.isVisible(); })) {
        ADD_FAILURE() << "the grown-ups' menu did not open";
        return;
    }
    ++counts_.menusOpened;
    if (places_.chance(0.5)) {
        action_ += " (the menu closed with Escape)";
        QTest::keyClick(&menu_, Qt::Key_Escape);
    } else if (std::bernoulli_distribution(0.2)(switchDraws_)) {
        pickSwitchMode(kSwitchModes[std::uniform_int_distribution<std::size_t>(
            0, kSwitchModes.size() - 1)(switchDraws_)]);
    } else {
        const Choice sounds = places_.chance(0.5) ? Choice::Sounds : Choice::Voice;
        pick(std::bernoulli_distribution(1.0 / 3)(twoClicksDraws_) ? Choice::TwoClicks : sounds);
    }
    EXPECT_TRUE(QTest::qWaitFor([this] { return !menu_.isVisible(); })) << "the menu stayed open";
    expectUnchanged(before, board(), "the grown-ups' menu");
    // Where the pointer is now, as far as the link can tell, is Qt's business.
    linkHighlighted_.reset();
}

// Picks `choice` in the open menu by its words, as a grown-up reads them. The menu never opens
// while a sun is carried, so a switch of the way to carry it never finds one in hand.
void Monkey::pick(Choice choice) {
    const QString caption = choice == Choice::Sounds ? QStringLiteral("Suoni")
                            : choice == Choice::Voice
                                ? QStringLiteral("Voce")
                                : QStringLiteral("Porta il sole con due clic");
    action_ += " (" + caption.toStdString() + " picked)";
    // Wherever the menu opened, the arrow reaches every item within a round.
    for (int i = 0; i <= menu_.actions().size() &&
                    (menu_.activeAction() == nullptr || menu_.activeAction()->text() != caption);
         ++i) {
        QTest::keyClick(&menu_, Qt::Key_Down);
    }
    ASSERT_NE(menu_.activeAction(), nullptr);
    ASSERT_EQ(menu_.activeAction()->text(), caption);
    QTest::keyClick(&menu_, Qt::Key_Return);
    bool& on = choice == Choice::Sounds  ? soundsOn_
               : choice == Choice::Voice ? voiceOn_
                                         : twoClicksOn_;
    on = !on;
    ++counts_.menuPicks;
    counts_.twoClickSwitches += choice == Choice::TwoClicks ? 1 : 0;
}

// Picks `mode` in the open menu's Sensori, by its words. The menu never opens while a sun is
// carried, so the scan that a new mode starts afresh finds none in hand.
void Monkey::pickSwitchMode(SwitchMode mode) {
    static constexpr const char* kCaptions[] = {
        "Nessun sensore", "Un sensore: la scelta evidenziata avanza da sola",
        "Due sensori: il primo fa avanzare, il secondo sceglie"};
    const QString caption = QString::fromUtf8(kCaptions[static_cast<int>(mode)]);
    action_ += " (Sensori: " + caption.toStdString() + " picked)";
    for (int i = 0; i <= menu_.actions().size() &&
                    (menu_.activeAction() == nullptr || menu_.activeAction()->text() != "Sensori");
         ++i) {
        QTest::keyClick(&menu_, Qt::Key_Down);
    }
    ASSERT_NE(menu_.activeAction(), nullptr);
    ASSERT_EQ(menu_.activeAction()->text(), QStringLiteral("Sensori"));
    QMenu* modes = menu_.activeAction()->menu();
    QTest::keyClick(&menu_, Qt::Key_Right);
    ASSERT_TRUE(QTest::qWaitFor([modes] { return modes->isVisible(); }));
    for (int i = 0; i <= modes->actions().size() &&
                    (modes->activeAction() == nullptr || modes->activeAction()->text() != caption);
         ++i) {
        QTest::keyClick(modes, Qt::Key_Down);
    }
    ASSERT_NE(modes->activeAction(), nullptr);
    ASSERT_EQ(modes->activeAction()->text(), caption);
    QTest::keyClick(modes, Qt::Key_Return);
    // The popups' closing reaches the window (its activation among it) before the next action.
    QCoreApplication::processEvents();
    // A new mode is a new scan, which knows of no press before it; the same mode goes on.
    if (mode != switchMode_) {
        lastSwitchPress_.reset();
    }
    switchMode_ = mode;
    ++counts_.menuPicks;
    ++counts_.switchModePicks;
}

void Monkey::expectClickOutcome(const QPushButton* button, const Board& before, int clicks) {
    if (button == esci_) {
        quitRequestsExpected_ += clicks;
        counts_.esciClicks += clicks;
        expectUnchanged(before, board(), "ESCI changed the game");
        return;
    }
    // A new question or a new game lets go of a carried sun, however it was carried.
    carried_.reset();
    scanCarries_ = false;
    following_.reset();
    if (button == aggiorna_) {
        counts_.aggiornaClicks += clicks;
        tentativi_ = 0;
        punti_ = 0;
        stage_ = Stage::None;
        return;
    }
    counts_.giocaClicks += clicks;
    for (int i = 0; i < clicks; ++i) {
        tentativi_ = oneMore(tentativi_);
    }
    const Board after = board();
    question_ = expectNewQuestion(before, after, clicks);
    stage_ = Stage::Open;
    // The question comes from two fresh draws, and the window's twips per pixel as it is now:
    // its outer width in twips over its client width in pixels.
    drawsExpected_ += 2 * clicks;
    EXPECT_EQ(question_.clockwise, drawSenso(draws_.previous) == 1);
    EXPECT_EQ(question_.start, drawPartenza(draws_.latest));
    EXPECT_EQ(after.s.fattore, static_cast<float>(form_.frameGeometry().width()) *
                                   dial::kTwipsPerPixel / static_cast<float>(form_.width()));
}

// A put-down has the outcome a drop there has. A tap comes with no move of its own before it, as
// a finger cannot hover: the sun is taken to p as the finger comes down, which is all that shows
// of a put-down on a sun, where a drop does nothing.
void Monkey::expectPutDown(Surface where, QPoint p, const Board& before, bool tap) {
    const Following put = *following_;
    following_.reset();
    ++(tap ? counts_.tapPutDowns : counts_.clickPutDowns);
    if (outcomeOfDrop(where, question_) == Outcome::Nothing) {
        expectDragOver(where, put.over, p, question_, before, board());
    } else {
        expectDropOutcome(where, before);
    }
}

void Monkey::expectDropOutcome(Surface where, const Board& before) {
    EXPECT_EQ(draggableSun().value_or(question_.start), question_.start)
        << "a sun other than the start sun could be picked up";
    const Outcome outcome = outcomeOfDrop(where, question_);
    const int numeral = where.kind == Kind::NumeralTarget ? where.index : -1;
    const Board after = board();
    switch (outcome) {
        case Outcome::Right:
            ++counts_.rightDrops;
            punti_ = oneMore(punti_);
            break;
        case Outcome::Wrong:
            ++counts_.wrongDrops;
            punti_ = oneLess(punti_);
            break;
        case Outcome::PutBack:
            ++counts_.dropsElsewhere;
            break;
        case Outcome::OnButton:
            ++counts_.dropsOnButtons;
            break;
        case Outcome::Nothing:
            break;
    }
    expectDrop(outcome, numeral, question_, before, after);
    if (outcome == Outcome::Right) {
        stage_ = Stage::Right;
        answeredRight_ = after;
    }
}

// A few keys, to whatever has the focus, as a child at a keyboard presses them between mouse
// gestures: the arrows carry the sun over the focused dial, Enter or Space drops it or presses
// the focused button or link, Escape puts it back, Tab moves on and puts a carried sun back. Now
// and then the other hand interrupts, on the mouse or with a key that opens the menu. A burst
// ends with no sun carried by the keys, as a mouse press that takes the focus from the dial would
// put it back anyway. A sun that follows the pointer meanwhile is only put back by Escape, and let
// go of by GIOCA and AGGIORNA; the other keys leave it following.
void Monkey::keys() {
    static constexpr Qt::Key kKeys[] = {
        Qt::Key_Right, Qt::Key_Left,  Qt::Key_Right,  Qt::Key_Left, Qt::Key_Return,
        Qt::Key_Space, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Tab,  Qt::Key_Backtab};
    action_ = "keys";
    const int count = places_.uniform(1, 8);
    // A switch mode picked from the menu on the way ends the burst: Space and Enter are the
    // switches' from then on.
    for (int i = 0; i < count && !::testing::Test::HasFailure() && switchMode_ == SwitchMode::Off;
         ++i) {
        if (places_.chance(0.15)) {
            const QPoint p = places_.anywhereInWindow();
            const Interruption interruption = places_.anyInterruption();
            action_ += " (" + describe(interruption) + " at " + describe(p) + ")";
            hover(p);
            interrupt(interruption, p, carried_ || following_);
            if (carried_) {
                EXPECT_EQ(QApplication::focusWidget(), dial_)
                    << "the other hand took the keys from a carried sun";
            }
            continue;
        }
        const Qt::Key k = kKeys[places_.uniform(0, static_cast<int>(std::size(kKeys)) - 1)];
        action_ += ' ' + keyName(k);
        key(k);
    }
    if (carried_) {
        const Qt::Key k = places_.chance(0.5) ? Qt::Key_Escape : Qt::Key_Return;
        action_ += ' ' + keyName(k);
        key(k);
    }
}

void Monkey::key(Qt::Key k) {
    ++counts_.keys;
    const QWidget* focus = QApplication::focusWidget();
    const Board before = board();
    const bool startSunReady = draggableSun() == question_.start;
    QTest::keyClick(window_, k);

    const bool press = k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter;
    if (following_ && k == Qt::Key_Escape) {
        // Put back, wherever the keys are, as a drop on the bare dial.
        following_.reset();
        ++counts_.followingPutBacks;
        expectDropOutcome({Kind::Picture1}, before);
    } else if (focus == dial_ && !following_) {
        if ((k == Qt::Key_Right || k == Qt::Key_Left) && (carried_ || startSunReady)) {
            // One numeral on, clockwise for Right.
            carried_ =
                numeralAfter(carried_.value_or(question_.start), k == Qt::Key_Right ? 1 : -1);
            expectCarriedTo(*carried_, question_, before, board());
        } else if (press && carried_) {
            const int numeral = *carried_;
            carried_.reset();
            ++counts_.keyDrops;
            expectDropOutcome({Kind::NumeralTarget, numeral}, before);
        } else if ((k == Qt::Key_Escape || k == Qt::Key_Tab || k == Qt::Key_Backtab) && carried_) {
            carried_.reset();
            ++counts_.keyDrops;
            expectDropOutcome({Kind::Picture1}, before);
        } else {
            expectUnchanged(before, board(), "a key on the dial with nothing to carry");
        }
    } else if (press && (focus == gioca_ || focus == aggiorna_ || focus == esci_)) {
        expectClickOutcome(static_cast<const QPushButton*>(focus), before);
    } else {
        if (press && focus == link_) {
            ++linkOpensExpected_;
            ++counts_.linkClicks;
        }
        expectUnchanged(before, board(), "a key with no sun to carry and no button to press");
    }
    expectPointer(carriedByPointer());
}

// While the first finger drags, another comes down somewhere, moves and lifts: only the first
// finger plays.
void Monkey::secondFinger(QPoint first, std::optional<int> dragged) {
    ++counts_.secondFingers;
    const Board before = board();
    const QPoint down = places_.anywhereInWindow();
    const QPoint moved = places_.anywhereInWindow();
    QTest::touchEvent(window_, touchScreen()).move(0, first).press(1, down);
    QTest::touchEvent(window_, touchScreen()).move(0, first).move(1, moved);
    QTest::touchEvent(window_, touchScreen()).move(0, first).release(1, moved);
    expectUnchanged(before, board(), "a second finger");
    expectPointer(dragged);
}

void Monkey::doubleClick(QPoint p) {
    hover(p);
    const Spot spot = spotAt(p);
    const Surface where = aimedAt(p);
    const Board before = board();
    QTest::mouseDClick(window_, Qt::LeftButton, {}, p);
    if (following_) {
        doubleClickPuttingDown(spot, where, p, before);
        return;
    }
    // Two clicks in one: a button acts twice; a sun is picked up and put down where it was,
    // twice (with two clicks, once: the first click picks it up, the second puts it down), which
    // changes nothing.
    if (spot.place == Spot::Place::Button) {
        expectClickOutcome(spot.button, before, 2);
    } else {
        if (spot.place == Spot::Place::Link) {
            linkOpensExpected_ += 2;
            counts_.linkClicks += 2;
        }
        expectUnchanged(before, board(), "a double click with no button under it");
    }
    expectPointer(std::nullopt);
}

// A double click while the sun follows the pointer: its first click puts the sun down, and its
// second is a click of its own on what lies there then. A button's click follows a drop on it,
// which only hid the green hand; GIOCA and AGGIORNA then show a new board, judged as they are.
void Monkey::doubleClickPuttingDown(const Spot& spot, Surface where, QPoint p,
                                    const Board& before) {
    if (spot.place == Spot::Place::Button && spot.button != esci_) {
        following_.reset();
        ++counts_.clickPutDowns;
        expectClickOutcome(spot.button, before);
    } else {
        expectPutDown(where, p, before, false);
        if (spot.place == Spot::Place::Button) {
            ++quitRequestsExpected_;
            ++counts_.esciClicks;
        } else if (spot.place == Spot::Place::Link) {
            ++linkOpensExpected_;
            ++counts_.linkClicks;
        } else if (const Surface under = aimedAt(p);
                   under.kind == Kind::Sun && draggableSun() == under.index) {
            // Down on its start, right under the second click, which picks it up again.
            following_ = Following{under.index, under};
            ++counts_.clickPickUps;
        }
    }
    expectPointer(carriedByPointer());
}

void Monkey::resize() {
    ++counts_.resizes;
    const QSize size = places_.chance(0.5)
                           ? Form1::kClientSize
                           : QSize(places_.uniform(200, 900), places_.uniform(150, 700));
    form_.resize(size);
    QCoreApplication::processEvents();
    action_ = "resize to " + std::to_string(form_.width()) + "x" + std::to_string(form_.height());
}

std::optional<std::size_t> Monkey::maybeDuring(const std::vector<QPoint>& path) {
    if (path.empty() || !places_.chance(0.1)) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(places_.uniform(0, static_cast<int>(path.size()) - 1));
}

bool Monkey::fingerMayPress(QPoint p) const {
    constexpr int kFarther = 100;  // beyond any double-tap distance
    return !lastFingerPress_ || std::abs(p.x() - lastFingerPress_->x()) > kFarther ||
           std::abs(p.y() - lastFingerPress_->y()) > kFarther;
}

std::optional<QPoint> Monkey::onDraggableSun() {
    const std::optional<int> sun = draggableSun();
    return sun ? places_.onSun(*sun) : std::nullopt;
}

std::optional<int> Monkey::draggableSun() const {
    const ElementModel& e = form_.game().elementi();
    for (int k = 0; k < kPositions; ++k) {
        if (e.Image1[k].visible && e.Image1[k].automaticDrag) {
            return k;
        }
    }
    return std::nullopt;
}

void Monkey::newPhase() {
    const int roll = places_.uniform(0, 9);
    mood_ = roll < 6 ? Mood::Playful : roll < 8 ? Mood::Diligent : Mood::Stubborn;
    phaseLeft_ = static_cast<std::uint64_t>(places_.uniform(20, 400));
    // Only a long run has room for a marathon; it takes the counters to their 16-bit edges.
    if (mood_ != Mood::Playful && remaining_ > 150000 && places_.chance(0.05)) {
        phaseLeft_ = static_cast<std::uint64_t>(places_.uniform(70000, 100000));
    }
}

void Monkey::step() {
    if (phaseLeft_ == 0) {
        newPhase();
    }
    --phaseLeft_;
    action_.clear();
    if (switchMode_ != SwitchMode::Off) {
        switching();
        checkInvariants();
        return;
    }
    switch (mood_) {
        case Mood::Playful:
            playful();
            break;
        case Mood::Diligent:
            diligent();
            break;
        case Mood::Stubborn:
            stubborn();
            break;
    }
    checkInvariants();
}

void Monkey::playful() {
    const int roll = places_.uniform(0, 99);
    // Plays g, with a finger now and then and the other hand on the way now and then, and names
    // it "drag", "finger drag" or "right drag" after `what` ("drag", "sun drag").
    auto play = [this](const std::string& what, Gesture g) {
        g.finger = g.button == Qt::LeftButton && places_.chance(0.1) && fingerMayPress(g.from);
        if (g.button == Qt::LeftButton) {
            g.interruptAt = maybeDuring(g.path);
            if (g.interruptAt) {
                g.interruption = places_.anyInterruption();
            }
        }
        g.secondFingerAt = g.finger ? maybeDuring(g.path) : std::nullopt;
        action_ = (g.finger                     ? "finger " + what
                   : g.button == Qt::LeftButton ? what
                                                : "right " + what) +
                  " from " + describe(g.from);
        for (std::size_t i = 0; i < g.path.size(); ++i) {
            action_ += " to " + describe(g.path[i]) +
                       (g.interruptAt == i ? " (" + describe(g.interruption) + ")" : "") +
                       (g.secondFingerAt == i ? " (a second finger too)" : "");
        }
        gesture(g);
    };
    const QPushButton* buttons[] = {gioca_, aggiorna_, esci_};
    if (roll < 10) {
        if (const auto p = places_.on(gioca_)) {
            action_ = "click GIOCA at " + describe(*p);
            clickAt(*p);
        }
    } else if (roll < 12) {
        if (const auto p = places_.on(aggiorna_)) {
            action_ = "click AGGIORNA at " + describe(*p);
            clickAt(*p);
        }
    } else if (roll < 13) {
        if (const auto p = places_.on(esci_)) {
            action_ = "click ESCI at " + describe(*p);
            clickAt(*p);
        }
    } else if (roll < 14) {
        if (const auto p = places_.on(link_)) {
            action_ = "click the link at " + describe(*p);
            clickAt(*p);
        }
    } else if (roll < 21) {
        const QPoint p = places_.anywhereInWindow();
        action_ = "click at " + describe(p);
        clickAt(p);
    } else if (roll < 24) {
        const std::optional<int> sun = draggableSun();
        const QPoint p = sun && places_.chance(0.5)
                             ? places_.onSun(*sun).value_or(places_.anywhereInWindow())
                             : places_.anywhereInWindow();
        action_ = "double click at " + describe(p);
        doubleClick(p);
    } else if (roll < 36) {
        // A press anywhere (now and then on a button or the link), a wander, and a release
        // anywhere or back where it started.
        Gesture g;
        const QPushButton* button = buttons[places_.uniform(0, 2)];
        const int start = places_.uniform(0, 9);
        const QPoint onLink = places_.on(link_).value_or(places_.anywhereInWindow());
        g.from = start < 2   ? places_.on(button).value_or(places_.anywhereInWindow())
                 : start < 3 ? onLink
                             : places_.anywhereInWindow();
        g.path = places_.wanderingPath(dial_);
        if (!places_.chance(0.3)) {
            g.path.push_back(places_.anywhereAround());
        } else if (start < 2) {
            g.path.push_back(places_.on(button).value_or(g.from));
        } else {
            g.path.push_back(start < 3 ? places_.on(link_).value_or(g.from) : g.from);
        }
        g.button = places_.chance(0.9) ? Qt::LeftButton : Qt::RightButton;
        play("drag", g);
    } else if (roll < 39) {
        const int moves = places_.uniform(1, 3);
        action_ = "hover";
        for (int i = 0; i < moves; ++i) {
            const QPoint p = places_.chance(0.3)
                                 ? places_.on(link_).value_or(places_.anywhereInWindow())
                                 : places_.anywhereInWindow();
            action_ += " " + describe(p);
            hover(p);
        }
    } else if (roll < 41) {
        otherHand();
    } else if (roll < 43) {
        resize();
    } else if (roll < 49) {
        keys();
    } else if (twoClicksOn_) {
        carryWithTwoClicks(anyPutDownPlace(), 0.5, "playful", true);
    } else {
        // The heart of the game: pick up the start sun and put it somewhere, often right.
        const std::optional<QPoint> from = onDraggableSun();
        if (!from) {
            if (const auto p = places_.on(gioca_)) {
                action_ = "click GIOCA for a sun at " + describe(*p);
                clickAt(*p);
            }
            return;
        }
        Gesture g;
        g.from = *from;
        g.path = places_.wanderingPath(dial_);
        const int where = places_.uniform(0, 99);
        std::optional<int> numeral;
        std::optional<QPoint> to;
        if (where < 45) {
            numeral = question_.answer();
        } else if (where < 75) {
            numeral = places_.uniform(0, kPositions - 1);
        } else if (where < 85) {
            to = places_.on(buttons[places_.uniform(0, 2)]);
        }
        if (numeral) {
            to = places_.onNumeral(*numeral, question_.start);
        }
        g.path.push_back(to.value_or(places_.anywhereAround()));
        g.button = places_.chance(0.97) ? Qt::LeftButton : Qt::RightButton;
        play("sun drag", g);
    }
}

// With no sun to drag: the window back to its size first (a button may lie off a small
// window), else GIOCA.
void Monkey::newQuestion() {
    if (form_.size() != Form1::kClientSize) {
        resize();
    } else if (const auto p = places_.on(gioca_)) {
        action_ = "click GIOCA at " + describe(*p);
        clickAt(*p);
    }
}

// The start sun picked up where it shows and dropped on `numeral` (aimed at its target, off
// the suns), after a wander now and then: dragged, or carried with two clicks while they are on.
void Monkey::sunDrag(int numeral, double wander, const char* mood) {
    if (twoClicksOn_) {
        carryWithTwoClicks(places_.onNumeral(numeral, question_.start), wander, mood, false);
        return;
    }
    const std::optional<QPoint> from = onDraggableSun();
    if (!from) {
        newQuestion();
        return;
    }
    Gesture g;
    g.from = *from;
    if (places_.chance(wander)) {
        g.path = places_.wanderingPath(dial_);
    }
    g.path.push_back(
        places_.onNumeral(numeral, question_.start).value_or(places_.anywhereAround()));
    action_ =
        std::string(mood) + " sun drag from " + describe(g.from) + " to " + describe(g.path.back());
    gesture(g);
}

// The start sun carried with two clicks or two taps, in one action: picked up where it shows,
// unless it already follows the pointer; taken with nothing held over the dial, the window and
// beyond it, now and then with the other hand on the way; and put down at `to`, or anywhere
// when there is no such place. A finger has no hover: a sun picked up with a tap goes straight to
// the tap that puts it down. A playful monkey now and then puts it back with Escape instead, or
// leaves it following the pointer into its next actions.
void Monkey::carryWithTwoClicks(std::optional<QPoint> to, double wander, const std::string& mood,
                                bool playful) {
    bool tapped = false;
    if (!following_) {
        const std::optional<QPoint> from = onDraggableSun();
        if (!from) {
            newQuestion();
            return;
        }
        Gesture pickUp;
        pickUp.from = *from;
        pickUp.finger = places_.chance(0.3) && fingerMayPress(*from);
        // Now and then the picking click is held for a while, and the sun follows it meanwhile.
        if (places_.chance(0.1)) {
            pickUp.path = places_.wanderingPath(dial_);
        }
        tapped = pickUp.finger;
        action_ =
            mood + (tapped ? " tap" : " click") + " picks the sun up at " + describe(pickUp.from);
        for (const QPoint p : pickUp.path) {
            action_ += " held to " + describe(p);
        }
        gesture(pickUp);
        if (!following_ || ::testing::Test::HasFailure()) {
            return;
        }
    } else {
        action_ = mood + " carry of the sun that follows the pointer";
    }
    if (!tapped && places_.chance(wander)) {
        std::vector<QPoint> path = places_.wanderingPath(dial_);
        if (places_.chance(0.3)) {
            path.push_back(places_.on(places_.chance(0.5) ? gioca_ : aggiorna_)
                               .value_or(places_.anywhereAround()));
        }
        for (const QPoint p : path) {
            action_ += " to " + describe(p);
            hover(p);
            if (places_.chance(0.1)) {
                const Interruption interruption = places_.anyInterruption();
                action_ += " (" + describe(interruption) + ")";
                interrupt(interruption, p, true);
            }
        }
    }
    if (playful) {
        const int end = places_.uniform(0, 9);
        if (end == 0) {
            action_ += " Esc";
            key(Qt::Key_Escape);
            return;
        }
        if (end == 1) {
            action_ += ", left following";
            return;
        }
    }
    Gesture putDown;
    putDown.from = to.value_or(places_.anywhereAround());
    putDown.finger = tapped && form_.rect().contains(putDown.from) && fingerMayPress(putDown.from);
    action_ += (putDown.finger ? ", a tap puts it down at " : ", a click puts it down at ") +
               describe(putDown.from);
    gesture(putDown);
}

// Where a playful monkey puts the sun down: often on the answer or another numeral, now and then
// on a button, the link or a counter, the dial anywhere, or anywhere in the window or beyond it.
std::optional<QPoint> Monkey::anyPutDownPlace() {
    const int where = places_.uniform(0, 99);
    if (where < 40) {
        return places_.onNumeral(question_.answer(), question_.start);
    }
    if (where < 65) {
        return places_.onNumeral(places_.uniform(0, kPositions - 1), question_.start);
    }
    if (where < 75) {
        const QPushButton* buttons[] = {gioca_, aggiorna_, esci_};
        return places_.on(buttons[places_.uniform(0, 2)]);
    }
    if (where < 80) {
        return places_.on(places_.chance(0.5) ? static_cast<QWidget*>(link_) : lblPunti_);
    }
    if (where < 88) {
        return places_.on(dial_);
    }
    return places_.anywhereAround();
}

void Monkey::diligent() {
    if (!draggableSun() || places_.chance(0.02)) {
        newQuestion();
        return;
    }
    sunDrag(question_.answer(), 0.5, "diligent");
}

void Monkey::stubborn() {
    if (!draggableSun()) {
        newQuestion();
        return;
    }
    // Any numeral but the answer.
    sunDrag(numeralAfter(question_.answer(), places_.uniform(1, kPositions - 1)), 0.3, "stubborn");
}

// --- with switches ----------------------------------------------------------------------------

std::optional<Scan::Highlight> Monkey::highlight() const {
    return form_.switches().highlight();
}

// A switch player's hand: mostly the switches and the scan's time, the other ways now and then.
// A mouse press on a control would take the keys from the dial and put a sun the scan or the keys
// carry back (which the carry guard's own tests judge): the mouse acts only with no sun stepped.
void Monkey::switching() {
    const int roll = places_.uniform(0, 99);
    const bool stepped = carried_.has_value();
    if (roll < 28) {
        switchKey(Qt::Key_Space);
    } else if (roll < 45) {
        switchKey(places_.chance(0.5) ? Qt::Key_Return : Qt::Key_Enter);
    } else if (roll < 54) {
        switchClick(Qt::LeftButton);
    } else if (roll < 62) {
        switchClick(Qt::RightButton);
    } else if (roll < 84) {
        timePasses();
    } else if (roll < 90) {
        static constexpr Qt::Key kOthers[] = {Qt::Key_Right, Qt::Key_Left, Qt::Key_Escape,
                                              Qt::Key_Tab};
        const Qt::Key k = kOthers[places_.uniform(0, static_cast<int>(std::size(kOthers)) - 1)];
        action_ = "switching: " + keyName(k);
        key(k);
        // The arrows take a sun the scan carries over; Escape and Tab put it back.
        scanCarries_ = false;
    } else if (roll < 95 && !stepped) {
        const QPushButton* button = places_.chance(0.8) ? gioca_ : aggiorna_;
        if (const auto p = places_.on(button)) {
            action_ = "switching: click " + button->objectName().toStdString();
            clickAt(*p);
        }
    } else if (roll < 97 && !stepped && !twoClicksOn_) {
        sunDrag(places_.chance(0.5) ? question_.answer() : places_.uniform(0, kPositions - 1), 0.3,
                "switching");
    } else if (!stepped) {
        action_ = "switching: the Menu key";
        const Board before = board();
        QTest::keyClick(window_, Qt::Key_Menu);
        answerMenu(before);
    } else {
        timePasses();
    }
}

bool Monkey::pressesTooSoon() {
    if (lastSwitchPress_ && places_.chance(0.1)) {
        return time_->now() - *lastSwitchPress_ < SwitchInput::kQuiet;
    }
    // The quiet passes, and with it whatever step of the scan falls due meanwhile.
    while (lastSwitchPress_ && time_->now() - *lastSwitchPress_ < SwitchInput::kQuiet) {
        const std::chrono::milliseconds quiet =
            SwitchInput::kQuiet - (time_->now() - *lastSwitchPress_);
        if (time_->left() && *time_->left() <= quiet) {
            timePasses();
        } else {
            time_->pass(quiet);
        }
    }
    return false;
}

void Monkey::switchKey(Qt::Key k) {
    const bool tooSoon = pressesTooSoon();
    action_ = "switching: " + keyName(k) + (tooSoon ? " (too soon)" : "");
    const std::optional<Scan::Highlight> was = highlight();
    const Board before = board();
    QTest::keyClick(window_, k);
    lastSwitchPress_ = time_->now();
    judgeSwitch(k != Qt::Key_Space, was, before, tooSoon);
}

// A click where the window, not a control, takes it: off the buttons, the link and the sun that
// can be picked up for the left button; anywhere but the link for the right one.
void Monkey::switchClick(Qt::MouseButton button) {
    QPoint p;
    for (int tries = 0;; ++tries) {
        p = places_.anywhereInWindow();
        const Spot spot = spotAt(p);
        const Surface aimed = aimedAt(p);
        const bool onSun = aimed.kind == Kind::Sun && draggableSun() == aimed.index;
        const bool acts =
            spot.place == Spot::Place::Link || spot.place == Spot::Place::Outside ||
            (button == Qt::LeftButton && (spot.place == Spot::Place::Button || onSun));
        if (!acts) {
            break;
        }
        if (tries == 50) {
            timePasses();
            return;
        }
    }
    hover(p);
    const bool tooSoon = pressesTooSoon();
    action_ = std::string("switching: ") + (button == Qt::LeftButton ? "left" : "right") +
              " click at " + describe(p) + (tooSoon ? " (too soon)" : "");
    const std::optional<Scan::Highlight> was = highlight();
    const Board before = board();
    QTest::mouseClick(window_, button, {}, p);
    lastSwitchPress_ = time_->now();
    judgeSwitch(button == Qt::RightButton, was, before, tooSoon);
    EXPECT_FALSE(menu_.isVisible()) << "the right button opened the menu with switches";
    linkHighlighted_.reset();
}

void Monkey::judgeSwitch(bool two, const std::optional<Scan::Highlight>& was, const Board& before,
                         bool tooSoon) {
    using Item = Scan::Item;
    ++counts_.switchPresses;
    if (tooSoon) {
        ++counts_.switchPressesTooSoon;
        expectUnchanged(before, board(), "a switch pressed within the quiet after the one before");
        EXPECT_EQ(highlight(), was) << "a switch pressed too soon moved the highlight";
        return;
    }
    if (carried_ && !scanCarries_) {
        // The arrows carry it: a switch drops it, as Enter on the dial does.
        const int numeral = *carried_;
        carried_.reset();
        ++counts_.switchDrops;
        expectDropOutcome({Kind::NumeralTarget, numeral}, before);
        return;
    }
    if (!was) {
        expectUnchanged(before, board(), "a switch while the sun is carried another way");
        return;
    }
    const bool chooses = switchMode_ == SwitchMode::One || two;
    switch (was->item) {
        case Item::Gioca:
            expectClickOutcome(gioca_, before);
            EXPECT_EQ(highlight(), Scan::Highlight{Item::Clockwise}) << "a question's directions";
            break;
        case Item::Sun:
            expectUnchanged(before, board(), "a switch on the sun at rest");
            EXPECT_EQ(highlight(), Scan::Highlight{Item::Clockwise}) << "the directions again";
            break;
        case Item::Clockwise:
        case Item::Anticlockwise:
            if (chooses) {
                scanWay_ = was->item == Item::Clockwise ? 1 : -1;
                carried_ = numeralAfter(question_.start, scanWay_);
                scanCarries_ = true;
                expectCarriedTo(*carried_, question_, before, board());
            } else {
                expectUnchanged(before, board(), "switch 1 on a direction");
                EXPECT_EQ(highlight(),
                          Scan::Highlight{was->item == Item::Clockwise ? Item::Anticlockwise
                                                                       : Item::Clockwise})
                    << "the other direction";
            }
            break;
        case Item::Numeral:
            EXPECT_EQ(carried_, was->numeral) << "the scan's sun, against the monkey's tally";
            if (chooses) {
                carried_.reset();
                scanCarries_ = false;
                ++counts_.switchDrops;
                expectDropOutcome({Kind::NumeralTarget, was->numeral}, before);
            } else {
                carried_ = numeralAfter(was->numeral, scanWay_);
                expectCarriedTo(*carried_, question_, before, board());
            }
            break;
    }
    if (carried_) {
        EXPECT_EQ(highlight(), (Scan::Highlight{Item::Numeral, *carried_}));
    }
}

void Monkey::timePasses() {
    using Item = Scan::Item;
    const std::optional<Scan::Highlight> was = highlight();
    const Board before = board();
    if (!time_->left()) {
        const std::chrono::milliseconds span(places_.uniform(1, 5000));
        action_ = "switching: " + std::to_string(span.count()) + " ms pass, the scan resting";
        time_->pass(span);
        expectUnchanged(before, board(), "time passing while the scan rests");
        EXPECT_EQ(highlight(), was) << "the scan moved while it rested";
        return;
    }
    action_ = "switching: the scan's next step";
    time_->pass(*time_->left());
    const std::optional<Scan::Highlight> now = highlight();
    const bool rests = !now || now->item == Item::Gioca || now->item == Item::Sun;
    ++(rests ? counts_.scanRests : counts_.scanSteps);
    if (was && was->item == Item::Numeral) {
        if (rests) {
            // Round twice with no press: back on its start, as Escape puts it.
            carried_.reset();
            scanCarries_ = false;
            expectDropOutcome({Kind::Picture1}, before);
        } else {
            carried_ = numeralAfter(was->numeral, scanWay_);
            expectCarriedTo(*carried_, question_, before, board());
            EXPECT_EQ(now, (Scan::Highlight{Item::Numeral, *carried_}));
        }
        return;
    }
    expectUnchanged(before, board(), "the scan moving over the directions");
}

}  // namespace quartigiro::monkey
