#include <QApplication>
#include <chrono>
#include <cstdint>

#include "ClockSeededRandom.h"
#include "Form1.h"
#include "WebAddress.h"

namespace {

std::uint64_t systemClockTicks() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Start-up time in steady-clock ticks tells apart two runs started in the same system tick.
    const auto entropy =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    quartigiro::ClockSeededRandom random(systemClockTicks, entropy);
    quartigiro::Form1 form(random, QString::fromUtf8(quartigiro::kWebAddress));
    form.show();
    return QApplication::exec();
}
