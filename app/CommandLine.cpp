#include "CommandLine.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace quartigiro {

namespace {

const QString kKiosk = QStringLiteral("kiosk");
const QString kMute = QStringLiteral("mute");
const QString kVoice = QStringLiteral("voice");
const QString kTwoClicks = QStringLiteral("two-clicks");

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
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const bool understood = parser.parse(arguments);
    const QString program =
        arguments.isEmpty() ? QStringLiteral("quartigiro") : QFileInfo(arguments[0]).fileName();

    CommandLine request;
    // Read even beside words still unknown: whether this run is a kiosk is needed before Qt
    // starts and takes its own options out.
    request.kiosk = parser.isSet(kKiosk);
    request.mute = parser.isSet(kMute);
    request.voice = parser.isSet(kVoice);
    request.twoClicks = parser.isSet(kTwoClicks);
    // --help-all would add Qt's own options, which Qt lists only once it has started.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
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
