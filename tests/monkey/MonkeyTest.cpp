// A monkey plays the real window through real mouse events for a long time and, after every
// event, checks the game against its own account: the counters it tallies from the outcomes it
// works out from where it pressed, moved and released, and the board the rules give from the
// board before. It never takes the game's word for what happened.
//
// QUARTIGIRO_MONKEY_SEED picks the run (it seeds both the monkey and the game's draws), and
// QUARTIGIRO_MONKEY_ACTIONS its length. A failure names both, and the action it happened at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QPointingDevice>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Artwork.h"
#include "DialGeometry.h"
#include "Draw.h"
#include "Form1.h"

namespace quartigiro {
namespace {

using Kind = Surface::Kind;

constexpr std::uint64_t kDefaultSeed = 20240917;
// Half a minute under the sanitizers; `make monkey` plays a million.
constexpr std::uint64_t kDefaultActions = 20000;

std::uint64_t numberFromEnvironment(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') {
        return fallback;
    }
    errno = 0;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text, &end, 10);
    if (*end != '\0' || errno != 0) {
        ADD_FAILURE() << name << " must be a whole number, not \"" << text << "\"";
        return fallback;
    }
    return value;
}

// The game's draws from a seed, so that a run can be replayed; the monkey reads the last two to
// know which question GIOCA must have asked.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}

    void reseed() override { ++reseeds; }
    double next() override {
        constexpr double kScale = 1.0 / 9007199254740992.0;  // 2^-53
        previous = latest;
        latest = static_cast<double>(engine_() >> 11) * kScale;
        ++draws;
        return latest;
    }

    std::int64_t reseeds = 0;
    std::int64_t draws = 0;
    double previous = 0;
    double latest = 0;

private:
    std::mt19937_64 engine_;
};

// Stands in for the desktop's browser, so that clicks on the link open nothing.
class Browser : public QObject {
    Q_OBJECT

public:
    Browser() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open"); }
    ~Browser() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
    Browser(const Browser&) = delete;
    Browser& operator=(const Browser&) = delete;

    int opened = 0;

public slots:
    void open(const QUrl& /*url*/) { ++opened; }
};

// The counters as the player has earned them, with the game's 16-bit saturation.
struct Tally {
    int tentativi = 0;
    int punti = 0;

    static int add(int value, int delta) {
        return std::clamp(value + delta, int{std::numeric_limits<std::int16_t>::min()},
                          int{std::numeric_limits<std::int16_t>::max()});
    }
};

// What lies under a window point, found from the window's layout and the element model.
struct Spot {
    enum class Place { Outside, Background, Dial, Button, Link, Panel };
    Place place = Place::Outside;
    Surface surface;  // what a drag finds there
    const QPushButton* button = nullptr;
};

// A press of `button` at `from`, moves through `path` and the release at its last point (or at
// `from` when it is empty); at path[chordAt] the other button is clicked too. A finger on a touch
// screen plays as the left button does; at path[secondFingerAt] a second finger comes down,
// moves and lifts while the first stays put.
struct Gesture {
    Qt::MouseButton button = Qt::LeftButton;
    QPoint from;
    std::vector<QPoint> path;
    std::optional<std::size_t> chordAt;
    bool finger = false;
    std::optional<std::size_t> secondFingerAt;
};

// Qt keeps a touch screen registered for the whole run, as it does a real one.
QPointingDevice* touchScreen() {
    static QPointingDevice* const screen = QTest::createTouchDevice();
    return screen;
}

// How a question stands: none since start-up or AGGIORNA, asked, or answered right (after
// which nothing but GIOCA and AGGIORNA may change the board).
enum class Question { None, Open, Right };

// What the player is after for a stretch of actions. The diligent and stubborn moods drive the
// score towards its edges; long runs keep them up long enough to reach them.
enum class Mood { Playful, Diligent, Stubborn };

std::string describe(QPoint p) {
    std::ostringstream out;
    out << '(' << p.x() << ',' << p.y() << ')';
    return out.str();
}

std::string describe(const ElementModel& e) {
    std::ostringstream out;
    out << "suns";
    for (int k = 0; k < kPositions; ++k) {
        const DialPicture& sun = e.Image1[k];
        if (sun.visible) {
            out << ' ' << k << (sun.automaticDrag ? "+drag" : "")
                << (sun.dragIcon == DragIcon::Cloud ? "+cloud" : "");
        }
    }
    out << "; red hand " << (e.lnLunga.visible ? "shown" : "hidden") << " to (" << e.lnLunga.end.x
        << ',' << e.lnLunga.end.y << "); green hand " << (e.lnDopo.visible ? "shown" : "hidden")
        << " to (" << e.lnDopo.end.x << ',' << e.lnDopo.end.y << "); happy " << e.imgHappy.visible
        << ", sad " << e.imgNo.visible << ", orario " << e.imgOrario.visible << ", anti "
        << e.imgAnti.visible << "; counters " << e.lblTenta.caption << ' ' << e.lblPunti.caption;
    return out.str();
}

std::string describe(const StatoGioco& s) {
    std::ostringstream out;
    out << "senso " << s.senso << ", partenza " << s.partenza << ", punti " << s.punti
        << ", tentativi " << s.tentativi << ", fattore " << s.fattore << ", marked";
    for (int k = 0; k < kPositions; ++k) {
        if (s.segnati[k]) {
            out << ' ' << k;
        }
    }
    return out.str();
}

// The model as far as the game is concerned: the link's hover colour is no part of it.
ElementModel withoutLinkHover(ElementModel e) {
    e.lblSito.foreColor = kBlue;
    e.lblSito.bold = false;
    return e;
}

// Each element in which two models differ, as "name: now, wanted".
std::string differences(const ElementModel& now, const ElementModel& wanted) {
    std::ostringstream out;
    auto picture = [](const DialPicture& p) {
        std::ostringstream text;
        text << (p.visible ? "shown" : "hidden") << (p.automaticDrag ? " draggable" : "")
             << (p.dragIcon == DragIcon::Cloud ? " cloud" : " sun") << " at " << p.left << ','
             << p.top;
        return text.str();
    };
    auto hand = [](const Hand& h) {
        std::ostringstream text;
        text << (h.visible ? "shown" : "hidden") << " to " << h.end.x << ',' << h.end.y;
        return text.str();
    };
    auto compare = [&out](const std::string& name, const auto& a, const auto& b, const auto& show) {
        if (!(a == b)) {
            out << "\n  " << name << ": " << show(a) << ", wanted " << show(b);
        }
    };
    auto shown = [](const auto& p) { return std::string(p.visible ? "shown" : "hidden"); };
    auto caption = [](const auto& l) { return '"' + l.caption + '"'; };
    for (int k = 0; k < kPositions; ++k) {
        compare("Image1(" + std::to_string(k) + ")", now.Image1[k], wanted.Image1[k], picture);
        compare("Label1(" + std::to_string(k) + ")", now.Label1[k], wanted.Label1[k], shown);
    }
    compare("Image2", now.Image2, wanted.Image2, picture);
    compare("Image3", now.Image3, wanted.Image3, picture);
    compare("lnLunga", now.lnLunga, wanted.lnLunga, hand);
    compare("lnDopo", now.lnDopo, wanted.lnDopo, hand);
    compare("imgHappy", now.imgHappy, wanted.imgHappy, shown);
    compare("imgNo", now.imgNo, wanted.imgNo, shown);
    compare("imgOrario", now.imgOrario, wanted.imgOrario, shown);
    compare("imgAnti", now.imgAnti, wanted.imgAnti, shown);
    compare("lblTenta", now.lblTenta, wanted.lblTenta, caption);
    compare("lblPunti", now.lblPunti, wanted.lblPunti, caption);
    compare("lblHelp", now.lblHelp, wanted.lblHelp, caption);
    compare("lblSito", now.lblSito, wanted.lblSito, caption);
    if (!(now.numeralTargets == wanted.numeralTargets)) {
        out << "\n  the numeral targets moved";
    }
    return out.str();
}

DialPoint topLeftOf(const Marker& marker) {
    return {static_cast<float>(marker.left), static_cast<float>(marker.top)};
}

// What a drag finds at a point of the dial's client area: the front-most visible picture (the
// corner sun, the corner cloud, then the suns, the last in front), else the numeral whose
// target holds the point, else the bare dial. Hands and the hub catch nothing.
Surface onTheDial(const ElementModel& m, int x, int y) {
    auto within = [x, y](int left, int top, int width, int height) {
        return x >= left && x < left + width && y >= top && y < top + height;
    };
    auto onPicture = [&within](const DialPicture& p) {
        return p.visible && within(p.left, p.top, dial::kPictureSize, dial::kPictureSize);
    };
    if (onPicture(m.Image3)) {
        return {Kind::Image3};
    }
    if (onPicture(m.Image2)) {
        return {Kind::Image2};
    }
    for (int k = kPositions - 1; k >= 0; --k) {
        if (onPicture(m.Image1[k])) {
            return {Kind::Sun, k};
        }
    }
    for (int k = 0; k < kPositions; ++k) {
        const NumeralTarget& t = m.numeralTargets[k];
        if (within(t.left, t.top, t.width, t.height)) {
            return {Kind::NumeralTarget, k};
        }
    }
    return {Kind::Picture1};
}

// What the pointer at window point p does to the board while the start sun is dragged over
// `surface`: over the bare dial the sun hides and the green hand follows; over a numeral the
// hand ends at the pointer's twips scaled by fattore; over the background the sun shows with
// the cloud for a pointer, the sad face shows, and the hand's end takes the window point as if
// it were a dial point.
void dragOver(ElementModel& m, Surface surface, QPoint p, float fattore, int partenza) {
    constexpr int kOffset = dial::kLeft + dial::kFrame;
    DialPicture& sun = m.Image1[partenza];
    switch (surface.kind) {
        case Kind::Picture1:
            sun.visible = false;
            sun.dragIcon = DragIcon::Sun;
            m.lnDopo.visible = true;
            m.lnDopo.end = {static_cast<float>(p.x() - kOffset),
                            static_cast<float>(p.y() - kOffset)};
            break;
        case Kind::NumeralTarget: {
            const NumeralTarget& t = m.numeralTargets[surface.index];
            const auto left = static_cast<float>(t.left);
            const auto top = static_cast<float>(t.top);
            const float twipsX = (static_cast<float>(p.x() - kOffset) - left) * 15;
            const float twipsY = (static_cast<float>(p.y() - kOffset) - top) * 15;
            m.lnDopo.visible = true;
            m.lnDopo.end = {twipsX / fattore + left, twipsY / fattore + top};
            break;
        }
        case Kind::Form1:
            sun.visible = true;
            sun.dragIcon = DragIcon::Cloud;
            m.imgNo.visible = true;
            m.imgHappy.visible = false;
            m.lnDopo.end = {static_cast<float>(p.x()), static_cast<float>(p.y())};
            break;
        default:
            break;
    }
}

class Monkey {
public:
    Monkey(Form1& form, SeededRandom& draws, std::uint64_t seed)
        : form_(form), draws_(draws), rng_(static_cast<std::mt19937::result_type>(seed)) {
        window_ = form_.windowHandle();
        dial_ = control<QWidget>("Picture1");
        frame_ = control<QWidget>("Frame1");
        gioca_ = control<QPushButton>("Command1");
        aggiorna_ = control<QPushButton>("Command2");
        esci_ = control<QPushButton>("Command3");
        link_ = control<QLabel>("lblSito");
        lblTenta_ = control<QLabel>("lblTenta");
        lblPunti_ = control<QLabel>("lblPunti");
        // Back to front, as the window creates them.
        labels_ = {control<QWidget>("Label2"), lblPunti_, control<QWidget>("Label3"), lblTenta_,
                   control<QWidget>("lblHelp")};
        pictures_ = {control<QWidget>("imgHappy"), control<QWidget>("imgNo"),
                     control<QWidget>("imgOrario"), control<QWidget>("imgAnti")};
        QObject::connect(esci_, &QPushButton::clicked, &listener_, [this] { ++quitRequests_; });
        const qreal ratio = form_.devicePixelRatioF();
        sunPointer_ = artworkPixmap(Artwork::Sun, {32, 32}, ratio).toImage();
        cloudPointer_ = artworkPixmap(Artwork::Cloud, {32, 32}, ratio).toImage();
    }

    // Plays `actions` actions and stops at the first one after which the game is wrong.
    void play(std::uint64_t actions, std::uint64_t seed) {
        checkInvariants();
        for (std::uint64_t i = 0; i < actions && !::testing::Test::HasFailure(); ++i) {
            remaining_ = actions - i;
            step();
            if (::testing::Test::HasFailure()) {
                ADD_FAILURE() << "The game went wrong at action " << i << ": " << action_
                              << "\nReplay with QUARTIGIRO_MONKEY_SEED=" << seed
                              << " QUARTIGIRO_MONKEY_ACTIONS=" << i + 1;
            }
        }
    }

    // The single steps, also used on their own to check the monkey itself.
    void clickAt(QPoint p) { drag(p, {}); }
    void drag(QPoint from, const std::vector<QPoint>& path) {
        Gesture g;
        g.from = from;
        g.path = path;
        gesture(g);
    }
    void checkInvariants();
    Spot spotAt(QPoint p) const;

    // How often each outcome happened, for the report and to prove the run did play.
    struct Counts {
        std::int64_t rightDrops = 0;
        std::int64_t wrongDrops = 0;
        std::int64_t dropsElsewhere = 0;
        std::int64_t dropsOnButtons = 0;
        std::int64_t dragsStarted = 0;
        std::int64_t fingerGestures = 0;
        std::int64_t giocaClicks = 0;
        std::int64_t aggiornaClicks = 0;
        std::int64_t esciClicks = 0;
        std::int64_t linkClicks = 0;
        std::int64_t resizes = 0;
        std::int64_t keys = 0;
        std::int64_t keyDrops = 0;
        std::int64_t secondFingers = 0;
        int highestPunti = 0;
        int lowestPunti = 0;
        int highestTentativi = 0;
    };
    const Counts& counts() const { return counts_; }

private:
    template <typename T>
    T* control(const char* name) const {
        T* found = form_.findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    const ElementModel& e() const { return form_.game().elementi(); }
    const StatoGioco& stato() const { return form_.game().stato(); }

    QRect rectInWindow(const QWidget* widget) const {
        return {widget->mapTo(&form_, QPoint(0, 0)), widget->size()};
    }

    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }

    void step();
    void newPhase();
    void playful();
    void diligent();
    void stubborn();

    // Presses, moves and releases, checking each event's outcome.
    void gesture(const Gesture& g);
    void newQuestion();
    void keys();
    void key(Qt::Key key);
    void secondFinger(QPoint first, std::optional<int> dragged);
    void chord(Qt::MouseButton held, const Spot& pressed, QPoint p, const ElementModel& before,
               const StatoGioco& statoBefore, std::optional<int> dragged);
    void doubleClick(QPoint p);
    void hover(QPoint p);
    void resize();

    void expectClickOutcome(const QPushButton* button, const ElementModel& before,
                            const StatoGioco& statoBefore);
    // A drop on `where`; a release of the mouse or a finger at `releasedAt` is one more
    // DragOver there first, a drop by the keys has none.
    void expectDropOutcome(Surface where, std::optional<QPoint> releasedAt, int sun,
                           const ElementModel& before, const StatoGioco& statoBefore);
    void expectModel(const ElementModel& expected, const char* after) const;
    void expectPicturesShowTheModel() const;
    void expectPointer(std::optional<int> draggedSun) const;
    void expectUnchanged(const ElementModel& before, const StatoGioco& statoBefore,
                         const char* why) const;

    // The points the monkey picks. QTest reads (0, 0) as "the middle of the window", so it is
    // never picked.
    QPoint anywhereInWindow();
    QPoint anywhereAround();
    QPoint somewhereIn(const QRect& rect);
    std::optional<QPoint> onButton(const QPushButton* button);
    std::optional<QPoint> onDraggableSun();
    std::optional<QPoint> onNumeral(int k);
    std::vector<QPoint> wanderingPath();
    std::optional<std::size_t> maybeChord(const std::vector<QPoint>& path) {
        if (path.empty() || !chance(0.1)) {
            return std::nullopt;
        }
        return static_cast<std::size_t>(uniform(0, static_cast<int>(path.size()) - 1));
    }

    // Qt stamps touch events with the real time, so two quick taps close together would make a
    // double tap, or not, depending on the machine's speed. A finger never presses near its
    // last press; the run stays the same wherever it runs.
    bool fingerMayPress(QPoint p) const {
        constexpr int kFarther = 100;  // beyond any double-tap distance
        return !lastFingerPress_ || std::abs(p.x() - lastFingerPress_->x()) > kFarther ||
               std::abs(p.y() - lastFingerPress_->y()) > kFarther;
    }

    // The one sun a press can pick up, if any.
    std::optional<int> draggableSun() const {
        for (int k = 0; k < kPositions; ++k) {
            if (e().Image1[k].visible && e().Image1[k].automaticDrag) {
                return k;
            }
        }
        return std::nullopt;
    }
    int target() const { return bersaglio(senso_, partenza_); }

    Form1& form_;
    SeededRandom& draws_;
    std::mt19937 rng_;
    Browser browser_;
    QObject listener_;  // ends the connections to the window with the monkey

    QWindow* window_ = nullptr;
    QWidget* dial_ = nullptr;
    QWidget* frame_ = nullptr;
    QPushButton* gioca_ = nullptr;
    QPushButton* aggiorna_ = nullptr;
    QPushButton* esci_ = nullptr;
    QLabel* link_ = nullptr;
    QLabel* lblTenta_ = nullptr;
    QLabel* lblPunti_ = nullptr;
    std::vector<QWidget*> labels_;
    std::vector<QWidget*> pictures_;
    QImage sunPointer_;
    QImage cloudPointer_;

    // The monkey's own account of the game.
    Tally tally_;
    Question question_ = Question::None;
    int senso_ = 0;
    int partenza_ = 0;
    float fattore_ = 0;
    ElementModel answeredRight_;
    std::int64_t drawsExpected_ = 0;
    int quitRequests_ = 0;
    int quitRequestsExpected_ = 0;
    int linkOpensExpected_ = 0;
    std::optional<bool> linkHighlighted_ = false;
    std::optional<QPoint> lastFingerPress_;
    // The numeral a sun carried by the keys is over, if one is.
    std::optional<int> carried_;

    Mood mood_ = Mood::Playful;
    std::uint64_t phaseLeft_ = 0;
    std::uint64_t remaining_ = 0;
    std::string action_;
    Counts counts_;
};

Spot Monkey::spotAt(QPoint p) const {
    using Place = Spot::Place;
    if (!form_.rect().contains(p)) {
        return {Place::Outside, {Kind::Form1}, nullptr};
    }
    // Front to back.
    for (const QPushButton* button : {esci_, aggiorna_, gioca_}) {
        if (rectInWindow(button).contains(p)) {
            return {Place::Button, {Kind::Button}, button};
        }
    }
    if (rectInWindow(frame_).contains(p)) {
        return {Place::Panel, {Kind::Panel}, nullptr};
    }
    if (rectInWindow(dial_).contains(p)) {
        constexpr int kOffset = dial::kLeft + dial::kFrame;
        return {Place::Dial, onTheDial(e(), p.x() - kOffset, p.y() - kOffset), nullptr};
    }
    if (rectInWindow(labels_.back()).contains(p)) {  // the help box
        return {Place::Panel, {Kind::Panel}, nullptr};
    }
    if (rectInWindow(link_).contains(p)) {
        return {Place::Link, {Kind::Panel}, nullptr};
    }
    for (const QWidget* label : labels_) {
        if (rectInWindow(label).contains(p)) {
            return {Place::Panel, {Kind::Panel}, nullptr};
        }
    }
    return {Place::Background, {Kind::Form1}, nullptr};
}

void Monkey::checkInvariants() {
    const ElementModel& m = e();
    EXPECT_EQ(stato().tentativi, tally_.tentativi);
    EXPECT_EQ(stato().punti, tally_.punti);
    EXPECT_EQ(m.lblTenta.caption, std::to_string(tally_.tentativi));
    EXPECT_EQ(m.lblPunti.caption, std::to_string(tally_.punti));
    EXPECT_EQ(lblTenta_->text().toStdString(), std::to_string(tally_.tentativi));
    EXPECT_EQ(lblPunti_->text().toStdString(), std::to_string(tally_.punti));

    expectPicturesShowTheModel();
    EXPECT_FALSE(m.imgHappy.visible && m.imgNo.visible) << "both faces";
    EXPECT_FALSE(m.imgOrario.visible && m.imgAnti.visible) << "both directions";

    int draggable = 0;
    for (const DialPicture& sun : m.Image1) {
        draggable += sun.visible && sun.automaticDrag ? 1 : 0;
    }
    EXPECT_LE(draggable, 1) << "more than one sun can be picked up: " << describe(m);

    // Nothing ever shows the markers or touches the corner pictures.
    const ElementModel design;
    for (const Marker& marker : m.Label1) {
        EXPECT_FALSE(marker.visible);
    }
    EXPECT_EQ(m.Image2, design.Image2);
    EXPECT_EQ(m.Image3, design.Image3);

    switch (question_) {
        case Question::None:
            for (const DialPicture& sun : m.Image1) {
                EXPECT_FALSE(sun.visible) << "a sun with no question: " << describe(m);
            }
            EXPECT_FALSE(m.lnLunga.visible);
            EXPECT_FALSE(m.lnDopo.visible);
            EXPECT_FALSE(m.imgHappy.visible || m.imgNo.visible) << "a face with no question";
            EXPECT_FALSE(m.imgOrario.visible || m.imgAnti.visible) << "a direction, no question";
            break;
        case Question::Open:
            EXPECT_EQ(stato().senso, senso_);
            EXPECT_EQ(stato().partenza, partenza_);
            EXPECT_TRUE(m.lnLunga.visible);
            EXPECT_EQ(m.lnLunga.end, topLeftOf(m.Label1[partenza_]));
            EXPECT_EQ(m.imgOrario.visible, senso_ == 1);
            EXPECT_EQ(m.imgAnti.visible, senso_ != 1);
            EXPECT_FALSE(m.imgHappy.visible) << "a happy face before the right answer";
            EXPECT_FALSE(stato().segnati[target()]);
            EXPECT_TRUE(m.Image1[partenza_].automaticDrag);
            for (int k = 0; k < kPositions; ++k) {
                if (k != partenza_) {
                    EXPECT_FALSE(m.Image1[k].visible) << "sun " << k << ": " << describe(m);
                }
            }
            break;
        case Question::Right:
            EXPECT_TRUE(withoutLinkHover(m) == answeredRight_)
                << "the board changed after the right answer:"
                << differences(withoutLinkHover(m), answeredRight_);
            break;
    }

    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the drag pointer stayed on";
    EXPECT_EQ(draws_.draws, drawsExpected_) << "draws outside GIOCA";
    EXPECT_EQ(draws_.reseeds, drawsExpected_) << "a draw without a reseed before it";
    EXPECT_EQ(quitRequests_, quitRequestsExpected_) << "ESCI clicks";
    EXPECT_EQ(browser_.opened, linkOpensExpected_) << "link clicks";

    // The link shows what the model says, and the pointer decides what the model says.
    const LinkLabel& link = m.lblSito;
    EXPECT_EQ(link_->text().toStdString(), link.caption);
    EXPECT_EQ(link_->font().bold(), link.bold);
    EXPECT_EQ(link_->palette().color(QPalette::WindowText),
              QColor(link.foreColor.red, link.foreColor.green, link.foreColor.blue));
    if (linkHighlighted_) {
        EXPECT_EQ(link.bold, *linkHighlighted_);
        EXPECT_EQ(link.foreColor, *linkHighlighted_ ? kRed : kBlue);
    }

    counts_.highestPunti = std::max(counts_.highestPunti, tally_.punti);
    counts_.lowestPunti = std::min(counts_.lowestPunti, tally_.punti);
    counts_.highestTentativi = std::max(counts_.highestTentativi, tally_.tentativi);
}

void Monkey::expectPointer(std::optional<int> draggedSun) const {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    if (!draggedSun) {
        EXPECT_EQ(cursor, nullptr) << "a drag pointer with no drag";
        return;
    }
    ASSERT_NE(cursor, nullptr) << "no drag pointer during a drag";
    const bool cloud = e().Image1[*draggedSun].dragIcon == DragIcon::Cloud;
    EXPECT_TRUE(cursor->pixmap().toImage() == (cloud ? cloudPointer_ : sunPointer_))
        << "the pointer is not the dragged sun's drag icon (" << (cloud ? "cloud" : "sun") << ")";
}

void Monkey::expectModel(const ElementModel& expected, const char* after) const {
    EXPECT_TRUE(withoutLinkHover(e()) == withoutLinkHover(expected))
        << "after " << after << ':'
        << differences(withoutLinkHover(e()), withoutLinkHover(expected));
}

// Each picture shows exactly when the model says so, at once and not at the next click.
void Monkey::expectPicturesShowTheModel() const {
    const ElementModel& m = e();
    const bool shown[] = {m.imgHappy.visible, m.imgNo.visible, m.imgOrario.visible,
                          m.imgAnti.visible};
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        EXPECT_EQ(pictures_[i]->isVisibleTo(&form_), shown[i])
            << pictures_[i]->objectName().toStdString();
    }
}

void Monkey::expectUnchanged(const ElementModel& before, const StatoGioco& statoBefore,
                             const char* why) const {
    EXPECT_TRUE(withoutLinkHover(e()) == withoutLinkHover(before))
        << why << ':' << differences(withoutLinkHover(e()), withoutLinkHover(before));
    EXPECT_TRUE(stato() == statoBefore)
        << why << "\nnow:    " << describe(stato()) << "\nbefore: " << describe(statoBefore);
}

void Monkey::hover(QPoint p) {
    // With no button held, the link turns red over itself and blue over the bare background;
    // the rest of the window leaves it as it is.
    const Spot spot = spotAt(p);
    QTest::mouseMove(window_, p);
    if (spot.place == Spot::Place::Link) {
        linkHighlighted_ = true;
    } else if (spot.place == Spot::Place::Background) {
        linkHighlighted_ = false;
    }
}

void Monkey::gesture(const Gesture& g) {
    if (g.finger) {
        ++counts_.fingerGestures;
        lastFingerPress_ = g.from;
        linkHighlighted_.reset();  // a finger has no hover; what Qt makes of it is no concern
    } else {
        hover(g.from);
    }
    const bool left = g.button == Qt::LeftButton;
    const Spot pressed = spotAt(g.from);
    std::optional<int> dragged;
    if (left && pressed.place == Spot::Place::Dial && pressed.surface.kind == Kind::Sun &&
        e().Image1[pressed.surface.index].automaticDrag) {
        dragged = pressed.surface.index;
        ++counts_.dragsStarted;
    }
    const ElementModel beforePress = e();
    const StatoGioco statoBeforePress = stato();

    if (g.finger) {
        QTest::touchEvent(window_, touchScreen()).press(0, g.from);
    } else {
        QTest::mousePress(window_, g.button, {}, g.from);
    }
    expectUnchanged(beforePress, statoBeforePress, "a press changed the game");
    expectPointer(dragged);
    // While a button is held the link follows the events its owner gets, which is no concern
    // here; the next hover settles it again.
    if (!g.path.empty()) {
        linkHighlighted_.reset();
    }

    // The surface the drag is over; leaving it gives it one last DragOver at the new point.
    Surface current = pressed.surface;
    for (std::size_t i = 0; i < g.path.size(); ++i) {
        const QPoint p = g.path[i];
        const Surface over = spotAt(p).surface;
        ElementModel expected = e();
        const StatoGioco statoBefore = stato();
        if (dragged) {
            if (over != current) {
                dragOver(expected, current, p, fattore_, partenza_);
            }
            dragOver(expected, over, p, fattore_, partenza_);
            current = over;
        }
        if (g.finger) {
            QTest::touchEvent(window_, touchScreen()).move(0, p);
        } else {
            QTest::mouseMove(window_, p);
        }
        expectModel(expected, "a move");
        EXPECT_TRUE(stato() == statoBefore) << "a move changed the game's state";
        expectPicturesShowTheModel();
        expectPointer(dragged);

        if (g.chordAt == i) {
            chord(g.button, pressed, p, expected, statoBefore, dragged);
        }
        if (g.finger && g.secondFingerAt == i) {
            secondFinger(p, dragged);
        }
    }

    const QPoint to = g.path.empty() ? g.from : g.path.back();
    const Spot released = spotAt(to);
    const ElementModel beforeRelease = e();
    const StatoGioco statoBeforeRelease = stato();
    if (g.finger) {
        QTest::touchEvent(window_, touchScreen()).release(0, to);
    } else {
        QTest::mouseRelease(window_, g.button, {}, to);
    }

    if (dragged) {
        expectDropOutcome(released.surface, to, *dragged, beforeRelease, statoBeforeRelease);
    } else if (left && pressed.place == Spot::Place::Button &&
               released.place == Spot::Place::Button && released.button == pressed.button) {
        expectClickOutcome(pressed.button, beforeRelease, statoBeforeRelease);
    } else {
        if (left && pressed.place == Spot::Place::Link && released.place == Spot::Place::Link) {
            ++linkOpensExpected_;
            ++counts_.linkClicks;
        }
        expectUnchanged(beforeRelease, statoBeforeRelease, "a release with no drag or click");
    }
    expectPointer(std::nullopt);
}

// The other button clicked at p while one is held: the click goes to the control that holds the
// mouse. The right button does nothing anywhere; the left one clicks a button or the link that
// holds the mouse when it is over it, and on the dial it picks up the sun under it and drops it
// where it was, which changes nothing.
void Monkey::chord(Qt::MouseButton held, const Spot& pressed, QPoint p, const ElementModel& before,
                   const StatoGioco& statoBefore, std::optional<int> dragged) {
    const Qt::MouseButton other = held == Qt::LeftButton ? Qt::RightButton : Qt::LeftButton;
    const Spot at = spotAt(p);
    QTest::mousePress(window_, other, {}, p);
    QTest::mouseRelease(window_, other, {}, p);
    if (other == Qt::LeftButton && pressed.place == Spot::Place::Button &&
        at.place == Spot::Place::Button && at.button == pressed.button) {
        expectClickOutcome(pressed.button, before, statoBefore);
    } else {
        if (other == Qt::LeftButton && pressed.place == Spot::Place::Link &&
            at.place == Spot::Place::Link) {
            ++linkOpensExpected_;
            ++counts_.linkClicks;
        }
        expectModel(before, "a click of the other button while one is held");
        EXPECT_TRUE(stato() == statoBefore) << "a click of the other button";
    }
    expectPointer(dragged);
}

void Monkey::expectClickOutcome(const QPushButton* button, const ElementModel& before,
                                const StatoGioco& statoBefore) {
    if (button == esci_) {
        ++quitRequestsExpected_;
        ++counts_.esciClicks;
        expectUnchanged(before, statoBefore, "ESCI changed the game");
        return;
    }
    const ElementModel& m = e();
    carried_.reset();  // a new question or a new game forgets a sun carried by the keys
    if (button == aggiorna_) {
        ++counts_.aggiornaClicks;
        tally_ = {};
        question_ = Question::None;
        return;
    }
    ++counts_.giocaClicks;
    tally_.tentativi = Tally::add(tally_.tentativi, +1);
    drawsExpected_ += 2;
    senso_ = drawSenso(draws_.previous);
    partenza_ = drawPartenza(draws_.latest);
    // Outer width in twips over client width in pixels, as the window was when GIOCA was hit.
    fattore_ =
        static_cast<float>(form_.frameGeometry().width() * 15) / static_cast<float>(form_.width());
    EXPECT_EQ(stato().fattore, fattore_);
    question_ = Question::Open;
    // A fresh board: the start sun alone, ready to be picked up, and no answer yet.
    for (int k = 0; k < kPositions; ++k) {
        EXPECT_EQ(m.Image1[k].visible, k == partenza_) << "sun " << k;
        EXPECT_TRUE(m.Image1[k].automaticDrag) << "sun " << k;
        EXPECT_EQ(m.Image1[k].dragIcon, DragIcon::Sun) << "sun " << k;
        EXPECT_FALSE(stato().segnati[k]) << "numeral " << k << " marked on a fresh question";
    }
    EXPECT_FALSE(m.lnDopo.visible);
    EXPECT_FALSE(m.imgNo.visible);
    EXPECT_EQ(stato().punti, statoBefore.punti);
}

void Monkey::expectDropOutcome(Surface where, std::optional<QPoint> releasedAt, int sun,
                               const ElementModel& before, const StatoGioco& statoBefore) {
    EXPECT_EQ(sun, partenza_) << "a sun other than the start sun was picked up";
    ElementModel expected = before;
    if (releasedAt) {
        dragOver(expected, where, *releasedAt, fattore_, partenza_);
    }
    StatoGioco expectedStato = statoBefore;
    switch (where.kind) {
        case Kind::NumeralTarget: {
            const int k = where.index;
            expectedStato.segnati[k] = true;
            if (k == target()) {
                ++counts_.rightDrops;
                tally_.punti = Tally::add(tally_.punti, +1);
                expected.imgHappy.visible = true;
                expected.imgNo.visible = false;
                expected.Image1[k].visible = true;
                expected.Image1[k].automaticDrag = false;
                expected.Image1[partenza_].automaticDrag = false;
                expected.lnDopo.visible = true;
                expected.lnDopo.end = topLeftOf(before.Label1[k]);
                question_ = Question::Right;
            } else {
                ++counts_.wrongDrops;
                tally_.punti = Tally::add(tally_.punti, -1);
                expected.imgHappy.visible = false;
                expected.imgNo.visible = true;
                expected.Image1[partenza_].visible = true;
                expected.lnDopo.visible = false;
            }
            expectedStato.punti = static_cast<std::int16_t>(tally_.punti);
            expected.lblPunti.caption = std::to_string(tally_.punti);
            break;
        }
        case Kind::Button:
            ++counts_.dropsOnButtons;
            expected.lnDopo.visible = false;
            break;
        case Kind::Sun:
            break;
        default:
            ++counts_.dropsElsewhere;
            expected.Image1[partenza_].visible = true;
            expected.imgNo.visible = true;
            expected.imgHappy.visible = false;
            expected.lnDopo.visible = false;
            break;
    }
    EXPECT_TRUE(withoutLinkHover(e()) == withoutLinkHover(expected))
        << "a drop on surface kind " << static_cast<int>(where.kind) << " index " << where.index
        << ':' << differences(withoutLinkHover(e()), withoutLinkHover(expected));
    EXPECT_TRUE(stato() == expectedStato)
        << "now:      " << describe(stato()) << "\nexpected: " << describe(expectedStato);
    if (question_ == Question::Right) {
        answeredRight_ = withoutLinkHover(e());
    }
}

// A few keys, to whatever has the focus, as a child at a keyboard presses them between mouse
// gestures: the arrows carry the sun over the focused dial, Enter or Space drops it or presses
// the focused button or link, Escape puts it back, Tab moves on and puts a carried sun back. A
// burst ends with no sun carried, as a mouse press that takes the focus from the dial would
// put it back anyway.
void Monkey::keys() {
    static constexpr Qt::Key kKeys[] = {
        Qt::Key_Right, Qt::Key_Left,  Qt::Key_Right,  Qt::Key_Left, Qt::Key_Return,
        Qt::Key_Space, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Tab,  Qt::Key_Backtab};
    action_ = "keys";
    const int count = uniform(1, 8);
    for (int i = 0; i < count && !::testing::Test::HasFailure(); ++i) {
        const Qt::Key k = kKeys[uniform(0, static_cast<int>(std::size(kKeys)) - 1)];
        action_ += ' ' + QKeySequence(k).toString().toStdString();
        key(k);
    }
    if (carried_) {
        const Qt::Key k = chance(0.5) ? Qt::Key_Escape : Qt::Key_Return;
        action_ += ' ' + QKeySequence(k).toString().toStdString();
        key(k);
    }
}

void Monkey::key(Qt::Key k) {
    ++counts_.keys;
    const QWidget* focus = QApplication::focusWidget();
    const ElementModel before = e();
    const StatoGioco statoBefore = stato();
    QTest::keyClick(window_, k);

    const bool press = k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter;
    if (focus == dial_) {
        const DialPicture& start = before.Image1[partenza_];
        if ((k == Qt::Key_Right || k == Qt::Key_Left) &&
            (carried_ || (start.visible && start.automaticDrag))) {
            // One numeral on, as the pointer over the bare dial at that numeral's hand end.
            const int step = k == Qt::Key_Right ? 1 : -1;
            carried_ =
                ((carried_.value_or(partenza_) + step) % kPositions + kPositions) % kPositions;
            const Marker& marker = before.Label1[*carried_];
            ElementModel expected = before;
            dragOver(expected, {Kind::Picture1}, QPoint(marker.left + 10, marker.top + 10),
                     fattore_, partenza_);
            expectModel(expected, "an arrow key");
            EXPECT_TRUE(stato() == statoBefore) << "an arrow key changed the game's state";
        } else if (press && carried_) {
            const int numeral = *carried_;
            carried_.reset();
            ++counts_.keyDrops;
            expectDropOutcome({Kind::NumeralTarget, numeral}, std::nullopt, partenza_, before,
                              statoBefore);
        } else if ((k == Qt::Key_Escape || k == Qt::Key_Tab || k == Qt::Key_Backtab) && carried_) {
            carried_.reset();
            ++counts_.keyDrops;
            expectDropOutcome({Kind::Picture1}, std::nullopt, partenza_, before, statoBefore);
        } else {
            expectUnchanged(before, statoBefore, "a key on the dial with nothing to carry");
        }
    } else if (press && (focus == gioca_ || focus == aggiorna_ || focus == esci_)) {
        expectClickOutcome(static_cast<const QPushButton*>(focus), before, statoBefore);
    } else {
        if (press && focus == link_) {
            ++linkOpensExpected_;
            ++counts_.linkClicks;
        }
        expectUnchanged(before, statoBefore, "a key with no sun and no button to press");
    }
    expectPointer(std::nullopt);
}

// While the first finger drags, another comes down somewhere, moves and lifts: only the first
// finger plays.
void Monkey::secondFinger(QPoint first, std::optional<int> dragged) {
    ++counts_.secondFingers;
    const ElementModel before = e();
    const StatoGioco statoBefore = stato();
    const QPoint down = anywhereInWindow();
    const QPoint moved = anywhereInWindow();
    QTest::touchEvent(window_, touchScreen()).move(0, first).press(1, down);
    QTest::touchEvent(window_, touchScreen()).move(0, first).move(1, moved);
    QTest::touchEvent(window_, touchScreen()).move(0, first).release(1, moved);
    expectModel(before, "a second finger");
    EXPECT_TRUE(stato() == statoBefore) << "a second finger changed the game's state";
    expectPointer(dragged);
}

void Monkey::doubleClick(QPoint p) {
    hover(p);
    const Spot spot = spotAt(p);
    const ElementModel before = e();
    const StatoGioco statoBefore = stato();
    QTest::mouseDClick(window_, Qt::LeftButton, {}, p);
    // Two clicks in one: a button acts twice; a sun is picked up and put down where it was,
    // twice, which changes nothing.
    if (spot.place == Spot::Place::Button) {
        expectClickOutcome(spot.button, before, statoBefore);
        expectClickOutcome(spot.button, e(), stato());
    } else {
        if (spot.place == Spot::Place::Link) {
            linkOpensExpected_ += 2;
            counts_.linkClicks += 2;
        }
        expectUnchanged(before, statoBefore, "a double click with no button under it");
    }
    expectPointer(std::nullopt);
}

void Monkey::resize() {
    ++counts_.resizes;
    const QSize size =
        chance(0.5) ? Form1::kClientSize : QSize(uniform(200, 900), uniform(150, 700));
    form_.resize(size);
    QCoreApplication::processEvents();
    action_ = "resize to " + std::to_string(form_.width()) + "x" + std::to_string(form_.height());
}

QPoint Monkey::anywhereInWindow() {
    const QPoint p(uniform(0, form_.width() - 1), uniform(0, form_.height() - 1));
    return p.isNull() ? QPoint(1, 0) : p;
}

// Mostly inside the window, now and then past its top or left edge (a drag can take the
// pointer there; past the other edges QTest would complain).
QPoint Monkey::anywhereAround() {
    const QPoint p(uniform(-40, form_.width() - 1), uniform(-40, form_.height() - 1));
    return p.isNull() ? QPoint(1, 0) : p;
}

QPoint Monkey::somewhereIn(const QRect& rect) {
    if (rect.isEmpty()) {
        return anywhereInWindow();
    }
    const QPoint p(uniform(rect.left(), rect.right()), uniform(rect.top(), rect.bottom()));
    return p.isNull() ? QPoint(1, 0) : p;
}

std::optional<QPoint> Monkey::onButton(const QPushButton* button) {
    const QRect visible = rectInWindow(button) & form_.rect();
    if (visible.isEmpty()) {
        return std::nullopt;
    }
    return somewhereIn(visible);
}

std::optional<QPoint> Monkey::onDraggableSun() {
    const std::optional<int> k = draggableSun();
    if (!k) {
        return std::nullopt;
    }
    const DialPicture& sun = e().Image1[*k];
    const QRect rect =
        QRect(sun.left + 10, sun.top + 10, dial::kPictureSize, dial::kPictureSize) & form_.rect();
    if (rect.isEmpty()) {
        return std::nullopt;
    }
    return somewhereIn(rect);
}

std::optional<QPoint> Monkey::onNumeral(int k) {
    const NumeralTarget& t = e().numeralTargets[k];
    const QRect rect = QRect(t.left + 10, t.top + 10, t.width, t.height) & form_.rect();
    if (rect.isEmpty()) {
        return std::nullopt;
    }
    return somewhereIn(rect);
}

std::vector<QPoint> Monkey::wanderingPath() {
    std::vector<QPoint> path;
    const int steps = uniform(0, 5);
    const QRect dialArea = rectInWindow(dial_) & form_.rect();
    for (int i = 0; i < steps; ++i) {
        const QPoint p =
            chance(0.5) && !dialArea.isEmpty() ? somewhereIn(dialArea) : anywhereAround();
        if (path.empty() || path.back() != p) {
            path.push_back(p);
        }
    }
    return path;
}

void Monkey::newPhase() {
    const int roll = uniform(0, 9);
    mood_ = roll < 6 ? Mood::Playful : roll < 8 ? Mood::Diligent : Mood::Stubborn;
    phaseLeft_ = static_cast<std::uint64_t>(uniform(20, 400));
    // Only a long run has room for a marathon; it takes the counters to their 16-bit edges.
    if (mood_ != Mood::Playful && remaining_ > 150000 && chance(0.05)) {
        phaseLeft_ = static_cast<std::uint64_t>(uniform(70000, 100000));
    }
}

void Monkey::step() {
    if (phaseLeft_ == 0) {
        newPhase();
    }
    --phaseLeft_;
    action_.clear();
    switch (mood_) {
        case Mood::Playful:
            playful();
            break;
        case Mood::Diligent:
            diligent();
            break;
        case Mood::Stubborn:
            stubborn();
            break;
    }
    checkInvariants();
}

void Monkey::playful() {
    const int roll = uniform(0, 99);
    // Plays g, with a finger now and then and another button clicked on the way now and then,
    // and names it "drag", "finger drag" or "right drag" after `what` ("drag", "sun drag").
    auto play = [this](const std::string& what, Gesture g) {
        g.finger = g.button == Qt::LeftButton && chance(0.1) && fingerMayPress(g.from);
        g.chordAt = g.finger ? std::nullopt : maybeChord(g.path);
        g.secondFingerAt = g.finger ? maybeChord(g.path) : std::nullopt;
        action_ = (g.finger                     ? "finger " + what
                   : g.button == Qt::LeftButton ? what
                                                : "right " + what) +
                  " from " + describe(g.from);
        for (std::size_t i = 0; i < g.path.size(); ++i) {
            action_ += " to " + describe(g.path[i]) +
                       (g.chordAt == i ? " (other button clicked)" : "") +
                       (g.secondFingerAt == i ? " (a second finger too)" : "");
        }
        gesture(g);
    };
    if (roll < 10) {
        if (const auto p = onButton(gioca_)) {
            action_ = "click GIOCA at " + describe(*p);
            clickAt(*p);
        }
    } else if (roll < 12) {
        if (const auto p = onButton(aggiorna_)) {
            action_ = "click AGGIORNA at " + describe(*p);
            clickAt(*p);
        }
    } else if (roll < 13) {
        if (const auto p = onButton(esci_)) {
            action_ = "click ESCI at " + describe(*p);
            clickAt(*p);
        }
    } else if (roll < 14) {
        const QRect link = rectInWindow(link_) & form_.rect();
        if (!link.isEmpty()) {
            const QPoint p = somewhereIn(link);
            action_ = "click the link at " + describe(p);
            clickAt(p);
        }
    } else if (roll < 21) {
        const QPoint p = anywhereInWindow();
        action_ = "click at " + describe(p);
        clickAt(p);
    } else if (roll < 24) {
        const QPoint p =
            chance(0.5) ? onDraggableSun().value_or(anywhereInWindow()) : anywhereInWindow();
        action_ = "double click at " + describe(p);
        doubleClick(p);
    } else if (roll < 36) {
        // A press anywhere (now and then on a button or the link), a wander, and a release
        // anywhere or back where it started.
        Gesture g;
        const QPushButton* buttons[] = {gioca_, aggiorna_, esci_};
        const QPushButton* button = buttons[uniform(0, 2)];
        const QRect link = rectInWindow(link_) & form_.rect();
        const int start = uniform(0, 9);
        g.from = start < 2   ? onButton(button).value_or(anywhereInWindow())
                 : start < 3 ? somewhereIn(link)
                             : anywhereInWindow();
        g.path = wanderingPath();
        if (!chance(0.3)) {
            g.path.push_back(anywhereAround());
        } else if (start < 2) {
            g.path.push_back(onButton(button).value_or(g.from));
        } else {
            g.path.push_back(start < 3 ? somewhereIn(link) : g.from);
        }
        g.button = chance(0.9) ? Qt::LeftButton : Qt::RightButton;
        play("drag", g);
    } else if (roll < 41) {
        const int moves = uniform(1, 3);
        action_ = "hover";
        for (int i = 0; i < moves; ++i) {
            const QPoint p =
                chance(0.3) ? somewhereIn(rectInWindow(link_) & form_.rect()) : anywhereInWindow();
            action_ += " " + describe(p);
            hover(p);
        }
    } else if (roll < 43) {
        resize();
    } else if (roll < 49) {
        keys();
    } else {
        // The heart of the game: pick up the start sun and put it somewhere, often right.
        const std::optional<QPoint> from = onDraggableSun();
        if (!from) {
            if (const auto p = onButton(gioca_)) {
                action_ = "click GIOCA for a sun at " + describe(*p);
                clickAt(*p);
            }
            return;
        }
        std::vector<QPoint> path = wanderingPath();
        const int where = uniform(0, 99);
        std::optional<QPoint> to;
        if (where < 45) {
            to = onNumeral(target());
        } else if (where < 75) {
            to = onNumeral(uniform(0, kPositions - 1));
        } else if (where < 85) {
            const QPushButton* buttons[] = {gioca_, aggiorna_, esci_};
            to = onButton(buttons[uniform(0, 2)]);
        }
        path.push_back(to.value_or(anywhereAround()));
        Gesture g;
        g.button = chance(0.97) ? Qt::LeftButton : Qt::RightButton;
        g.from = *from;
        g.path = path;
        play("sun drag", g);
    }
}

// With no sun to drag: the window back to its size first (a button may lie off a small
// window), else GIOCA.
void Monkey::newQuestion() {
    if (form_.size() != Form1::kClientSize) {
        resize();
    } else if (const auto p = onButton(gioca_)) {
        action_ = "click GIOCA at " + describe(*p);
        clickAt(*p);
    }
}

void Monkey::diligent() {
    const std::optional<QPoint> from = onDraggableSun();
    if (!from || chance(0.02)) {
        newQuestion();
        return;
    }
    std::vector<QPoint> path;
    if (chance(0.5)) {
        path = wanderingPath();
    }
    path.push_back(onNumeral(target()).value_or(anywhereAround()));
    action_ = "diligent sun drag from " + describe(*from) + " to " + describe(path.back());
    drag(*from, path);
}

void Monkey::stubborn() {
    const std::optional<QPoint> from = onDraggableSun();
    if (!from) {
        newQuestion();
        return;
    }
    int k = uniform(0, kPositions - 2);
    if (k >= target()) {
        ++k;  // any numeral but the answer
    }
    std::vector<QPoint> path;
    if (chance(0.3)) {
        path = wanderingPath();
    }
    path.push_back(onNumeral(k).value_or(anywhereAround()));
    action_ = "stubborn sun drag from " + describe(*from) + " to " + describe(path.back());
    drag(*from, path);
}

class MonkeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    std::uint64_t seed = numberFromEnvironment("QUARTIGIRO_MONKEY_SEED", kDefaultSeed);
    SeededRandom draws{seed ^ 0x9e3779b97f4a7c15ULL};
    Form1 form{draws, QStringLiteral("https://www.example.org")};
};

TEST_F(MonkeyTest, ADropAnywhereInTheWindowEndsAsTheMonkeyExpects) {
    // Every few pixels of the window, whatever lies there: the outcome of a drop there, seen
    // through real events, is what the monkey works out for that point.
    Monkey monkey(form, draws, seed);
    const QPoint gioca = form.findChild<QWidget*>("Command1")->geometry().center() +
                         form.findChild<QWidget*>("Frame1")->pos();
    constexpr int kStep = 4;
    for (int y = 1; y < form.height(); y += kStep) {
        for (int x = 1; x < form.width(); x += kStep) {
            const DialPicture* sun = &form.game().elementi().Image1[form.game().stato().partenza];
            if (!sun->visible || !sun->automaticDrag) {
                monkey.clickAt(gioca);
                sun = &form.game().elementi().Image1[form.game().stato().partenza];
            }
            // By way of the bare dial, so that the green hand shows and the sun is lifted.
            monkey.drag(QPoint(sun->left + 26, sun->top + 26), {QPoint(170, 120), QPoint(x, y)});
            ASSERT_FALSE(HasFailure()) << "after a drop at " << describe(QPoint(x, y));
        }
    }
    EXPECT_GT(monkey.counts().rightDrops, 0);
    EXPECT_GT(monkey.counts().dropsOnButtons, 0);
}

TEST_F(MonkeyTest, SeesARightAndAWrongAnswerThroughRealEvents) {
    Monkey monkey(form, draws, seed);
    monkey.clickAt(form.findChild<QWidget*>("Command1")->geometry().center() +
                   form.findChild<QWidget*>("Frame1")->pos());
    const StatoGioco& stato = form.game().stato();
    const ElementModel& e = form.game().elementi();
    auto middleOfNumeral = [&e](int k) {
        const NumeralTarget& t = e.numeralTargets[k];
        return QPoint(t.left + t.width / 2 + 10, t.top + t.height / 2 + 10);
    };
    const DialPicture& sun = e.Image1[stato.partenza];
    const QPoint onSun(sun.left + 26, sun.top + 26);
    const int answer = bersaglio(stato.senso, stato.partenza);

    monkey.drag(onSun, {QPoint(170, 120), middleOfNumeral((answer + 6) % 12)});
    EXPECT_EQ(stato.punti, -1);
    monkey.drag(onSun, {QPoint(170, 120), middleOfNumeral(answer)});
    EXPECT_EQ(stato.punti, 0);
    EXPECT_EQ(monkey.counts().rightDrops, 1);
    EXPECT_EQ(monkey.counts().wrongDrops, 1);
    monkey.checkInvariants();
}

TEST_F(MonkeyTest, ALongRandomSessionKeepsTheScoreTheCountersAndTheBoardRight) {
    const std::uint64_t actions =
        numberFromEnvironment("QUARTIGIRO_MONKEY_ACTIONS", kDefaultActions);
    std::cout << "monkey: seed " << seed << ", " << actions << " actions\n";
    Monkey monkey(form, draws, seed);
    monkey.play(actions, seed);

    const Monkey::Counts& c = monkey.counts();
    std::cout << "monkey: " << c.rightDrops << " right, " << c.wrongDrops << " wrong, "
              << c.dropsElsewhere << " elsewhere, " << c.dropsOnButtons << " on buttons, "
              << c.dragsStarted << " drags (" << c.fingerGestures << " gestures by finger), "
              << c.giocaClicks << " GIOCA, " << c.aggiornaClicks << " AGGIORNA, " << c.esciClicks
              << " ESCI, " << c.linkClicks << " link, " << c.resizes << " resizes, " << c.keys
              << " keys (" << c.keyDrops << " drops), " << c.secondFingers
              << " second fingers; punti " << c.lowestPunti << ".." << c.highestPunti
              << ", tentativi up to " << c.highestTentativi << '\n';
    if (actions >= 1000 && !HasFailure()) {
        // A monkey whose events went nowhere would agree with a game that did nothing.
        EXPECT_GT(c.rightDrops, 0);
        EXPECT_GT(c.wrongDrops, 0);
        EXPECT_GT(c.dropsElsewhere, 0);
        EXPECT_GT(c.dropsOnButtons, 0);
        EXPECT_GT(c.giocaClicks, 0);
        EXPECT_GT(c.aggiornaClicks, 0);
        EXPECT_GT(c.esciClicks, 0);
        EXPECT_GT(c.linkClicks, 0);
        EXPECT_GT(c.fingerGestures, 0);
        EXPECT_GT(c.keyDrops, 0);
        EXPECT_GT(c.secondFingers, 0);
    }
}

}  // namespace
}  // namespace quartigiro

#include "MonkeyTest.moc"
