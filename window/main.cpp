#include <QApplication>
#include <chrono>
#include <cstdint>

#include "ClockSeededRandom.h"
#include "Form1.h"
#include "StartUpFailure.h"
#include "WebAddress.h"

namespace {

std::uint64_t systemClockTicks() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

int main(int argc, char* argv[]) {
    quartigiro::holdStartUpMessages(argc, argv);
    QApplication app(argc, argv);
    quartigiro::releaseStartUpMessages();
    // The window is laid out to the pixel and its buttons are coloured: one style everywhere, so
    // it looks the same on every desktop.
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Lets Wayland docks match the window to its menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.quartigiro.Quartigiro"));

    // Start-up time in steady-clock ticks tells apart two runs started in the same system tick.
    const auto entropy =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    quartigiro::ClockSeededRandom random(systemClockTicks, entropy);
    quartigiro::Form1 form(random, QString::fromUtf8(quartigiro::kWebAddress));
    form.show();
    return QApplication::exec();
}
