// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <chrono>

namespace quartigiro {

// A switch's scan's time: the clock it reads, and the one wait it has at a time, which ends with
// timeUp(). The program's is the monotonic clock and a timer that runs only while a wait does; a
// test makes its own, whose time passes when the test says, so that it waits for nothing real.
class ScanTime : public QObject {
    Q_OBJECT

public:
    explicit ScanTime(QObject* parent = nullptr);

    // Now, on a clock that only goes forward.
    virtual std::chrono::milliseconds now() const;
    // timeUp() once, `after` from now, in place of any wait still running.
    virtual void wait(std::chrono::milliseconds after);
    virtual void stop();
    virtual bool waiting() const;

signals:
    void timeUp();

private:
    QElapsedTimer clock_;
    QTimer timer_;
};

}  // namespace quartigiro
