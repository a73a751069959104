// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

// Which language the game plays in: what the system asks for, and the choice among the command
// line, the settings and the system.
#include "Language.h"

#include <gtest/gtest.h>

#include <ostream>

namespace quartigiro {
namespace {

struct SystemCase {
    const char* what;
    const char* language;  // LANGUAGE
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    QStringList wanted;
    friend std::ostream& operator<<(std::ostream& out, const SystemCase& c) {
        return out << c.what;
    }
};

class AskingTheSystem : public ::testing::TestWithParam<SystemCase> {};

TEST_P(AskingTheSystem, GivesTheLanguagesItAsksForMostWantedFirst) {
    const SystemCase& c = GetParam();
    EXPECT_EQ(systemLanguages(QString::fromUtf8(c.language), QString::fromUtf8(c.lcAll),
                              QString::fromUtf8(c.lcMessages), QString::fromUtf8(c.lang)),
              c.wanted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AskingTheSystem,
    ::testing::Values(
        SystemCase{"nothing set asks for none", "", "", "", "", {}},
        SystemCase{"LANG alone", "", "", "", "it_IT.UTF-8", {"it"}},
        SystemCase{
            "a country and an encoding are not the language", "", "", "", "de_AT.UTF-8", {"de"}},
        SystemCase{"a modifier is not the language", "", "", "", "fr_BE@euro", {"fr"}},
        SystemCase{"a language alone", "", "", "", "es", {"es"}},
        SystemCase{"C asks for none", "", "", "", "C", {}},
        SystemCase{"POSIX asks for none", "", "", "", "POSIX", {}},
        SystemCase{"C.UTF-8 asks for none", "", "", "", "C.UTF-8", {}},
        SystemCase{"LANGUAGE's list first, in its order, then the locale",
                   "fr:en",
                   "",
                   "",
                   "de_DE.UTF-8",
                   {"fr", "en", "de"}},
        SystemCase{"LANGUAGE's locales are reduced to languages, each once",
                   "fr_CA:fr_FR:it",
                   "",
                   "",
                   "it_IT.UTF-8",
                   {"fr", "it"}},
        SystemCase{"LANGUAGE under a C locale is passed over, as gettext does",
                   "fr:en",
                   "",
                   "",
                   "C.UTF-8",
                   {}},
        SystemCase{"LC_ALL over LC_MESSAGES and LANG",
                   "",
                   "en_GB.UTF-8",
                   "fr_FR.UTF-8",
                   "de_DE.UTF-8",
                   {"en"}},
        SystemCase{"LC_MESSAGES over LANG", "", "", "fr_FR.UTF-8", "de_DE.UTF-8", {"fr"}},
        SystemCase{"LANGUAGE over LC_ALL", "es", "en_GB.UTF-8", "", "", {"es", "en"}},
        SystemCase{"LC_ALL=C asks for none, whatever LANG says", "", "C", "", "fr_FR.UTF-8", {}}));

struct ChoiceCase {
    const char* what;
    const char* commandLine;
    const char* settings;
    QStringList system;
    const char* code;
    const char* unknown;
    friend std::ostream& operator<<(std::ostream& out, const ChoiceCase& c) {
        return out << c.what;
    }
};

class ChoosingTheLanguage : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChoosingTheLanguage, PlaysInTheLanguageAskedForFirstAndNamesAnUnknownOne) {
    const ChoiceCase& c = GetParam();
    const LanguageChoice chosen =
        chooseLanguage(QString::fromUtf8(c.commandLine), QString::fromUtf8(c.settings), c.system);
    EXPECT_EQ(chosen.code, QLatin1String(c.code));
    EXPECT_EQ(chosen.unknown, QLatin1String(c.unknown));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChoosingTheLanguage,
    ::testing::Values(
        ChoiceCase{"nothing asked plays in Italian", "", "", {}, "it", ""},
        ChoiceCase{"the system's", "", "", {"fr"}, "fr", ""},
        ChoiceCase{"the settings over the system", "", "de", {"fr"}, "de", ""},
        ChoiceCase{
            "the command line over the settings and the system", "es", "de", {"fr"}, "es", ""},
        ChoiceCase{"an unknown code on the command line plays in Italian and is named",
                   "xx",
                   "de",
                   {"fr"},
                   "it",
                   "xx"},
        ChoiceCase{"an unknown code in the settings plays in Italian and is named",
                   "",
                   "pt",
                   {"fr"},
                   "it",
                   "pt"},
        ChoiceCase{
            "a system asking for it, then en plays in Italian", "", "", {"it", "en"}, "it", ""},
        ChoiceCase{
            "the first shipped language of the system's", "", "", {"pt", "en", "fr"}, "en", ""},
        ChoiceCase{"a system asking for none shipped plays in Italian, naming nothing",
                   "",
                   "",
                   {"pt", "ja"},
                   "it",
                   ""}));

TEST(ShippedLanguages, AreTheFiveWithCataloguesAndNothingElse) {
    for (const char* code : {"it", "en", "fr", "de", "es"}) {
        EXPECT_TRUE(isShipped(QLatin1String(code))) << code;
    }
    for (const char* code : {"", "xx", "EN", "en_GB", "help"}) {
        EXPECT_FALSE(isShipped(QLatin1String(code))) << code;
    }
}

}  // namespace
}  // namespace quartigiro
