// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

// A program measured from outside, as a player feels it. The probe starts it on the X server that
// DISPLAY names and follows its window through the server's own notifications: the window's
// mapping (SubstructureNotify on the root window), every change of the screen's pixels that falls
// on it (DAMAGE on the root, one rectangle a change) and what its pixels then are (GetImage); the
// pointer and its button are played through XTest. The window must lie clear of any other that
// changes meanwhile. Nothing of the program is linked in or asked, so the same probe
// weighs the game and the least Qt window alike.
//
//   bench_outside [--still-ms N] -- PROGRAM [ARGS...]
//
// Starts PROGRAM and, once its window's pixels have not changed for N ms (300 by default), prints
//   started pid=P window=W painted_ns=T
// T being from just before the exec to the last change its first frame needed: "fully painted" is
// the window's pixels equal to those of its frame at rest. Then it takes one command a line on
// standard input, at a point of the window's client area, and answers each with one line:
//   press X Y     the pointer moved to X Y, the left button pressed, until still: "pressed"
//   release X Y   the same, the button released: "released"
//   drag X Y      (the button held) the pointer moved to X Y: "drag_ns=T", from the motion to the
//                 first change of the window's pixels over X Y; then until still
//   click X Y     the pointer to X Y, the button pressed, until still; then released: "click_ns=T",
//                 from the release to the last change that its frame at rest needed
//   quit          SIGTERM to the program, which must end: "ended status=S"
// A failure is said on stderr and exits 1; the program is ended with the probe.
//
// Times are CLOCK_MONOTONIC, stamped as each notification is read. A change is told from the
// GetImage answers by sequence number: the server answers a request after every notification of
// a change made before it, and marks each notification with the last request it had done, so a
// picture holds exactly the changes numbered below its request's number.
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Nanoseconds = long long;

Nanoseconds now() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<Nanoseconds>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

constexpr Nanoseconds kMillisecond = 1'000'000;
// How long a drag move's repaint may go on after it first covers the pointer: the next move waits
// for the window to be still that long, so that no move is timed against another's paint.
constexpr Nanoseconds kMoveStill = 20 * kMillisecond;
// How long the window is to be still before its pixels are read: a frame is flushed in a burst of
// changes well under a millisecond apart, and a read in the middle of one would hold the program's
// drawing back behind it.
constexpr Nanoseconds kQuietForPicture = 10 * kMillisecond;
// How long anything the probe waits for may take before the run is called a failure.
constexpr Nanoseconds kPatience = 30'000 * kMillisecond;

// One change of the window's pixels, as DAMAGE told it.
struct Change {
    Nanoseconds at;
    uint32_t sequence;
    xcb_rectangle_t area;
};

// What the window's pixels were when the server answered request `sequence`.
struct Picture {
    uint32_t sequence;
    uint64_t digest;
};

uint64_t digestOf(const uint8_t* data, int length) {
    uint64_t digest = 14695981039346656037ULL;  // FNV-1a
    for (int i = 0; i < length; ++i) {
        digest = (digest ^ data[i]) * 1099511628211ULL;
    }
    return digest;
}

bool covers(const xcb_rectangle_t& area, int x, int y) {
    return x >= area.x && y >= area.y && x < area.x + area.width && y < area.y + area.height;
}

class Probe {
public:
    Probe(Nanoseconds still, std::vector<char*> program)
        : still_(still), program_(std::move(program)) {}

    ~Probe() {
        if (child_ > 0) {
            kill(child_, SIGTERM);
        }
        if (connection_ != nullptr) {
            xcb_disconnect(connection_);
        }
    }

    int run() {
        connect();
        start();
        std::string line;
        while (std::getline(std::cin, line)) {
            std::istringstream words(line);
            std::string command;
            int x = 0;
            int y = 0;
            words >> command >> x >> y;
            if (command == "quit") {
                break;
            }
            if (!words) {
                fail("not a command: " + line);
            }
            perform(command, x, y);
        }
        std::printf("ended status=%d\n", end());
        return 0;
    }

private:
    [[noreturn]] void fail(const std::string& what) {
        std::fprintf(stderr, "bench_outside: %s\n", what.c_str());
        std::exit(1);  // the destructor's SIGTERM does not run: the program dies with the probe
    }

    void connect() {
        int screenNumber = 0;
        connection_ = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(connection_) != 0) {
            fail("no X server (DISPLAY)");
        }
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
        for (int i = 0; i < screenNumber; ++i) {
            xcb_screen_next(&screens);
        }
        screen_ = screens.data;
        const xcb_query_extension_reply_t* damage =
            xcb_get_extension_data(connection_, &xcb_damage_id);
        const xcb_query_extension_reply_t* test = xcb_get_extension_data(connection_, &xcb_test_id);
        if (damage == nullptr || !damage->present || test == nullptr || !test->present) {
            fail("the X server has no DAMAGE or no XTEST");
        }
        damageNotify_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(connection_,
                                            xcb_damage_query_version(connection_, 1, 1), nullptr));
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, screen_->root, XCB_CW_EVENT_MASK, &mask);
        // Every change on the screen, the windows' included, from before the program starts:
        // however late the probe reads of the window's mapping, no paint of it is missed. (The
        // pointer, drawn by the server, is no change.)
        xcb_damage_create(connection_, xcb_generate_id(connection_), screen_->root,
                          XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        pidAtom_ = atom("_NET_WM_PID");
        // Over no window, so that no program starts under the pointer.
        fakeMotion(screen_->width_in_pixels - 1, screen_->height_in_pixels - 1);
        // A round trip: the server has done all of the above, and what it tells of the screen from
        // now on is numbered from this request on.
        const xcb_get_input_focus_cookie_t sync = xcb_get_input_focus(connection_);
        free(xcb_get_input_focus_reply(connection_, sync, nullptr));
        firstSequence_ = sync.sequence;
    }

    xcb_atom_t atom(const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection_,
            xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t found = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        free(reply);
        return found;
    }

    std::optional<uint32_t> pidOf(xcb_window_t window) {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        std::optional<uint32_t> pid;
        if (reply != nullptr && xcb_get_property_value_length(reply) == 4) {
            pid = *static_cast<uint32_t*>(xcb_get_property_value(reply));
        }
        free(reply);
        return pid;
    }

    void start() {
        const Nanoseconds began = now();
        const pid_t parent = getpid();
        child_ = fork();
        if (child_ < 0) {
            fail("cannot fork");
        }
        if (child_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (getppid() != parent) {
                _exit(127);
            }
            // Standard output is the probe's answers: the program's goes with its errors.
            dup2(STDERR_FILENO, STDOUT_FILENO);
            execvp(program_[0], program_.data());
            std::fprintf(stderr, "bench_outside: cannot run %s\n", program_[0]);
            _exit(127);
        }
        const Nanoseconds deadline = began + kPatience;
        while (window_ == XCB_WINDOW_NONE) {
            if (!pump(deadline)) {
                fail("the program's window was never mapped");
            }
        }
        std::printf("started pid=%d window=0x%x painted_ns=%lld\n", child_, window_,
                    settle(began) - began);
    }

    void perform(const std::string& command, int x, int y) {
        pump(now());  // what came while the probe waited for a command is older than it
        if (command == "press" || command == "release") {
            fakeMotion(originX_ + x, originY_ + y);
            fakeButton(command == "press" ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE);
            waitStill(still_);
            std::printf("%s\n", command == "press" ? "pressed" : "released");
        } else if (command == "drag") {
            const Nanoseconds began = now();
            const std::size_t seen = changes_.size();
            fakeMotion(originX_ + x, originY_ + y);
            xcb_flush(connection_);
            const Nanoseconds deadline = began + kPatience;
            std::optional<Nanoseconds> reached;
            while (!reached) {
                for (std::size_t i = seen; i < changes_.size() && !reached; ++i) {
                    if (covers(changes_[i].area, x, y)) {
                        reached = changes_[i].at;
                    }
                }
                if (!reached && !pump(deadline)) {
                    fail("a drag move to " + std::to_string(x) + " " + std::to_string(y) +
                         " changed no pixel under the pointer");
                }
            }
            waitStill(kMoveStill);
            std::printf("drag_ns=%lld\n", *reached - began);
        } else if (command == "click") {
            fakeMotion(originX_ + x, originY_ + y);
            fakeButton(XCB_BUTTON_PRESS);
            waitStill(still_);
            const Nanoseconds began = now();
            fakeButton(XCB_BUTTON_RELEASE);
            std::printf("click_ns=%lld\n", settle(began) - began);
        } else {
            fail("not a command: " + command);
        }
    }

    int end() {
        kill(child_, SIGTERM);
        int status = 0;
        const Nanoseconds deadline = now() + kPatience;
        while (waitpid(child_, &status, WNOHANG) == 0) {
            if (now() > deadline) {
                fail("the program did not end on SIGTERM");
            }
            usleep(1000);
        }
        child_ = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    void fakeMotion(int rootX, int rootY) {
        xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, screen_->root,
                            static_cast<int16_t>(rootX), static_cast<int16_t>(rootY), 0);
    }

    void fakeButton(uint8_t type) {
        xcb_test_fake_input(connection_, type, 1, XCB_CURRENT_TIME, screen_->root, 0, 0, 0);
        xcb_flush(connection_);
    }

    // Waits until no change has come for `still`, from now.
    void waitStill(Nanoseconds still) {
        xcb_flush(connection_);
        Nanoseconds last = now();
        const Nanoseconds deadline = last + kPatience;
        while (now() < last + still) {
            const std::size_t seen = changes_.size();
            pump(last + still);
            if (changes_.size() != seen) {
                last = changes_.back().at;
            }
            if (now() > deadline) {
                fail("the window never came to rest");
            }
        }
    }

    // Waits, from `since`, for the window's pixels to change and come to rest; returns when the
    // last change they needed to be as they are at rest was seen.
    Nanoseconds settle(Nanoseconds since) {
        xcb_flush(connection_);
        // The window's first changes may have come with its mapping, before this was called.
        std::size_t first = changes_.size();
        while (first > 0 && changes_[first - 1].at >= since) {
            --first;
        }
        pictures_.clear();
        const Nanoseconds deadline = since + kPatience;
        for (;;) {
            const bool changed = changes_.size() > first;
            const bool pictured = changed && !pictures_.empty() &&
                                  pictures_.back().sequence > changes_.back().sequence;
            const Nanoseconds quietAt = changed ? changes_.back().at + kQuietForPicture : deadline;
            if (changed && !pictured && !pending_ && now() >= quietAt) {
                requestPicture();
            }
            const Nanoseconds restAt = changed ? changes_.back().at + still_ : deadline;
            if (pictured && now() >= restAt) {
                break;
            }
            if (now() > deadline) {
                fail(changed ? "the window's pixels never came to rest"
                             : "the window's pixels never changed");
            }
            // Until the next of: the moment to read the pixels, the moment of rest, the deadline.
            Nanoseconds next = deadline;
            for (const Nanoseconds at : {quietAt, restAt}) {
                if (at > now()) {
                    next = std::min(next, at);
                }
            }
            pump(next);
        }
        // The first picture from which on the pixels stayed as they are at rest; the last change
        // numbered below it is the last one they needed.
        std::size_t atRest = pictures_.size() - 1;
        while (atRest > 0 && pictures_[atRest - 1].digest == pictures_.back().digest) {
            --atRest;
        }
        Nanoseconds needed = since;
        for (std::size_t i = first; i < changes_.size(); ++i) {
            if (changes_[i].sequence < pictures_[atRest].sequence) {
                needed = std::max(needed, changes_[i].at);
            }
        }
        return needed;
    }

    void requestPicture() {
        const xcb_get_image_cookie_t cookie = xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP,
                                                            window_, 0, 0, width_, height_, ~0U);
        pending_ = cookie.sequence;
        xcb_flush(connection_);
    }

    // Takes the answer to the picture asked for, if it has come; whether it had.
    bool takePicture() {
        if (!pending_) {
            return false;
        }
        void* reply = nullptr;
        xcb_generic_error_t* error = nullptr;
        if (xcb_poll_for_reply(connection_, *pending_, &reply, &error) == 0) {
            return false;
        }
        if (reply == nullptr) {
            fail("the window's pixels could not be read");
        }
        auto* image = static_cast<xcb_get_image_reply_t*>(reply);
        pictures_.push_back(
            {*pending_, digestOf(xcb_get_image_data(image), xcb_get_image_data_length(image))});
        free(reply);
        pending_.reset();
        return true;
    }

    // Reads what the server says until `deadline` or until something came; false when nothing did
    // by then. Fails when the program has ended.
    bool pump(Nanoseconds deadline) {
        xcb_flush(connection_);
        bool any = handleQueued();
        any = takePicture() || any;
        while (!any) {
            int status = 0;
            if (waitpid(child_, &status, WNOHANG) == child_) {
                child_ = 0;
                fail("the program ended by itself");
            }
            const Nanoseconds left = deadline - now();
            if (left <= 0) {
                return false;
            }
            pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
            // At most 100 ms at a time, to see the program end.
            const int wait = static_cast<int>(std::min<Nanoseconds>(left / kMillisecond + 1, 100));
            poll(&fd, 1, wait);
            if (xcb_connection_has_error(connection_) != 0) {
                fail("the X server went away");
            }
            any = handleQueued();
            any = takePicture() || any;
        }
        return true;
    }

    bool handleQueued() {
        bool any = false;
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            const Nanoseconds at = now();
            handle(event, at);
            free(event);
            any = true;
        }
        return any;
    }

    void handle(xcb_generic_event_t* event, Nanoseconds at) {
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_MAP_NOTIFY && window_ == XCB_WINDOW_NONE) {
            const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (pidOf(mapped->window) == uint32_t(child_)) {
                window_ = mapped->window;
                place();
                // What changed on the screen before the window was known, on its place.
                for (const Change& change : std::exchange(screenChanges_, {})) {
                    keepIfOnWindow(change);
                }
            }
        } else if (type == damageNotify_) {
            const auto* damaged = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            const Change change{at, event->full_sequence, damaged->area};
            if (window_ == XCB_WINDOW_NONE) {
                screenChanges_.push_back(change);
            } else {
                keepIfOnWindow(change);
            }
        }
    }

    // Keeps `change`, on the screen, as a change of the window's pixels if it falls on them and
    // was made once the probe watched.
    void keepIfOnWindow(Change change) {
        if (change.sequence < firstSequence_) {
            return;
        }
        const int left = std::max<int>(change.area.x, originX_);
        const int top = std::max<int>(change.area.y, originY_);
        const int right = std::min<int>(change.area.x + change.area.width, originX_ + width_);
        const int bottom = std::min<int>(change.area.y + change.area.height, originY_ + height_);
        if (left < right && top < bottom) {
            change.area = {
                static_cast<int16_t>(left - originX_), static_cast<int16_t>(top - originY_),
                static_cast<uint16_t>(right - left), static_cast<uint16_t>(bottom - top)};
            changes_.push_back(change);
        }
    }

    // Where the window is on the screen and how large, for the pointer and the pictures.
    void place() {
        xcb_get_geometry_reply_t* geometry =
            xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window_), nullptr);
        xcb_translate_coordinates_reply_t* origin = xcb_translate_coordinates_reply(
            connection_, xcb_translate_coordinates(connection_, window_, screen_->root, 0, 0),
            nullptr);
        if (geometry == nullptr || origin == nullptr) {
            fail("the window's place cannot be read");
        }
        width_ = geometry->width;
        height_ = geometry->height;
        originX_ = origin->dst_x;
        originY_ = origin->dst_y;
        free(geometry);
        free(origin);
    }

    Nanoseconds still_;
    std::vector<char*> program_;
    xcb_connection_t* connection_ = nullptr;
    xcb_screen_t* screen_ = nullptr;
    uint8_t damageNotify_ = 0;
    xcb_atom_t pidAtom_ = XCB_ATOM_NONE;
    uint32_t firstSequence_ = 0;
    pid_t child_ = 0;
    xcb_window_t window_ = XCB_WINDOW_NONE;
    uint16_t width_ = 0;
    uint16_t height_ = 0;
    int originX_ = 0;
    int originY_ = 0;
    std::vector<Change> screenChanges_;    // before the window was known, on the whole screen
    std::vector<Change> changes_;          // of the window's pixels, in its own coordinates
    std::vector<Picture> pictures_;        // those taken since settle() began
    std::optional<unsigned int> pending_;  // the GetImage request not answered yet
};

}  // namespace

int main(int argc, char* argv[]) {
    Nanoseconds still = 300 * kMillisecond;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (std::strcmp(argv[i], "--still-ms") == 0 && i + 1 < argc) {
            still = std::atoll(argv[++i]) * kMillisecond;
        }
    }
    if (i + 1 >= argc) {
        std::fputs("usage: bench_outside [--still-ms N] -- PROGRAM [ARGS...]\n", stderr);
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::vector<char*> program(argv + i + 1, argv + argc);
    program.push_back(nullptr);
    Probe probe(still, program);
    return probe.run();
}
