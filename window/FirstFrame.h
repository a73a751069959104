// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <functional>
#include <vector>

class QWidget;

namespace quartigiro {

// What can wait until the window's first frame is on the screen: the window's icon, the sounds
// and the voice. Nothing of it belongs on the way to that frame, which a child is waiting for.
// Each job runs once, in the order given, from the event loop right after the frame is drawn.
class FirstFrame : public QObject {
    Q_OBJECT

public:
    // Watches `window`, which it lives as long as, for its first paint.
    explicit FirstFrame(QWidget& window);

    // Runs `job` after the first frame; at once, from the event loop, once that frame is drawn.
    void then(std::function<void()> job);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void runJobs();

    QWidget& window_;
    std::vector<std::function<void()>> jobs_;
    bool drawn_ = false;
};

}  // namespace quartigiro
