// The game's start-up exactly as app/main.cpp does it, up to its first painted frame. The
// marks only read the clock, so they add nothing measurable.
#include <QApplication>
#include <chrono>
#include <cstdint>

#include "ClockSeededRandom.h"
#include "FirstFrameProbe.h"
#include "Form1.h"
#include "WebAddress.h"

namespace {

std::uint64_t systemClockTicks() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

int main(int argc, char* argv[]) {
    quartigiro::bench::mark("main");
    QApplication app(argc, argv);
    quartigiro::bench::mark("app");
    const auto entropy =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    quartigiro::ClockSeededRandom random(systemClockTicks, entropy);
    quartigiro::Form1 form(random, QString::fromUtf8(quartigiro::kWebAddress));
    quartigiro::bench::mark("window");
    quartigiro::bench::quitAfterFirstFrame(form);
    form.show();
    return QApplication::exec();
}
