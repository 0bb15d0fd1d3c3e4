"""A private X display, a window manager on it, and a temporary folder the program runs from, all taken down
again however the run ends."""

import ctypes
import os
import select
import shutil
import signal
import subprocess
import tempfile
import time

import xlib

PR_SET_PDEATHSIG = 1
SHORT_SESSION = "2,9,3\r\n"
LEAK_SUPPRESSIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "lsan-suppressions.txt")


def _die_with_parent():
    # A child outlives a killed monkey otherwise (ctest kills only the process it started).
    try:
        ctypes.CDLL("libc.so.6", use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)
    except OSError:
        pass


def start_child(arguments, **options):
    return subprocess.Popen(arguments, preexec_fn=_die_with_parent, **options)


def stop_child(process, grace=1.0):
    if process is None or process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(grace)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


class Sandbox:
    def __init__(self, program, screen, window_manager, keep):
        self.program_source = os.path.abspath(program)
        self.screen = screen
        self.want_window_manager = window_manager
        self.keep = keep
        self.folder = tempfile.mkdtemp(prefix="quorbel-monkey-")
        self.program = os.path.join(self.folder, "quorbel")
        self.settings_file = os.path.join(self.folder, "ini")
        self.home = os.path.join(self.folder, "home")
        self.config_home = os.path.join(self.home, ".config")
        self.runtime = os.path.join(self.folder, "runtime")
        self.display_name = None
        self.window_manager = None
        self._xvfb = None
        self._window_manager_process = None
        self._logs = []
        self.companions = []

    def __enter__(self):
        shutil.copy2(self.program_source, self.program)
        # Modules the program loads from its own folder (the sound module) go with it.
        source_folder = os.path.dirname(self.program_source)
        for name in sorted(os.listdir(source_folder)):
            if (name.endswith(".so") or ".so." in name) and os.path.isfile(os.path.join(source_folder, name)):
                shutil.copy2(os.path.join(source_folder, name), os.path.join(self.folder, name))
                self.companions.append(name)
        os.makedirs(self.config_home)
        os.makedirs(self.runtime, mode=0o700)
        self.reset_settings()
        self._start_xvfb()
        if self.want_window_manager:
            self._start_window_manager()
        return self

    def __exit__(self, *exception):
        self.close()
        return False

    def close(self):
        stop_child(self._window_manager_process)
        stop_child(self._xvfb)
        self._window_manager_process = self._xvfb = None
        for log in self._logs:
            log.close()
        self._logs = []
        if not self.keep and os.path.isdir(self.folder):
            shutil.rmtree(self.folder, ignore_errors=True)

    def window_manager_state(self):
        """How the window manager stands: running, or how it ended."""
        process = self._window_manager_process
        if process is None:
            return "none"
        status = process.poll()
        return "running" if status is None else f"ended with status {status}"

    def reset_settings(self):
        with open(self.settings_file, "w", newline="") as file:
            file.write(SHORT_SESSION)

    def log_file(self, name):
        log = open(os.path.join(self.folder, name), "wb")
        self._logs.append(log)
        return log

    def _start_xvfb(self):
        # -displayfd lets the server take the first free display number and tell it: no race with other runs.
        reader, writer = os.pipe()
        self._xvfb = start_child(
            ["Xvfb", "-displayfd", str(writer), "-screen", "0", self.screen, "-nolisten", "tcp", "-noreset"],
            pass_fds=(writer,),
            stdout=subprocess.DEVNULL,
            stderr=self.log_file("xvfb.log"),
        )
        os.close(writer)
        number = b""
        deadline = time.monotonic() + 20
        while not number.endswith(b"\n") and time.monotonic() < deadline:
            ready, _, _ = select.select([reader], [], [], 0.2)
            if ready:
                chunk = os.read(reader, 16)
                if not chunk:
                    break
                number += chunk
        os.close(reader)
        if not number.strip().isdigit():
            raise RuntimeError("Xvfb did not start (see its log in " + self.folder + ")")
        self.display_name = ":" + number.decode().strip()

    def _start_window_manager(self):
        if shutil.which("openbox") is None:
            return
        # Openbox keeps its log and sessions in the cache folder: the sandbox's, never the user's.
        environment = dict(
            os.environ,
            DISPLAY=self.display_name,
            HOME=self.home,
            XDG_CONFIG_HOME=self.config_home,
            XDG_CACHE_HOME=os.path.join(self.home, ".cache"),
        )
        self._window_manager_process = start_child(
            ["openbox"], env=environment, stdout=subprocess.DEVNULL, stderr=self.log_file("openbox.log")
        )
        display = xlib.Display(self.display_name)
        try:
            deadline = time.monotonic() + 10
            while time.monotonic() < deadline:
                if display.numbers(display.root, "_NET_SUPPORTING_WM_CHECK"):
                    self.window_manager = "openbox"
                    return
                if self._window_manager_process.poll() is not None:
                    break
                time.sleep(0.05)
        finally:
            display.close()
        stop_child(self._window_manager_process)
        self._window_manager_process = None

    def program_environment(self):
        environment = dict(os.environ)
        for name in (
            "QT_QPA_PLATFORM",
            "WAYLAND_DISPLAY",
            "SDL_DISKAUDIOFILE",
            "SDL_DISKAUDIODELAY",
            "AT_SPI_BUS_ADDRESS",
        ):
            environment.pop(name, None)
        environment.update(
            DISPLAY=self.display_name,
            QT_QPA_PLATFORM="xcb",
            SDL_AUDIODRIVER="dummy",
            HOME=self.home,
            XDG_CONFIG_HOME=self.config_home,
            XDG_CACHE_HOME=os.path.join(self.home, ".cache"),
            XDG_DATA_HOME=os.path.join(self.home, ".local", "share"),
            XDG_RUNTIME_DIR=self.runtime,
            # A session bus address that fails at once (no such socket). With none at all, libdbus forks to start a
            # bus for the display (dbus-launch), and in a sanitizer build that child can deadlock on the
            # allocator's lock and outlive the run. Qt's accessibility bridge and platform theme then find no
            # session bus and go without; AT_SPI_BUS_ADDRESS stays unset, so the bridge reads no other address.
            DBUS_SESSION_BUS_ADDRESS="unix:path=" + os.path.join(self.folder, "no-session-bus"),
        )
        # A sanitizer build stops at its first finding and looks for leaks when the program ends.
        environment.setdefault("ASAN_OPTIONS", "halt_on_error=1:detect_leaks=1")
        environment.setdefault("UBSAN_OPTIONS", "halt_on_error=1:print_stacktrace=1")
        leak_options = environment.get("LSAN_OPTIONS", "")
        if "suppressions=" not in leak_options:
            added = ["suppressions=" + LEAK_SUPPRESSIONS, "print_suppressions=0"]
            leak_options = ":".join(filter(None, [leak_options, *added]))
        environment["LSAN_OPTIONS"] = leak_options
        return environment

    def stray_files(self):
        """What the program left beside itself or in the configuration folder besides its settings file."""
        expected = {"quorbel", "ini", "home", "runtime", *self.companions}
        beside = sorted(set(os.listdir(self.folder)) - expected - self._log_names())
        configured = os.path.join(self.config_home, "Quorbel")
        if os.path.exists(configured):
            beside.append(os.path.relpath(configured, self.folder) + "/ (although the program's folder is writable)")
        return beside

    def _log_names(self):
        return {os.path.basename(log.name) for log in self._logs}
