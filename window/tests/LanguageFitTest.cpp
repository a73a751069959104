// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

// The window in each language the game speaks, at 1x and in the fonts it uses: every caption,
// the help and the words in the direction pictures fit their places, so that no text is cut.
// A translation that does not fit is made shorter in its catalogue, never set smaller.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "CaptionFrame.h"
#include "DirectionPicture.h"
#include "Form1.h"
#include "Language.h"
#include "PictureWidget.h"
#include "ScriptedRandom.h"
#include "Translation.h"

namespace quartigiro::testing {
namespace {

std::vector<std::string> shippedCodes() {
    std::vector<std::string> codes;
    for (const Language& language : kLanguages) {
        codes.emplace_back(language.code);
    }
    return codes;
}

class InEachLanguage : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        Translation::use(QString::fromStdString(GetParam()));
        form_ = std::make_unique<Form1>(random_, QStringLiteral("https://www.example.org"));
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    }

    void TearDown() override {
        form_.reset();
        Translation::use(QString::fromLatin1(kDesignLanguage));
    }

    const Form1Controls& c() const { return form_->controls(); }

    // A failure naming the language, the control and its text, where `needed` exceeds `room`.
    void expectRoom(const QWidget* control, const QString& text, const char* what, int needed,
                    int room) const {
        EXPECT_LE(needed, room) << GetParam() << ": " << control->objectName().toStdString()
                                << " \"" << text.toStdString() << "\" needs " << needed << " px of "
                                << what << ", has " << room;
    }

    // A label sized to its text must show the whole text, and its letters must stay within
    // [left, right): a label draws on the window's lines without hiding them, so its box may
    // touch a line where its letters do not.
    void expectLabelWithin(const QLabel* label, int left, int right) const {
        const QFontMetrics metrics(label->font());
        const QString& text = label->text();
        const int advance = metrics.horizontalAdvance(text);
        expectRoom(label, text, "width in its label", advance, label->width());
        int x = label->x();
        if (label->alignment() & Qt::AlignHCenter) {
            x += (label->width() - advance) / 2;
        } else if (label->alignment() & Qt::AlignRight) {
            x += label->width() - advance;
        }
        const QRect ink = metrics.tightBoundingRect(text).translated(x, 0);
        expectRoom(label, text, "room on the left", left - ink.left(), 0);
        expectRoom(label, text, "room on the right", ink.right() + 1, right);
    }

    // A button's caption lies inside its focus mark, three pixels in from each edge, and clear
    // of it: four pixels in; its line inside the two lines of the border.
    void expectButtonFits(const QPushButton* button) const {
        const QFontMetrics metrics(button->font());
        expectRoom(button, button->text(), "width", metrics.horizontalAdvance(button->text()),
                   button->width() - 2 * 4);
        expectRoom(button, button->text(), "height", metrics.height(), button->height() - 2 * 2);
    }

private:
    ScriptedRandom random_;
    std::unique_ptr<Form1> form_;
};

TEST_P(InEachLanguage, TheFramesCaptionBreaksItsTopEdgeLeavingTheCornersWhole) {
    // The caption's box starts 8 pixels in, with 2 pixels of margin each side of the text; the
    // top edge shows as far past it on the right.
    const CaptionFrame* frame = c().Frame1;
    const QString caption = frame->accessibleName();
    const int box = QFontMetrics(frame->font()).horizontalAdvance(caption) + 2 * 2;
    expectRoom(frame, caption, "width", 8 + box, frame->width() - 8);
}

TEST_P(InEachLanguage, TheInstructionEndsBeforeTheDirectionPicture) {
    expectLabelWithin(c().Label4, c().Label4->x(), c().imgOrario->x());
    expectLabelWithin(c().Label4, c().Label4->x(), c().imgAnti->x());
}

TEST_P(InEachLanguage, EachScoreboardHeadingStaysInsideItsHalf) {
    const QRect board = Form1::kScoreboard;
    expectLabelWithin(c().Label3, board.left() + 1, Form1::kScoreboardDivider);
    expectLabelWithin(c().Label2, Form1::kScoreboardDivider + 1, board.right());
}

TEST_P(InEachLanguage, EachButtonsCaptionFitsInsideItsFocusMark) {
    for (const QPushButton* button : {c().Command1, c().Command2, c().Command3}) {
        expectButtonFits(button);
    }
}

TEST_P(InEachLanguage, TheHelpFitsItsBoxWordWrapped) {
    const QLabel* help = c().lblHelp;
    // Where QLabel lays its text out: inside the frame, and, as the label has a frame and no
    // indent of its own, half an "x" in from the aligned sides, the left and the top.
    const QFontMetrics metrics(help->font());
    const int indent = help->indent() >= 0 ? help->indent() : metrics.horizontalAdvance(u'x') / 2;
    const QRect room = help->contentsRect().adjusted(indent, indent, 0, 0);
    const QRect needed = metrics.boundingRect(QRect(room.topLeft(), QSize(room.width(), 10000)),
                                              Qt::TextWordWrap | help->alignment(), help->text());
    expectRoom(help, help->text(), "height", needed.height(), room.height());
    expectRoom(help, help->text(), "width", needed.width(), room.width());
}

TEST_P(InEachLanguage, TheWordsInTheDirectionPicturesFitInsideTheirRing) {
    for (const auto& [picture, direction] :
         {std::pair{c().imgOrario, Artwork::Orario}, std::pair{c().imgAnti, Artwork::Antiorario}}) {
        const QStringList& words = picture->words();
        ASSERT_FALSE(words.isEmpty()) << picture->objectName().toStdString();
        // The design's own words are its drawing, which is the design whatever it measures.
        if (words == designWords(direction)) {
            continue;
        }
        EXPECT_GE(roomForWords(direction, words), 0.0)
            << GetParam() << ": " << picture->objectName().toStdString() << " \""
            << words.join(u'/').toStdString() << "\" is wider than the ring";
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, InEachLanguage, ::testing::ValuesIn(shippedCodes()),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace quartigiro::testing
