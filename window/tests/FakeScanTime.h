// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <optional>

#include "ScanTime.h"

namespace quartigiro::testing {

// A scan's time that passes only when the test says: no test waits for a real interval.
class FakeScanTime final : public ScanTime {
public:
    std::chrono::milliseconds now() const override { return now_; }
    void wait(std::chrono::milliseconds after) override { due_ = now_ + after; }
    void stop() override { due_.reset(); }
    bool waiting() const override { return due_.has_value(); }

    // Lets `span` pass; each wait that falls due meanwhile ends at its own time, in order.
    void pass(std::chrono::milliseconds span) {
        const std::chrono::milliseconds until = now_ + span;
        while (due_ && *due_ <= until) {
            now_ = *due_;
            due_.reset();
            emit timeUp();
        }
        now_ = until;
    }

    // How long until the wait running falls due; none when none runs.
    std::optional<std::chrono::milliseconds> left() const {
        return due_ ? std::optional(*due_ - now_) : std::nullopt;
    }

private:
    std::chrono::milliseconds now_{100000};
    std::optional<std::chrono::milliseconds> due_;
};

}  // namespace quartigiro::testing
