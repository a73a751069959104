// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

// A whole session of the program, started through the same runGame() as app/main.cpp and played
// through real mouse events from start-up to ESCI: GIOCA, a wrong answer, drops off the numerals,
// a right answer, AGGIORNA, and ESCI, which must end the event loop. Under valgrind (run-memcheck)
// it shows that nothing the game allocates is lost; on its own it checks that ESCI ends the
// program.
//
// Exits 0 when the session went as it should and ESCI ended it, 1 otherwise.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "DialGeometry.h"
#include "Draw.h"
#include "Form1.h"
#include "StartUp.h"

namespace {

using namespace quartigiro;

constexpr QPoint onDial(int x, int y) {
    return {x + dial::kClientLeft, y + dial::kClientTop};
}
// Between the hub and the numerals: no sun or numeral is ever there.
constexpr QPoint kBareDial = onDial(120, 120);
constexpr QPoint kBackground{340, 300};

class Session {
public:
    explicit Session(Form1& form) : form_(form), window_(form.windowHandle()) {}

    // Plays the session up to ESCI; false, with the reason on stderr, when something went wrong.
    bool play() {
        click("Command1");  // GIOCA
        int answer = bersaglio(stato().senso, stato().partenza);
        drag({kBareDial, middleOfNumeral((answer + 6) % 12)});
        drag({kBareDial, kBackground});
        drag({kBackground, middleOf("Command2")});  // a drop on a button
        if (!expect(stato().punti == -1 && stato().tentativi == 1,
                    "a wrong answer costs a point")) {
            return false;
        }

        click("Command1");
        answer = bersaglio(stato().senso, stato().partenza);
        drag({kBareDial, middleOfNumeral(answer)});
        if (!expect(stato().punti == 0 && stato().tentativi == 2, "a right answer earns one")) {
            return false;
        }

        click("Command2");  // AGGIORNA
        if (!expect(stato().punti == 0 && stato().tentativi == 0, "AGGIORNA starts again")) {
            return false;
        }

        // ESCI asks the application to quit, which closes the window before the loop ends.
        click("Command3");
        return expect(!form_.isVisible(), "ESCI ends the program");
    }

private:
    const StatoGioco& stato() const { return form_.game().stato(); }
    const ElementModel& e() const { return form_.game().elementi(); }

    QPoint middleOf(const char* name) const {
        const QWidget* widget = form_.findChild<QWidget*>(QString::fromUtf8(name));
        return widget->mapTo(&form_, widget->rect().center());
    }
    QPoint middleOfNumeral(int k) const {
        const NumeralTarget& t = e().numeralTargets[k];
        return onDial(t.left + t.width / 2, t.top + t.height / 2);
    }
    QPoint middleOfStartSun() const {
        const DialPicture& sun = e().Image1[stato().partenza];
        return onDial(sun.left + 16, sun.top + 16);
    }

    void click(const char* name) { QTest::mouseClick(window_, Qt::LeftButton, {}, middleOf(name)); }

    // From the start sun through `path`, released at its end.
    void drag(std::initializer_list<QPoint> path) {
        const QPoint from = middleOfStartSun();
        QTest::mouseMove(window_, from);
        QTest::mousePress(window_, Qt::LeftButton, {}, from);
        QPoint last = from;
        for (const QPoint& p : path) {
            QTest::mouseMove(window_, p);
            last = p;
        }
        QTest::mouseRelease(window_, Qt::LeftButton, {}, last);
    }

    static bool expect(bool held, const char* what) {
        if (!held) {
            std::fprintf(stderr, "scripted_session: it is not so that %s\n", what);
        }
        return held;
    }

    Form1& form_;
    QWindow* window_;
};

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // No session bus to find, so that this start is always a game of its own, never handed over
    // to a game running on the desktop it is run from.
    const QTemporaryDir runtimeDir;
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));

    bool played = false;
    StartUpHooks hooks;
    // The game's own sound and voice modules, so that the session plays with sounds as the game
    // does.
    hooks.soundModules = QStringLiteral(SOUND_MODULES);
    // Played once the event loop runs, with the window shown.
    hooks.beforeShow = [&played](Form1& form) {
        QTimer::singleShot(0, &form, [&form, &played] {
            Session session(form);
            played = session.play();
            if (!played) {
                QCoreApplication::exit(EXIT_FAILURE);
            }
        });
    };
    const int status = runGame(argc, argv, hooks);
    return played && status == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
