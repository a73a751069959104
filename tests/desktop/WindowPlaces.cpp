// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

// Prints, as JSON on stdout, where the window built as main() builds it puts its controls and
// the dial its suns, in pixels of the client area at scale 1, and the colour each control fills
// itself with. The scripts that run the real program (tools/game_on_desktop.py) aim their clicks
// and read their pixels from this, so that a control or a sun moved in the program moves in the
// tests with it.
//
// Run it on Qt's offscreen platform.
//   window_places
//     {"client": [w, h],
//      "controls": {"<objectName>": {"rect": [x, y, w, h], "fill": [r, g, b] (when it has one),
//                                    "face": [r, g, b] (buttons only)}, ...},
//      "suns": [[x, y, w, h], ...] (indexed by position, 0 is the numeral 12),
//      "bareDial": [x, y] (a point of the dial no sun, numeral or corner picture covers)}
//   window_places --kiosk WxH
//     where a kiosk on a screen of W x H pixels puts the window, scaled as the program scales it:
//     {"scale": s, "origin": [x, y] (in the kiosk's logical pixels)}
#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ColourButton.h"
#include "DialGeometry.h"
#include "ElementModel.h"
#include "Form1.h"
#include "KioskWindow.h"
#include "RandomSource.h"
#include "ScreenFit.h"
#include "WebAddress.h"

namespace {

using namespace quartigiro;

// Places do not depend on the questions.
class NoRandom final : public RandomSource {
public:
    void reseed() override {}
    double next() override { return 0; }
};

QJsonArray json(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

QJsonArray json(const QColor& c) {
    return {c.red(), c.green(), c.blue()};
}

void print(const QJsonObject& places) {
    std::fputs(QJsonDocument(places).toJson(QJsonDocument::Indented).constData(), stdout);
}

QJsonObject controlPlaces(const Form1& form) {
    QJsonObject controls;
    for (const QWidget* child : form.findChildren<QWidget*>()) {
        if (child->objectName().isEmpty()) {
            continue;
        }
        QJsonObject control{{QStringLiteral("rect"),
                             json(QRect(child->mapTo(&form, QPoint(0, 0)), child->size()))}};
        if (child->autoFillBackground()) {
            control[QStringLiteral("fill")] = json(child->palette().color(child->backgroundRole()));
        }
        if (const auto* button = qobject_cast<const ColourButton*>(child)) {
            control[QStringLiteral("face")] = json(button->face());
        }
        controls[child->objectName()] = control;
    }
    return controls;
}

int printWindowPlaces(int argc, char* argv[]) {
    QApplication app(argc, argv);
    NoRandom random;
    const Form1 form(random, QString::fromUtf8(kWebAddress));

    // The dial's client area starts inside its frame.
    const QPoint dialClient(dial::kLeft + dial::kFrame, dial::kTop + dial::kFrame);
    const ElementModel designed;
    QJsonArray suns;
    for (const DialPicture& sun : designed.Image1) {
        suns.append(json(QRect(dialClient + QPoint(sun.left, sun.top),
                               QSize(dial::kPictureSize, dial::kPictureSize))));
    }
    // Between the hub and the numerals, where the dial itself takes a drop with every sun shown.
    constexpr DialPoint kBare{120, 120};
    if (hitTest(designed, kBare).kind != Surface::Kind::Picture1) {
        std::fputs("window_places: the point chosen as bare dial is covered\n", stderr);
        return 1;
    }
    const QPoint bareDial =
        dialClient + QPoint(static_cast<int>(kBare.x), static_cast<int>(kBare.y));

    print({{QStringLiteral("client"),
            QJsonArray{Form1::kClientSize.width(), Form1::kClientSize.height()}},
           {QStringLiteral("controls"), controlPlaces(form)},
           {QStringLiteral("suns"), suns},
           {QStringLiteral("bareDial"), QJsonArray{bareDial.x(), bareDial.y()}}});
    return 0;
}

// The offscreen platform with one screen of `size` pixels, described in a file of `folder`: the
// platform's name as Qt's -platform option takes it.
std::string offscreenPlatform(const QTemporaryDir& folder, QSize size) {
    const QJsonObject screen{{QStringLiteral("name"), QStringLiteral("kiosk")},
                             {QStringLiteral("x"), 0},
                             {QStringLiteral("y"), 0},
                             {QStringLiteral("width"), size.width()},
                             {QStringLiteral("height"), size.height()},
                             {QStringLiteral("logicalDpi"), 96},
                             {QStringLiteral("logicalBaseDpi"), 96},
                             {QStringLiteral("dpr"), 1}};
    const QString path = folder.filePath(QStringLiteral("screens.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return {};
    }
    file.write(
        QJsonDocument(QJsonObject{{QStringLiteral("screens"), QJsonArray{screen}}}).toJson());
    return "offscreen:configfile=" + path.toStdString();
}

// The kiosk as the program starts it: the scale set from the screen before Qt starts, then the
// game's window taken into a window that fills the screen.
int printKioskPlaces(const char* program, QSize screenSize) {
    const QTemporaryDir folder;
    std::string platform = offscreenPlatform(folder, screenSize);
    if (!folder.isValid() || platform.empty()) {
        std::fputs("window_places: no file for the offscreen platform's screen\n", stderr);
        return 1;
    }
    std::string name = program;
    std::string option = "-platform";
    std::vector<char*> arguments{name.data(), option.data(), platform.data(), nullptr};
    int argc = 3;
    fitToScreen(argc, arguments.data(), Form1::kClientSize, true);
    QApplication app(argc, arguments.data());
    NoRandom random;
    Form1 form(random, QString::fromUtf8(kWebAddress));
    KioskWindow kiosk(form);
    kiosk.show();
    // The platform fills the screen with the window through the event loop.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QDeadlineTimer patience(10'000);
    while (kiosk.geometry() != screen && !patience.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    if (kiosk.geometry() != screen) {
        std::fputs("window_places: the kiosk never filled the offscreen screen\n", stderr);
        return 1;
    }
    print({{QStringLiteral("scale"), kiosk.devicePixelRatioF()},
           {QStringLiteral("origin"), QJsonArray{form.x(), form.y()}}});
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc == 3 && std::strcmp(argv[1], "--kiosk") == 0) {
        int width = 0;
        int height = 0;
        if (std::sscanf(argv[2], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
            std::fputs("window_places: --kiosk takes the screen's size as WxH\n", stderr);
            return 2;
        }
        return printKioskPlaces(argv[0], QSize(width, height));
    }
    return printWindowPlaces(argc, argv);
}
