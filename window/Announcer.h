// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "GameHost.h"
#include "SoundAndVoice.h"

namespace quartigiro {

class DialWidget;
class Narrator;

// The one place that tells the player what the game said an operation came to (GameHost::told):
// the sentence a screen reader hears, which also becomes the dial's description (Narrator), and,
// besides a screen reader, a sound after each drop and the game's own voice saying the same
// sentence. A new way to play gets all of it by playing through the host.
class Announcer : public QObject {
    Q_OBJECT

public:
    // `host` and `dial` must outlive the announcer.
    Announcer(GameHost& host, DialWidget& dial);
    ~Announcer() override;

    // Starts the sounds and the voice that are on, now, from the modules in the folder
    // `soundModules` (empty: the one beside the program, SoundAndVoice). Until then the game is
    // silent but for a screen reader.
    void startSounds(const QString& soundModules);
    void setSoundsOn(bool on);
    void setVoiceOn(bool on);
    // The language the sentences are told in from now on, which the voice speaks with a voice of
    // its own (Translation.h's code; the one in use when the announcer was made until then).
    void setLanguage(const QString& code);
    // Ends the sound and speech threads; false if one is stuck for good (SoundAndVoice::end()).
    bool end();

signals:
    // Each outcome told with a sentence, once it is told: what a voice says and a screen reader
    // hears.
    void told(quartigiro::Outcome outcome, const QString& sentence);
    // Whether the speech service has a voice for the language in use, once it has been asked:
    // when the voice is switched on, and for each language set while it is on.
    void voiceFound(bool has);

private:
    void tell(Outcome outcome);

    const Game& game_;
    Narrator* narrator_;
    std::unique_ptr<SoundAndVoice> output_;
    bool soundsOn_ = false;
    bool voiceOn_ = false;
    QString language_;
};

}  // namespace quartigiro
