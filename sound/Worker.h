// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <functional>

#include "Cue.h"
#include "Speech.h"

namespace quartigiro {

// What the program holds of a worker it loads from a module of its own (SoundAndVoice): the cue
// player or the speech client. Each module links its server's client library, so that library is
// loaded only once its worker is wanted. Every call returns at once, whatever the server does,
// and all of them come from the thread that started the worker.
class Worker {
public:
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // On: the worker may open its server, now or at its first task. Off: it lets go of the server
    // and does nothing until it is on again. A worker starts off.
    virtual void setOn(bool on) = 0;
    // The cue player's task: plays `cue` from its start, cutting off the one playing. Others
    // leave it.
    virtual void play(Cue /*cue*/) {}
    // The speech client's task: says `sentence`, cutting off the one being said, and tells how far
    // it got under `number` (followSpeech()). Others leave it.
    virtual void say(const QString& /*sentence*/, std::uint64_t /*number*/) {}
    // The speech client's: from now on, how far each sentence got is told to `heard`.
    virtual void followSpeech(SpeechHeard /*heard*/) {}
    // The speech client's: the language of the sentences from the next say() on, as the speech
    // service names it (Language.h's voices: "zh-CN zh cmn", the names most wanted first,
    // separated by spaces), spoken only by a voice of that language. Whether the speech service
    // has one is told to `found`, with `code` as given, on the worker's thread, once the worker
    // is on and has asked.
    virtual void setLanguage(const QString& /*code*/,
                             std::function<void(const QString& code, bool has)> /*found*/) {}
    // Ends the worker and frees it; nothing may be called after it. False when its thread is
    // stuck in a call to a hung server and goes on running: the process must then end without
    // destroying the globals that thread may still be using.
    virtual bool end() = 0;

protected:
    Worker() = default;
    // Only end() frees a worker: it alone knows on which thread that may be done.
    virtual ~Worker() = default;
};

// The one function each module exports, by this unmangled name: starts the module's worker, off.
using StartWorker = Worker* (*)();
inline constexpr char kStartWorkerSymbol[] = "quartigiro_start_worker";

}  // namespace quartigiro
