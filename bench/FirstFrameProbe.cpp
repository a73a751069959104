// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "FirstFrameProbe.h"

#include <valgrind/callgrind.h>

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace quartigiro::bench {

namespace {

// The value in kB of the line "<name>: <n> kB" of a /proc file, or -1 when it has none.
long procKilobytes(const char* file, const std::string& name) {
    std::ifstream in(file);
    std::string line;
    const std::string prefix = name + ":";
    while (std::getline(in, line)) {
        if (line.rfind(prefix, 0) == 0) {
            return std::stol(line.substr(prefix.size()));
        }
    }
    return -1;
}

long long steadyNanoseconds() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
}

std::vector<std::pair<const char*, long long>>& marks() {
    static std::vector<std::pair<const char*, long long>> recorded;
    return recorded;
}

void reportAndQuit() {
    const long long ns = steadyNanoseconds();
    // Under callgrind, a dump of everything from exec to this frame; a no-op otherwise.
    CALLGRIND_DUMP_STATS_AT("first-frame");
    std::printf("first_frame_ns=%lld rss_kb=%ld hwm_kb=%ld pss_kb=%ld anon_kb=%ld file_kb=%ld", ns,
                procKilobytes("/proc/self/status", "VmRSS"),
                procKilobytes("/proc/self/status", "VmHWM"),
                procKilobytes("/proc/self/smaps_rollup", "Pss"),
                procKilobytes("/proc/self/status", "RssAnon"),
                procKilobytes("/proc/self/status", "RssFile"));
    for (const auto& [name, at] : marks()) {
        std::printf(" %s_ns=%lld", name, at);
    }
    std::printf("\n");
    std::fflush(stdout);
    QCoreApplication::exit(0);
}

class FirstPaintFilter : public QObject {
public:
    explicit FirstPaintFilter(QWidget& window) : QObject(&window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // The window's own paint comes first; its children follow and the frame is flushed
            // within the same event. A queued call runs only once that event is over, so the
            // clock is read with the whole frame done.
            QMetaObject::invokeMethod(qApp, &reportAndQuit, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget& window_;
    bool seen_ = false;
};

}  // namespace

void mark(const char* name) {
    marks().emplace_back(name, steadyNanoseconds());
}

void quitAfterFirstFrame(QWidget& window) {
    window.installEventFilter(new FirstPaintFilter(window));
}

}  // namespace quartigiro::bench
