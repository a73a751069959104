// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

// Which language the game plays in: what the system asks for, how a code finds a shipped
// language however it is written, and the choice among the command line, the settings and the
// system.
#include "Language.h"

#include <gtest/gtest.h>

#include <ostream>

namespace quartigiro {
namespace {

// The four strings follow the order of systemLanguages()' parameters. An empty one stands for a
// variable that is not set, as the function treats the two alike.
struct SystemCase {
    const char* what;
    const char* language;  // LANGUAGE
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    // The codes as they were written: finding the shipped language for each is left to
    // chooseLanguage(), so an encoding stays on.
    QStringList wanted;
    friend std::ostream& operator<<(std::ostream& out, const SystemCase& c) {
        return out << c.what;
    }
};

class AskingTheSystem : public ::testing::TestWithParam<SystemCase> {};

TEST_P(AskingTheSystem, GivesTheLanguagesItAsksForMostWantedFirst) {
    const SystemCase& c = GetParam();
    // The form with four arguments is called, so the result does not depend on the environment the
    // tests run in.
    EXPECT_EQ(systemLanguages(QString::fromUtf8(c.language), QString::fromUtf8(c.lcAll),
                              QString::fromUtf8(c.lcMessages), QString::fromUtf8(c.lang)),
              c.wanted);
}

// In "fr_CA:C:fr_CA:it_IT.UTF-8" the list is split in four and the locale added as a fifth; C
// names no language, and the second fr_CA and the second it_IT.UTF-8 are already wanted, which
// leaves two. Repeats are recognised by their written form alone. Where LC_ALL is C, it is the
// first one set and so decides: LANG is not reached and the answer is empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, AskingTheSystem,
    ::testing::Values(
        SystemCase{"nothing set asks for none", "", "", "", "", {}},
        SystemCase{"LANG alone, as written", "", "", "", "it_IT.UTF-8", {"it_IT.UTF-8"}},
        SystemCase{"a language alone", "", "", "", "es", {"es"}},
        SystemCase{"C asks for none", "", "", "", "C", {}},
        SystemCase{"POSIX asks for none", "", "", "", "POSIX", {}},
        SystemCase{"C.UTF-8 asks for none", "", "", "", "C.UTF-8", {}},
        SystemCase{"LANGUAGE's list first, in its order, then the locale",
                   "fr:en",
                   "",
                   "",
                   "de_DE.UTF-8",
                   {"fr", "en", "de_DE.UTF-8"}},
        SystemCase{"each once, and no C in LANGUAGE's list",
                   "fr_CA:C:fr_CA:it_IT.UTF-8",
                   "",
                   "",
                   "it_IT.UTF-8",
                   {"fr_CA", "it_IT.UTF-8"}},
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
                   {"en_GB.UTF-8"}},
        SystemCase{"LC_MESSAGES over LANG", "", "", "fr_FR.UTF-8", "de_DE.UTF-8", {"fr_FR.UTF-8"}},
        SystemCase{"LANGUAGE over LC_ALL", "es", "en_GB.UTF-8", "", "", {"es", "en_GB.UTF-8"}},
        SystemCase{"LC_ALL=C asks for none, whatever LANG says", "", "C", "", "fr_FR.UTF-8", {}}));

struct FindCase {
    const char* written;
    const char* found;  // empty: no shipped language
    // The quotes make the empty code and the spaces around " fr_CH " visible in a failure.
    friend std::ostream& operator<<(std::ostream& out, const FindCase& c) {
        return out << '"' << c.written << '"';
    }
};

class FindingTheShippedLanguage : public ::testing::TestWithParam<FindCase> {};

// However a person, a lab's file or the system writes a language, it finds the one shipped.
TEST_P(FindingTheShippedLanguage, ReadsTheCodeHoweverItIsWritten) {
    EXPECT_EQ(findShipped(QString::fromUtf8(GetParam().written)),
              QString::fromUtf8(GetParam().found));
}

// The cases go through findShipped()'s steps in turn. "EN_US.utf8" loses its encoding and is read
// as en and US, and "en_US" ships. "en_AU" has no entry of its own, so "en" is taken.
// "pt_PT.UTF-8" has neither "pt_PT" nor "pt", so the first code that starts with "pt_" is. In
// "zh-Hans-CN" the four letters of Hans are passed over and CN is the country. "_FR" has no
// language before its underscore, while "help" is read as a language that no entry matches.
INSTANTIATE_TEST_SUITE_P(
    Codes, FindingTheShippedLanguage,
    ::testing::Values(
        FindCase{"fr", "fr"}, FindCase{"FR", "fr"}, FindCase{"fr_FR", "fr"},
        FindCase{"fr-FR", "fr"}, FindCase{"fr_FR.UTF-8@euro", "fr"}, FindCase{" fr_CH ", "fr"},
        FindCase{"es-ES", "es"}, FindCase{"ES_es", "es"}, FindCase{"de_AT.UTF-8", "de"},
        // English ships as British and as American.
        FindCase{"en", "en"}, FindCase{"en_GB.UTF-8", "en"}, FindCase{"en_AU", "en"},
        FindCase{"en_US", "en_US"}, FindCase{"en-us", "en_US"}, FindCase{"EN_US.utf8", "en_US"},
        // Portuguese and Chinese ship in one country's writing, which the language alone finds.
        FindCase{"pt_BR", "pt_BR"}, FindCase{"pt-BR", "pt_BR"}, FindCase{"pt", "pt_BR"},
        FindCase{"pt_PT.UTF-8", "pt_BR"}, FindCase{"zh", "zh_CN"}, FindCase{"zh_CN.UTF-8", "zh_CN"},
        FindCase{"zh-Hans-CN", "zh_CN"}, FindCase{"nl_BE", "nl"}, FindCase{"pl_PL", "pl"},
        FindCase{"ca_ES@valencia", "ca"}, FindCase{"ru_RU.UTF-8", "ru"}, FindCase{"ar_EG", "ar"},
        FindCase{"it_IT.UTF-8", "it"},
        // Nothing shipped, or no language at all.
        FindCase{"xx", ""}, FindCase{"ja_JP.UTF-8", ""}, FindCase{"", ""}, FindCase{"_FR", ""},
        FindCase{"C", ""}, FindCase{"C.UTF-8", ""}, FindCase{"POSIX", ""}, FindCase{"help", ""}));

// `system` is a list such as systemLanguages() returns, given directly so that these cases test
// the choice alone.
struct ChoiceCase {
    const char* what;
    const char* commandLine;
    const char* settings;
    QStringList system;
    const char* code;
    // In the order they were asked for, up to the language found; codes after it never appear
    // here.
    QStringList unknown;
    friend std::ostream& operator<<(std::ostream& out, const ChoiceCase& c) {
        return out << c.what;
    }
};

class ChoosingTheLanguage : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChoosingTheLanguage, PlaysInTheFirstLanguageFoundAndNamesEachUnknownOneBefore) {
    const ChoiceCase& c = GetParam();
    // The order of the arguments is the order of precedence: command line, settings, system.
    const LanguageChoice chosen =
        chooseLanguage(QString::fromUtf8(c.commandLine), QString::fromUtf8(c.settings), c.system);
    EXPECT_EQ(chosen.code, QLatin1String(c.code));
    EXPECT_EQ(chosen.unknown, c.unknown);
}

// With "ja" on the command line and in the settings, and "ko" and "ja" from the system, the codes
// tried are ja, ja, ko, ja. None is found, each is noted once, and the code stays the design's
// "it". With "xx", "pt_BR" and "yy" the search returns at pt_BR, so yy is not noted. In the last
// case "it" is found from it_IT.UTF-8 rather than fallen back on, so the "en" after it has no say.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChoosingTheLanguage,
    ::testing::Values(
        ChoiceCase{"nothing asked plays in Italian", "", "", {}, "it", {}},
        ChoiceCase{"the system's", "", "", {"fr_FR.UTF-8"}, "fr", {}},
        ChoiceCase{"the settings over the system", "", "de", {"fr"}, "de", {}},
        ChoiceCase{
            "the command line over the settings and the system", "es", "de", {"fr"}, "es", {}},
        ChoiceCase{"a code written with its region", "fr-FR", "", {"en_GB.UTF-8"}, "fr", {}},
        ChoiceCase{"a lab's regional code over the system's", "", "es-ES", {"en_GB"}, "es", {}},
        ChoiceCase{"an unknown code on the command line goes on to the settings, named as written",
                   "XX_yy",
                   "de",
                   {"fr"},
                   "de",
                   {"XX_yy"}},
        ChoiceCase{"an unknown code in the settings goes on to the system",
                   "",
                   "ja",
                   {"en_GB.UTF-8"},
                   "en",
                   {"ja"}},
        ChoiceCase{"then to the system's next language",
                   "",
                   "",
                   {"ja_JP.UTF-8", "fr"},
                   "fr",
                   {"ja_JP.UTF-8"}},
        ChoiceCase{"nothing found plays in Italian, naming each once",
                   "ja",
                   "ja",
                   {"ko", "ja"},
                   "it",
                   {"ja", "ko"}},
        ChoiceCase{"what comes after the language found is not looked at",
                   "xx",
                   "pt_BR",
                   {"yy"},
                   "pt_BR",
                   {"xx"}},
        ChoiceCase{"a system asking for it, then en plays in Italian",
                   "",
                   "",
                   {"it_IT.UTF-8", "en"},
                   "it",
                   {}}));

TEST(ShippedLanguages, AreThoseWithCataloguesEachByItsExactCode) {
    for (const Language& language : kLanguages) {
        EXPECT_TRUE(isShipped(QLatin1String(language.code))) << language.code;
        // Each code must find itself. For "en" this depends on the exact match being tried before
        // the search by prefix, which could otherwise answer "en_US".
        EXPECT_EQ(findShipped(QLatin1String(language.code)), QLatin1String(language.code));
    }
    // "EN", "en_GB" and "pt" do find a language through findShipped(), yet are no codes of
    // kLanguages: isShipped() compares exactly, case and country included. A code from outside
    // therefore has to go through findShipped() before it can name a catalogue.
    for (const char* code : {"", "xx", "EN", "en_GB", "pt", "help"}) {
        EXPECT_FALSE(isShipped(QLatin1String(code))) << code;
    }
}

}  // namespace
}  // namespace quartigiro
