#include <QApplication>
#include <chrono>
#include <cstdint>
#include <cstdlib>

#include "ClockSeededRandom.h"
#include "Form1.h"
#include "SingleInstance.h"
#include "StartUpFailure.h"
#include "WebAddress.h"

namespace {

std::uint64_t systemClockTicks() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

int main(int argc, char* argv[]) {
    // Before the QApplication: Qt's platform plugins take the launcher's tokens out of the
    // environment.
    const QVariantMap launch = quartigiro::SingleInstance::launchData();
    quartigiro::holdStartUpMessages(argc, argv);
    QApplication app(argc, argv);
    quartigiro::releaseStartUpMessages();
    // The window is laid out to the pixel and its buttons are coloured: one style everywhere, so
    // it looks the same on every desktop.
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Lets Wayland docks match the window to its menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUARTIGIRO_APP_ID));
    // A game already running in this desktop session comes to the front instead of a second one.
    quartigiro::SingleInstance instance(QStringLiteral(QUARTIGIRO_APP_ID));
    if (instance.handOverToRunningGame(launch)) {
        return EXIT_SUCCESS;
    }

    // Start-up time in steady-clock ticks tells apart two runs started in the same system tick.
    const auto entropy =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    quartigiro::ClockSeededRandom random(systemClockTicks, entropy);
    quartigiro::Form1 form(random, QString::fromUtf8(quartigiro::kWebAddress));
    instance.setWindow(&form);
    form.show();
    return QApplication::exec();
}
