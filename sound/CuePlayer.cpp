// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "CuePlayer.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <pulse/error.h>
#include <pulse/introspect.h>
#include <pulse/scache.h>
#include <chrono>
#include <cstddef>
#include <utility>

namespace quartigiro {

namespace {

constexpr std::uint64_t kNothing = 0;
// A cue asked for while the connection opens is played once the cache is ready if it is this
// fresh; any later, it would answer a drop the player has forgotten.
constexpr std::uint64_t kFreshMs = 1000;
// A cue is dropped while the server has not answered the last play: one that answers takes well
// under a millisecond, and one that hangs would play every cue sent meanwhile at once as it wakes.
constexpr int kMostUnanswered = 1;

std::uint64_t nowMs() {
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::steady_clock::now().time_since_epoch())
                                          .count());
}

std::size_t indexOf(Cue cue) {
    return static_cast<std::size_t>(cue);
}

std::uint64_t askedNow(Cue cue) {
    return nowMs() * 4 + indexOf(cue) + 1;
}

Cue cueAsked(std::uint64_t asked) {
    return kCues.at(static_cast<std::size_t>(asked % 4) - 1);
}

std::uint64_t whenAsked(std::uint64_t asked) {
    return asked / 4;
}

// The samples of a WAV file and their format; no samples where it is not 16-bit PCM.
struct Pcm {
    pa_sample_spec layout{};
    const char* data = nullptr;
    std::size_t size = 0;
};

std::uint32_t little(const QByteArray& bytes, qsizetype at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes.at(at + i));
    }
    return value;
}

Pcm pcmOf(const QByteArray& wav) {
    if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE") {
        return {};
    }
    Pcm pcm;
    bool format = false;
    for (qsizetype at = 12; at + 8 <= wav.size();) {
        const QByteArray id = wav.mid(at, 4);
        const qsizetype body = at + 8;
        const qsizetype size = little(wav, at + 4, 4);
        if (size > wav.size() - body) {
            break;
        }
        if (id == "fmt " && size >= 16) {
            format = little(wav, body, 2) == 1 && little(wav, body + 14, 2) == 16;
            pcm.layout.format = PA_SAMPLE_S16LE;
            pcm.layout.rate = little(wav, body + 4, 4);
            pcm.layout.channels = static_cast<std::uint8_t>(little(wav, body + 2, 2));
        } else if (id == "data" && format && pa_sample_spec_valid(&pcm.layout) != 0) {
            pcm.data = wav.constData() + body;
            pcm.size = static_cast<std::size_t>(size);
            return pcm;
        }
        // A chunk of odd size is followed by a byte of padding.
        at = body + size + (size & 1);
    }
    return {};
}

// The properties of the game's sounds: a game's, so that the desktop treats them as the game's
// own sound and not as an event sound, which a desktop set to "event sounds off" silences.
pa_proplist* gameSoundProperties() {
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
    return properties;
}

pa_proplist* clientProperties() {
    pa_proplist* properties = gameSoundProperties();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Quartigiro");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, QUARTIGIRO_APP_ID);
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, QUARTIGIRO_APP_ID);
    return properties;
}

}  // namespace

CuePlayer::CuePlayer(std::array<QByteArray, kCues.size()> sounds)
    : sounds_(std::move(sounds)),
      doorbell_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
      soundProperties_(gameSoundProperties()),
      lastInput_(PA_INVALID_INDEX) {
    startLoop();
}

CuePlayer::~CuePlayer() {
    if (loop_ != nullptr) {
        pa_threaded_mainloop_lock(loop_);
        letGo();
        pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
        api->io_free(doorbellEvent_);
        pa_threaded_mainloop_unlock(loop_);
        pa_threaded_mainloop_stop(loop_);
        pa_threaded_mainloop_free(loop_);
    }
    pa_proplist_free(soundProperties_);
    if (doorbell_ >= 0) {
        close(doorbell_);
    }
}

const char* CuePlayer::sampleName(Cue cue) {
    switch (cue) {
        case Cue::Right:
            return "quartigiro-giusto";
        case Cue::Wrong:
            return "quartigiro-sbagliato";
        case Cue::PutBack:
            return "quartigiro-rimesso";
    }
    return "";
}

void CuePlayer::startLoop() {
    if (doorbell_ < 0) {
        return;
    }
    loop_ = pa_threaded_mainloop_new();
    if (loop_ == nullptr) {
        return;
    }
    pa_threaded_mainloop_set_name(loop_, "sounds");
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
    doorbellEvent_ = api->io_new(api, doorbell_, PA_IO_EVENT_INPUT, doorbellRang, this);
    if (pa_threaded_mainloop_start(loop_) < 0) {
        api->io_free(doorbellEvent_);
        pa_threaded_mainloop_free(loop_);
        loop_ = nullptr;
    }
}

void CuePlayer::setOn(bool on) {
    on_ = on;
    ring();
}

void CuePlayer::play(Cue cue) {
    if (!on_) {
        return;
    }
    asked_ = askedNow(cue);
    ring();
}

bool CuePlayer::end() {
    // The client's thread never waits for the server, so it always ends.
    delete this;
    return true;
}

void CuePlayer::ring() {
    const std::uint64_t one = 1;
    // Fails only when the count would overflow, and then the bell has rung anyway.
    [[maybe_unused]] const ssize_t written = write(doorbell_, &one, sizeof one);
}

void CuePlayer::doorbellRang(pa_mainloop_api* /*api*/, pa_io_event* /*event*/, int fd,
                             pa_io_event_flags_t /*flags*/, void* self) {
    std::uint64_t rings = 0;
    [[maybe_unused]] const ssize_t taken = read(fd, &rings, sizeof rings);
    static_cast<CuePlayer*>(self)->takeWord();
}

void CuePlayer::takeWord() {
    if (!on_) {
        asked_ = kNothing;
        waiting_ = kNothing;
        letGo();
        return;
    }
    if (const std::uint64_t asked = asked_.exchange(kNothing); asked != kNothing) {
        waiting_ = asked;
    }
    if (context_ == nullptr) {
        connect();
    }
    playWaitingCue();
}

void CuePlayer::connect() {
    pa_proplist* properties = clientProperties();
    context_ =
        pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop_), "Quartigiro", properties);
    pa_proplist_free(properties);
    if (context_ == nullptr) {
        return;
    }
    pa_context_set_state_callback(context_, contextChanged, this);
    // A desktop without a sound server has chosen to have none: never start one.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        letGo();
    }
}

void CuePlayer::letGo() {
    for (pa_stream*& stream : uploads_) {
        if (stream != nullptr) {
            pa_stream_set_state_callback(stream, nullptr, nullptr);
            pa_stream_disconnect(stream);
            pa_stream_unref(std::exchange(stream, nullptr));
        }
    }
    if (context_ != nullptr) {
        // No callback while it goes: letGo() may run inside one.
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(std::exchange(context_, nullptr));
    }
    ready_ = false;
    uploadsDone_ = 0;
    unanswered_ = 0;
    lastInput_ = PA_INVALID_INDEX;
}

void CuePlayer::contextChanged(pa_context* context, void* self) {
    auto* player = static_cast<CuePlayer*>(self);
    switch (pa_context_get_state(context)) {
        case PA_CONTEXT_READY:
            player->upload();
            break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            // The server is gone, or never was: the next cue tries again.
            player->letGo();
            break;
        default:
            break;
    }
}

void CuePlayer::upload() {
    ready_ = false;
    uploadsDone_ = 0;
    for (const Cue cue : kCues) {
        const std::size_t i = indexOf(cue);
        const Pcm pcm = pcmOf(sounds_.at(i));
        pa_stream* stream =
            pcm.size == 0 ? nullptr
                          : pa_stream_new_with_proplist(context_, sampleName(cue), &pcm.layout,
                                                        nullptr, soundProperties_);
        if (stream == nullptr) {
            // Left out of the cache: playing it fails, quietly.
            uploaded();
            continue;
        }
        uploads_.at(i) = stream;
        pa_stream_set_state_callback(stream, uploadChanged, this);
        if (pa_stream_connect_upload(stream, pcm.size) < 0) {
            pa_stream_set_state_callback(stream, nullptr, nullptr);
            pa_stream_unref(std::exchange(uploads_.at(i), nullptr));
            uploaded();
        }
    }
}

void CuePlayer::uploadChanged(pa_stream* stream, void* self) {
    auto* player = static_cast<CuePlayer*>(self);
    std::size_t i = 0;
    while (i < player->uploads_.size() && player->uploads_.at(i) != stream) {
        ++i;
    }
    if (i == player->uploads_.size()) {
        return;
    }
    switch (pa_stream_get_state(stream)) {
        case PA_STREAM_READY: {
            const Pcm pcm = pcmOf(player->sounds_.at(i));
            pa_stream_write(stream, pcm.data, pcm.size, nullptr, 0, PA_SEEK_RELATIVE);
            pa_stream_finish_upload(stream);
            break;
        }
        case PA_STREAM_TERMINATED:  // in the cache
        case PA_STREAM_FAILED:
            pa_stream_set_state_callback(stream, nullptr, nullptr);
            pa_stream_unref(std::exchange(player->uploads_.at(i), nullptr));
            player->uploaded();
            break;
        default:
            break;
    }
}

void CuePlayer::uploaded() {
    ++uploadsDone_;
    if (uploadsDone_ == kCues.size()) {
        ready_ = true;
        playWaitingCue();
    }
}

void CuePlayer::playWaitingCue() {
    if (!ready_ || waiting_ == kNothing) {
        return;
    }
    const std::uint64_t asked = std::exchange(waiting_, kNothing);
    if (nowMs() - whenAsked(asked) > kFreshMs || unanswered_ >= kMostUnanswered) {
        return;
    }
    // One cue at a time: a new one cuts off the last if it still plays (if not, the server
    // answers that there is no such input, and nothing happens).
    if (lastInput_ != PA_INVALID_INDEX) {
        if (pa_operation* kill = pa_context_kill_sink_input(context_, lastInput_, nullptr, nullptr);
            kill != nullptr) {
            pa_operation_unref(kill);
        }
        lastInput_ = PA_INVALID_INDEX;
    }
    pa_operation* play =
        pa_context_play_sample_with_proplist(context_, sampleName(cueAsked(asked)), nullptr,
                                             PA_VOLUME_NORM, soundProperties_, played, this);
    if (play != nullptr) {
        ++unanswered_;
        pa_operation_unref(play);
    }
}

void CuePlayer::played(pa_context* context, std::uint32_t input, void* self) {
    auto* player = static_cast<CuePlayer*>(self);
    if (context != player->context_) {
        return;
    }
    --player->unanswered_;
    if (input != PA_INVALID_INDEX) {
        player->lastInput_ = input;
    } else if (pa_context_errno(context) == PA_ERR_NOENTITY) {
        // Our cues left the server's cache (another client removed them): in again, for the
        // next cue.
        player->upload();
    }
}

}  // namespace quartigiro
