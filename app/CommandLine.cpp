// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include "Echo.h"
#include "Language.h"
#include "Translation.h"

namespace quartigiro {

namespace {

const QString kKiosk = QStringLiteral("kiosk");
const QString kMute = QStringLiteral("mute");
const QString kVoice = QStringLiteral("voice");
const QString kTwoClicks = QStringLiteral("two-clicks");
const QString kSwitch = QStringLiteral("switch");
const QString kLanguage = QStringLiteral("lang");
const QString kHelp = QStringLiteral("help");
const QString kVersion = QStringLiteral("version");
// The value of --lang that lists the languages.
const QString kListLanguages = QStringLiteral("help");

// Qt's own words in the command line's answers, which its parser says through the application's
// catalogues: they are in the game's own, so that the whole answer is in one language.
[[maybe_unused]] const char* const kQtWords[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "[options]"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
};

// Qt's own options that the game passes on to Qt, which takes them out of the arguments as it
// starts: every other word is a mistake, told before Qt starts, with a display or without one.
struct QtOption {
    const char* name;
    const char* value;  // the placeholder of its value, to translate; nullptr for none
    const char* description;
};

// The placeholders of the options' values, as --help shows them: "--lang <codice>".
constexpr const char* kName = QT_TRANSLATE_NOOP("CommandLine", "nome");

constexpr QtOption kQtOptions[] = {
    {"platform", kName,
     QT_TRANSLATE_NOOP("CommandLine", "Qt: il server grafico da usare (xcb, wayland, offscreen).")},
    {"display", QT_TRANSLATE_NOOP("CommandLine", "schermo"),
     QT_TRANSLATE_NOOP("CommandLine", "Qt: il display X da aprire.")},
    {"platformtheme", kName,
     QT_TRANSLATE_NOOP("CommandLine", "Qt: il plugin del tema del desktop da usare.")},
    {"plugin", kName, QT_TRANSLATE_NOOP("CommandLine", "Qt: un plugin di input da caricare.")},
    {"qwindowgeometry", QT_TRANSLATE_NOOP("CommandLine", "geometria"),
     QT_TRANSLATE_NOOP("CommandLine", "Qt: la posizione della finestra sullo schermo.")},
    {"session", QT_TRANSLATE_NOOP("CommandLine", "sessione"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "Qt: la sessione da ripristinare (indicata da un gestore di sessione).")},
    {"style", kName,
     QT_TRANSLATE_NOOP("CommandLine", "Qt: accettata, ma il gioco usa sempre il proprio stile.")},
    {"reverse", nullptr,
     QT_TRANSLATE_NOOP("CommandLine",
                       "Qt: accettata, ma la finestra del gioco non viene mai specchiata.")},
};

// The codes of the languages the game speaks, as --lang takes them.
QString languageCodes() {
    QStringList codes;
    for (const Language& language : kLanguages) {
        codes << QLatin1String(language.code);
    }
    return codes.join(QLatin1String(", "));
}

// The parser with every option the game knows, described in the language in use.
void describe(QCommandLineParser& parser) {
    parser.setApplicationDescription(translated(
        "CommandLine",
        "Un gioco dell'orologio per bambini piccoli: ruotare la lancetta di un quarto di "
        "giro.\nLe opzioni qui sotto valgono solo per questo avvio; le impostazioni salvate "
        "restano come sono."));
    // Qt's own options are single words after one dash (-platform, -reverse): read as letters
    // they would be taken for -v or -h.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({
        {kKiosk, translated("CommandLine",
                            "Occupa tutto lo schermo e tiene il bambino nel gioco; Ctrl+Alt+Q lo "
                            "chiude.")},
        {kMute, translated("CommandLine", "Gioca senza suoni.")},
        {kVoice, translated("CommandLine", "Una voce legge le domande e le risposte.")},
        {kTwoClicks,
         translated("CommandLine",
                    "Porta il sole con due clic: uno lo prende, il successivo lo lascia.")},
        {kSwitch,
         translated("CommandLine",
                    "Gioca con i sensori: one, l'evidenziazione avanza da sola e il sensore "
                    "sceglie; two, il primo sensore la fa avanzare e il secondo sceglie; off, "
                    "senza sensori."),
         QStringLiteral("one|two|off")},
        {kLanguage,
         translated("CommandLine",
                    "Gioca in questa lingua solo per questo avvio (%1; help le elenca).")
             .arg(languageCodes()),
         translated("CommandLine", "codice")},
    });
    for (const QtOption& option : kQtOptions) {
        parser.addOption(QCommandLineOption(
            QString::fromLatin1(option.name), translated("CommandLine", option.description),
            option.value != nullptr ? translated("CommandLine", option.value) : QString()));
    }
    // The parser's own help option would add --help-all for Qt's options, which --help lists.
    parser.addOptions({
        {{QStringLiteral("h"), kHelp}, translated("CommandLine", "Mostra queste opzioni ed esce.")},
        {{QStringLiteral("v"), kVersion}, translated("CommandLine", "Mostra la versione ed esce.")},
    });
}

QString programOf(const QStringList& arguments) {
    return arguments.isEmpty() ? QStringLiteral("quartigiro") : QFileInfo(arguments[0]).fileName();
}

QString languagesText() {
    QStringList listed;
    for (const Language& language : kLanguages) {
        listed << QStringLiteral("%1 (%2)").arg(QLatin1String(language.code),
                                                QString::fromUtf8(language.name));
    }
    return translated("CommandLine", "Lingue: %1").arg(listed.join(QLatin1String(", "))) + u'\n';
}

// What is wrong with the line, each word of the player's shown safely (Echo.h). The parser's own
// words are used where it names only an option it knows (a value missing or not taken); the
// words it did not know are named with its own sentences for them.
QString mistakeOf(const QCommandLineParser& parser, bool understood) {
    if (understood && !parser.positionalArguments().isEmpty()) {
        return translated("CommandLine", "Argomento inatteso '%1'.")
            .arg(echoed(parser.positionalArguments().value(0)));
    }
    if (understood) {
        return translated("CommandLine", "--switch vuole one, two o off, non '%1'.")
            .arg(echoed(parser.value(kSwitch)));
    }
    QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty()) {
        return parser.errorText();
    }
    if (unknown.size() == 1) {
        return translated("QCommandLineParser", "Unknown option '%1'.").arg(echoed(unknown[0]));
    }
    for (QString& name : unknown) {
        name = echoed(name);
    }
    return translated("QCommandLineParser", "Unknown options: %1.")
        .arg(echoed(unknown.join(QLatin1String(", "))));
}

bool isQtOptionWithAValue(QByteArrayView name) {
    for (const QtOption& option : kQtOptions) {
        if (option.value != nullptr && name == option.name) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<QByteArray> CommandLine::argumentsForQt(std::vector<QByteArray> arguments) {
    std::vector<QByteArray> words;
    words.reserve(arguments.size());
    for (QByteArray& argument : arguments) {
        const qsizetype dashes = argument.startsWith("--") ? 2 : argument.startsWith('-') ? 1 : 0;
        const qsizetype equals = argument.indexOf('=');
        if (dashes > 0 && equals > dashes &&
            isQtOptionWithAValue(QByteArrayView(argument).sliced(dashes, equals - dashes))) {
            words.push_back('-' + argument.sliced(dashes, equals - dashes));
            words.push_back(argument.sliced(equals + 1));
        } else {
            words.push_back(std::move(argument));
        }
    }
    return words;
}

CommandLine CommandLine::read(const QStringList& arguments) {
    QCommandLineParser parser;
    describe(parser);
    const bool understood = parser.parse(arguments);

    CommandLine request;
    request.arguments_ = arguments;
    request.kiosk = parser.isSet(kKiosk);
    request.mute = parser.isSet(kMute);
    request.voice = parser.isSet(kVoice);
    request.twoClicks = parser.isSet(kTwoClicks);
    const bool switchAsked = parser.isSet(kSwitch);
    request.switchMode = switchModeNamed(parser.value(kSwitch).trimmed().toStdString());
    // As written: a code no language is found for is named so.
    request.language = parser.value(kLanguage).trimmed();
    // "--lang help" asks for the list, not for a language to play in.
    const bool listLanguages = request.language.compare(kListLanguages, Qt::CaseInsensitive) == 0;
    if (listLanguages) {
        request.language.clear();
    }
    // A mistake anywhere on the line wins over whatever else it asks: a launcher's wrong line is
    // told, never half obeyed.
    if (!understood || !parser.positionalArguments().isEmpty() ||
        (switchAsked && !request.switchMode)) {
        request.answer = Answer::Mistake;
    } else if (parser.isSet(kHelp)) {
        request.answer = Answer::Help;
    } else if (parser.isSet(kVersion)) {
        request.answer = Answer::Version;
    } else if (listLanguages) {
        request.answer = Answer::Languages;
    }
    return request;
}

QString CommandLine::text() const {
    const QString program = programOf(arguments_);
    // Parsed again, now in the language in use: the parser words its mistakes as it parses.
    QCommandLineParser parser;
    describe(parser);
    const bool understood = parser.parse(arguments_);
    switch (answer) {
        case Answer::Play:
            break;
        case Answer::Help: {
            QString help = parser.helpText();
            // The parser names the program by the path it was started with, or by a placeholder
            // where there is no application: the name alone reads better.
            const QString started = QCoreApplication::instance() != nullptr
                                        ? QCoreApplication::arguments().value(0)
                                        : QStringLiteral("<executable_name>");
            const qsizetype at = help.indexOf(started);
            if (at >= 0 && at < help.indexOf(u'\n')) {
                help.replace(at, started.size(), program);
            }
            return help;
        }
        case Answer::Version:
            return QStringLiteral("%1 %2\n").arg(program, QStringLiteral(QUARTIGIRO_VERSION));
        case Answer::Languages:
            return languagesText();
        case Answer::Mistake: {
            const QString what = mistakeOf(parser, understood);
            return QStringLiteral("%1: %2\n%3\n")
                .arg(program, what,
                     translated("CommandLine", "'%1 --help' mostra le opzioni.").arg(program));
        }
    }
    return {};
}

}  // namespace quartigiro
