// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "StartUp.h"

#include <QApplication>
#include <QThreadPool>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ClockSeededRandom.h"
#include "CommandLine.h"
#include "Echo.h"
#include "Language.h"
#include "ScreenFit.h"
#include "SessionBus.h"
#include "Settings.h"
#include "SingleInstance.h"
#include "StartUpFailure.h"
#include "Translation.h"
#include "WindowHost.h"

namespace quartigiro {

namespace {

// The name the program's own lines on stderr start with, as a command's messages do.
constexpr char kProgramName[] = "quartigiro";

// How long a start waits for the session bus and the game it may find there, in all. A bus
// answers in milliseconds, and a running game's bus connection answers its ping at once; a start
// that has heard nothing by then plays on as a game of its own: a child waiting for the window
// matters more than one game per session.
constexpr std::chrono::milliseconds kBusPatience{1500};

QStringList argumentsOf(int argc, const char* const* argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

// --help, --version and --lang help on standard output, a mistake on standard error, each with
// its status. An application of Qt's core, which needs no display, says Qt's own words of the
// answer in the language chosen.
int answer(const CommandLine& asked, int argc, char* argv[]) {
    const QCoreApplication core(argc, argv);
    Translation::installIntoApplication();
    const QString text = asked.text();
    if (asked.answer == CommandLine::Answer::Mistake) {
        std::fputs(qPrintable(text), stderr);
        return kCommandLineMistake;
    }
    std::fputs(qPrintable(text), stdout);
    return EXIT_SUCCESS;
}

// The command line's choices hold for this run only, over the saved ones.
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
    if (asked.switchMode) {
        settings.setSwitchModeForThisRun(*asked.switchMode);
    }
}

// One line on stderr, which starts with the program's name as a command's messages do: its %1.
void say(const char* line) {
    std::fprintf(stderr, "%s\n",
                 qPrintable(translated("StartUp", line).arg(QLatin1String(kProgramName))));
}

void sayTheBusDidNotAnswer() {
    say(QT_TRANSLATE_NOOP("StartUp",
                          "%1: il bus di sessione non ha risposto; questa è una partita a sé"));
}

// Claims the game's name on a bus that answers; returns whether the game already running took
// this start over, which then ends.
bool handedOver(SessionBus& bus, SingleInstance& instance, const QVariantMap& launch,
                Deadline deadline) {
    if (bus.state() == SessionBus::State::Silent) {
        sayTheBusDidNotAnswer();
    }
    if (bus.state() != SessionBus::State::Answers) {
        return false;
    }
    switch (instance.claim(bus.takeConnection(), launch, deadline)) {
        case HandOver::HandedOver:
            return true;
        case HandOver::BusDidNotAnswer:
            sayTheBusDidNotAnswer();
            break;
        case HandOver::RunningGameDidNotAnswer:
            say(QT_TRANSLATE_NOOP(
                "StartUp", "%1: il gioco già avviato non ha risposto; questa è una partita a sé"));
            break;
        case HandOver::OwnsTheName:
        case HandOver::NameRefused:
            break;
    }
    return false;
}

// Ends the program at once, with no destructors: a thread is still inside a library's code (a
// hung sound or speech server), and destroying their globals under it, as a normal exit does,
// could crash the exit. Only our own streams are flushed: a stuck client may hold the lock of
// its socket's.
[[noreturn]] void endNow(int status) {
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(status);
}

std::uint64_t systemClockTicks() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// Start-up time in steady-clock ticks tells apart two runs started in the same system tick.
std::uint64_t startUpEntropy() {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// Plays in `language` from now on; a code asked for that the game does not know is named first.
void speak(const LanguageChoice& language) {
    Translation::use(language.code);
    // Each code is named as it was written, in the language the game then plays in, which each
    // translation names in place of "italiano".
    for (const QString& unknown : language.unknown) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(translated("StartUp",
                                           //: The game goes on in the language of this translation.
                                           "%1: lingua sconosciuta '%2'; si gioca in italiano")
                                    .arg(QLatin1String(kProgramName), echoed(unknown))));
    }
}

std::vector<char*> pointersTo(std::vector<QByteArray>& words) {
    std::vector<char*> pointers;
    for (QByteArray& word : words) {
        pointers.push_back(word.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

int runGame(int argc, char* argv[], const StartUpHooks& hooks) {
    // The command line. Read and answered before anything starts and before any file is opened,
    // so that help, the version and a mistake are answered with or without a display, whatever
    // the settings files are.
    const CommandLine asked = CommandLine::read(argumentsOf(argc, argv));
    // From here on, the arguments as Qt reads them, for the whole run.
    std::vector<QByteArray> words = CommandLine::argumentsForQt({argv, argv + argc});
    std::vector<char*> qtArgv = pointersTo(words);
    int qtArgc = static_cast<int>(words.size());
    if (asked.answer != CommandLine::Answer::Play) {
        // In the language asked for, else the system's: a grown-up who asks for help in a
        // language that is not there learns why the help is in Italian.
        speak(chooseLanguage(asked.language, QString(), systemLanguages()));
        return answer(asked, qtArgc, qtArgv.data());
    }
    // The language: the command line's for this run, else the settings', else the system's, else
    // the design's. Chosen before anything is said.
    const LanguageChoice language = chooseLanguage(
        asked.language, Settings::savedLanguage(SettingsPaths::forThisUser()), systemLanguages());
    speak(language);

    // The settings: a small INI file or two, read before Qt starts, as a kiosk sets the scale Qt
    // starts with.
    Settings settings;
    applyForThisRun(asked, settings);
    // From the first start of Qt's platform on, which measures the screen where the window's size
    // is asked for or a kiosk is played, a display that cannot be opened is told in one line.
    holdStartUpMessages(QString::fromLatin1(kProgramName), qtArgc, qtArgv.data());
    fitToScreen(qtArgc, qtArgv.data(), Form1::kClientSize, settings.isOn(Choice::Kiosk));

    // The bus, asked once with one wait in all, before Qt starts: a bus that does not answer is
    // kept from every part of Qt from the QApplication on. A game already running in this desktop
    // session comes to the front instead of a second one: a start that hands over builds nothing
    // of Qt. The launcher's tokens are read before Qt's platform plugins take them out of the
    // environment.
    const QVariantMap launch = SingleInstance::launchData();
    const Deadline busDeadline = std::chrono::steady_clock::now() + kBusPatience;
    SessionBus bus(busDeadline);
    const QString appId = QStringLiteral(QUARTIGIRO_APP_ID);
    SingleInstance instance(appId);
    if (handedOver(bus, instance, launch, busDeadline)) {
        return EXIT_SUCCESS;
    }

    QApplication app(qtArgc, qtArgv.data());
    // Qt 6.4's raster engine shares a large fill out among the global pool's threads (a picture
    // drawn at a scale not drawn ahead, a face shown after a drop), which then wake 30 s after
    // their last work only to end. Kept asleep until the next fill instead, they wake no idle game.
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
    releaseStartUpMessages();
    Translation::installIntoApplication();
    bus.qtStarted();
    if (hooks.applicationBuilt) {
        hooks.applicationBuilt();
    }
    // The window. Laid out to the pixel with coloured buttons: one style everywhere, so it looks
    // the same on every desktop. Activate reaches it through the event loop from now on.
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Lets Wayland docks match the window to its menu entry.
    QGuiApplication::setDesktopFileName(appId);
    ClockSeededRandom random(systemClockTicks, startUpEntropy());
    WindowHost host(random, settings, hooks.soundModules);
    instance.setWindow(host.topLevel());
    if (hooks.beforeShow) {
        hooks.beforeShow(host.form());
    }
    host.topLevel().show();

    // Play, until ESCI, the window's close or a grown-up's chord in a kiosk.
    const int status = QApplication::exec();
    if (!host.end()) {
        // A thread is stuck in a hung sound or speech server.
        endNow(status);
    }
    return status;
}

}  // namespace quartigiro
