// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <mutex>
#include <optional>

#include "ScreenReaderWatch.h"
#include "Worker.h"

// libspeechd names its connection by a typedef of an unnamed struct, which cannot be declared
// ahead.
#include <libspeechd.h>

class QThread;

namespace quartigiro {

// Says the game's sentences through the desktop's speech service, speech-dispatcher, each with
// a voice of its language and never with another's, and never over a screen reader. Every request
// to the service is a round trip, and a service stuck for good (as one waiting on a hung sound
// server can be) must stick a thread of the voice's own, never the caller's: the client lives on
// that thread, and the caller's calls only leave word for it. Sentences that come while the service
// is busy or stuck do not pile up: only the newest is said, as a new sentence would cut off the
// ones before. How far each got is told as the service reports it: the connection is threaded,
// libspeechd's own thread hears the service's events, and each goes on to the voice's thread
// queued. A program has one voice: the service's events name no connection.
class SpeechClient final : public QObject, public Worker {
    Q_OBJECT

public:
    // Starts the voice's thread; nothing is opened before the voice is on and has a sentence.
    SpeechClient();

    void setOn(bool on) override;
    void say(const QString& sentence, std::uint64_t number) override;
    void followSpeech(SpeechHeard heard) override;
    void setLanguage(const QString& code,
                     std::function<void(const QString& code, bool has)> found) override;
    bool end() override;

private:
    ~SpeechClient() override;

    // A sentence, the language it is in and the number it is told under.
    struct Sentence {
        QString text;
        QString language;
        std::uint64_t number = 0;
    };
    using Found = std::function<void(const QString& code, bool has)>;

    // On the voice's thread.
    void follow();
    void takeSentence();
    void sayUnlessReaderRuns(const Sentence& sentence);
    bool open();
    void tellVoice(const QString& code, const Found& found);
    QString voiceFor(const QString& names);
    void speak(const Sentence& sentence);
    void hush();
    void letGo();
    void tell(std::uint64_t number, Speech speech);
    // On libspeechd's thread, for every event of the service.
    static void heardFromService(size_t message, size_t client, SPDNotificationType event);
    void serviceSaid(int message, SPDNotificationType event);

    // The caller's thread.
    QThread* thread_ = nullptr;
    bool on_ = false;
    QString language_ = QStringLiteral("it");
    Found found_;

    // Both threads, under the mutex: the newest sentence not yet taken by the voice's thread,
    // and whether that thread has been called to take it.
    std::mutex mutex_;
    std::optional<Sentence> newest_;
    bool called_ = false;

    // The voice's thread.
    ScreenReaderWatch screenReader_;
    SPDConnection* connection_ = nullptr;
    bool tried_ = false;
    // For each language asked about, the name of it the service has a voice for (empty where it
    // has none), and the one it speaks.
    std::map<QString, QString> voices_;
    QString speaking_;
    // The newest sentence, held until the bus has told whether a screen reader runs.
    std::optional<Sentence> waiting_;
    // The service's message being said, and the number of its sentence; -1 for none.
    int saying_ = -1;
    std::uint64_t sayingNumber_ = 0;
    SpeechHeard heard_;
};

}  // namespace quartigiro
