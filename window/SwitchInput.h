// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include "Outcome.h"
#include "Scan.h"
#include "SwitchAccess.h"

class QMouseEvent;
class QShortcut;

namespace quartigiro {

class Form1;
class ScanTime;

// The switches of a child who plays with one or two (SwitchMode), each press made one operation
// of the scan (Scan), played through the window (Form1::play) as every other way of playing is,
// so that it is told, sounded and guarded as they are. Switch 1 is Space or a left click, switch 2
// Enter or a right click, as switch interfaces send them; a key held down, and a press that comes
// within kQuiet of the one before, are no press.
//
// - One switch: the highlight moves by itself, one item each interval (the first item of each
//   scan half as long again), and either switch chooses the item highlighted.
// - Two switches: switch 1 moves the highlight one item, switch 2 chooses; nothing moves by
//   itself.
// - At rest, where one item alone is offered (GIOCA, or the sun on its start), either switch
//   chooses it, and nothing runs: no timer wakes an idle game.
//
// Every other way still plays beside the switches. A left click on a control that acts on it
// (GIOCA, AGGIORNA, ESCI, the link, a sun that can be picked up) does what it always does, and is
// no switch; a sun carried by the mouse or a finger is theirs until it is dropped; while the arrows
// carry the sun, a switch drops it as Enter on the dial does. The grown-ups' menu opens from the
// keyboard only (the right click is switch 2).
//
// Each item is said as the scan reaches it (Announcer::tellReached): the direction, then each
// numeral. An item's sentence never cuts off what the game says of a play (the question, an
// outcome): it waits for the voice to finish, kVoiceToStart at most for a sentence that has not
// begun, and kLongestSentence for one that has. With one switch, the next step also waits for the
// item's own sentence to end, kLongestSentence at most: with no voice, a missing one, or one that
// never begins, the scan goes on at its interval.
class SwitchInput : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kQuiet{300};
    static constexpr std::chrono::milliseconds kVoiceToStart{3000};
    static constexpr std::chrono::milliseconds kLongestSentence{15000};

    // Lives as long as `form`, or less. Starts with no switch.
    explicit SwitchInput(Form1& form);
    ~SwitchInput() override;

    // A mode chosen while the scan carries the sun puts it back first.
    void setMode(SwitchMode mode);
    SwitchMode mode() const { return mode_; }
    void setInterval(ScanInterval interval);
    // The scan's clock and timer, in place of the program's: a test's own.
    void useTime(std::unique_ptr<ScanTime> time);

    // A press of the mouse on the window (on the dial, a picture, a label or the background),
    // before the mouse's own input sees it: whether it was a switch's.
    bool press(const QMouseEvent& event);

    // After every play, whatever played it: the scan follows it, its highlight shows, and an item
    // reached is told.
    void follow(Outcome outcome);

    // What the scan highlights; nothing with no switch, or while the sun is carried another way.
    std::optional<Scan::Highlight> highlight() const;

private:
    enum class Switch : std::uint8_t { One, Two };
    // What the one wait of the scan's time is for.
    enum class Waiting : std::uint8_t {
        Nothing,
        ToSay,     // the item reached, until the voice has told the play
        OnItem,    // the item said, for the time it is offered
        ForVoice,  // the time on the item over, until its sentence ends
    };

    void makeShortcuts();
    void pressed(Switch which);
    bool takenByAPointer(const QMouseEvent& event) const;
    void reached();
    void sayWhenFree();
    void timeUp();
    void voiceMoved();
    void moveOn();
    void wait(Waiting what, std::chrono::milliseconds after);
    bool voiceTellsThePlay() const;
    bool voiceSaysTheItem() const;
    void show();
    void sayItem();

    Form1& form_;
    SwitchMode mode_ = SwitchMode::Off;
    ScanInterval interval_ = kDefaultScanInterval;
    std::unique_ptr<Scan> scan_;
    std::unique_ptr<ScanTime> time_;
    std::array<QShortcut*, 3> keys_{};
    std::optional<std::chrono::milliseconds> lastPress_;
    std::uint32_t followed_ = 0;  // the scan's arrivals() last followed
    Waiting waiting_ = Waiting::Nothing;
    std::chrono::milliseconds since_{0};  // when the item was reached, then when it was said
};

}  // namespace quartigiro
