// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT
// A value handed to the game, as its lines show it: nothing in it acts on the terminal, and a long
// one is cut to a readable length.
#include "Echo.h"

#include <gtest/gtest.h>

#include <ostream>

namespace quartigiro {
namespace {

// `shown` is the whole text expected back for `handed`, not a part of it, and `what` names the
// case when it fails.
struct Value {
    const char* what;
    QString handed;
    QString shown;
    friend std::ostream& operator<<(std::ostream& out, const Value& v) { return out << v.what; }
};

class Echoing : public ::testing::TestWithParam<Value> {};

TEST_P(Echoing, ShowsTheValueWithNothingThatActsOnATerminal) {
    const QString shown = echoed(GetParam().handed);
    EXPECT_EQ(shown, GetParam().shown);
    EXPECT_LE(shown.size(), kEchoedLength);
    // These two categories do not cover U+2028, which Unicode classes as a line separator; for
    // that case the exact comparison above is the check.
    for (const QChar character : shown) {
        EXPECT_NE(character.category(), QChar::Other_Control) << shown.toStdString();
        EXPECT_NE(character.category(), QChar::Other_Format) << shown.toStdString();
    }
}

// fromUtf16() without a length stops at the first NUL, so the NUL case has to build its text from
// a QChar.
const auto S = [](const char16_t* text) { return QString::fromUtf16(text); };

// The last two cases show the cut falling short of 80. After 77 letters an escape takes four
// characters, which makes 81, so the result is 77 letters and the ellipsis. After 78 letters one
// surrogate pair fills 80 and leaves no room for the ellipsis, so the pair goes whole. The C1
// literal is in two pieces because "\x9b2" would be read as one longer escape.
INSTANTIATE_TEST_SUITE_P(
    Values, Echoing,
    ::testing::Values(
        Value{"a plain code", S(u"xx"), S(u"xx")},
        Value{"letters of any script", S(u"Français ελληνικά"), S(u"Français ελληνικά")},
        Value{"an escape that would retitle the terminal", S(u"\x1b]0;pwned\x07"),
              S(u"\\x1b]0;pwned\\x07")},
        Value{"a new line that would forge a second line", S(u"it\nquartigiro: ok"),
              S(u"it\\x0aquartigiro: ok")},
        Value{"a carriage return, tab and DEL", S(u"a\rb\tc\x7f"), S(u"a\\x0db\\x09c\\x7f")},
        Value{"a C1 control, as a terminal reads CSI",
              S(u"\x9b"
                u"2J"),
              S(u"\\x9b2J")},
        Value{"a right-to-left override", S(u"abc\u202edef"), S(u"abc\\u202edef")},
        Value{"a line separator", S(u"a\u2028b"), S(u"a\\u2028b")},
        Value{"a NUL", QString(QChar(u'\0')) + S(u"x"), S(u"\\x00x")},
        Value{"a character beyond the first plane, kept whole", S(u"😀"), S(u"😀")},
        Value{"exactly as long as shown", QString(kEchoedLength, u'a'),
              QString(kEchoedLength, u'a')},
        Value{"one longer is cut with an ellipsis", QString(kEchoedLength + 1, u'a'),
              QString(kEchoedLength - 1, u'a') + u'…'},
        Value{"100 KB is cut to the same length", QString(100 * 1024, u'x'),
              QString(kEchoedLength - 1, u'x') + u'…'},
        Value{"an escape is never cut in two", QString(kEchoedLength - 3, u'a') + S(u"\x1b\x1b"),
              QString(kEchoedLength - 3, u'a') + u'…'},
        Value{"a surrogate pair is never cut in two", QString(kEchoedLength - 2, u'a') + S(u"😀😀"),
              QString(kEchoedLength - 2, u'a') + u'…'}));

}  // namespace
}  // namespace quartigiro
