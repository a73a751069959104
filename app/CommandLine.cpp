#include "CommandLine.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace quartigiro {

namespace {

const QString kKiosk = QStringLiteral("kiosk");
const QString kMute = QStringLiteral("mute");
const QString kVoice = QStringLiteral("voice");
const QString kTwoClicks = QStringLiteral("two-clicks");

// Qt's own options that the game passes on to Qt, which takes them out of the arguments as it
// starts: every other word is a mistake, told before Qt starts, with a display or without one.
struct QtOption {
    const char* name;
    const char* value;  // nullptr for an option that takes none
    const char* description;
};

constexpr QtOption kQtOptions[] = {
    {"platform", "name", "Qt: the display server to use (xcb, wayland, offscreen)."},
    {"display", "display", "Qt: the X display to open."},
    {"platformtheme", "name", "Qt: the desktop theme plugin to use."},
    {"plugin", "name", "Qt: an input plugin to load."},
    {"qwindowgeometry", "geometry", "Qt: the window's place on the screen."},
    {"session", "id", "Qt: the session to restore (given by a session manager)."},
    {"style", "name", "Qt: accepted, though the game always draws in its own style."},
    {"reverse", nullptr, "Qt: accepted, though the game's window is never mirrored."},
};

void describe(QCommandLineParser& parser) {
    parser.setApplicationDescription(QStringLiteral(
        "A clock game for young children, in Italian: turn the hand a quarter turn.\n"
        "The options below hold for this run only; the saved settings stay as they are."));
    // Qt's own options are single words after one dash (-platform, -reverse): read as letters
    // they would be taken for -v or -h.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({
        {kKiosk, QStringLiteral("Fill the screen and keep a child in the game; Ctrl+Alt+Q ends "
                                "it.")},
        {kMute, QStringLiteral("Play without sounds.")},
        {kVoice, QStringLiteral("A voice reads the questions and the answers aloud.")},
        {kTwoClicks, QStringLiteral("Carry the sun with two clicks: one picks it up, the next "
                                    "puts it down.")},
    });
    for (const QtOption& option : kQtOptions) {
        parser.addOption(QCommandLineOption(
            QString::fromLatin1(option.name), QString::fromLatin1(option.description),
            option.value != nullptr ? QString::fromLatin1(option.value) : QString()));
    }
}

// QCommandLineParser names the program only once a QCoreApplication exists.
QString helpText(const QCommandLineParser& parser, const QString& program) {
    QString text = parser.helpText();
    text.replace(QStringLiteral("<executable_name>"), program);
    return text;
}

}  // namespace

CommandLine CommandLine::read(const QStringList& arguments) {
    QCommandLineParser parser;
    describe(parser);
    // The parser's own help option would add --help-all for Qt's options, which --help lists.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show these options and end."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and end."));
    parser.addOptions({help, version});
    const bool understood = parser.parse(arguments);
    const QString program =
        arguments.isEmpty() ? QStringLiteral("quartigiro") : QFileInfo(arguments[0]).fileName();

    CommandLine request;
    request.kiosk = parser.isSet(kKiosk);
    request.mute = parser.isSet(kMute);
    request.voice = parser.isSet(kVoice);
    request.twoClicks = parser.isSet(kTwoClicks);
    if (parser.isSet(help)) {
        request.answer = Answer::Help;
        request.text = helpText(parser, program);
        return request;
    }
    if (parser.isSet(version)) {
        request.answer = Answer::Version;
        request.text = QStringLiteral("%1 %2\n").arg(program, QStringLiteral(QUARTIGIRO_VERSION));
        return request;
    }
    if (!understood || !parser.positionalArguments().isEmpty()) {
        request.answer = Answer::Mistake;
        const QString what = understood ? QStringLiteral("Unexpected argument '%1'.")
                                              .arg(parser.positionalArguments().constFirst())
                                        : parser.errorText();
        request.text =
            QStringLiteral("%1: %2\nTry '%1 --help' for the options.\n").arg(program, what);
    }
    return request;
}

}  // namespace quartigiro
