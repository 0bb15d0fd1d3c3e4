#!/usr/bin/env python3
"""Runs a command as the leader of a session of its own and stays until it and every process it started have ended.

A compositor starts helpers (its shell, XWayland) and does not wait for them when it ends: they would be left to
init, which may take minutes to reap them. Here they are handed to this process instead and reaped at once.
SIGTERM and SIGINT are passed on to the whole session; what is still running 5 s later is killed.

Usage: reaper.py COMMAND [ARGUMENT...]; exits with the command's status.
"""

import ctypes
import os
import signal
import sys

PR_SET_CHILD_SUBREAPER = 36
GRACE_SECONDS = 5


def become_subreaper():
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        sys.exit(f"reaper: prctl: {os.strerror(ctypes.get_errno())}")


def start(command):
    child = os.fork()
    if child == 0:
        os.setsid()
        try:
            os.execvp(command[0], command)
        except OSError as error:
            print(f"reaper: {command[0]}: {error}", file=sys.stderr)
            os._exit(127)
    return child


def signal_session(session, signum):
    try:
        os.killpg(session, signum)
    except ProcessLookupError:
        pass


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    become_subreaper()
    session = start(sys.argv[1:])

    def end_session(signum, _frame):
        signal_session(session, signum)
        signal.alarm(GRACE_SECONDS)

    signal.signal(signal.SIGTERM, end_session)
    signal.signal(signal.SIGINT, end_session)
    signal.signal(signal.SIGALRM, lambda _signum, _frame: signal_session(session, signal.SIGKILL))

    status = 0
    while True:
        try:
            pid, wait_status = os.wait()
        except ChildProcessError:
            break
        if pid == session:
            status = os.waitstatus_to_exitcode(wait_status)
    sys.exit(status if status >= 0 else 128 - status)


if __name__ == "__main__":
    main()
