#include "StartUp.h"

#include <QApplication>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <optional>

#include "ClockSeededRandom.h"
#include "CommandLine.h"
#include "DesignFont.h"
#include "FontConfiguration.h"
#include "Form1.h"
#include "GameFeedback.h"
#include "KioskScale.h"
#include "KioskWindow.h"
#include "RunningGameMark.h"
#include "ScopedVariable.h"
#include "SessionBusLookup.h"
#include "Settings.h"
#include "SettingsMenu.h"
#include "SingleInstance.h"
#include "StartUpFailure.h"
#include "WebAddress.h"

namespace quartigiro {

namespace {

// The name the program's own lines on stderr start with, as a command's messages do.
constexpr char kProgramName[] = "quartigiro";

std::uint64_t systemClockTicks() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

QStringList argumentsOf(int argc, const char* const* argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

// The command line's choices hold for this run only.
void applyForThisRun(const CommandLine& asked, Settings& settings) {
    if (asked.kiosk) {
        settings.setForThisRun(Choice::Kiosk, true);
    }
    if (asked.mute) {
        settings.setForThisRun(Choice::Sounds, false);
    }
    if (asked.voice) {
        settings.setForThisRun(Choice::Voice, true);
    }
    if (asked.twoClicks) {
        settings.setForThisRun(Choice::TwoClicks, true);
    }
}

void followTwoClickCarry(Settings& settings, Form1& form) {
    form.setTwoClickCarry(settings.isOn(Choice::TwoClicks));
    QObject::connect(&settings, &Settings::changed, &form, [&form](Choice choice, bool on) {
        if (choice == Choice::TwoClicks) {
            form.setTwoClickCarry(on);
        }
    });
}

// How long the start waits for a session bus to answer its claim to the name. A bus answers in
// milliseconds; one that has not by then is stopped or overloaded, and a child waiting for the
// window matters more than one game per session.
constexpr std::chrono::milliseconds kBusPatience{1500};

// The claim's answer, waited for as long as it is worth waiting: a bus that does not answer is
// given up on, and the start goes on as a game of its own (nullopt).
std::optional<HandOver> awaitClaim(std::future<HandOver>& claim) {
    if (claim.wait_for(kBusPatience) == std::future_status::ready) {
        return claim.get();
    }
    return std::nullopt;
}

// Ends the program at once, with no destructors: a thread is still inside Qt's or a library's
// code (a hung sound or speech server, the font database being read), and destroying their
// globals under it, as a normal exit does, could crash the exit. Only our own streams are
// flushed: a stuck client may hold the lock of its socket's.
[[noreturn]] void endNow(int status) {
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(status);
}

// One line on stderr where this start is a game of its own although a bus was there to ask.
void sayWhyThisIsAGameOfItsOwn(const std::optional<HandOver>& outcome) {
    const char* why = nullptr;
    if (!outcome) {
        why = "the session bus did not answer";
    } else if (*outcome == HandOver::RunningGameDidNotAnswer) {
        why = "the game already running did not answer";
    }
    if (why != nullptr) {
        std::fprintf(stderr, "%s: %s; this start is a game of its own\n", kProgramName, why);
    }
}

}  // namespace

int runGame(int argc, char* argv[], const StartUpHooks& hooks) {
    // Before the QApplication: Qt's platform plugins take the launcher's tokens out of the
    // environment.
    const QVariantMap launch = SingleInstance::launchData();
    // --help and --version are answered anywhere, with no display to open.
    const CommandLine asked = CommandLine::read(argumentsOf(argc, argv));
    if (asked.answer == CommandLine::Answer::Help || asked.answer == CommandLine::Answer::Version) {
        std::fputs(qPrintable(asked.text), stdout);
        return EXIT_SUCCESS;
    }
    // A small INI file or two, read before Qt starts: a classroom's kiosk sets Qt's scale.
    Settings settings;
    applyForThisRun(asked, settings);
    const bool kiosk = settings.isOn(Choice::Kiosk);
    holdStartUpMessages(QString::fromLatin1(kProgramName), argc, argv);
    if (kiosk) {
        scaleForKiosk(argc, argv, Form1::kClientSize);
    }
    const bool busToAsk = sessionBusCanBeFound();
    std::optional<ScopedVariable> noPortal;
    if (!busToAsk) {
        // Qt 6.5 and later ask the desktop's portal over the session bus as the platform starts.
        // With no bus to find, that question would have libdbus launch one, forking beside the
        // threads already running, and would never be answered.
        noPortal.emplace("QT_NO_XDG_DESKTOP_PORTAL", "1");
    }
    const QString appId = QStringLiteral(QUARTIGIRO_APP_ID);
    // A game already running here will most likely take this start over: it then gets the
    // processors for the round trips of the hand-over, which fonts read ahead would take from it.
    const bool handOverExpected =
        busToAsk && RunningGameMark::isHeld(RunningGameMark::runtimeDirectory(), appId);
    // Read while Qt starts; the window is the first to ask for a font. Started after the last
    // setenv before Qt, which may free the very array a getenv on the reading thread is looking
    // through (Qt itself only unsets the launcher's token, which frees nothing).
    const std::shared_future<void> fontConfiguration =
        handOverExpected ? std::shared_future<void>() : readFontConfigurationAhead();
    QApplication app(argc, argv);
    noPortal.reset();
    releaseStartUpMessages();
    // Qt has taken its own options out: whatever is left unknown is a mistake.
    const CommandLine request = CommandLine::read(QCoreApplication::arguments());
    if (request.answer == CommandLine::Answer::Mistake) {
        std::fputs(qPrintable(request.text), stderr);
        return kCommandLineMistake;
    }
    if (hooks.applicationBuilt) {
        hooks.applicationBuilt();
    }
    // The window is laid out to the pixel and its buttons are coloured: one style everywhere, so
    // it looks the same on every desktop.
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Lets Wayland docks match the window to its menu entry.
    QGuiApplication::setDesktopFileName(appId);
    // A game already running in this desktop session comes to the front instead of a second one.
    // Connecting to the bus and claiming the name are round trips to the bus daemon: they run on
    // a thread of their own while this one loads the fonts, the first thing the window needs
    // (unless a hand-over is expected), and the window is built only once the bus has answered. A
    // start that hands over so builds nothing it would throw away: it ends on the bus's thread as
    // soon as the running game has taken the request. Should the bus never answer, the start goes
    // on without it, and the future waits for its thread only as the program ends.
    SingleInstance instance(appId);
    std::promise<HandOver> claimed;
    std::future<HandOver> claim = claimed.get_future();
    std::future<HandOver> handOver = std::async(std::launch::async, [&instance, &launch, &claimed] {
        const HandOver answer = instance.claimName();
        claimed.set_value(answer);
        if (answer != HandOver::NameTaken) {
            return answer;
        }
        const HandOver passed = instance.passToRunningGame(launch);
        if (passed == HandOver::HandedOver) {
            // The main thread may be loading fonts: nothing of it is needed any more.
            endNow(EXIT_SUCCESS);
        }
        return passed;
    });
    if (!handOverExpected) {
        fontConfiguration.wait();
        loadDesignFonts();
    }
    std::optional<HandOver> outcome = awaitClaim(claim);
    if (outcome == HandOver::NameTaken) {
        // Bounded by the running game's time to answer; had it taken the request, this start
        // would have ended on the bus's thread.
        outcome = handOver.get();
    }
    sayWhyThisIsAGameOfItsOwn(outcome);
    // Held until the program ends, so that later starts expect to hand over to this one.
    const std::unique_ptr<RunningGameMark> mark =
        outcome == HandOver::OwnsTheName
            ? std::make_unique<RunningGameMark>(RunningGameMark::runtimeDirectory(), appId)
            : nullptr;

    // Start-up time in steady-clock ticks tells apart two runs started in the same system tick.
    const auto entropy =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    ClockSeededRandom random(systemClockTicks, entropy);
    Form1 form(random, QString::fromUtf8(kWebAddress));
    followTwoClickCarry(settings, form);
    const std::unique_ptr<KioskWindow> classroom =
        kiosk ? std::make_unique<KioskWindow>(form) : nullptr;
    QWidget& window = classroom ? static_cast<QWidget&>(*classroom) : form;
    // The grown-ups' menu, but not in a classroom's kiosk, where a child would reach it.
    const std::unique_ptr<SettingsMenu> menu =
        kiosk ? nullptr : std::make_unique<SettingsMenu>(settings, form);
    GameFeedback feedback(form, settings, hooks.soundModules);
    feedback.startAfterFirstFrame();
    // Activate reaches the game through the event loop, which runs only after this.
    instance.setWindow(&window);
    if (hooks.beforeShow) {
        hooks.beforeShow(form);
    }
    window.show();
    const int status = QApplication::exec();
    if (!feedback.end()) {
        // A thread is stuck in a hung sound or speech server.
        endNow(status);
    }
    return status;
}

}  // namespace quartigiro
