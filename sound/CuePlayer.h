// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <array>
#include <atomic>
#include <cstdint>

#include <pulse/context.h>
#include <pulse/proplist.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include "Cue.h"
#include "Worker.h"

namespace quartigiro {

// Plays the cues through the desktop's sound server with PulseAudio's client library (PipeWire
// serves the same protocol). Each connection uploads every cue once to the server's sample cache;
// a cue is then played by name, one short message, marked as a game's sound ("game", not "event",
// which a desktop's "event sounds off" silences).
//
// The connection lives on a thread of PulseAudio's client (its threaded main loop). The caller's
// thread only leaves word for it, the newest cue and whether sounds are on, and wakes it through
// an eventfd: no call waits for the server, nor for that thread's lock. A server that is missing,
// gone or hung leaves the game silent; once one answers again, the next cue opens a connection,
// uploads the cues again and is heard.
class CuePlayer final : public Worker {
public:
    // `sounds`: each cue's WAV file (16-bit PCM, as render-sounds makes it), by kCues' order.
    explicit CuePlayer(std::array<QByteArray, kCues.size()> sounds);

    void setOn(bool on) override;
    void play(Cue cue) override;
    bool end() override;

    // The name each cue has in the server's sample cache.
    static const char* sampleName(Cue cue);

private:
    ~CuePlayer() override;

    void startLoop();
    void ring();

    // On the client's thread, with its lock held.
    static void doorbellRang(pa_mainloop_api* api, pa_io_event* event, int fd,
                             pa_io_event_flags_t flags, void* self);
    void takeWord();
    void connect();
    void letGo();
    void upload();
    void uploaded();
    void playWaitingCue();
    static void contextChanged(pa_context* context, void* self);
    static void uploadChanged(pa_stream* stream, void* self);
    static void played(pa_context* context, std::uint32_t input, void* self);

    const std::array<QByteArray, kCues.size()> sounds_;

    // Written by the caller's thread, read by the client's.
    std::atomic<bool> on_ = false;
    // The newest cue asked for, and when: 0 for none, else the steady clock's milliseconds
    // times 4, plus the cue's index plus 1.
    std::atomic<std::uint64_t> asked_ = 0;
    int doorbell_ = -1;

    pa_threaded_mainloop* loop_ = nullptr;
    pa_proplist* soundProperties_ = nullptr;

    // The client's thread alone, under its lock.
    pa_io_event* doorbellEvent_ = nullptr;
    pa_context* context_ = nullptr;
    std::array<pa_stream*, kCues.size()> uploads_{};
    std::size_t uploadsDone_ = 0;
    bool ready_ = false;         // every cue is in the server's cache
    std::uint64_t waiting_ = 0;  // a cue asked for before the cache was ready, as in asked_
    int unanswered_ = 0;         // plays sent that the server has not answered yet
    std::uint32_t lastInput_;    // what the server plays the last cue as
};

}  // namespace quartigiro
