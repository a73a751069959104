// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

// Every catalogue in translations/ is ready to ship: each text of the program translated, and
// each translation given the same arguments as its source. A catalogue is refreshed from the
// sources with `cmake --build build --target update_translations`, which marks what changed.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "CatalogueFaults.h"
#include "Language.h"

namespace quartigiro {
namespace {

// The catalogues of the sources, or, where QUARTIGIRO_CATALOGUES names a folder, those in it
// (copies refreshed from the program's texts, check-catalogues-current.cmake).
const QDir kFolder(qEnvironmentVariable("QUARTIGIRO_CATALOGUES",
                                        QStringLiteral(QUARTIGIRO_TRANSLATIONS_DIR)));

// The catalogues' file names, as plain strings, which the tests' names are made of.
std::vector<std::string> cataloguesFound() {
    std::vector<std::string> found;
    // The names come without their folder and sorted, which the comparison with the offered
    // languages relies on. An empty folder gives an empty list, and that comparison then fails.
    for (const QString& name :
         kFolder.entryList({QStringLiteral("quartigiro_*.ts")}, QDir::Files, QDir::Name)) {
        found.push_back(name.toStdString());
    }
    return found;
}

std::string codeOf(const std::string& fileName) {
    // All that follows the first underscore, up to the first dot: "quartigiro_pt_BR.ts" gives
    // "pt_BR.ts", then "pt_BR". Cutting at the last underscore instead would leave "BR".
    return QString::fromStdString(fileName).section(u'_', 1).section(u'.', 0, 0).toStdString();
}

QStringList textsOf(const std::string& fileName) {
    QFile file(kFolder.filePath(QString::fromStdString(fileName)));
    // A file that cannot be opened gives no texts rather than a failure of its own; the test that
    // compares the lists fails on it, since it requires the Italian list to hold something.
    return file.open(QIODevice::ReadOnly) ? catalogueTexts(file) : QStringList();
}

// The parameter is a file name inside kFolder, not a path, so each test joins the two before
// opening it.
class ACatalogue : public ::testing::TestWithParam<std::string> {};

TEST_P(ACatalogue, HasEveryTextTranslatedWithItsArgumentsAndNothingLeftOver) {
    QFile file(kFolder.filePath(QString::fromStdString(GetParam())));
    // Stops here, because a device that is not open would go on to be reported as no catalogue,
    // which hides the real cause.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QStringList faults = catalogueFaults(file);
    EXPECT_TRUE(faults.isEmpty()) << GetParam() << ":\n" << faults.join(u'\n').toStdString();
}

// A text that one catalogue lacks would be shown in Italian in that language.
TEST_P(ACatalogue, HoldsTheSameTextsAsTheItalianOne) {
    const QStringList texts = textsOf(GetParam());
    const QStringList italian = textsOf("quartigiro_it.ts");
    // Without this, two empty lists would agree and the test would pass having compared nothing.
    ASSERT_FALSE(italian.isEmpty());
    for (const QString& text : italian) {
        EXPECT_TRUE(texts.contains(text)) << GetParam() << " lacks " << text.toStdString();
    }
    // The second direction finds texts that only this catalogue holds. Both loops ask for
    // membership alone, so neither the order of the texts nor a text listed twice makes a
    // difference.
    for (const QString& text : texts) {
        EXPECT_TRUE(italian.contains(text))
            << GetParam() << " has " << text.toStdString() << ", which Italian has not";
    }
}

// One run of each test per file, its name ending in the language's code, as "pt_BR". A name there
// may hold only letters, digits and underscores, which is why the file name itself, with its dot,
// would not do.
INSTANTIATE_TEST_SUITE_P(Shipped, ACatalogue, ::testing::ValuesIn(cataloguesFound()),
                         [](const auto& test) { return codeOf(test.param); });

TEST(Catalogues, AreOnePerLanguageTheGameOffers) {
    std::vector<std::string> offered;
    for (const Language& language : kLanguages) {
        offered.push_back(std::string("quartigiro_") + language.code + ".ts");
    }
    // kLanguages starts with the design's language and is not in alphabetical order, while the
    // files found are sorted by name. A dot sorts before an underscore, so "quartigiro_en.ts"
    // comes before "quartigiro_en_US.ts" in both lists.
    std::sort(offered.begin(), offered.end());
    // Equality works both ways: it fails for a language without its file and for a file without
    // its line in kLanguages.
    EXPECT_EQ(cataloguesFound(), offered);
}

// The check itself, on catalogues broken in each way it must find.
struct Broken {
    // Shown when the case fails and, with its other characters turned into underscores, the end of
    // the test's name, so it must stay distinct from the others after that change.
    const char* what;
    const char* message;  // one <message> of a context "Form1"
    const char* fault;    // a pattern of the one fault found
    friend std::ostream& operator<<(std::ostream& out, const Broken& b) { return out << b.what; }
};

class ABrokenCatalogue : public ::testing::TestWithParam<Broken> {};

TEST_P(ABrokenCatalogue, IsFoundFaultyNamingTheText) {
    // The frame carries one sound message, GIOCA, which must raise nothing: the single fault
    // expected below can then only come from the message the case adds.
    QByteArray text = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
<context>
    <name>Form1</name>
    <message>
        <source>GIOCA</source>
        <translation>PLAY</translation>
    </message>
)";
    text += GetParam().message;
    // The context and the root are closed here, so a case that is not well-formed is so by its own
    // message.
    text += "\n</context>\n</TS>\n";
    // The buffer reads `text` in place, without a copy: the bytes must be complete before this and
    // outlive it.
    QBuffer catalogue(&text);
    ASSERT_TRUE(catalogue.open(QIODevice::ReadOnly));
    const QStringList faults = catalogueFaults(catalogue);
    // Exactly one fault, so a case must be broken in one way only: an entry both unfinished and
    // empty would give two. It also guards faults[0] below.
    ASSERT_EQ(faults.size(), 1) << faults.join(u'\n').toStdString();
    EXPECT_TRUE(faults[0].contains(QRegularExpression(QString::fromUtf8(GetParam().fault))))
        << faults[0].toStdString();
}

// In the numerus case the first form keeps its %n, so only "points" is at fault. In the last case
// the message's end tag arrives while the translation is still open; the reader fails, and its
// error stands in place of any fault about a text.
INSTANTIATE_TEST_SUITE_P(
    Faults, ABrokenCatalogue,
    ::testing::Values(
        Broken{"unfinished",
               "<message><source>ESCI</source><translation type=\"unfinished\">EXIT"
               "</translation></message>",
               "^Form1: \"ESCI\" is unfinished$"},
        Broken{"vanished",
               "<message><source>ESCI</source><translation type=\"vanished\">EXIT"
               "</translation></message>",
               "\"ESCI\" is vanished"},
        Broken{"obsolete",
               "<message><source>ESCI</source><translation type=\"obsolete\">EXIT"
               "</translation></message>",
               "\"ESCI\" is obsolete"},
        Broken{"empty", "<message><source>ESCI</source><translation></translation></message>",
               "\"ESCI\" has no translation"},
        Broken{"with no translation at all", "<message><source>ESCI</source></message>",
               "\"ESCI\" has no translation"},
        Broken{"an argument lost",
               "<message><source>Punteggio %1.</source><translation>Score.</translation>"
               "</message>",
               "\"Score.\" lacks %1"},
        Broken{"the second argument lost",
               "<message><source>%1: %2</source><translation>%1: %1</translation></message>",
               "lacks %2"},
        Broken{"an argument added",
               "<message><source>Punteggio</source><translation>Score %1</translation>"
               "</message>",
               "adds %1"},
        Broken{"a numerus form without its count",
               "<message numerus=\"yes\"><source>%n punti</source><translation>"
               "<numerusform>%n point</numerusform><numerusform>points</numerusform>"
               "</translation></message>",
               "\"points\" lacks %n"},
        Broken{"not well-formed", "<message><source>ESCI</source><translation>EXIT</message>",
               "^not a catalogue"}),
    [](const auto& test) {
        // For example, "not well-formed" becomes "not_well_formed".
        return QString::fromUtf8(test.param.what)
            .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"))
            .toStdString();
    });

TEST(ACatalogueAsItShouldBe, HasNoFault) {
    // The places may change order between source and translation, as sets are compared: both sides
    // of the second message give {%1, %2}. The percent sign after "%L2" has no digit or n behind
    // it, so it is not a place.
    QByteArray text = R"(<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en"><context><name>Form1</name>
<message><source>%1: lingua sconosciuta &apos;%2&apos;</source>
<translation>%1: unknown language &apos;%2&apos;</translation></message>
<message><source>Punteggio %1, %L2%</source><translation>%L2%, score %1</translation></message>
</context></TS>
)";
    QBuffer catalogue(&text);
    ASSERT_TRUE(catalogue.open(QIODevice::ReadOnly));
    EXPECT_EQ(catalogueFaults(catalogue), QStringList());
}

}  // namespace
}  // namespace quartigiro
