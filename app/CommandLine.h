// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "SwitchAccess.h"

namespace quartigiro {

// What the command line asks of this run. The choices hold for this run only and are never
// saved: a grown-up's saved settings stay as they were.
struct CommandLine {
    enum class Answer {
        Play,       // start the game with the choices below
        Help,       // print text() on standard output and end with status 0
        Version,    // as Help
        Languages,  // --lang help: as Help
        Mistake,    // print text() on standard error and end with status 2
    };

    Answer answer = Answer::Play;
    bool kiosk = false;
    bool mute = false;
    bool voice = false;
    bool twoClicks = false;
    // The switch mode asked for with --switch; none where none was, or where the word after it
    // names no mode (a mistake).
    std::optional<SwitchMode> switchMode;
    // The language asked for with --lang, as written; empty where none was.
    QString language;

    // Reads the program's arguments, the program's name first, before Qt starts: the game's own
    // options, and the few of Qt's own that it passes on (-platform, -display and the like, listed
    // in --help), which Qt takes out of the arguments as it starts. Any other word is a mistake,
    // told with or without a display.
    static CommandLine read(const QStringList& arguments);

    // The program's arguments as Qt is to be given them: read() takes a value of Qt's options
    // after "=" (--display=:1), as its parser does, but Qt takes it only as the next word
    // (-display :1) and would pass over the other form. Every other word is left as it is.
    static std::vector<QByteArray> argumentsForQt(std::vector<QByteArray> arguments);

    // What the answer says, in the language in use (Translation.h). Qt's own words in it (the
    // help's headings, a mistake's kind) come from the same catalogue, through the application:
    // make a QCoreApplication first, which needs no display.
    QString text() const;

private:
    QStringList arguments_;
};

// The exit status of a command line that could not be read, as getopt programs have it.
inline constexpr int kCommandLineMistake = 2;

}  // namespace quartigiro
