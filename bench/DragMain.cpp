// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

// One pointer move of a drag over the bare dial, handlers and repaint included, against one
// repaint of the whole window.
//
//   bench_drag [--rounds R] [--ops N]   wall-clock: R interleaved rounds of N moves, then N
//                                       whole-window repaints; prints the medians per operation
//   bench_drag --callgrind N            N of each, counted by callgrind (run it under
//                                       valgrind --tool=callgrind --instr-atstart=no): one dump
//                                       "moves", then one dump "repaints"
//
// Each move is followed by processing the events it posted, so the dial's repaint happens
// inside the measured operation; both loops count the paints they caused and refuse to report
// a figure for an operation that did not paint.
#include <valgrind/callgrind.h>

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "DialGeometry.h"
#include "Form1.h"
#include "Form1Input.h"

namespace {

using quartigiro::Form1;

// Always the same question (clockwise from the numeral 6), so every run drags the same sun
// across the same pixels and callgrind's counts repeat exactly.
class FixedRandom final : public quartigiro::RandomSource {
public:
    void reseed() override {}
    double next() override { return 0.5; }
};

class PaintCounter : public QObject {
public:
    explicit PaintCounter(QObject* watched) { watched->installEventFilter(this); }
    long paints = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }
};

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "bench_drag: %s\n", what);
    std::exit(1);
}

constexpr int kDialToWindow = quartigiro::dial::kLeft + quartigiro::dial::kFrame;

// A loop of pointer positions a hand-length from the centre, 3 degrees apart: the path of a
// child sweeping the green hand round the bare dial. Every point must be bare dial.
std::vector<QPoint> bareDialPath(Form1& form) {
    constexpr int kSteps = 120;
    constexpr double kRadius = 70;
    std::vector<QPoint> path;
    for (int i = 0; i < kSteps; ++i) {
        const double angle = 2 * std::numbers::pi * i / kSteps;
        const QPoint p(
            kDialToWindow + static_cast<int>(std::lround(double{quartigiro::kDialCentre.x} +
                                                         kRadius * std::sin(angle))),
            kDialToWindow + static_cast<int>(std::lround(double{quartigiro::kDialCentre.y} -
                                                         kRadius * std::cos(angle))));
        if (form.input().surfaceAt(QPointF(p)).kind != quartigiro::Surface::Kind::Picture1) {
            fail("the drag path leaves the bare dial");
        }
        path.push_back(p);
    }
    return path;
}

struct Bench {
    Form1& form;
    QWindow& window;
    PaintCounter& dialPaints;
    PaintCounter& formPaints;
    std::vector<QPoint> path;
    std::size_t next = 0;

    void moves(long n) {
        const long before = dialPaints.paints;
        for (long i = 0; i < n; ++i) {
            QTest::mouseMove(&window, path[next]);
            next = (next + 1) % path.size();
            QApplication::processEvents();
        }
        if (!form.carry().isCarrying()) {
            fail("the drag ended during the moves");
        }
        if (dialPaints.paints - before < n) {
            fail("a move did not repaint the dial");
        }
    }

    void repaints(long n) {
        const long before = formPaints.paints;
        for (long i = 0; i < n; ++i) {
            form.repaint();
            QApplication::processEvents();
        }
        if (formPaints.paints - before < n) {
            fail("a repaint did not paint the window");
        }
    }
};

template <typename F>
double nanosecondsEach(long n, F&& run) {
    const auto start = std::chrono::steady_clock::now();
    run(n);
    const auto stop = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::nano>(stop - start).count() / static_cast<double>(n);
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 != 0 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);

    long rounds = 21;
    long ops = 500;
    long callgrindOps = 0;
    const QStringList args = QApplication::arguments();
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        const long value = args[i + 1].toLong();
        if (value <= 0) {
            fail("usage: bench_drag [--rounds R] [--ops N] | --callgrind N");
        }
        if (args[i] == QStringLiteral("--rounds")) {
            rounds = value;
        } else if (args[i] == QStringLiteral("--ops")) {
            ops = value;
        } else if (args[i] == QStringLiteral("--callgrind")) {
            callgrindOps = value;
        }
    }

    FixedRandom random;
    Form1 form(random, QStringLiteral("https://www.example.org"));
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        fail("the window was never exposed");
    }
    QWindow* window = form.windowHandle();
    auto* gioca = form.findChild<QPushButton*>(QStringLiteral("Command1"));
    auto* dial = form.findChild<QWidget*>(QStringLiteral("Picture1"));
    if (gioca == nullptr || dial == nullptr) {
        fail("the window has no GIOCA or dial");
    }
    QTest::mouseClick(gioca, Qt::LeftButton);
    QApplication::processEvents();

    const auto& sun = form.game().elementi().Image1[form.game().stato().partenza];
    constexpr int kHalfSun = quartigiro::dial::kPictureSize / 2;
    const QPoint sunMiddle(sun.left + kDialToWindow + kHalfSun, sun.top + kDialToWindow + kHalfSun);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, sunMiddle);
    if (!form.carry().isCarrying()) {
        fail("the press on the start sun did not start a drag");
    }

    PaintCounter dialPaints(dial);
    PaintCounter formPaints(&form);
    Bench bench{form, *window, dialPaints, formPaints, bareDialPath(form)};

    // Warm-up: the first move hides the start sun and shows the green hand, and the first
    // paints fill the pixmap cache; none of that is the steady cost of a move.
    bench.moves(static_cast<long>(bench.path.size()));
    bench.repaints(10);

    if (callgrindOps > 0) {
        CALLGRIND_START_INSTRUMENTATION;
        CALLGRIND_ZERO_STATS;
        bench.moves(callgrindOps);
        CALLGRIND_DUMP_STATS_AT("moves");
        bench.repaints(callgrindOps);
        CALLGRIND_DUMP_STATS_AT("repaints");
        CALLGRIND_STOP_INSTRUMENTATION;
        std::printf("callgrind_ops=%ld\n", callgrindOps);
        return 0;
    }

    // Interleaved, so a slower spell of the machine weighs on both alike.
    std::vector<double> moveNs;
    std::vector<double> repaintNs;
    for (long r = 0; r < rounds; ++r) {
        moveNs.push_back(nanosecondsEach(ops, [&](long n) { bench.moves(n); }));
        repaintNs.push_back(nanosecondsEach(ops, [&](long n) { bench.repaints(n); }));
    }
    std::printf("move_ns=%.0f repaint_ns=%.0f rounds=%ld ops=%ld\n", median(moveNs),
                median(repaintNs), rounds, ops);
    return 0;
}
