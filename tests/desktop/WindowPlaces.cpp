// Prints, as JSON on stdout, where the window built as main() builds it puts its controls and
// the dial its suns, in pixels of the client area at scale 1, and the colour each control fills
// itself with. desktop-session aims its clicks and reads its pixels from this, so that a control
// or a sun moved in the program moves in the tests with it.
//
// Run it on Qt's offscreen platform. Output:
//   {"client": [w, h],
//    "controls": {"<objectName>": {"rect": [x, y, w, h], "fill": [r, g, b] (when it has one),
//                                  "face": [r, g, b] (buttons only)}, ...},
//    "suns": [[x, y, w, h], ...] (indexed by position, 0 is the numeral 12),
//    "bareDial": [x, y] (a point of the dial no sun, numeral or corner picture covers)}
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWidget>
#include <cstdio>

#include "ColourButton.h"
#include "DialGeometry.h"
#include "ElementModel.h"
#include "Form1.h"
#include "RandomSource.h"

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

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    NoRandom random;
    Form1 form(random, QStringLiteral("https://www.example.org"));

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

    const QJsonObject places{{QStringLiteral("client"),
                              QJsonArray{Form1::kClientSize.width(), Form1::kClientSize.height()}},
                             {QStringLiteral("controls"), controls},
                             {QStringLiteral("suns"), suns},
                             {QStringLiteral("bareDial"), QJsonArray{bareDial.x(), bareDial.y()}}};
    std::fputs(QJsonDocument(places).toJson(QJsonDocument::Indented).constData(), stdout);
    return 0;
}
