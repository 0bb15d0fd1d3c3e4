#!/usr/bin/env python3
"""Monkey run of Quorbel: starts the real program on a private X display and hands it random clicks and keys
for a bounded time, answering its message and input boxes with random text.

The run fails when the program crashes (ends by a signal or with a non-zero status), when it prints a sanitizer
report, when it leaves files beside itself or a torn settings file, and when its event loop leaves a
_NET_WM_PING unanswered for longer than --max-gap seconds of its own (time its user-interface thread spent ready
to run while the processors served others does not count, so the limit holds on a loaded machine; its start-up,
before its first window maps, is not timed); the threads' stacks are then sampled while the gap lasts. The
program's own ways out (Exit, EXIT, key E, No to another session, closing the start form) end it with status 0:
it is then started again, from the same folder, and the run goes on until its time is up. A program left showing
nothing to act on (its backdrop alone, or no window) is a dead end: it is reported and started again, or fails
the run with --dead-end-fails.

Only the Python standard library is used; X is reached through ctypes (libX11, libXtst)."""

import argparse
import os
import random
import shlex
import shutil
import signal
import subprocess
import sys
import time

# The modules beside this script, imported without leaving compiled copies in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import actions  # noqa: E402
import program  # noqa: E402
import responsiveness  # noqa: E402
import sandbox  # noqa: E402
import windows  # noqa: E402
import xlib  # noqa: E402

SETTINGS_LINE_CHARACTERS = set("0123456789-,")


def parse_arguments():
    default_program = os.path.normpath(
        os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "build", "src", "app", "quorbel")
    )
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--program", default=default_program, help="the program to run (default: %(default)s)")
    parser.add_argument("--seconds", type=float, default=30.0, help="length of the run (default: %(default)s)")
    parser.add_argument("--seed", type=int, help="seed of the random events (default: from the clock)")
    parser.add_argument("--max-events", type=int, default=0, help="stop after this many events (0: no cap)")
    parser.add_argument(
        "--max-gap",
        type=float,
        default=1.0,
        help="longest allowed ping answer time, seconds, not counting waits for a processor (default: %(default)s)",
    )
    parser.add_argument("--ping-interval", type=float, default=0.1, help="seconds between pings (at most 0.2)")
    parser.add_argument("--startup-timeout", type=float, default=30.0, help="seconds to wait for a first window")
    parser.add_argument(
        "--dead-end-seconds", type=float, default=5.0, help="seconds with nothing but the backdrop before a restart"
    )
    parser.add_argument(
        "--dead-end-fails", action="store_true", help="fail the run at a dead end instead of starting the program again"
    )
    parser.add_argument("--screen", default="1024x768x24", help="Xvfb screen (default: %(default)s)")
    parser.add_argument("--no-window-manager", action="store_true", help="run without openbox")
    parser.add_argument("--require", default="", help="comma-separated windows (design names) that must be reached")
    parser.add_argument(
        "--any-process",
        action="store_true",
        help="take the windows of any process as the program's (for a program started through a debugger)",
    )
    parser.add_argument("--keep", action="store_true", help="keep the temporary folder (logs, settings file)")
    parser.add_argument("--log", help="write every event to this file")
    parser.add_argument("--verbose", action="store_true", help="print every event")
    parser.add_argument("arguments", nargs="*", help="arguments for the program (after --)")
    arguments = parser.parse_args()
    arguments.ping_interval = min(arguments.ping_interval, 0.2)
    if arguments.seed is None:
        arguments.seed = int.from_bytes(os.urandom(4), "little")
    return arguments


def say(message):
    print("monkey: " + message, flush=True)


class Failure(Exception):
    pass


class MonkeyRun:
    def __init__(self, arguments):
        self.arguments = arguments
        self.rng = random.Random(arguments.seed)
        self.started = time.monotonic()
        self.box = None
        self.display = None
        self.ping = None
        self.run = None
        self.starts = 0
        self.restarts = 0
        self.dead_ends = []
        self.reached = {}  # label -> [first seen at, times opened, caption, WM_CLASS, role]
        self.present = set()
        self.first_window_at = None
        self.last_useful_at = None
        self.last_useful_events = []
        self.failure = None
        self.hands = None
        self.on_screen = []
        self.details = []
        self.warnings = {}
        self.log = actions.EventLog(self.started, arguments.log)
        if arguments.verbose:
            plain = self.log

            def loud(description):
                plain(description)
                print(plain.recent[-1], flush=True)

            self.record = loud
        else:
            self.record = self.log

    def elapsed(self):
        return time.monotonic() - self.started

    # The whole run.

    def execute(self):
        arguments = self.arguments
        say(f"seed {arguments.seed}, program {arguments.program}, {arguments.seconds:g} s")
        with sandbox.Sandbox(
            arguments.program, arguments.screen, not arguments.no_window_manager, arguments.keep
        ) as box:
            self.box = box
            say(
                f"display {box.display_name} ({arguments.screen}), window manager {box.window_manager or 'none'}, "
                f"folder {box.folder}" + (", with " + ", ".join(box.companions) if box.companions else "")
            )
            self.display = xlib.Display(box.display_name)
            self.ping = responsiveness.PingWatch(box.display_name, arguments.ping_interval, arguments.max_gap)
            self.ping.start()
            self.ping.ready.wait(10)
            if self.ping.error:
                raise RuntimeError(self.ping.error)
            scanner = windows.WindowScanner(self.display, box.window_manager is not None)
            hands = actions.Hands(
                self.display,
                box.display_name,
                self.rng,
                box.window_manager is not None,
                self.display.screen_size(),
                self.record,
            )
            self.hands = hands
            try:
                self._loop(scanner, hands)
            except Failure as failure:
                self.failure = str(failure)
            finally:
                if self.run is not None:
                    self.run.kill()
                    self._collect_warnings(self.run)
                self.ping.watch((), False)
                self.ping.stop()
                self.ping.join(2)
                self.display.close()
                self.log.close()
                self._summary()
        return 1 if self.failure else 0

    def _loop(self, scanner, hands):
        arguments = self.arguments
        deadline = self.started + arguments.seconds
        self._start_program()
        while time.monotonic() < deadline:
            if arguments.max_events and hands.events_sent >= arguments.max_events:
                say(f"event cap of {arguments.max_events} reached")
                return
            if self._program_ended():
                continue
            if self.box.window_manager and self.box.window_manager_state() != "running":
                raise Failure(f"the window manager {self.box.window_manager_state()}: the run cannot go on")
            seen, iconified = scanner.scan(None if arguments.any_process else self.run.pid)
            self._note_windows(seen)
            # Through a debugger (--any-process) the process is not the program's: the clock alone counts then.
            pid = None if arguments.any_process else self.run.pid
            self.ping.watch([w.window for w in seen if not w.popup], True, pid)
            if self.first_window_at is None:
                self._await_first_window()
                continue
            if self.ping.hung():
                self._hang()
            if self._dead_end(seen):
                continue
            if time.monotonic() < hands.resting_until:
                pass
            elif iconified and self.rng.random() < 0.3:
                hands.restore(self.rng.choice(iconified))
            else:
                hands.step(seen)
            time.sleep(self.rng.uniform(0.001, 0.012))

    # Starting, ending and restarting the program.

    def _start_program(self):
        self.starts += 1
        self.box.reset_settings()
        self.run = program.ProgramRun(self.box, self.starts, self.arguments.arguments)
        self.present = set()
        self.first_window_at = None
        self.program_started_at = time.monotonic()
        self.record(f"start of the program, run {self.starts}, pid {self.run.pid}")

    def _await_first_window(self):
        if self.present:
            self.first_window_at = self.last_useful_at = time.monotonic()
            return
        if time.monotonic() - self.program_started_at > self.arguments.startup_timeout:
            self.details = [
                f"window manager: {self.box.window_manager_state()}",
                "windows of the program's process, mapped or not: " + self._all_windows_of(self.run.pid),
                "last lines on stderr:",
                *self.run.stderr_lines[-20:],
            ]
            self.details += self._backtrace()
            raise Failure(f"no window of the program mapped within {self.arguments.startup_timeout:g} s of its start")
        time.sleep(0.01)

    def _program_ended(self):
        run = self.run
        if run.has_sanitizer_report():
            try:
                run.process.wait(5)
            except subprocess.TimeoutExpired:
                pass
            run.finish_reading()
            self.details = ["sanitizer report:"] + run.sanitizer_report[:300]
            raise Failure(f"sanitizer report on stderr (run {run.number}, {run.describe_exit()})")
        status = run.exit_status()
        if status is None:
            return False
        self.ping.watch((), False)
        run.finish_reading()
        self._collect_warnings(run)
        self.record(f"program ended: {run.describe_exit()}")
        if run.has_sanitizer_report():
            return self._program_ended()
        if status != 0:
            self.details = ["last lines on stderr:"] + run.stderr_lines[-40:]
            raise Failure(f"the program crashed: {run.describe_exit()} (run {run.number})")
        self._check_files()
        self.restarts += 1
        self._start_program()
        return True

    def _check_files(self):
        with open(self.box.settings_file, "rb") as file:
            content = file.read()
        line = content[:-2].decode("ascii", errors="replace")
        if (
            not content.endswith(b"\r\n")
            or line.count(",") != 2
            or not set(line) <= SETTINGS_LINE_CHARACTERS
            or not all(part.lstrip("-").isdigit() for part in line.split(","))
        ):
            raise Failure(f"the settings file was left as {content!r} after a clean exit")
        stray = self.box.stray_files()
        if stray:
            raise Failure("after a clean exit the program left: " + ", ".join(stray))

    def _collect_warnings(self, run):
        for line in run.warnings():
            self.warnings[line] = self.warnings.get(line, 0) + 1

    def _dead_end(self, seen):
        """A program that shows nothing to act on (only its backdrop, or no window at all) cannot be used any more:
        note it and start the program again."""
        now = time.monotonic()
        if any(w.kind != "startfor" for w in seen):
            self.last_useful_at = now
            self.last_useful_events = list(self.log.recent)[-15:]
            return False
        if now - self.last_useful_at < self.arguments.dead_end_seconds:
            return False
        shown = ", ".join(w.label for w in seen) or "no window"
        # The debugger stops the program while it looks: no ping may count that as a gap of the program's.
        self.ping.watch((), False)
        where = self._main_thread_stack()
        if self.arguments.dead_end_fails:
            self.details = ["events while something was still shown:", *self.last_useful_events, *where]
            raise Failure(f"dead end: for {self.arguments.dead_end_seconds:g} s the program showed only {shown}")
        self.dead_ends.append((self.elapsed(), shown, self.last_useful_events + where))
        say(f"{self.elapsed():.1f} s: dead end, the program shows only {shown}; starting it again")
        self.run.kill()
        self._collect_warnings(self.run)
        self.ping.watch((), False)
        self._start_program()
        return True

    # Watching the windows.

    def _note_windows(self, seen):
        ids = {w.window for w in seen}
        for window in seen:
            if window.window in self.present:
                continue
            entry = self.reached.get(window.label)
            if entry is None:
                entry = self.reached[window.label] = [self.elapsed(), 0, window.caption, window.wm_class, window.role]
                extra = f", role {window.role}" if window.role else ""
                say(
                    f"{self.elapsed():.1f} s: reached {window.label} (caption '{window.caption}', "
                    f"WM_CLASS {window.wm_class or '-'}{extra})"
                )
            entry[1] += 1
            self.record(f"window opened: {window.label} 0x{window.window:x} at {window.x},{window.y}")
        self.present = ids
        self.on_screen = seen

    def _all_windows_of(self, pid):
        display = self.display
        found = []
        for top in display.children(display.root):
            for window in [top, *display.children(top)]:
                if pid in display.numbers(window, "_NET_WM_PID"):
                    attributes = display.attributes(window)
                    state = "gone" if attributes is None else ("viewable" if attributes[4] else "unmapped")
                    found.append(f"0x{window:x} '{display.text(window, '_NET_WM_NAME') or ''}' {state}")
        return ", ".join(found) or "none"

    # Hangs.

    def _hang(self):
        ping = self.ping
        number, sent_at, targets = ping.hang
        # Where the threads stand while the gap is still open: the debugger stops the program as it attaches, so the
        # user-interface thread is caught where the gap holds it, not where it goes once the gap is over.
        sampled_from = time.monotonic()
        stacks = self._backtrace()
        sampled_until = time.monotonic()
        # Then let the gap run on for a while, to see how long it lasts.
        waited_until = time.monotonic() + 4
        while time.monotonic() < waited_until and ping.hang_answered_at is None:
            if self.run.exit_status() is not None:
                break
            time.sleep(0.05)
        answered_at = ping.hang_answered_at
        gap = ping.hang_gap if answered_at is not None else time.monotonic() - sent_at
        if answered_at is None:
            state = f"still unanswered after {gap:.3f} s"
        else:
            state = f"answered after {gap:.3f} s"
        state += f", {ping.hang_waited:.3f} s of it waiting for a processor"
        if stacks:
            held = sampled_until - sampled_from
            into = sampled_from - sent_at
            state += f" (gdb sampled the threads {into:.1f} s into the gap, holding them {held:.1f} s)"
            if answered_at is not None and answered_at < sampled_until:
                stacks[0] += " (the gap ended while gdb attached: this may be where the thread went on to)"
        self.details = ["windows on screen: " + ", ".join(w.label for w in self.on_screen)]
        self.details += ["latest events:"] + list(self.log.recent)[-25:]
        self.details += stacks
        raise Failure(
            f"the program stopped answering the display: ping round {number} {state} "
            f"(sent {sent_at - self.started:.3f} s into the run; limit {self.arguments.max_gap:g} s)"
        )

    def _main_thread_stack(self):
        """Where the program's user-interface thread stands."""
        lines = self._backtrace()[1:]
        ends = [index for index, line in enumerate(lines) if index > 0 and line.startswith("Thread ")]
        return ["where the user-interface thread stood:"] + lines[: min(ends + [60])]

    def _backtrace(self):
        gdb = shutil.which("gdb")
        if gdb is None or self.run.exit_status() is not None:
            return []
        try:
            result = subprocess.run(
                [gdb, "-p", str(self.run.pid), "-batch", "-nx", "-ex", "thread apply all bt 60"],
                capture_output=True,
                text=True,
                timeout=30,
                check=False,
            )
        except subprocess.TimeoutExpired:
            return ["(gdb took too long)"]
        lines = [line for line in result.stdout.splitlines() if line.startswith(("#", "Thread"))]
        # The user-interface thread first: gdb numbers it 1 and lists it last.
        for index, line in enumerate(lines):
            if line.startswith("Thread 1 "):
                lines = lines[index:] + lines[:index]
                break
        return ["where the program's threads stood (the user-interface thread first):"] + lines[:200]

    # The report.

    def _summary(self):
        arguments = self.arguments
        hands = self.hands
        say(f"--- summary of the run with seed {arguments.seed} ({self.elapsed():.1f} s) ---")
        say("windows reached (first seen, times opened):")
        for label, (first, count, caption, wm_class, role) in sorted(self.reached.items(), key=lambda i: i[1][0]):
            extra = f", role {role}" if role else ""
            say(f"  {label:<40} {first:7.1f} s  x{count:<4} caption '{caption}', WM_CLASS {wm_class or '-'}{extra}")
        missing = [d.name for d in windows.DESIGNS if d.name not in self.reached]
        say("windows not reached: " + (", ".join(missing) if missing else "none"))
        counts = hands.counts
        say(
            f"events sent: {hands.events_sent} (clicks {counts['click']}, keys {counts['key']}, "
            f"typed characters {counts['character']}, close requests {counts['close request']}); "
            f"{hands.rested:.1f} s of rests after picks"
        )
        say(
            f"program starts: {self.starts}, restarts after a clean exit: {self.restarts}, "
            f"dead ends: {len(self.dead_ends)}"
        )
        for at, shown, recent in self.dead_ends:
            say(f"  dead end at {at:.1f} s showing {shown}; the last events while more was shown:")
            for line in recent:
                say("    " + line)
        ping = self.ping
        latencies = sorted(ping.latencies)
        median = latencies[len(latencies) // 2] if latencies else 0.0
        at = ""
        if ping.longest_at:
            at = (
                f" (ping sent {ping.longest_at - self.started:.1f} s into the run; besides, its thread waited "
                f"{ping.longest_waited:.3f} s for a processor)"
            )
        say(
            f"pings: {ping.answered} rounds answered, median {median * 1000:.1f} ms, "
            f"longest unresponsive gap {ping.longest:.3f} s{at}"
        )
        if self.warnings:
            say(f"the program's own messages on stderr ({len(self.warnings)} distinct):")
            for line, count in sorted(self.warnings.items(), key=lambda item: -item[1])[:20]:
                say(f"  x{count:<4} {line[:200]}")
        required = [name for name in arguments.require.split(",") if name]
        not_reached = [name for name in required if name not in self.reached]
        if not_reached and not self.failure:
            self.failure = "required windows not reached: " + ", ".join(not_reached)
        if self.failure:
            for line in self.details:
                say("  " + line)
            say("FAILED: " + self.failure)
            say("to repeat the event sequence: " + self._repeat_command())
        else:
            say("passed")

    def _repeat_command(self):
        arguments = self.arguments
        words = [sys.executable, os.path.abspath(__file__), "--program", arguments.program]
        words += ["--seed", str(arguments.seed), "--seconds", f"{arguments.seconds:g}"]
        if arguments.no_window_manager:
            words.append("--no-window-manager")
        if arguments.max_events:
            words += ["--max-events", str(arguments.max_events)]
        if arguments.dead_end_fails:
            words.append("--dead-end-fails")
        if arguments.arguments:
            words += ["--"] + arguments.arguments
        return shlex.join(words) + "  (timing still varies from run to run)"


def main():
    arguments = parse_arguments()
    if not os.access(arguments.program, os.X_OK):
        say(f"no program at {arguments.program}")
        return 2
    for tool in ("Xvfb",):
        if shutil.which(tool) is None:
            say(f"{tool} is missing (scripts/install-deps.sh installs it)")
            return 2

    def stop(number, frame):
        raise SystemExit(128 + number)

    for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(number, stop)
    try:
        return MonkeyRun(arguments).execute()
    except (OSError, RuntimeError) as error:
        say(f"the run could not be set up: {error}")
        return 2


if __name__ == "__main__":
    sys.exit(main())
