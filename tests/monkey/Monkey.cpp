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
#include "Form1.h"
#include "Form1Input.h"
#include "LinkWidget.h"
#include "Settings.h"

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
      rng_(static_cast<std::mt19937::result_type>(seed)) {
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
                          << "\nReplay with " << replay(seed, i);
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

    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the drag pointer stayed on";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a popup stayed open";
    EXPECT_EQ(settings_.isOn(Choice::Sounds), soundsOn_) << "Suoni, against the menu's picks";
    EXPECT_EQ(settings_.isOn(Choice::Voice), voiceOn_) << "Voce, against the menu's picks";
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
    // With no button held, the link turns red over itself and blue over the bare background;
    // the rest of the window leaves it as it is.
    const Spot spot = spotAt(p);
    QTest::mouseMove(window_, p);
    if (spot.place == Spot::Place::Link) {
        linkHighlighted_ = true;
    } else if (spot.place == Spot::Place::Background) {
        linkHighlighted_ = false;
    }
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
    // Where the press and the release are at known places (the sun that can be picked up, a
    // numeral off the suns) they are judged by those places; elsewhere by what the window says
    // lies there.
    const std::optional<int> sun = draggableSun();
    const Surface pressedOn =
        sun && places_.isOnSun(g.from, *sun) ? Surface{Kind::Sun, *sun} : pressed.surface;
    const QPoint to = g.path.empty() ? g.from : g.path.back();
    std::optional<Surface> releaseAimedAt;
    if (const std::optional<int> k = places_.numeralAt(to, question_.start)) {
        releaseAimedAt = Surface{Kind::NumeralTarget, *k};
    }
    std::optional<int> dragged;
    if (left && pressedOn.kind == Kind::Sun && sun == pressedOn.index) {
        dragged = pressedOn.index;
        ++counts_.dragsStarted;
    }
    const Board beforePress = board();

    if (g.finger) {
        QTest::touchEvent(window_, touchScreen()).press(0, g.from);
    } else {
        QTest::mousePress(window_, g.button, {}, g.from);
    }
    expectUnchanged(beforePress, board(), "a press changed the game");
    expectPointer(dragged);
    if (g.button == Qt::RightButton) {
        // No sun is carried as a gesture starts: the right button opens the grown-ups' menu,
        // which takes the pointer until it closes. The rest of the gesture reaches no control
        // that acts on the right button.
        answerMenu(beforePress);
    }
    // While a button is held the link follows the events its owner gets, which is no concern
    // here; the next hover settles it again.
    if (!g.path.empty()) {
        linkHighlighted_.reset();
    }

    // The surface the drag is over.
    Surface current = pressedOn;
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
        if (dragged) {
            expectDragOver(over, current, p, question_, before, board());
            current = over;
        } else {
            expectUnchanged(before, board(), "a move with no drag");
        }
        expectPicturesShowTheModel();
        expectPointer(dragged);

        // Outside a carry, the press is held down by a control that a menu would take the
        // release from: the other hand only clicks the middle button or turns the wheel there.
        if (g.interruptAt == i && (dragged || !g.finger)) {
            Interruption what = g.interruption;
            if (!dragged && opensMenu(what)) {
                what = Interruption::MiddleClick;
                action_ += " (no sun carried: a middle click instead)";
            }
            interrupt(what, p, dragged.has_value());
        }
        if (g.finger && g.secondFingerAt == i) {
            secondFinger(p, dragged);
        }
    }

    const Spot released = spotAt(to);
    const Board beforeRelease = board();
    if (g.finger) {
        QTest::touchEvent(window_, touchScreen()).release(0, to);
    } else {
        QTest::mouseRelease(window_, g.button, {}, to);
    }

    if (dragged) {
        expectDropOutcome(g.path.empty() ? pressedOn : current, beforeRelease);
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
    expectPointer(std::nullopt);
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

// The other hand alone, with no sun carried, somewhere in the window.
void Monkey::otherHand() {
    const QPoint p = places_.anywhereInWindow();
    const Interruption interruption = places_.anyInterruption();
    action_ = describe(interruption) + " at " + describe(p);
    hover(p);
    interrupt(interruption, p, false);
}

// The grown-ups' menu opened: it is closed with Escape, or Suoni or Voce is picked with the arrow
// keys and Enter, which switches that choice and changes nothing in the game.
void Monkey::answerMenu(const Board& before) {
    if (!QTest::qWaitFor([this] { return menu_.isVisible(); })) {
        ADD_FAILURE() << "the grown-ups' menu did not open";
        return;
    }
    ++counts_.menusOpened;
    if (places_.chance(0.5)) {
        action_ += " (the menu closed with Escape)";
        QTest::keyClick(&menu_, Qt::Key_Escape);
    } else {
        const bool sounds = places_.chance(0.5);
        const QString caption = sounds ? QStringLiteral("Suoni") : QStringLiteral("Voce");
        action_ += " (" + caption.toStdString() + " picked)";
        // Wherever the menu opened, the arrow reaches every item within a round.
        for (int i = 0; i <= menu_.actions().size() && (menu_.activeAction() == nullptr ||
                                                        menu_.activeAction()->text() != caption);
             ++i) {
            QTest::keyClick(&menu_, Qt::Key_Down);
        }
        ASSERT_NE(menu_.activeAction(), nullptr);
        ASSERT_EQ(menu_.activeAction()->text(), caption);
        QTest::keyClick(&menu_, Qt::Key_Return);
        bool& on = sounds ? soundsOn_ : voiceOn_;
        on = !on;
        ++counts_.menuPicks;
    }
    EXPECT_TRUE(QTest::qWaitFor([this] { return !menu_.isVisible(); })) << "the menu stayed open";
    expectUnchanged(before, board(), "the grown-ups' menu");
    // Where the pointer is now, as far as the link can tell, is Qt's business.
    linkHighlighted_.reset();
}

void Monkey::expectClickOutcome(const QPushButton* button, const Board& before, int clicks) {
    if (button == esci_) {
        quitRequestsExpected_ += clicks;
        counts_.esciClicks += clicks;
        expectUnchanged(before, board(), "ESCI changed the game");
        return;
    }
    carried_.reset();  // a new question or a new game forgets a sun carried by the keys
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
// ends with no sun carried, as a mouse press that takes the focus from the dial would put it
// back anyway.
void Monkey::keys() {
    static constexpr Qt::Key kKeys[] = {
        Qt::Key_Right, Qt::Key_Left,  Qt::Key_Right,  Qt::Key_Left, Qt::Key_Return,
        Qt::Key_Space, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Tab,  Qt::Key_Backtab};
    action_ = "keys";
    const int count = places_.uniform(1, 8);
    for (int i = 0; i < count && !::testing::Test::HasFailure(); ++i) {
        if (places_.chance(0.15)) {
            const QPoint p = places_.anywhereInWindow();
            const Interruption interruption = places_.anyInterruption();
            action_ += " (" + describe(interruption) + " at " + describe(p) + ")";
            hover(p);
            interrupt(interruption, p, carried_.has_value());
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
    if (focus == dial_) {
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
        expectUnchanged(before, board(), "a key with no sun and no button to press");
    }
    expectPointer(std::nullopt);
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
    const Board before = board();
    QTest::mouseDClick(window_, Qt::LeftButton, {}, p);
    // Two clicks in one: a button acts twice; a sun is picked up and put down where it was,
    // twice, which changes nothing.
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
    } else {
        // The heart of the game: pick up the start sun and put it somewhere, often right.
        const std::optional<int> sun = draggableSun();
        const std::optional<QPoint> from = sun ? places_.onSun(*sun) : std::nullopt;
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
// the suns), after a wander now and then.
void Monkey::sunDrag(int numeral, double wander, const char* mood) {
    const std::optional<int> sun = draggableSun();
    const std::optional<QPoint> from = sun ? places_.onSun(*sun) : std::nullopt;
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

}  // namespace quartigiro::monkey
