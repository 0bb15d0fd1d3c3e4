"""One run of the program: its process, what it writes on stderr, how it ended."""

import signal
import subprocess
import threading

import sandbox

# Lines that begin a sanitizer's report.
SANITIZER_MARKS = (
    "ERROR: AddressSanitizer",
    "ERROR: LeakSanitizer",
    "WARNING: AddressSanitizer",
    "AddressSanitizer:DEADLYSIGNAL",
    "runtime error:",
    "UndefinedBehaviorSanitizer",
    "ThreadSanitizer",
    "MemorySanitizer",
)


class ProgramRun:
    def __init__(self, box, number, arguments=()):
        self.number = number
        self.stderr_lines = []
        self.sanitizer_report = []
        self._lock = threading.Lock()
        self.killed_by_monkey = False
        log = box.log_file(f"program-{number}.stderr")
        self.process = sandbox.start_child(
            [box.program, *arguments],
            cwd=box.folder,
            env=box.program_environment(),
            stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL,
            stderr=subprocess.PIPE,
        )
        self.pid = self.process.pid
        self._reader = threading.Thread(target=self._read, args=(log,), name=f"stderr-{number}", daemon=True)
        self._reader.start()

    def _read(self, log):
        in_report = False
        for raw in self.process.stderr:
            log.write(raw)
            log.flush()
            line = raw.decode("utf-8", errors="replace").rstrip("\n")
            with self._lock:
                self.stderr_lines.append(line)
                if not in_report and any(mark in line for mark in SANITIZER_MARKS):
                    in_report = True
                    # The report's opening rule, printed on the line before.
                    if len(self.stderr_lines) > 1 and self.stderr_lines[-2].startswith("====="):
                        self.sanitizer_report.append(self.stderr_lines[-2])
                if in_report:
                    self.sanitizer_report.append(line)

    def finish_reading(self, timeout=5.0):
        self._reader.join(timeout)

    def has_sanitizer_report(self):
        with self._lock:
            return bool(self.sanitizer_report)

    def exit_status(self):
        return self.process.poll()

    def kill(self):
        if self.process.poll() is None:
            self.killed_by_monkey = True
            self.process.kill()
            self.process.wait()
        self.finish_reading(2.0)

    def describe_exit(self):
        status = self.process.returncode
        if status is None:
            return "still running"
        if status < 0:
            try:
                name = signal.Signals(-status).name
            except ValueError:
                name = f"signal {-status}"
            return f"ended by {name}"
        return f"exit status {status}"

    def warnings(self):
        """Distinct lines the program wrote on stderr, outside any sanitizer report."""
        with self._lock:
            report = set(self.sanitizer_report)
            return [line for line in dict.fromkeys(self.stderr_lines) if line not in report and line.strip()]
