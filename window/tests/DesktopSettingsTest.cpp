// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

// The window is drawn to the pixel on backgrounds of its own: no setting of the desktop it runs
// on, a dark theme or a right-to-left language, may recolour or mirror it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <ostream>
#include <vector>

#include "WindowFixture.h"

namespace quartigiro {
namespace {

// A dark desktop theme: near-white texts and lines on dark grounds.
QPalette darkPalette() {
    // The two colours given are for buttons and the window background, from which Qt derives the
    // other roles. The calls below then overwrite the derived ones, each in all three colour
    // groups.
    QPalette dark(QColor(53, 53, 53), QColor(60, 60, 60));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                            QPalette::BrightText, QPalette::ToolTipText}) {
        dark.setColor(role, QColor(238, 238, 236));
    }
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Light, QColor(90, 90, 90));
    dark.setColor(QPalette::Dark, QColor(20, 20, 20));
    dark.setColor(QPalette::Shadow, QColor(240, 240, 240));
    dark.setColor(QPalette::Highlight, QColor(53, 132, 228));
    dark.setColor(QPalette::Link, QColor(153, 193, 241));
    return dark;
}

// The application as a desktop sets it up, put back as it was when the object goes.
class DesktopSettings {
public:
    // Has to run before anything changes the application, as it saves whatever is set at that
    // moment. A class without a palette of its own reports the application's.
    DesktopSettings()
        : palette_(QApplication::palette()),
          labels_(QApplication::palette("QLabel")),
          buttons_(QApplication::palette("QPushButton")),
          direction_(QApplication::layoutDirection()) {}
    DesktopSettings(const DesktopSettings&) = delete;
    DesktopSettings& operator=(const DesktopSettings&) = delete;
    ~DesktopSettings() {
        // The general palette goes back first, because a class without its own palette reports
        // this one. Compared earlier, QLabel would seem changed after a dark theme for the whole
        // application and be given a palette it never had.
        QApplication::setPalette(palette_);
        // Qt cannot forget a palette given to a class, only replace it: only one that was
        // changed is put back.
        if (QApplication::palette("QLabel") != labels_) {
            QApplication::setPalette(labels_, "QLabel");
        }
        if (QApplication::palette("QPushButton") != buttons_) {
            QApplication::setPalette(buttons_, "QPushButton");
        }
        QApplication::setLayoutDirection(direction_);
    }

private:
    QPalette palette_;
    QPalette labels_;
    QPalette buttons_;
    Qt::LayoutDirection direction_;
};

struct Desktop {
    const char* name;
    // Called inside the test, once the plain window has been recorded, not when the list of
    // parameters is built.
    std::function<void()> apply;
    friend std::ostream& operator<<(std::ostream& out, const Desktop& d) { return out << d.name; }
};

// One slot for each pair of group and role, at index group * NColorRoles + role. Role 0 of group 1
// therefore comes right after the last role of group 0.
constexpr std::size_t kColours = std::size_t{QPalette::NColorGroups} * QPalette::NColorRoles;

// Every colour of every control, by the control's name.
using Colours = std::map<QString, std::array<QColor, kColours>>;

Colours coloursOf(const QWidget& window) {
    Colours colours;
    QList<const QWidget*> widgets{&window};
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        widgets << child;
    }
    for (const QWidget* widget : widgets) {
        auto& all = colours[widget->objectName()];
        for (int g = 0; g < QPalette::NColorGroups; ++g) {
            for (int r = 0; r < QPalette::NColorRoles; ++r) {
                all[static_cast<std::size_t>(g * int{QPalette::NColorRoles} + r)] =
                    widget->palette().color(static_cast<QPalette::ColorGroup>(g),
                                            static_cast<QPalette::ColorRole>(r));
            }
        }
    }
    return colours;
}

::testing::AssertionResult sameImage(const QImage& actual, const QImage& expected) {
    if (actual.size() != expected.size()) {
        return ::testing::AssertionFailure() << "the sizes differ";
    }
    int differing = 0;
    QPoint first;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            // The counter goes up only for unequal pixels, and its old value is 0 just once. With
            // three differing pixels it ends at 3 while first keeps the topmost, and in that row
            // the leftmost.
            if (actual.pixel(x, y) != expected.pixel(x, y) && differing++ == 0) {
                first = {x, y};
            }
        }
    }
    if (differing == 0) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << differing << " pixels differ, the first at ("
                                         << first.x() << ", " << first.y() << ")";
}

class OnEveryDesktop : public ::testing::TestWithParam<Desktop> {
protected:
    testing::ScriptedRandom random;
    const QString address = QStringLiteral("https://www.example.org/quartigiro");
};

TEST_P(OnEveryDesktop, TheWindowLooksAsOnAPlainOne) {
    // Declared before the two windows and so destroyed after them: the settings go back when
    // neither is there to react.
    DesktopSettings restore;
    Form1 plain(random, address);
    const QImage expected = plain.grab().toImage();
    const Colours expectedColours = coloursOf(plain);

    GetParam().apply();
    Form1 built(random, address);
    EXPECT_TRUE(sameImage(built.grab().toImage(), expected)) << "a window built on that desktop";
    EXPECT_EQ(coloursOf(built), expectedColours) << "including colours not on show";
    EXPECT_TRUE(sameImage(plain.grab().toImage(), expected))
        << "a window open when the desktop changes";
    EXPECT_EQ(coloursOf(plain), expectedColours);
    for (const QWidget* widget : built.findChildren<QWidget*>()) {
        EXPECT_EQ(widget->layoutDirection(), Qt::LeftToRight) << widget->objectName().toStdString();
    }
}

// The tests are named by index, 0 to 3, because the descriptions have spaces, which GoogleTest
// does not accept in names.
INSTANTIATE_TEST_SUITE_P(
    Settings, OnEveryDesktop,
    ::testing::Values(Desktop{"a dark theme", [] { QApplication::setPalette(darkPalette()); }},
                      Desktop{"a dark theme for labels and buttons only",
                              [] {
                                  QApplication::setPalette(darkPalette(), "QLabel");
                                  QApplication::setPalette(darkPalette(), "QPushButton");
                              }},
                      Desktop{"a garish theme",
                              [] { QApplication::setPalette(QPalette(Qt::magenta)); }},
                      Desktop{"a right-to-left language",
                              [] { QApplication::setLayoutDirection(Qt::RightToLeft); }}),
    [](const auto& test) { return std::to_string(test.index); });

// How the pixels of an area compare with its background: ink darker than it, and anything
// lighter than it in some channel (a near-white text on pale green is).
struct Ink {
    int darker = 0;
    int lighter = 0;
};

Ink inkOn(const QImage& image, QRect area, const QColor& background) {
    constexpr int kTolerance = 8;
    Ink ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // One channel is enough for lighter: on pale green (192, 255, 192) a text of (238,
            // 238, 236) is below it in green but has a red of 238, over the limit of 200.
            if (c.red() > background.red() + kTolerance ||
                c.green() > background.green() + kTolerance ||
                c.blue() > background.blue() + kTolerance) {
                ++ink.lighter;
            } else if (3 * (c.red() + c.green() + c.blue()) <
                       background.red() + background.green() + background.blue()) {
                // Darker means under a third of the background's channel sum. For pale green that
                // sum is 639, so black and near-black below 213 count, while half-blended glyph
                // edges count as neither.
                ++ink.darker;
            }
        }
    }
    return ink;
}

// Set up before the window: base classes are built in the order they are listed, and every one of
// them before the fixture's window.
struct DarkApplication {
    DarkApplication() { QApplication::setPalette(darkPalette()); }
};

// DesktopSettings must stay ahead of DarkApplication, or it would save the dark palette as the one
// to restore. Destruction runs the other way round: the window goes first, the old settings return
// last.
class OnADarkDesktop : private DesktopSettings,
                       private DarkApplication,
                       public testing::WindowFixture {
protected:
    QRect area(const char* name) {
        QWidget* widget = control(name);
        // In the form's coordinates, whatever widget the control sits in, so that it can index a
        // grab of the form.
        return QRect(widget->mapTo(&form, QPoint(0, 0)), widget->size());
    }
};

struct Text {
    const char* name;
    QColor background;
    int inset;  // pixels of border or frame to leave out
    friend std::ostream& operator<<(std::ostream& out, const Text& t) { return out << t.name; }
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second testing::Test
// beside the fixture's own.
class DarkOnLight : public OnADarkDesktop, public ::testing::WithParamInterface<Text> {};

TEST_P(DarkOnLight, TheTextIsDarkOnItsBackground) {
    // Guards against a pass on a desktop that never turned dark.
    ASSERT_EQ(QApplication::palette().color(QPalette::WindowText), QColor(238, 238, 236));
    const QImage shot = form.grab().toImage();
    const QRect inside =
        area(GetParam().name)
            .adjusted(GetParam().inset, GetParam().inset, -GetParam().inset, -GetParam().inset);
    const Ink ink = inkOn(shot, inside, GetParam().background);
    EXPECT_EQ(ink.lighter, 0);
    EXPECT_GE(ink.darker, 10) << "the text is there";
}

const QColor kPaleGreen{192, 255, 192};
INSTANTIATE_TEST_SUITE_P(
    Controls, DarkOnLight,
    ::testing::Values(Text{"lblHelp", {128, 255, 128}, 1}, Text{"lblTenta", kPaleGreen, 0},
                      Text{"Label3", kPaleGreen, 1}, Text{"Label2", kPaleGreen, 1},
                      Text{"Command1", {0, 255, 0}, 2}, Text{"Command2", {255, 255, 0}, 2},
                      Text{"Command3", {255, 0, 0}, 2}));

TEST_F(OnADarkDesktop, TheScoreboardIsOutlinedInBlack) {
    const QImage shot = form.grab().toImage();
    for (const QPoint p : {QPoint(344, 200), QPoint(430, 192), QPoint(520, 230), QPoint(480, 240),
                           QPoint(432, 230)}) {
        // Exact black is required: the dark palette's Shadow is 240 and its Dark is 20 in every
        // channel, so a line in either of them fails.
        EXPECT_EQ(shot.pixelColor(p), QColor(Qt::black)) << p.x() << ", " << p.y();
    }
}

struct RightToLeftApplication {
    RightToLeftApplication() { QApplication::setLayoutDirection(Qt::RightToLeft); }
};

class OnARightToLeftDesktop : private DesktopSettings,
                              private RightToLeftApplication,
                              public testing::WindowFixture {
protected:
    static bool isCaptionRed(const QColor& c) {
        // Takes solid glyph pixels and drops the blended ones at the edges: (255, 60, 60) counts,
        // (220, 130, 130) does not.
        return c.red() > 200 && c.green() < 100 && c.blue() < 100;
    }
};

TEST_F(OnARightToLeftDesktop, EveryLineOfTheHelpStartsAtItsLeftEdge) {
    ASSERT_EQ(QApplication::layoutDirection(), Qt::RightToLeft);
    auto* help = control<QLabel>("lblHelp");
    const QImage shot = form.grab().toImage();
    const QRect text = help->contentsRect().translated(help->pos());
    const int lineSpacing = help->fontMetrics().lineSpacing();
    // The first five lines, each a full line of words, start where the others do, at the left
    // edge (after the label's indent and a glyph's side bearing).
    std::vector<int> starts;
    for (int line = 0; line < 5; ++line) {
        // Starts at the far right and only shrinks: after ink at x, later rows are searched just
        // to the left of it. A band with no ink keeps the far right value and fails the checks
        // below.
        int first = text.right();
        for (int y = text.top() + line * lineSpacing; y < text.top() + (line + 1) * lineSpacing;
             ++y) {
            for (int x = text.left(); x < first; ++x) {
                if (qGray(shot.pixel(x, y)) < 100) {
                    first = x;
                    break;
                }
            }
        }
        starts.push_back(first - text.left());
    }
    const auto [leftmost, rightmost] = std::minmax_element(starts.begin(), starts.end());
    EXPECT_LE(*leftmost, 6);
    // Starts of 3, 4, 3, 5 and 4 pass with a spread of 2. A line pushed to the right would widen
    // it.
    EXPECT_LE(*rightmost - *leftmost, 2) << "lines start " << ::testing::PrintToString(starts);
}

TEST_F(OnARightToLeftDesktop, TheFrameCaptionStartsNearTheLeftOfTheTopEdgeWithItsFirstWord) {
    QWidget* frame = control("Frame1");
    const QImage shot = form.grab().toImage();
    const QFontMetrics metrics(frame->font());
    const QRect strip(frame->pos(), QSize(frame->width(), metrics.height()));
    // One past the strip stands for not found, and the outer loop stops as soon as first drops
    // back inside, because break leaves only the inner loop. Without any red the distance is the
    // whole frame width.
    int first = strip.right() + 1;
    for (int x = strip.left(); x <= strip.right() && first > strip.right(); ++x) {
        for (int y = strip.top(); y <= strip.bottom(); ++y) {
            if (isCaptionRed(shot.pixelColor(x, y))) {
                first = x;
                break;
            }
        }
    }
    EXPECT_GE(first - frame->x(), 8);
    EXPECT_LE(first - frame->x(), 14);
    // The first ink is the stem of the R of RUOTA, as tall as a capital, not the dots of a
    // "..." moved to the front.
    int stem = 0;
    // Three columns are looked at because the first may hold just the blended edge of the stem.
    // The tallest count of red pixels wins, and a dot is only a few pixels high.
    for (int x = first; x < first + 3; ++x) {
        int column = 0;
        for (int y = strip.top(); y <= strip.bottom(); ++y) {
            column += isCaptionRed(shot.pixelColor(x, y)) ? 1 : 0;
        }
        stem = std::max(stem, column);
    }
    EXPECT_GE(stem, metrics.capHeight() - 1);
}

}  // namespace
}  // namespace quartigiro
