// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

// The AppStream data and the desktop entry as the build writes them keep the rules of Flathub's
// MetaInfo guidelines that `appstreamcli validate` leaves unchecked (StoreRules.h), and the
// check finds each way of breaking them.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cctype>
#include <ostream>

#include "Language.h"
#include "StoreRules.h"

namespace quartigiro {
namespace {

// Runs the store rules over the AppStream data and desktop entry that the build wrote, and expects
// no faults. It then proves that the rules notice what they should: each Broken row changes one
// place in a copy of the real file, held in memory, and one of the faults found must match the
// row's pattern. Paths come from macros set by the build. A file that cannot be read gives empty
// contents, as does a pattern that matches nothing, so each test asserts that its contents are not
// empty before judging them.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads the catalogue of each language in kLanguages, keyed by its code. The screenshots folder is
// left to the caller, so that a test can put pictures of its own there.
Shipped whatShips(const QDir& screenshots) {
    Shipped shipped{{}, screenshots};
    const QDir catalogues(QStringLiteral(QUARTIGIRO_TRANSLATIONS_DIR));
    for (const Language& language : kLanguages) {
        shipped.metadataTexts.insert(
            QString::fromLatin1(language.code),
            metadataTextsOf(catalogues.filePath(
                QStringLiteral("quartigiro_%1.ts").arg(QString::fromLatin1(language.code)))));
    }
    return shipped;
}

std::string joined(const QStringList& faults) {
    return faults.join(u'\n').toStdString();
}

TEST(TheAppStreamData, KeepsFlathubsRules) {
    const QByteArray metainfo = contentsOf(QStringLiteral(QUARTIGIRO_METAINFO));
    // An unreadable file would otherwise be reported as malformed XML, which hides the real cause.
    ASSERT_FALSE(metainfo.isEmpty());
    const QStringList faults =
        metainfoFaults(metainfo, whatShips(QDir(QStringLiteral(QUARTIGIRO_SCREENSHOTS_DIR))));
    EXPECT_TRUE(faults.isEmpty()) << joined(faults);
}

TEST(TheDesktopEntry, GivesItsTextsInEveryLanguage) {
    const QByteArray entry = contentsOf(QStringLiteral(QUARTIGIRO_DESKTOP_ENTRY));
    // Without this, an unreadable file would be reported as lacking each text in each language.
    ASSERT_FALSE(entry.isEmpty());
    const QStringList faults =
        desktopEntryFaults(entry, whatShips(QDir(QStringLiteral(QUARTIGIRO_SCREENSHOTS_DIR))));
    EXPECT_TRUE(faults.isEmpty()) << joined(faults);
}

// A copy of the real file with one thing broken: the first match of `pattern` replaced.
struct Broken {
    // Also becomes the test's name through nameOf, so two rows of one suite must differ in more
    // than spaces and punctuation.
    const char* what;
    // A regular expression, searched for in the whole file and not line by line.
    const char* pattern;
    // Plain text, except that \1, \2 and so on stand for the groups the pattern captured.
    const char* replacement;
    const char* fault;  // a pattern of one of the faults found
    friend std::ostream& operator<<(std::ostream& out, const Broken& b) { return out << b.what; }
};

// GoogleTest takes only letters, digits and underscores in a name: "no home page" becomes
// "no_home_page".
std::string nameOf(const ::testing::TestParamInfo<Broken>& test) {
    std::string name = test.param.what;
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
    return name;
}

QByteArray broken(const QByteArray& real, const Broken& how) {
    QString text = QString::fromUtf8(real);
    // Lets a dot match a new line too, so "<developer id=.*?</developer>" can span the lines of
    // the block.
    const QRegularExpression pattern(QString::fromUtf8(how.pattern),
                                     QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch found = pattern.match(text);
    if (!found.hasMatch()) {
        // Empty means that nothing was broken. Returning the file unchanged would make the test
        // blame the rules for missing a fault that was never put in.
        return {};
    }
    QString replacement = QString::fromUtf8(how.replacement);
    // Puts each captured group in place of its number. For the caption with a full stop, \1 is the
    // opening tag with its text, and the point after it in the replacement ends up at the
    // caption's end.
    for (int group = 1; group <= pattern.captureCount(); ++group) {
        replacement.replace(QStringLiteral("\\%1").arg(group), found.captured(group));
    }
    // Replaces by position, so later places that match the pattern stay as they are.
    return text.replace(found.capturedStart(), found.capturedLength(), replacement).toUtf8();
}

void expectFound(const QStringList& faults, const Broken& how) {
    const QRegularExpression fault(QString::fromUtf8(how.fault));
    // One change may break several rules, so it is enough that one fault matches. An Italian tag
    // on the untagged image, for instance, also leaves no untagged image.
    EXPECT_TRUE(std::any_of(faults.begin(), faults.end(),
                            [&](const QString& f) { return fault.match(f).hasMatch(); }))
        << "wanted /" << how.fault << "/, found:\n"
        << joined(faults);
}

// The real screenshots, and two pictures that break the rules: one too large for a store, one
// of the window alone, without its frame.
class ABrokenMetainfo : public ::testing::TestWithParam<Broken> {
protected:
    // A failed assertion here keeps the test's body from running, so a folder that was not filled
    // is not mistaken for a fault in the rules.
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        const QDir real(QStringLiteral(QUARTIGIRO_SCREENSHOTS_DIR));
        for (const QString& name : real.entryList({QStringLiteral("*.png")}, QDir::Files)) {
            ASSERT_TRUE(QFile::copy(real.filePath(name), folder_.filePath(name)));
        }
        // Beyond both limits of 1000 x 700, whereas the next picture has exactly the design's
        // size, the largest that still counts as frameless.
        ASSERT_TRUE(picture(1200, 800).save(folder_.filePath(QStringLiteral("big.png"))));
        ASSERT_TRUE(picture(544, 481).save(folder_.filePath(QStringLiteral("frameless.png"))));
    }

    static QImage picture(int width, int height) {
        QImage image(width, height, QImage::Format_RGB32);
        // The rules read only the size, but a new QImage's pixels are uninitialised until filled.
        image.fill(Qt::white);
        return image;
    }

    // Each test has its own fixture and so its own folder, which is deleted with its contents when
    // the fixture goes.
    QTemporaryDir folder_;
};

TEST_P(ABrokenMetainfo, IsFoundFaulty) {
    const QByteArray copy = broken(contentsOf(QStringLiteral(QUARTIGIRO_METAINFO)), GetParam());
    ASSERT_FALSE(copy.isEmpty()) << "the real file has nothing to break this way";
    expectFound(metainfoFaults(copy, whatShips(QDir(folder_.path()))), GetParam());
}

// The patterns depend on how the real file is laid out: the first row needs the Italian summary
// right after the untagged one, so that dropping the English text and the Italian tag leaves
// Italian untagged. Both developer rows accept the block and the older element. "First release"
// has no closing mark and counts as 0 sentences, below the 2 asked for.
INSTANTIATE_TEST_SUITE_P(
    Faults, ABrokenMetainfo,
    ::testing::Values(
        Broken{"untagged in Italian", "<summary>[^<]*</summary>\\s*<summary xml:lang=\"it\">",
               "<summary>", "untagged .* not a text of the en catalogue"},
        Broken{"a language left out", "\\s*<p xml:lang=\"fr\">[^<]*</p>", "",
               "the description: 3 <p> untagged but 2 in fr"},
        Broken{"a language not shipped", "<summary xml:lang=\"fr\">", "<summary xml:lang=\"xx\">",
               "tagged xx, which the game does not ship"},
        Broken{"English tagged", "<summary xml:lang=\"fr\">", "<summary xml:lang=\"en\">",
               "tagged English"},
        Broken{"a text kept by hand", "(<summary xml:lang=\"de\">)[^<]*", "\\1Dreh den Zeiger",
               "in de \"Dreh den Zeiger\" is not a text of the de catalogue"},
        Broken{"a caption with a full stop", "(<caption>[^<]*)", "\\1.",
               "is not one sentence without a final full stop"},
        Broken{"a caption of two sentences", "(<caption>[^<]*)", "\\1. It is sunny",
               "is not one sentence"},
        Broken{"no developer",
               "<developer[^_>]*>.*?</developer>|<developer_name>[^<]*</developer_name>", "",
               "no <developer>"},
        Broken{"a developer with no id",
               "<developer id=.*?</developer>|<developer_name>[^<]*</developer_name>",
               "<developer><name>x</name></developer>", "has no id"},
        Broken{"no colour for a dark page", "<color [^>]*dark[^>]*>[^<]*</color>", "",
               "no primary colour for a dark page"},
        Broken{"the Qt catalogues not declared", "<translation [^>]*>[^<]*</translation>", "",
               "translation type=\"qt\""},
        Broken{"touch not supported", "<control>touch</control>", "", "lacks <control>touch"},
        Broken{"no content rating", "<content_rating[^>]*/>", "", "OARS"},
        Broken{"no home page", "<url type=\"homepage\">[^<]*</url>", "", "homepage"},
        Broken{"a screenshot too large", "screenshot-fr\\.png", "big.png",
               "big.png is 1200 x 800, larger than 1000 x 700"},
        Broken{"a screenshot without the frame", "screenshot-fr\\.png", "frameless.png",
               "without its frame"},
        Broken{"a screenshot that is not there", "screenshot-fr\\.png", "gone.png",
               "gone.png is not in"},
        Broken{"a language's screenshot left out", "<image [^>]*xml:lang=\"de\"[^>]*>[^<]*</image>",
               "", "0 screenshot images in de"},
        Broken{"a screenshot tagged Italian", "(<image [^>]*)(>[^<]*-it\\.png)",
               "\\1 xml:lang=\"it\"\\2", "tagged it"},
        Broken{"a release with no date", " date=\"[^\"]*\"", "", "has no date"},
        Broken{"a release told in one sentence", "(<release [^>]*>\\s*<description>\\s*<p>)[^<]*",
               "\\1First release", "fewer than a few sentences"},
        Broken{"not XML", "</component>", "", "not well-formed"}),
    nameOf);

class ABrokenDesktopEntry : public ::testing::TestWithParam<Broken> {};

TEST_P(ABrokenDesktopEntry, IsFoundFaulty) {
    const QByteArray copy =
        broken(contentsOf(QStringLiteral(QUARTIGIRO_DESKTOP_ENTRY)), GetParam());
    ASSERT_FALSE(copy.isEmpty()) << "the real file has nothing to break this way";
    // The desktop entry names no screenshots and its check does not read that folder, so a default
    // QDir will do.
    expectFound(desktopEntryFaults(copy, whatShips(QDir())), GetParam());
}

// Brackets are escaped in the patterns and in the expected faults, both regular expressions, but
// not in the replacement "Comment[xx]", which is put in as it stands.
INSTANTIATE_TEST_SUITE_P(
    Faults, ABrokenDesktopEntry,
    ::testing::Values(Broken{"untagged in Italian", "Comment=[^\\n]*\\nComment\\[it\\]=",
                             "Comment=", "Comment \".*\" is not a text of the en catalogue"},
                      Broken{"a language left out", "GenericName\\[fr\\]=[^\\n]*\\n", "",
                             "no GenericName\\[fr\\]"},
                      Broken{"a language not shipped", "Comment\\[fr\\]", "Comment[xx]",
                             "Comment\\[xx\\] is in a language the game does not ship"}),
    nameOf);

}  // namespace
}  // namespace quartigiro
