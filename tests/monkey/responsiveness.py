"""Measures how fast the program's event loop answers, with the _NET_WM_PING protocol of the EWMH.

A ping is a WM_PROTOCOLS client message sent straight to a top-level window of the program (only its owner
receives it, so a window manager neither sees nor answers it). Qt answers on its user-interface thread by
sending the message back to the root window with the event masks StructureNotify and SubstructureRedirect (other
toolkits use SubstructureNotify); this watcher selects both notify masks on the root window (never
SubstructureRedirect, which belongs to the window manager) and so receives every answer. Each round of pings
carries a magic word and its round number in the two data words the protocol leaves free, and its timestamp is
CurrentTime, so that the program's idea of the server time is not disturbed and the window manager's own pings
are told apart.

The event loop handles its events in order, so an answer to round n answers every earlier round as well. A round
whose windows have all gone (the program closed them or ended) is dropped: nobody is left to answer it.

A gap is judged by the program's own part of it: the time its user-interface thread ran or was blocked (on a disk,
a lock, a server), without the time it stood ready to run while the processors served other processes
(/proc/PID/task/PID/schedstat, the kernel's run-queue delay). On a loaded machine the same work takes longer on the
clock but not in that measure, so the limit holds on two busy cores as on an idle machine; what the thread waited
for a processor is reported beside it. (The program's own threads competing with it would be excused too; it has
no busy ones.) Where the kernel keeps no such figures, the clock alone counts."""

import select
import threading
import time

import xlib

MAGIC = 0x4D4F4E4B  # "MONK"


def processor_wait(pid):
    """Seconds the thread pid (of process pid: its main thread) has stood ready to run without a processor, or
    None."""
    try:
        with open(f"/proc/{pid}/task/{pid}/schedstat") as stats:
            return int(stats.read().split()[1]) / 1e9
    except (OSError, ValueError, IndexError):
        return None


class PingWatch(threading.Thread):
    def __init__(self, display_name, interval, limit):
        super().__init__(name="ping-watch", daemon=True)
        self.display_name = display_name
        self.interval = interval
        self.limit = limit
        self._lock = threading.Lock()
        self._targets = ()
        self._alive = False
        self._pid = None
        self._stopping = threading.Event()
        self._outstanding = {}  # round -> (sent at, windows, processor wait of the thread then)
        self._round = 0
        self.sent = 0
        self.answered = 0
        self.latencies = []
        self.longest = 0.0  # the program's own part of the longest gap
        self.longest_at = None
        self.longest_waited = 0.0  # and what its thread waited for a processor meanwhile
        self.hang = None  # (round, sent at, windows) of the first round whose own part passed the limit
        self.hang_gap = 0.0  # that round's gap on the clock
        self.hang_waited = 0.0  # of it, waiting for a processor
        self.hang_answered_at = None  # when that round was answered
        self.ready = threading.Event()
        self.error = None

    # Called from the monkey's thread.

    def watch(self, windows, alive, pid=None):
        """The program's viewable top-level windows to ping from now on, whether its process runs, and its process
        id (whose main thread is its user-interface thread)."""
        with self._lock:
            self._targets = tuple(windows)
            self._alive = alive
            self._pid = pid if alive else None
            if not alive:
                self._outstanding.clear()

    def stop(self):
        self._stopping.set()

    def hung(self):
        with self._lock:
            return self.hang is not None

    # The watcher's own thread.

    def run(self):
        try:
            display = xlib.Display(self.display_name)
        except OSError as error:
            self.error = str(error)
            self.ready.set()
            return
        display.select_input(display.root, xlib.STRUCTURE_NOTIFY_MASK | xlib.SUBSTRUCTURE_NOTIFY_MASK)
        protocols = display.atom("WM_PROTOCOLS")
        ping = display.atom("_NET_WM_PING")
        self.ready.set()
        next_ping = time.monotonic()
        while not self._stopping.is_set():
            now = time.monotonic()
            if now >= next_ping:
                self._send_round(display, protocols, ping, now)
                next_ping = now + self.interval
            for window, message_type, data in display.client_messages():
                if window == display.root and message_type == protocols and data[0] == ping and data[3] == MAGIC:
                    self._answered(data[4], time.monotonic())
            self._check_overdue(display, time.monotonic())
            select.select([display.fd], [], [], max(0.0, min(0.02, next_ping - time.monotonic())))
        display.close()

    def _send_round(self, display, protocols, ping, now):
        with self._lock:
            targets, alive, pid = self._targets, self._alive, self._pid
            if not targets or not alive:
                return
            self._round += 1
            number = self._round
            self._outstanding[number] = (now, targets, None if pid is None else processor_wait(pid))
        for window in targets:
            display.send_client_message(window, window, protocols, [ping, xlib.CURRENT_TIME, window, MAGIC, number])
            self.sent += 1

    def _waited_since(self, waited_then):
        """Seconds the user-interface thread waited for a processor since it had waited waited_then."""
        pid = self._pid
        waited_now = None if pid is None or waited_then is None else processor_wait(pid)
        return 0.0 if waited_now is None else max(0.0, waited_now - waited_then)

    def _answered(self, number, now):
        with self._lock:
            for pending in [n for n in self._outstanding if n <= number]:
                sent_at, windows, waited_then = self._outstanding.pop(pending)
                latency = now - sent_at
                waited = self._waited_since(waited_then)
                self.latencies.append(latency)
                self._note_gap(latency - waited, waited, sent_at)
                if self.hang is not None and self.hang[0] == pending:
                    self.hang_gap = max(self.hang_gap, latency)
                    self.hang_waited = waited
                    self.hang_answered_at = now
                self.answered += 1

    def _note_gap(self, own, waited, sent_at):
        if own > self.longest:
            self.longest = own
            self.longest_at = sent_at
            self.longest_waited = waited

    def _check_overdue(self, display, now):
        with self._lock:
            overdue = [
                (number, sent, windows, self._waited_since(waited_then))
                for number, (sent, windows, waited_then) in self._outstanding.items()
                if now - sent > self.limit
            ]
            alive = self._alive
        for number, sent_at, windows, waited in overdue:
            if not alive or not any(self._exists(display, window) for window in windows):
                with self._lock:
                    self._outstanding.pop(number, None)
                continue
            if now - sent_at - waited <= self.limit:
                continue
            with self._lock:
                self._note_gap(now - sent_at - waited, waited, sent_at)
                if self.hang is None:
                    self.hang = (number, sent_at, windows)
                if self.hang[0] == number:
                    self.hang_gap = max(self.hang_gap, now - sent_at)
                    self.hang_waited = waited

    @staticmethod
    def _exists(display, window):
        attributes = display.attributes(window)
        return attributes is not None and attributes[4]

    def outstanding_since(self):
        """When the oldest unanswered round was sent, or None."""
        with self._lock:
            if not self._outstanding:
                return None
            return min(sent for sent, _, _ in self._outstanding.values())
