// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>

#include "Game.h"
#include "SoundAndVoice.h"

namespace quartigiro {

class DialWidget;
class Notification;
class Worker;

// Tells the player what each play came to, the one place that does, from the outcome the game
// gave it and the game's state right after:
// - the sentence, in the language in use and a young child's words: the question after GIOCA ("Il
//   sole è sul 5. Giralo di un quarto di giro in senso orario."), right or wrong with the score
//   after a drop on a numeral ("Giusto! Punteggio 1.", "Sbagliato. Punteggio 0."), where the sun
//   is after a put-back ("Il sole è tornato sul 5."); none for a move or a new game;
// - the sentence as the dial's description, which a screen reader reads with the dial; a sentence
//   that nothing focused reads out by itself (the outcome of a drop, a put-back) is said aside as
//   well, as Qt's AT-SPI bridge allows: from Qt 6.8 a new description of the focused dial is sent
//   with its text and read, and anything else is an announcement; before, a notification appears;
// - besides a screen reader, a sound after each drop and the game's own voice saying the sentence.
// A new way to play gets all of it by playing through the window. The numeral a carried sun
// reaches is no sentence: it is heard as the dial's value (DialWidget). What a switch's scan
// reaches (a direction, a numeral) is said as the scan reaches it, and where the voice is with
// what it says is followed, so that a scan can wait for it.
class Announcer : public QObject {
    Q_OBJECT

public:
    // `game` and `dial` must outlive the announcer.
    Announcer(const Game& game, DialWidget& dial, QObject* parent);
    ~Announcer() override;

    // After every play: what it came to, told.
    void tell(Outcome outcome);
    // The language in use changed (Translation): the dial's description is said again in it, and
    // the voice speaks it from the next sentence on.
    void followLanguage();

    // Starts the sounds and the voice, each if it is on, from the modules in the folder
    // `soundModules` (empty: the one beside the program, SoundAndVoice). Until then the game is
    // silent but for a screen reader.
    void startSounds(const QString& soundModules, bool soundsOn, bool voiceOn);
    void setSoundsOn(bool on);
    void setVoiceOn(bool on);
    // The same with the workers given (a test's stand-ins), which it then owns.
    void startSounds(Worker* sounds, Worker* voice, bool soundsOn, bool voiceOn);
    // Ends the sound and speech threads; false if one is stuck for good (SoundAndVoice::end()).
    bool end();

    // A switch's scan reached `item`, a direction's name or a numeral: the voice says it, and a
    // screen reader hears it aside, unless `heardAsValue` (a numeral the focused dial reads out
    // as its value).
    void tellReached(const QString& item, bool heardAsValue);

    // Where the voice is with the newest sentence it was given, as the speech service told it:
    // Silent when it ended, or none was given, or the voice is off or missing; Waiting from the
    // moment it was given until it began to be said; Speaking from then until it ends.
    enum class Voice : std::uint8_t { Silent, Waiting, Speaking };
    Voice voice() const { return newest_.voice; }
    // Whether the newest sentence tells what a play came to (a question, an outcome), rather than
    // an item a scan reached.
    bool voiceTellsAPlay() const { return !newest_.item; }

signals:
    // Each outcome told with a sentence, once it is told: what a voice says and a screen reader
    // hears.
    void told(quartigiro::Outcome outcome, const QString& sentence);
    // Whether the speech service has a voice for the language in use, once it has been asked:
    // when the voice is switched on, and for each language set while it is on.
    void voiceFound(bool has);
    // The voice's newest sentence began or ended (voice()).
    void voiceMoved();
    // An item a scan reached, once it is told.
    void reachedTold(const QString& item);

private:
    // The newest sentence given to the voice: its number with the voice (0: none), whether a
    // scan's item, and where the voice is with it.
    struct Spoken {
        std::uint64_t number = 0;
        bool item = false;
        Voice voice = Voice::Silent;
    };

    QString sentenceFor(Outcome outcome) const;
    void sayAside(const QString& sentence, bool heardAsDescription);
    void sayNothingAside();
    void say(const QString& sentence, bool item);
    void heard(std::uint64_t sentence, Speech speech);
    SoundAndVoice::VoiceFound foundHere();
    SpeechHeard heardHere();

    const Game& game_;
    DialWidget& dial_;
    Notification* notification_ = nullptr;
    std::unique_ptr<SoundAndVoice> output_;
    // What the dial's description last told, to be told again in a new language.
    Outcome described_ = Outcome::Nothing;
    Spoken newest_;
};

}  // namespace quartigiro
