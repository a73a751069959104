// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <deque>
#include <stdexcept>

#include "RandomSource.h"

namespace quartigiro::testing {

// Hands out the numbers it is given, in order, and counts the reseeds.
class ScriptedRandom final : public RandomSource {
public:
    void push(double r) { values_.push_back(r); }

    // Queues the two draws of one question: the direction, then the start position.
    // senso is 0, 1 or 2; partenza 0..11.
    void pushQuestion(int senso, int partenza) {
        constexpr double kSensoDraw[] = {0.1, 0.5, 0.9};
        push(kSensoDraw[senso]);
        push(partenza / 11.0);
    }

    void reseed() override { ++reseeds; }
    double next() override {
        if (values_.empty()) {
            throw std::logic_error("ScriptedRandom ran out of numbers");
        }
        const double r = values_.front();
        values_.pop_front();
        return r;
    }

    int reseeds = 0;

private:
    std::deque<double> values_;
};

}  // namespace quartigiro::testing
