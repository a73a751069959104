#include <gtest/gtest.h>

#include <cstdlib>

#include <QGuiApplication>
#include <QScreen>

#include "Form1.h"
#include "ScriptedRandom.h"

namespace quartigiro {
namespace {

class Form1Test : public ::testing::Test {
protected:
    testing::ScriptedRandom random;
    Form1 form{random, QStringLiteral("https://www.example.org")};
};

TEST_F(Form1Test, OpensCentredWithItsCaptionAndDesignedClientArea) {
    form.show();
    EXPECT_TRUE(form.windowTitle().startsWith(QStringLiteral("Quartigiro - di ")));
    EXPECT_GT(form.windowTitle().size(), QStringLiteral("Quartigiro - di ").size());
    EXPECT_EQ(form.size(), QSize(544, 481));
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    const QPoint offCentre = form.geometry().center() - screenCentre;
    EXPECT_LE(std::abs(offCentre.x()), 2);
    EXPECT_LE(std::abs(offCentre.y()), 2);
}

TEST_F(Form1Test, CanBeMinimisedButNotMaximised) {
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(Form1Test, HasAPaleGreenBackground) {
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(192, 255, 192));
    EXPECT_EQ(form.grab().toImage().pixelColor(540, 470), QColor(192, 255, 192));
}

}  // namespace
}  // namespace quartigiro
