#include "StartUp.h"

#include <QApplication>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <future>

#include "ClockSeededRandom.h"
#include "Form1.h"
#include "GameFeedback.h"
#include "Settings.h"
#include "SettingsMenu.h"
#include "SingleInstance.h"
#include "StartUpFailure.h"
#include "WebAddress.h"

namespace quartigiro {

namespace {

std::uint64_t systemClockTicks() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

int runGame(int argc, char* argv[], const StartUpHooks& hooks) {
    // Before the QApplication: Qt's platform plugins take the launcher's tokens out of the
    // environment.
    const QVariantMap launch = SingleInstance::launchData();
    holdStartUpMessages(argc, argv);
    QApplication app(argc, argv);
    releaseStartUpMessages();
    if (hooks.applicationBuilt) {
        hooks.applicationBuilt();
    }
    // The window is laid out to the pixel and its buttons are coloured: one style everywhere, so
    // it looks the same on every desktop.
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Lets Wayland docks match the window to its menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUARTIGIRO_APP_ID));
    // A game already running in this desktop session comes to the front instead of a second one.
    // Connecting to the bus and claiming the name are round trips to the bus daemon, about a
    // third of the start-up: they run on a thread of their own while the window is built, and the
    // window is shown only once the answer is in, so a start that hands over never shows one.
    SingleInstance instance(QStringLiteral(QUARTIGIRO_APP_ID));
    std::future<bool> handedOver = std::async(std::launch::async, [&instance, &launch] {
        return instance.handOverToRunningGame(launch);
    });

    // Start-up time in steady-clock ticks tells apart two runs started in the same system tick.
    const auto entropy =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    ClockSeededRandom random(systemClockTicks, entropy);
    // A small INI file or two: cheap enough for the way to the first frame.
    Settings settings;
    Form1 form(random, QString::fromUtf8(kWebAddress));
    SettingsMenu menu(settings, form);
    GameFeedback feedback(form, settings);
    if (handedOver.get()) {
        return EXIT_SUCCESS;
    }
    feedback.startAfterFirstFrame();
    // Activate reaches the game through the event loop, which runs only after this.
    instance.setWindow(&form);
    if (hooks.beforeShow) {
        hooks.beforeShow(form);
    }
    form.show();
    return QApplication::exec();
}

}  // namespace quartigiro
