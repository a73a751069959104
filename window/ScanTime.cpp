// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "ScanTime.h"

namespace quartigiro {

ScanTime::ScanTime(QObject* parent) : QObject(parent) {
    clock_.start();
    timer_.setSingleShot(true);
    // A child waits for the highlight on each item: the step must come when it is due.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &ScanTime::timeUp);
}

std::chrono::milliseconds ScanTime::now() const {
    return std::chrono::milliseconds(clock_.elapsed());
}

void ScanTime::wait(std::chrono::milliseconds after) {
    timer_.start(after);
}

void ScanTime::stop() {
    timer_.stop();
}

bool ScanTime::waiting() const {
    return timer_.isActive();
}

}  // namespace quartigiro
