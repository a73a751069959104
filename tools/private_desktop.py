# SPDX-FileCopyrightText: 2026 Quartigiro contributors
# SPDX-License-Identifier: MIT

"""A private desktop for a script that runs the real program: its own X server, session bus and
window manager, in a folder of its own, ended with the script however the script ends.

    import private_desktop

    with private_desktop.PrivateDesktop("my-test", patience=60) as desk:
        desk.start_x()                        # Xvfb; desk.env["DISPLAY"] names it
        desk.start_session_bus()              # dbus-daemon; desk.env["DBUS_SESSION_BUS_ADDRESS"]
        desk.start_window_manager("openbox")  # returns once openbox frames windows
        game = desk.start([program], log="game.txt", watch=True)
        desk.wait_for("the game's window", lambda: desk.windows_named("^Quartigiro"))

What the desktop offers:

- `env`: the environment of the session: the script's own, less everything in LEFT_OUT, with
  HOME and XDG_RUNTIME_DIR in the private folder `home` and LANG asking for no language (so the
  game speaks Italian); each server started adds its address.
- `start(args, ...)`: a process that gets SIGTERM when the script dies, even killed outright
  (PR_SET_PDEATHSIG), and is ended on the way out. `log=` keeps its output in a file that a
  failure shows; `watch=True` makes its end a failure of any later wait.
- `wait_for(what, condition)`: polls until `condition()` returns something true, and returns it;
  a condition may call `seen(text)` to say what it found instead. Running out of patience fails
  with what never came, what was seen last and the state of every process started.
- `need(...)`, `skip(...)`, `fail(...)`: exit 77 (CTest's SKIP_RETURN_CODE) when a tool is not
  installed, exit 1 on a failure. A failure shows the logs, copies them to `keep` when given,
  and runs the hooks added with `on_failure` (a screenshot, the program's stacks).

Servers a scenario does not need are never started. Besides X, the bus and a window manager:
`start_sound_server()` (PulseAudio with one null sink, PULSE_SERVER), `record(path)` (what
reaches that sink, from its monitor) and `start_speech_service()` (speech-dispatcher speaking
Italian with espeak-ng on that server, SPEECHD_ADDRESS). Another server is added as one more
`start_...` method that starts it with `start`, waits for it with `wait_for` and puts its address
in `env`.

The game on such a desktop (its window, its controls aimed at by name, what the screen shows of
it) is tools/game_on_desktop.py's.
"""

import os
import re
import shutil
import signal
import socket as sockets
import subprocess
import sys
import tempfile
import time

# The exit status CTest reads as "skipped" (SKIP_RETURN_CODE in the tests' CMakeLists.txt).
SKIPPED = 77

# What leaves the environment a private desktop inherits: whatever would lead a program to the
# desktop the script is run from (its displays, buses and launch tokens) or would change how the
# program looks there (Qt's and GTK's settings, the user's folders).
LEFT_OUT = (
    # display servers and the session around them
    "DISPLAY", "XAUTHORITY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE",
    "XDG_CURRENT_DESKTOP", "SESSION_MANAGER",
    # buses
    "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
    # a launcher's tokens
    "DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN",
    # Qt's and GTK's settings
    "QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR",
    "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_ENABLE_HIGHDPI_SCALING",
    "QT_FONT_DPI", "QT_ACCESSIBILITY", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "NO_AT_BRIDGE",
    "GTK_THEME", "GTK_MODULES", "GDK_SCALE", "GDK_DPI_SCALE",
    # the sound server and the speech service a program would use
    "PULSE_SERVER", "SPEECHD_ADDRESS",
    # the user's folders
    "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME",
    # the user's language, which the desktop sets to none (LANG below)
    "LANGUAGE", "LC_ALL", "LC_MESSAGES",
)

# The locale of the session: it asks for no language, so the game plays in the design's, Italian,
# whatever the language of the machine or the person running the tests.
LANG = "C.UTF-8"

# A session bus like a desktop's, except that it starts only the services in a folder of the
# desktop, never the machine's installed ones (settings daemons, the accessibility bus).
BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir={home}</listen>
  <servicedir>{services}</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""

# Lines of a log that say nothing about a failure: Xvfb names each display number it found taken.
NOISE = re.compile(r"_XSERVTrans")
LOG_LINES_SHOWN = 40


def _accepts(path):
    """Whether a server listens on the Unix socket at `path`: a connection is taken."""
    with sockets.socket(sockets.AF_UNIX, sockets.SOCK_STREAM) as probe:
        try:
            probe.connect(path)
        except OSError:
            return False
    return True


class Adopted:
    """Just enough of subprocess.Popen to end a process the desktop did not start (one a bus
    started on demand)."""

    def __init__(self, pid):
        self.pid = pid
        self.returncode = None

    def poll(self):
        try:
            os.kill(self.pid, 0)
        except ProcessLookupError:
            self.returncode = 0
        return self.returncode

    def send_signal(self, number):
        try:
            os.kill(self.pid, number)
        except ProcessLookupError:
            pass

    def terminate(self):
        self.send_signal(signal.SIGTERM)

    def kill(self):
        self.send_signal(signal.SIGKILL)

    def wait(self, timeout=None):
        deadline = None if timeout is None else time.monotonic() + timeout
        while self.poll() is None:
            if deadline is not None and time.monotonic() > deadline:
                raise subprocess.TimeoutExpired(str(self.pid), timeout)
            time.sleep(0.05)
        return self.returncode


class PrivateDesktop:
    """A private desktop for as long as the `with` lasts; see the module's description."""

    def __init__(self, tool, patience=60.0, keep=None):
        # `tool` starts every line the desktop prints; `keep` is a folder for what a failure saw.
        self.tool = tool
        self.patience = patience
        self.keep = keep
        self.home = None
        self.env = None
        self.window_manager = None  # the name of the one started, once it manages the screen
        self.logs = {}  # name in the kept folder -> path
        self.last_seen = None
        self._started = []  # (name, process, whether it leads a process group of its own)
        self._watched = []  # (name, process)
        self._failure_hooks = []
        self._failing = False
        self._buses = 0

    # --- the desktop's life ---------------------------------------------------------------

    def __enter__(self):
        if self.keep:
            # Only this run's evidence in it.
            shutil.rmtree(self.keep, ignore_errors=True)
            os.makedirs(self.keep)
        self.home = tempfile.mkdtemp(prefix=f"quartigiro-{os.path.basename(self.tool)}-")
        os.chmod(self.home, 0o700)
        self.env = {name: value for name, value in os.environ.items() if name not in LEFT_OUT}
        self.env.update(HOME=self.home, XDG_RUNTIME_DIR=self.home, LANG=LANG)

        # CTest's timeout and Ctrl+C end the run through the same clean-up as a failure.
        def interrupted(number, _frame):
            self.fail(f"interrupted by signal {number}")

        for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            signal.signal(number, interrupted)
        return self

    def __exit__(self, *_exception):
        self.end_all()
        shutil.rmtree(self.home, ignore_errors=True)
        return False

    def end_all(self):
        """Ends every process started or adopted, the last started first."""
        for name, process, _ in reversed(list(self._started)):
            self.stop(process)

    def stop(self, process, signal_number=signal.SIGTERM):
        """Ends `process` (with its process group, if it leads one) and waits for it."""
        entry = next((e for e in self._started if e[1] is process), None)
        if entry is not None:
            self._started.remove(entry)
        self._watched = [w for w in self._watched if w[1] is not process]
        if process.poll() is None:
            try:
                if entry is not None and entry[2]:
                    os.killpg(process.pid, signal_number)
                else:
                    process.send_signal(signal_number)
            except ProcessLookupError:
                pass
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        return process.returncode

    # --- processes ------------------------------------------------------------------------

    def start(self, args, name=None, log=None, watch=False, env=None, own_group=False, **kwargs):
        """Starts `args` on this desktop (with `env`, by default the desktop's) and returns its
        subprocess.Popen. `name` says it in messages (the program's file name by default);
        `log` is the file its output goes to; `own_group` puts it in a process group of its own
        that is ended whole (a bus and the services it starts)."""
        name = name or os.path.basename(args[0])
        if log is not None:
            path = os.path.join(self.home, log)
            self.logs[log] = path
            with open(path, "w", encoding="utf-8") as out:
                kwargs.update(stdout=out, stderr=subprocess.STDOUT)
                return self.start(args, name, None, watch, env, own_group, **kwargs)
        kwargs.setdefault("stdout", subprocess.DEVNULL)
        kwargs.setdefault("stderr", subprocess.DEVNULL)
        # setpriv sets PR_SET_PDEATHSIG and then runs the program in its place (same process),
        # so a script killed outright still takes its servers with it, without running Python
        # between fork and exec.
        process = subprocess.Popen(["setpriv", "--pdeathsig", "TERM", "--", *args],
                                   env=self.env if env is None else env,
                                   start_new_session=own_group, **kwargs)
        self._started.append((name, process, own_group))
        if watch:
            self._watched.append((name, process))
        return process

    def adopt(self, pid, name):
        """A process started by one of ours (a bus's service), ended with the rest."""
        process = Adopted(pid)
        self._started.append((name, process, False))
        return process

    def unwatch(self, process):
        """From now on `process` may end (the scenario ends it)."""
        self._watched = [w for w in self._watched if w[1] is not process]

    def watch(self, process, name):
        self._watched.append((name, process))

    def state(self):
        """Each process started: 'Xvfb: running; openbox: ended with 1'."""
        return "; ".join(f"{name}: " + ("running" if process.poll() is None
                                        else f"ended with {process.returncode}")
                         for name, process, _ in self._started) or "nothing started"

    def run(self, *args, **kwargs):
        """Runs a client of the desktop to its end: its subprocess.CompletedProcess."""
        return subprocess.run(args, env=self.env, capture_output=True, text=True, check=False,
                              **kwargs)

    def x(self, *args):
        """What a client of the desktop (xprop, xdotool ...) prints."""
        return self.run(*args).stdout

    def join(self):
        """Makes this script itself a client of the desktop: its own environment becomes the
        desktop's (for a library read in the script, such as AT-SPI's)."""
        os.environ.clear()
        os.environ.update(self.env)

    # --- servers --------------------------------------------------------------------------

    def start_x(self, width=1280, height=1024):
        """Xvfb on a display number it picks itself; returns once it accepts clients."""
        self.need("Xvfb", "xdpyinfo")
        read_end, write_end = os.pipe()
        # -noreset: by default an X server resets when its last client leaves, and a client that
        # connects during the reset (the window manager or the game, started just after one of
        # our xprop or xdotool calls ended) is turned away and exits.
        self.start(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                    f"{width}x{height}x24", "-nolisten", "tcp", "-noreset"],
                   name="Xvfb", log="xvfb.log", watch=True, pass_fds=[write_end])
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            self.fail("Xvfb did not start")
        self.env["DISPLAY"] = f":{number}"
        # The number is written once the server listens; a client it answers shows it serves.
        self.wait_for("the X server to accept clients",
                      lambda: self.run("xdpyinfo").returncode == 0)
        return self.env["DISPLAY"]

    def start_session_bus(self, accessibility=False):
        """A session bus of the desktop's own, named in `env`; returns its process, which `stop`
        ends. It starts only the services in the folder `services` (made here), or, with
        `accessibility`, those the machine has installed: the accessibility bus and its registry,
        on demand, with this environment (start the X server first: the registry synthesises
        keys on it)."""
        self.need("dbus-daemon")
        self._buses += 1
        services = self.services
        os.makedirs(services, exist_ok=True)
        if accessibility:
            config = "--session"
        else:
            path = os.path.join(self.home, "session.conf")
            with open(path, "w", encoding="utf-8") as file:
                file.write(BUS_CONFIG.format(home=self.home, services=services))
            config = f"--config-file={path}"
        # Never $XDG_RUNTIME_DIR/bus, where a program looks when it is given no address: a program
        # started without the address has no bus to find.
        socket = os.path.join(self.home, f"session-bus-{self._buses}")
        read_end, write_end = os.pipe()
        bus = self.start(["dbus-daemon", config, "--nofork", "--nopidfile",
                          f"--address=unix:path={socket}", f"--print-address={write_end}"],
                         name="dbus-daemon", log=f"dbus-daemon-{self._buses}.log", watch=True,
                         own_group=True, pass_fds=[write_end])
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            address = pipe.readline().strip()
        if not address:
            self.fail("the session bus did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        return bus

    @property
    def services(self):
        """Where the private session bus finds the services it may start."""
        return os.path.join(self.home, "services")

    def start_window_manager(self, name):
        """Starts `name` on the X server and returns once it manages the screen: it has named
        itself on the root window and frames a window mapped after that."""
        self.need(name, "xprop", "xdotool", "xmessage")
        self.start([name], log=f"{name}.log", watch=True)

        # A window manager announces itself with a check window named on the root, which names
        # itself in turn; it writes both once it has taken the screen.
        def managing():
            root = self._check_window("-root")
            if root is None:
                self.seen("no _NET_SUPPORTING_WM_CHECK on the root window")
                return False
            own = self._check_window("-id", root)
            self.seen(f"check window {root} on the root, which names {own or 'nothing'}")
            return own == root

        self.wait_for(f"{name} to manage the screen", managing)

        # The check window is named early in a window manager's start-up, before it handles its
        # clients' requests, and a window mapped in between can be left unmapped for good
        # (openbox drops the request). A probe window shows the window manager at work: it is
        # framed once the window manager maps it; asked again while it is not.
        # The server's first key from XTest makes its keyboard the one in use, a change of
        # keyboard map on which the window manager lets go of its key bindings and takes them
        # again: a key of a test that came in between (Alt+F4) would go to the game instead. One
        # key now, before the probe below shows the window manager has read all that came
        # before it.
        self.x("xdotool", "key", "shift")
        probe = self.start(["xmessage", "-title", "quartigiro-probe", "-geometry", "+0+0",
                            "probe"], name="the probe window")

        def probe_framed():
            found = self.windows_named("^quartigiro-probe$", visible_only=False)
            if not found:
                self.seen("no probe window yet")
                return False
            if len(self.cardinals(found[0], "_NET_FRAME_EXTENTS")) == 4:
                return True
            self.seen(f"the probe window {found[0]} not framed yet")
            self.x("xdotool", "windowmap", found[0])
            return False

        self.wait_for(f"{name} to frame a window", probe_framed)
        self.stop(probe)
        self.wait_for("the probe window gone",
                      lambda: not self.windows_named("^quartigiro-probe$", visible_only=False))
        self.window_manager = name

    # --- sound and speech -----------------------------------------------------------------

    SINK = "quartigiro_sink"

    def start_sound_server(self, log="pulseaudio.log"):
        """A PulseAudio server of the desktop's own whose one output is a null sink, named in
        `env` (PULSE_SERVER); returns once it answers. What reaches the sink is heard on its
        monitor (`record`). Its log, `log` in the desktop, names each stream it plays with the
        stream's properties. Started again after the first has ended, it takes the same
        address."""
        self.need("pulseaudio", "pactl", "parec")
        socket = os.path.join(self.home, "pulse-native")
        config = os.path.join(self.home, "pulse.pa")
        with open(config, "w", encoding="utf-8") as file:
            file.write(f"load-module module-native-protocol-unix socket={socket} "
                       "auth-anonymous=1\n"
                       f"load-module module-null-sink sink_name={self.SINK} rate=44100\n"
                       f"set-default-sink {self.SINK}\n")
        server = self.start(["pulseaudio", "--daemonize=no", "-n", f"--file={config}",
                             "--exit-idle-time=-1", "--use-pid-file=no", "--disable-shm=yes",
                             "--log-target=stderr", "--log-level=info"],
                            name="pulseaudio", log=log, watch=True)
        self.env["PULSE_SERVER"] = f"unix:{socket}"
        self.wait_for("the sound server to answer",
                      lambda: self.run("pactl", "info").returncode == 0)
        return server

    def record(self, path):
        """Records what reaches the null sink into `path` (16-bit mono PCM at 44100 Hz) until
        `stop` ends it; returns once the recording runs."""
        recorder = self.start(["parec", f"--device={self.SINK}.monitor", "--raw",
                               "--format=s16le", "--rate=44100", "--channels=1",
                               "--latency-msec=10", path],
                              name="parec", log="parec.log", watch=True)
        self.wait_for("the recording to start",
                      lambda: os.path.exists(path) and os.path.getsize(path) > 0)
        return recorder

    def start_speech_service(self, languages=None):
        """speech-dispatcher of the desktop's own, speaking Italian with espeak-ng on the sound
        server (start that first), named in `env` (SPEECHD_ADDRESS); returns once it takes
        connections. Its log at the most detailed level is `speech-dispatcher.log` in the desktop.
        With `languages`, its only voices are one of each of those, which speak no sound at all
        (speech-dispatcher's generic module running `true`)."""
        self.need("speech-dispatcher", "espeak-ng")
        config = os.path.join(self.home, "speech-dispatcher")
        shutil.copytree("/etc/speech-dispatcher", config)
        module = 'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\nDefaultModule espeak-ng\n'
        if languages is not None:
            with open(os.path.join(config, "modules", "quiet.conf"), "w",
                      encoding="utf-8") as file:
                file.write('GenericExecuteSynth "true"\n')
                for language in languages:
                    file.write(f'AddVoice "{language}" "FEMALE1" "{language}"\n')
            module = 'AddModule "quiet" "sd_generic" "quiet.conf"\nDefaultModule quiet\n'
        with open(os.path.join(config, "speechd.conf"), "a", encoding="utf-8") as file:
            file.write(f'\nAudioOutputMethod "pulse"\n{module}DefaultLanguage "it"\n')
        socket = os.path.join(self.home, "speechd.sock")
        logs = os.path.join(self.home, "speechd-logs")
        os.makedirs(logs)
        service = self.start(["speech-dispatcher", "--run-single", "--timeout", "0",
                              "--config-dir", config, "--socket-path", socket,
                              "--pid-file", os.path.join(self.home, "speechd.pid"),
                              "--log-dir", logs, "--log-level", "5"],
                             name="speech-dispatcher", log="speech-dispatcher-out.log",
                             watch=True)
        self.logs["speech-dispatcher.log"] = os.path.join(logs, "speech-dispatcher.log")
        self.env["SPEECHD_ADDRESS"] = f"unix_socket:{socket}"
        # The socket's file is there from bind(), before the service listens: until then a client
        # is refused and spawns a service of its own.
        self.wait_for("the speech service to take connections", lambda: _accepts(socket))
        return service

    # --- reading the X server -------------------------------------------------------------

    def _check_window(self, *where):
        """The window named by _NET_SUPPORTING_WM_CHECK, or None."""
        found = re.search(r"window id # (0x[0-9a-fA-F]+)",
                          self.x("xprop", *where, "_NET_SUPPORTING_WM_CHECK"))
        return found.group(1) if found else None

    def atoms(self, window, name):
        """The values of property `name` of `window` ("root" for the root window), as text."""
        where = ["-root"] if window == "root" else ["-id", str(window)]
        text = self.x("xprop", *where, name)
        # "NAME(TYPE) = a, b" for most types; "NAME(WINDOW): window id # 0x1, 0x2" for windows.
        _, equals, values = text.partition("=")
        if not equals:
            values = text.partition("#")[2]
        return [a.strip() for a in values.split(",") if a.strip()]

    def cardinals(self, window, name):
        """The values of property `name` of `window` as numbers; [] when it has none."""
        try:
            return [int(v, 0) for v in self.atoms(window, name)]
        except ValueError:
            return []

    def windows_named(self, pattern, visible_only=True):
        """The ids (as xdotool prints them) of the windows whose name matches `pattern`."""
        only = ["--onlyvisible"] if visible_only else []
        return self.x("xdotool", "search", *only, "--name", pattern).split()

    # --- waiting, needing, failing --------------------------------------------------------

    def seen(self, text):
        """What a condition found instead of the state it waits for: said if the wait fails."""
        self.last_seen = text

    def poll(self, condition, limit):
        """`condition()`'s first true value within `limit` seconds, or its last value; fails
        when a watched process ends."""
        start = time.monotonic()
        while True:
            self._check_watched()
            value = condition()
            if value or time.monotonic() - start > limit:
                return value
            time.sleep(0.05)

    def wait_for(self, what, condition, limit=None):
        """Polls `condition` until it returns something true, and returns that; fails after
        `limit` seconds (the desktop's patience by default)."""
        limit = self.patience if limit is None else limit
        self.last_seen = None
        value = self.poll(condition, limit)
        if not value:
            seen = f"; last seen: {self.last_seen}" if self.last_seen else ""
            self.fail(f"gave up after {limit:.0f} s waiting for {what}{seen} ({self.state()})")
        return value

    def _check_watched(self):
        for name, process in self._watched:
            if process.poll() is not None:
                self.fail(f"{name} ended by itself with status {process.returncode} "
                          f"({self.state()})")

    def need(self, *commands, others=None):
        """Skips unless every command is installed, and every entry of `others` (a package's
        name -> whether it is there) is true."""
        missing = [command for command in commands if shutil.which(command) is None]
        missing += [package for package, present in (others or {}).items() if not present]
        if missing:
            self.skip(f"not installed: {' '.join(missing)} (tools/install-deps installs them)")

    def skip(self, message):
        self.say(f"SKIPPED: {message}")
        sys.exit(SKIPPED)

    def say(self, message):
        print(f"{self.tool}: {message}", file=sys.stderr, flush=True)

    def on_failure(self, hook):
        """Runs `hook()` when the run fails, before anything is ended: it keeps more evidence."""
        self._failure_hooks.append(hook)

    def kept(self, name):
        """The path of `name` in the kept folder, or None when nothing is kept."""
        return os.path.join(self.keep, name) if self.keep else None

    def fail(self, message):
        """Says what went wrong, shows and keeps the logs, runs the failure hooks, exits 1."""
        self.say(message)
        if not self._failing:
            self._failing = True
            self._show_logs()
            for hook in self._failure_hooks:
                try:
                    hook()
                except Exception as error:  # evidence is a help, never a second failure
                    self.say(f"while keeping evidence: {error!r}")
        sys.exit(1)

    def _show_logs(self):
        for name, path in self.logs.items():
            if not os.path.exists(path):
                continue
            if self.keep:
                shutil.copy(path, self.kept(name))
            with open(path, encoding="utf-8", errors="replace") as file:
                lines = [line for line in file.read().strip().splitlines()
                         if not NOISE.search(line)]
            if lines:
                shown = lines[-LOG_LINES_SHOWN:]
                print(f"--- {name} (last {len(shown)} of {len(lines)} lines):", file=sys.stderr)
                print("\n".join(shown), file=sys.stderr, flush=True)
