// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <vector>

#include "Worker.h"

namespace quartigiro::testing {

// A voice that says nothing aloud: it keeps each sentence it is given, and a sentence begins and
// ends when the test says, as a speech service would tell it, on the main thread.
class FakeVoice final : public Worker {
public:
    FakeVoice() = default;

    void setOn(bool /*on*/) override {}
    void say(const QString& sentence, std::uint64_t number) override {
        said.push_back(sentence);
        numbers.push_back(number);
    }
    void followSpeech(SpeechHeard heard) override { heard_ = std::move(heard); }
    bool end() override {
        delete this;
        return true;
    }

    // The newest sentence begins, or ends; what was told reaches the window.
    void begin() { tell(Speech::Began); }
    void finish() { tell(Speech::Ended); }

    // Each sentence given, in order, and its number.
    std::vector<QString> said;
    std::vector<std::uint64_t> numbers;

private:
    ~FakeVoice() override = default;

    void tell(Speech speech) {
        if (heard_ && !numbers.empty()) {
            heard_(numbers.back(), speech);
        }
        QCoreApplication::processEvents();
    }

    SpeechHeard heard_;
};

}  // namespace quartigiro::testing
