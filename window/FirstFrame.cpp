// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "FirstFrame.h"

#include <QEvent>
#include <QWidget>
#include <utility>

namespace quartigiro {

FirstFrame::FirstFrame(QWidget& window) : QObject(&window), window_(window) {
    window_.installEventFilter(this);
}

void FirstFrame::then(std::function<void()> job) {
    jobs_.push_back(std::move(job));
    if (drawn_) {
        QMetaObject::invokeMethod(this, &FirstFrame::runJobs, Qt::QueuedConnection);
    }
}

bool FirstFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Paint && !drawn_) {
        drawn_ = true;
        window_.removeEventFilter(this);
        // Queued: runs once this paint, and the frame it is part of, is on the screen.
        QMetaObject::invokeMethod(this, &FirstFrame::runJobs, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void FirstFrame::runJobs() {
    for (std::function<void()>& job : std::exchange(jobs_, {})) {
        job();
    }
}

}  // namespace quartigiro
