# SPDX-FileCopyrightText: 2026 Quartigiro contributors
# SPDX-License-Identifier: MIT

"""The game on a private desktop: what a script that runs the real program reads and does, above
the desktop itself (tools/private_desktop.py). A script keeps its own scenarios and checks; this
holds what two or more of them do.

    from private_desktop import PrivateDesktop
    from game_on_desktop import Game, Places, Screen

    with PrivateDesktop("my-test", patience=60, keep=kept) as desk:
        desk.start_x()
        desk.start_window_manager("openbox")
        places = Places(desk, window_places)       # where the window puts its controls
        screen = Screen(desk)                      # screenshots, pixels
        game = Game(desk, program, places=places, screen=screen)
        game.settle()                              # its window drawn whole and still
        game.take_keys()
        game.click("Command1")                     # GIOCA
        start, turn = game.question()              # the start sun and the way to turn it
        ...
        status, seconds = game.end_with_esci()

What it offers:

- `Places`: where the window puts its controls, its suns and a point of the bare dial, read from
  the program itself (window_places, built from tests/desktop/WindowPlaces.cpp), in logical
  pixels of the client area; and, for a kiosk, where the design lies in the screen-filling window
  and at what scale.
- `Screen`: the X screen, its background painted in a colour the game never draws (so that a
  pixel of a window still showing it is one the program has not painted yet); screenshots of
  the whole screen or a region, as `Shot`s to read pixels from; a failure keeps the last screen
  and the windows' tree.
- `Placement`: where the design's points are on the screen, at the window's place and scale.
- `Game`: the program started on the desktop with its log and the evidence a failure keeps (its
  threads' stacks); its window, waited for until drawn whole and settled; a control clicked by
  its name; keys; the question, the face, a sun's state and the item a switch's scan highlights
  read from the screen; its end by ESCI or a signal, with its status.

Every wait is the desktop's `wait_for`: it ends as soon as the state is there, and only a run
that hangs runs out of patience.
"""

import json
import os
import shutil
import signal
import subprocess
import sys
import time

# The colour the screen's background is painted in: the game never draws it, so a pixel of the
# window still showing it is one the program has not painted yet (Qt leaves the background of
# its X windows empty).
UNPAINTED = (255, 0, 255)

# The controls the design names, as window_places reports them.
GIOCA, AGGIORNA, ESCI = "Command1", "Command2", "Command3"
DIAL, LINK, HELP = "Picture1", "lblSito", "lblHelp"
CLOCKWISE_PICTURE, FACE_PICTURE = "imgOrario", "imgHappy"  # imgAnti and imgNo lie on them
ATTEMPTS = "lblTenta"
POSITIONS = 12  # the dial's numerals; sun k sits on numeral k, and sun 0 on 12
# The directions a switch's scan offers over the dial, by the way they turn.
SCAN_PICTURES = {+1: "imgScanOrario", -1: "imgScanAnti"}


# --- what the pictures are made of ---------------------------------------------------------
# Thresholds are counts of pixels at scale 1, multiplied by the square of the scale.

def is_green(p):
    """The clockwise arrow's deep green, never the window's pale green background."""
    return p[1] > 70 and p[0] < 60 and p[2] < 60


def is_blue(p):
    """The anticlockwise arrow's deep blue."""
    return p[2] > 120 and p[0] < 60 and p[1] < 130


def is_red(p):
    """The happy face's tongue; the sad face has no red."""
    return p[0] > 180 and p[1] < 90 and p[2] < 90


def is_dark(p):
    """A face's outline and eyes."""
    return max(p) < 60


def is_skin(p):
    """A face's yellow."""
    return p[0] > 200 and p[1] > 150 and p[2] < 170


def is_ring(p):
    """The black edges of a switch's scan's ring, which nothing else the game draws near an item
    has."""
    return max(p) < 50


def numeral(k):
    """The numeral sun k sits on: 12 for sun 0."""
    return k or POSITIONS


# --- the program's own places --------------------------------------------------------------

class Places:
    """Where the window built as the program builds it puts its controls and the dial its suns,
    in logical pixels of the client area, as window_places prints them."""

    def __init__(self, desk, path):
        self.desk = desk
        self.path = path
        self.data = self._read()

    def _read(self, *args):
        done = subprocess.run([self.path, *args], env=dict(os.environ, QT_QPA_PLATFORM="offscreen"),
                              capture_output=True, text=True, check=False)
        if done.returncode != 0:
            self.desk.fail(f"{self.path} {' '.join(args)} failed with status "
                           f"{done.returncode}:\n{done.stderr}")
        return json.loads(done.stdout)

    @property
    def client(self):
        """The client area's size at scale 1: (width, height)."""
        return tuple(self.data["client"])

    def control(self, name):
        """The rectangle of the control `name` (its objectName): (x, y, width, height)."""
        return tuple(self.data["controls"][name]["rect"])

    def fill(self, name):
        """The colour the control fills itself with."""
        return tuple(self.data["controls"][name]["fill"])

    def buttons(self):
        """Each button with the colour of its face: {name: (r, g, b)}."""
        return {name: tuple(control["face"]) for name, control in self.data["controls"].items()
                if "face" in control}

    def sun(self, k):
        """The square of sun k (0 on 12, then clockwise)."""
        return tuple(self.data["suns"][k])

    @property
    def bare_dial(self):
        """A point of the dial that no sun, numeral or corner picture covers."""
        return tuple(self.data["bareDial"])

    def kiosk(self, screen_size):
        """Where a kiosk on a screen of `screen_size` pixels puts the design: (origin, scale),
        the origin in the kiosk window's logical pixels."""
        width, height = screen_size
        kiosk = self._read("--kiosk", f"{width}x{height}")
        return tuple(kiosk["origin"]), kiosk["scale"]


class Placement:
    """Where the design's points are on the screen: at the window's place, scaled as the program
    draws it."""

    def __init__(self, origin, scale):
        self.origin = origin
        self.scale = scale

    def point(self, x, y):
        return (round(self.origin[0] + x * self.scale), round(self.origin[1] + y * self.scale))

    def rect(self, r):
        x, y, w, h = r
        left, top = self.point(x, y)
        return (left, top, max(1, round(w * self.scale)), max(1, round(h * self.scale)))

    def middle(self, r):
        x, y, w, h = r
        return self.point(x + w / 2, y + h / 2)

    def pixels(self, count):
        """A count of pixels at scale 1, as many at this scale."""
        return count * self.scale ** 2

    def __repr__(self):
        return f"the design at {self.origin} scaled {self.scale}"


# --- the screen ----------------------------------------------------------------------------

class Shot:
    """A screenshot of the screen or of a region of it, as 8-bit RGB; pixels are read in screen
    coordinates."""

    def __init__(self, raw, rect):
        self.raw = raw
        self.rect = rect  # (x, y, width, height) on the screen

    def pixel(self, x, y):
        left, top, width, _ = self.rect
        i = ((y - top) * width + x - left) * 3
        return tuple(self.raw[i:i + 3])

    def rows(self, rect):
        """The bytes of each row of `rect` (in screen coordinates) that the shot holds."""
        left, top, width, _ = self.rect
        x, y, w, h = clip(rect, self.rect)
        for row in range(y - top, y - top + h):
            start = (row * width + x - left) * 3
            yield self.raw[start:start + w * 3]

    def region(self, rect):
        """The pixels of `rect` that the shot holds, row by row, as (r, g, b)."""
        return [tuple(row[i:i + 3]) for row in self.rows(rect) for i in range(0, len(row), 3)]

    def count(self, rect, test):
        """How many pixels of `rect` pass `test`."""
        return sum(1 for p in self.region(rect) if test(p))

    def differs(self, other, rect):
        """How many pixels of `rect` differ from the same pixels of `other`."""
        return sum(sum(1 for i in range(0, len(a), 3) if a[i:i + 3] != b[i:i + 3])
                   for a, b in zip(self.rows(rect), other.rows(rect)) if a != b)

    def same(self, other):
        """Whether `other` shows the same region, and the same in it."""
        return other is not None and other.rect == self.rect and other.raw == self.raw

    def count_colour(self, colour):
        """How many pixels are exactly `colour`. Read a channel at a time, so that a whole
        screen counts at once: each channel becomes one bit a pixel, 1 where it matches."""
        found = -1
        for channel, value in enumerate(colour):
            matches = bytes(1 if byte == value else 0 for byte in range(256))
            found &= int.from_bytes(self.raw[channel::3].translate(matches), "big")
        return found.bit_count() if found > 0 else 0


def clip(rect, within):
    x, y, w, h = rect
    wx, wy, ww, wh = within
    left, top = max(x, wx), max(y, wy)
    right, bottom = min(x + w, wx + ww), min(y + h, wy + wh)
    return (left, top, max(0, right - left), max(0, bottom - top))


class Screen:
    """The desktop's X screen as a script reads it: ImageMagick's import takes what it shows
    (every window, as stacked). Its background is painted UNPAINTED; a failure keeps the last
    screen and the windows' tree in the kept folder."""

    def __init__(self, desk):
        desk.need("import", "convert", "display", "xwininfo")
        self.desk = desk
        info = window_info(desk, "-root")
        self.size = (info[2], info[3])
        self.rect = (0, 0, *self.size)
        desk.on_failure(self.keep_last)
        self._paint_background()

    def _paint_background(self):
        background = os.path.join(self.desk.home, "unpainted.ppm")
        with open(background, "wb") as file:
            file.write(b"P6 1 1 255\n" + bytes(UNPAINTED))
        self.desk.run("display", "-window", "root", background)
        self.desk.wait_for("the screen's background painted",
                           lambda: self.shot((0, 0, 1, 1)).pixel(0, 0) == UNPAINTED)

    def shot(self, rect=None):
        """The screen, or the region `rect` of it, now."""
        rect = self.rect if rect is None else clip(rect, self.rect)
        x, y, w, h = rect
        crop = [] if rect == self.rect else ["-crop", f"{w}x{h}+{x}+{y}", "+repage"]
        raw = subprocess.run(["import", "-window", "root", *crop, "-depth", "8", "rgb:-"],
                             capture_output=True, env=self.desk.env, check=False).stdout
        if len(raw) != w * h * 3:
            self.desk.fail(f"a screenshot of {rect} came as {len(raw)} bytes")
        return Shot(raw, rect)

    @staticmethod
    def write(shot, path):
        """Writes `shot` to the image file `path` (a PNG for a name ending in .png); returns
        what went wrong, or None."""
        _, _, w, h = shot.rect
        done = subprocess.run(["convert", "-size", f"{w}x{h}", "-depth", "8", "rgb:-", path],
                              input=shot.raw, capture_output=True, check=False)
        if done.returncode == 0:
            return None
        return done.stderr.decode(errors="replace").strip() or f"status {done.returncode}"

    def keep(self, shot, name):
        """Keeps `shot` as a PNG called `name` in the kept folder; says where."""
        if self.desk.keep and self.write(shot, self.desk.kept(name)) is None:
            self.desk.say(f"the screen checked is in {self.desk.kept(name)}")

    def keep_last(self):
        if not self.desk.keep:
            return
        shot = self.desk.kept("last-screen.png")
        self.desk.run("import", "-window", "root", shot)
        with open(self.desk.kept("windows.txt"), "w", encoding="utf-8") as file:
            file.write(self.desk.x("xwininfo", "-root", "-tree"))
        if os.path.exists(shot):
            self.desk.say(f"the screen at the failure is in {shot}")


def window_info(desk, *where):
    """A window's place and size on the screen as xwininfo gives it: (x, y, width, height), or
    None when it cannot be read (the window is gone)."""
    values = {}
    for line in desk.x("xwininfo", *where).splitlines():
        key, _, value = line.strip().partition(":")
        values[key] = value.strip()
    try:
        return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
                int(values["Width"]), int(values["Height"]))
    except (KeyError, ValueError):
        return None


# --- the game ------------------------------------------------------------------------------

class Game:
    """The real program started on the desktop. `places` and `screen` are needed for what is read
    from the screen and for a control clicked by name; `kiosk` says the program was started as a
    kiosk (its window fills the screen, the design at the middle). `process` is the program
    started already by whoever times its start (anything with subprocess.Popen's `pid` and
    `poll()`), which then starts, logs and ends it instead: `program` and what goes with starting
    it are left unused."""

    def __init__(self, desk, program, *args, places=None, screen=None, env=None,
                 log="program-output.txt", name="the program", watch=True, kiosk=False,
                 process=None):
        self.desk = desk
        self.places = places
        self.screen = screen
        self.kiosk = kiosk
        self.name = name
        self.log = log
        self.placement = None
        self.window_rect = None  # the client area on the screen, once settled
        self.blank = None  # the screen at the window's first settled frame: no question yet
        self._window = None
        self.process = process or desk.start([program, *args], name=name, log=log, watch=watch,
                                             env=env)
        desk.on_failure(self.keep_stacks)

    @property
    def pid(self):
        return self.process.pid

    def running(self):
        return self.process.poll() is None

    def output(self):
        """What the program has printed so far."""
        with open(self.desk.logs[self.log], encoding="utf-8", errors="replace") as file:
            return file.read()

    def said(self):
        """The program's lines of output that are not blank."""
        return [line for line in self.output().splitlines() if line.strip()]

    # --- its window ---

    def windows(self):
        """The program's visible windows: the game's, and a menu while one is open."""
        return self.desk.x("xdotool", "search", "--onlyvisible", "--pid", str(self.pid)).split()

    def window(self):
        """The game's window (the one the program names Quartigiro), once it is shown."""
        if self._window is None:
            def one():
                found = self.desk.x("xdotool", "search", "--all", "--onlyvisible", "--pid",
                                    str(self.pid), "--name", "^Quartigiro").split()
                self.desk.seen(f"{len(found)} visible windows of {self.name} named Quartigiro")
                return found[0] if len(found) == 1 else None

            self._window = self.desk.wait_for(f"{self.name}'s window", one)
        return self._window

    def rect(self):
        """The window's client area on the screen: (x, y, width, height), or None."""
        return window_info(self.desk, "-id", self.window())

    def settle(self, size=None, until=None):
        """Waits until the window is drawn whole (no pixel of it left UNPAINTED) and two
        screenshots in a row agree on it, with `size` (width, height) when given, and with no
        problem left that `until(shot, rect)` names (it returns a list of them). Then places the
        design on the screen and keeps the screen as the dial before any question. Returns the
        client rectangle and the last screenshot."""
        previous = [None]

        def settled():
            rect = self.rect()
            if rect is None:
                self.desk.seen("the window's geometry cannot be read")
                return None
            shot = self.screen.shot(rect)
            unpainted = shot.count_colour(UNPAINTED)
            problems = until(shot, rect) if until else []
            same = shot.same(previous[0])
            previous[0] = shot
            self.desk.seen(f"the window at {rect}, {unpainted} pixels not painted yet"
                           + "".join(f"; {p}" for p in problems)
                           + ("" if same else "; not yet the same in two screenshots"))
            if unpainted or problems or not same or (size and tuple(rect[2:]) != tuple(size)):
                return None
            return rect, shot

        rect, shot = self.desk.wait_for(f"{self.name}'s window drawn whole and settled", settled)
        self.window_rect = rect
        self.placement = self._place(rect)
        self.blank = shot
        return rect, shot

    def wait_still(self):
        """Waits until two screenshots in a row of the settled window agree; returns the
        last."""
        previous = [None]

        def still():
            shot = self.window_shot()
            same = shot.same(previous[0])
            previous[0] = shot
            self.desk.seen("the window " + ("still" if same else "changing"))
            return shot if same else None

        return self.desk.wait_for(f"{self.name}'s window still", still)

    def _place(self, rect):
        x, y, w, _ = rect
        if self.places is None:
            return None
        if self.kiosk:
            (ox, oy), scale = self.places.kiosk(self.screen.size)
            return Placement((x + ox * scale, y + oy * scale), scale)
        return Placement((x, y), w / self.places.client[0])

    def take_keys(self):
        """Gives the window the keyboard, as a desktop gives it to the window a player clicks
        (the window manager activates it; on a bare X server it is focused), and waits until it
        has it."""
        window = self.window()
        managed = self.desk.window_manager is not None
        self.desk.x("xdotool", "windowactivate" if managed else "windowfocus", "--sync", window)

        def has_keys():
            focused = self.desk.x("xdotool", "getwindowfocus").strip()
            active = self.desk.x("xdotool", "getactivewindow").strip() if managed else window
            self.desk.seen(f"window {focused or 'none'} focused, {active or 'none'} active; "
                           f"the game's is {window}")
            return focused == window and active == window

        self.desk.wait_for(f"{self.name}'s window to have the keys", has_keys)

    # --- what the player does ---

    def on_screen(self, name):
        """The control `name` on the screen: (x, y, width, height)."""
        return self.placement.rect(self.places.control(name))

    def middle(self, name):
        return self.placement.middle(self.places.control(name))

    def sun_middle(self, k):
        return self.placement.middle(self.places.sun(k))

    def bare_dial(self):
        return self.placement.point(*self.places.bare_dial)

    def _point(self, target):
        return self.middle(target) if isinstance(target, str) else target

    def move(self, target):
        """The pointer to `target`: a control's name (its middle) or a point of the screen."""
        x, y = self._point(target)
        self.desk.x("xdotool", "mousemove", str(x), str(y))

    def click(self, target, button=1):
        x, y = self._point(target)
        self.desk.x("xdotool", "mousemove", str(x), str(y), "click", str(button))

    def press(self, at=None, button=1):
        """`button` pressed, at `at` when given, and held until release()."""
        move = [] if at is None else ["mousemove", *map(str, self._point(at))]
        self.desk.x("xdotool", *move, "mousedown", str(button))

    def release(self, button=1):
        self.desk.x("xdotool", "mouseup", str(button))

    def keys(self, *names, held=False):
        """Keys pressed and released in turn, on whatever window has the keyboard. Any key or
        mouse button held is let go of first and held again after, unless `held` keeps it held
        throughout, as a player who presses a key in the middle of a drag keeps the button."""
        clear = [] if held else ["--clearmodifiers"]
        self.desk.x("xdotool", "key", *clear, *names)

    # --- what the screen shows of the game ---

    def window_shot(self):
        """The settled window's part of the screen, now."""
        return self.screen.shot(self.window_rect)

    def sun_changes(self, shot, k):
        """How many pixels of sun k's square differ from the dial before any question."""
        return shot.differs(self.blank, self.placement.rect(self.places.sun(k)))

    def read_question(self, shot):
        """The question `shot` shows, (start sun, +1 clockwise or -1 anticlockwise), or None:
        a sun covers most of its square (the hand crosses a few pixels of another) and a
        direction picture is shown."""
        counts = [self.sun_changes(shot, k) for k in range(POSITIONS)]
        best = max(range(POSITIONS), key=lambda k: counts[k])
        picture = self.on_screen(CLOCKWISE_PICTURE)
        green, blue = shot.count(picture, is_green), shot.count(picture, is_blue)
        self.desk.seen(f"pixels changed in each sun's square: {counts}; direction picture: "
                       f"{green} green, {blue} blue")
        if counts[best] > self.placement.pixels(200) and \
                max(green, blue) > self.placement.pixels(100):
            return best, +1 if green > blue else -1
        return None

    def question(self):
        """Waits for a question, after GIOCA: (start sun, +1 clockwise or -1 anticlockwise)."""
        return self.desk.wait_for("a question after GIOCA",
                                  lambda: self.read_question(self.window_shot()))

    def no_question(self):
        """Waits until the dial and the direction picture are as before any question
        (AGGIORNA)."""
        dial = self.on_screen(DIAL)
        picture = self.on_screen(CLOCKWISE_PICTURE)

        def cleared():
            shot = self.window_shot()
            dial_changes = shot.differs(self.blank, dial)
            picture_changes = shot.differs(self.blank, picture)
            self.desk.seen(f"{dial_changes} pixels of the dial and {picture_changes} of the "
                           "direction picture differ from before any question")
            return dial_changes == 0 and picture_changes == 0

        self.desk.wait_for("the dial without a question", cleared)

    def lifted(self, k):
        """Waits until sun k has left its numeral (the drag or the carry is on)."""
        def gone():
            count = self.sun_changes(self.window_shot(), k)
            self.desk.seen(f"{count} pixels of sun {k}'s square differ from before any question")
            return count < self.placement.pixels(150)

        self.desk.wait_for(f"sun {k} lifted from its numeral", gone)

    def back(self, k):
        """Waits until sun k is on its numeral again, as before it was lifted."""
        def shown():
            count = self.sun_changes(self.window_shot(), k)
            self.desk.seen(f"{count} pixels of sun {k}'s square differ from before any question")
            return count > self.placement.pixels(200)

        self.desk.wait_for(f"sun {k} back on its numeral", shown)

    def face(self):
        """The face the window shows now: 'happy' (it has a red tongue), 'sad', 'none' when
        nothing of a face is there, or None while it is neither whole nor gone."""
        square = self.on_screen(FACE_PICTURE)
        pixels = self.screen.shot(square).region(square)
        skin = sum(1 for p in pixels if is_skin(p))
        dark = sum(1 for p in pixels if is_dark(p))
        red = sum(1 for p in pixels if is_red(p))
        self.desk.seen(f"in the face's square {skin} yellow, {dark} dark and {red} red pixels")
        if skin == 0 and dark == 0:
            return "none"
        if skin > self.placement.pixels(50) and dark > self.placement.pixels(20):
            return "happy" if red > self.placement.pixels(10) else "sad"
        return None

    def wait_face(self, what="a face"):
        """Waits for a face and says which: 'happy' or 'sad'."""
        def whole():
            face = self.face()
            return face if face in ("happy", "sad") else None

        return self.desk.wait_for(what, whole)

    def wait_no_face(self, what="the face gone"):
        self.desk.wait_for(what, lambda: self.face() == "none")

    def ring_around(self, shot, rect):
        """How many pixels of the band where a scan's ring lies around `rect` (on the screen)
        are its black."""
        x, y, w, h = rect
        out = round(12 * self.placement.scale)
        band = (x - out, y - out, w + 2 * out, h + 2 * out)
        return shot.count(band, is_ring) - shot.count((x - 1, y - 1, w + 2, h + 2), is_ring)

    def highlighted(self):
        """The item a switch's scan has its ring around: 'GIOCA', +1 or -1 for a direction,
        'sun N' for the sun on the numeral N; None while none has."""
        items = {"GIOCA": self.on_screen(GIOCA)}
        for way, name in SCAN_PICTURES.items():
            items[way] = self.on_screen(name)
        for k in range(POSITIONS):
            items[f"sun {numeral(k)}"] = self.placement.rect(self.places.sun(k))
        shot = self.window_shot()
        counts = {item: self.ring_around(shot, rect) for item, rect in items.items()}
        best = max(counts, key=counts.get)
        self.desk.seen(f"black ring pixels around each item: {counts}")
        return best if counts[best] > self.placement.pixels(150) else None

    def wait_highlight(self, item):
        self.desk.wait_for(f"the scan's highlight on {item}", lambda: self.highlighted() == item)

    # --- its end ---

    def wait_end(self, what, limit=None):
        """Waits for the program to end, which it now may: its status."""
        self.desk.unwatch(self.process)
        self.desk.wait_for(what, lambda: not self.running(), limit)
        return self.process.returncode

    def end_with_esci(self):
        """Clicks ESCI and waits for the program to end: (status, seconds it took)."""
        began = time.monotonic()
        self.desk.unwatch(self.process)
        self.click(ESCI)
        status = self.wait_end("ESCI to end the game")
        return status, time.monotonic() - began

    def end(self, signal_number=signal.SIGTERM):
        """Sends the program a signal and waits for it to end: its status."""
        self.desk.unwatch(self.process)
        self.process.send_signal(signal_number)
        return self.wait_end(f"{self.name} to end on signal {signal_number}")

    # --- evidence ---

    def keep_stacks(self):
        """Where a program still running is stuck: its threads' stacks, where gdb is installed,
        in the kept folder, and its main thread's on stderr."""
        if not self.running() or not self.desk.keep or shutil.which("gdb") is None:
            return
        stacks = subprocess.run(["gdb", "-p", str(self.pid), "-batch", "-ex",
                                 "thread apply all bt 30"], capture_output=True, text=True,
                                check=False).stdout
        with open(self.desk.kept("program-stacks.txt"), "w", encoding="utf-8") as file:
            file.write(stacks)
        main_thread = stacks[stacks.find("\nThread 1 "):].strip().splitlines()[:20]
        print(f"--- {self.name}'s main thread (all threads in program-stacks.txt):",
              file=sys.stderr)
        print("\n".join(main_thread), file=sys.stderr)
