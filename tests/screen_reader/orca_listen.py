#!/usr/bin/env python3
"""Orca listening on the current display and session bus, for a test written
in another language: the accessibility bus started, then a private Orca
(orca_session.py), and every utterance it would speak written to stdout as
one JSON string a line, as soon as it is said.

    orca_listen.py LOG_PATH

The first line is "started" (JSON too) once Orca is up. It runs until its
stdin closes or it is terminated, and then stops Orca and the bus it
started. Orca's whole debug log is kept in LOG_PATH.
"""

import json
import os
import signal
import subprocess
import sys
import threading

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_session import Orca, OrcaError  # noqa: E402

START_TIMEOUT = 120
LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def say(value):
    sys.stdout.write(json.dumps(value, ensure_ascii=False) + "\n")
    sys.stdout.flush()


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    # The accessibility bus, registered on the session bus before Orca or
    # the browser asks for it, rather than started on demand midway.
    # In a process group of its own, which is ended with it: the bus
    # daemon and the registry it starts included. Nothing of theirs holds
    # this one's output open after it has ended.
    launcher = subprocess.Popen([LAUNCHER, "--launch-immediately"],
                                stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL, start_new_session=True)
    orca = Orca(sys.argv[1], messages=True)
    stop = threading.Event()
    signal.signal(signal.SIGTERM, lambda *_: stop.set())

    def watch_stdin():
        sys.stdin.read()
        stop.set()

    threading.Thread(target=watch_stdin, daemon=True).start()
    try:
        orca.start(START_TIMEOUT)
        say("started")
        count = 0
        while not stop.is_set():
            for utterance in orca.wait_for_utterances_from(count, 0.2)[0:]:
                say(utterance)
                count += 1
    except OrcaError as error:
        print(f"orca_listen: {error}", file=sys.stderr)
        return 1
    finally:
        orca.stop()
        try:
            os.killpg(launcher.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        launcher.wait(10)
    return 0


if __name__ == "__main__":
    sys.exit(main())
