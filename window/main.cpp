#include <QApplication>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ClockSeededRandom.h"
#include "DisplayCheck.h"
#include "Form1.h"
#include "WebAddress.h"

namespace {

std::uint64_t systemClockTicks() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

QtMessageHandler qtHandler = nullptr;

// Should Qt still fail to start its platform (an X server that turns us away, a missing plugin),
// it prints why and then would abort; this ends the program with a plain failure instead.
void exitOnFatalMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (qtHandler != nullptr) {
        qtHandler(type, context, text);
    }
    if (type == QtFatalMsg) {
        std::fputs(
            "quartigiro: cannot start the graphical interface: impossibile avviare la grafica\n",
            stderr);
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    using quartigiro::environment;
    if (!quartigiro::aDisplayCanBeOpened(argc, argv)) {
        const std::string display = environment("DISPLAY");
        const std::string wayland = environment("WAYLAND_DISPLAY");
        std::fprintf(stderr,
                     "quartigiro: cannot open a display (DISPLAY %s, WAYLAND_DISPLAY %s): "
                     "nessuno schermo disponibile\n",
                     display.empty() ? "not set" : ("\"" + display + "\"").c_str(),
                     wayland.empty() ? "not set" : ("\"" + wayland + "\"").c_str());
        return EXIT_FAILURE;
    }
    qtHandler = qInstallMessageHandler(exitOnFatalMessage);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtHandler);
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
