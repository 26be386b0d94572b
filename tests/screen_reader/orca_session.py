"""A private Orca for tests: started on the current display and session bus,
its speech off and every utterance it would have spoken collected as it
happens.

Orca writes what it would say to its debug file as "SPEECH OUTPUT: '...'"
lines. It opens that file with Python's default buffering, so a plain file
would show those lines in 8 KiB bursts, long after they were said; a
pseudo-terminal is line-buffered, so the debug file here is the slave side
of one, and a thread reads the master side as Orca writes.
"""

import os
import re
import shutil
import subprocess
import tempfile
import threading
import time
import tty

# "12:00:00.000000 - SPEECH OUTPUT: 'Reset push button.'{'established': False}"
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(\{[^{}]*\})?\s*$")
STARTED = "Startup complete"


class OrcaError(Exception):
    pass


class Orca:
    def __init__(self, log_path, messages=False):
        """With MESSAGES, Orca's messages are collected too (a live region's
        announcements among them), which it says only with its speech on:
        its speech stays on, with no speech server to reach (the speech
        module's Python binding hidden from it), and every utterance is
        still written to its debug file."""
        self._log_path = log_path
        self._messages = messages
        self._lines = []
        self._utterances = []
        self._changed = threading.Condition()
        self._ended = False
        self._process = None
        self._scratch = tempfile.mkdtemp(prefix="orca-test-")

    # 1. Start Orca with a private home: its settings, and no dconf writes
    #    into the user's own.
    # 2. Wait for its "Startup complete" line.
    def start(self, timeout):
        orca = shutil.which("orca")
        if orca is None:
            raise OrcaError("Orca is not installed (Debian package orca)")
        for name in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS"):
            if not os.environ.get(name):
                raise OrcaError(f"{name} is not set: Orca needs a display and a session bus")

        prefs = os.path.join(self._scratch, "prefs")
        os.makedirs(prefs)
        # Orca starts only when it believes it is the user's one Orca, and it
        # asks pgrep: with --replace it would kill the user's own screen
        # reader. A pgrep that finds nothing lets this one start beside it,
        # on its own session bus and display, where the two never meet.
        shims = os.path.join(self._scratch, "bin")
        os.makedirs(shims)
        with open(os.path.join(shims, "pgrep"), "w") as shim:
            shim.write("#!/bin/sh\nexit 1\n")
        os.chmod(os.path.join(shims, "pgrep"), 0o755)

        env = dict(os.environ)
        disabled = "speech,braille,braille-monitor"
        if self._messages:
            hidden = os.path.join(self._scratch, "python")
            os.makedirs(hidden)
            with open(os.path.join(hidden, "speechd.py"), "w") as shim:
                shim.write("raise ImportError('no speech server in tests')\n")
            env["PYTHONPATH"] = os.pathsep.join(filter(None, [hidden, env.get("PYTHONPATH")]))
            disabled = "braille,braille-monitor"
        env.update(
            PATH=shims + os.pathsep + env.get("PATH", "/usr/bin:/bin"),
            HOME=self._scratch,
            XDG_CONFIG_HOME=os.path.join(self._scratch, "config"),
            XDG_DATA_HOME=os.path.join(self._scratch, "data"),
            XDG_CACHE_HOME=os.path.join(self._scratch, "cache"),
            GSETTINGS_BACKEND="memory",
        )

        master, slave = os.openpty()
        tty.setraw(slave)
        self._master = master
        self._log = open(self._log_path, "w", encoding="utf-8")
        self._process = subprocess.Popen(
            [orca, "--user-prefs", prefs, "--debug-file", os.ttyname(slave),
             "--disable", disabled],
            stdin=subprocess.DEVNULL, stdout=slave, stderr=slave, env=env,
            start_new_session=True)
        os.close(slave)
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()
        if not self.wait_for_line(STARTED, timeout):
            raise OrcaError(f"Orca did not start within {timeout} s; its last lines:\n"
                            + self.tail())

    def stop(self):
        if self._process is not None and self._process.poll() is None:
            self._process.terminate()
            try:
                self._process.wait(10)
            except subprocess.TimeoutExpired:
                self._process.kill()
                self._process.wait()
        if self._process is not None:
            self._reader.join(10)
            os.close(self._master)
            self._log.close()
        shutil.rmtree(self._scratch, ignore_errors=True)

    def _read(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self._master, 65536)
            except OSError:  # EIO: every writer has closed the terminal
                chunk = b""
            if not chunk:
                break
            pending += chunk
            *complete, pending = pending.split(b"\n")
            with self._changed:
                for raw in complete:
                    line = raw.decode("utf-8", "replace").rstrip("\r")
                    self._log.write(line + "\n")
                    self._lines.append(line)
                    said = SPEECH.search(line)
                    if said:
                        self._utterances.append(said.group(1))
                self._log.flush()
                self._changed.notify_all()
        with self._changed:
            self._ended = True
            self._changed.notify_all()

    # Utterances are numbered from the start, so a step can look at what was
    # said after a given point.
    def said_since(self, start):
        with self._changed:
            return list(self._utterances[start:])

    def line_count(self):
        with self._changed:
            return len(self._lines)

    def wait_for_line(self, text, timeout, start=0):
        """Whether a line from START on holds TEXT within TIMEOUT seconds."""
        return self._wait(lambda: any(text in line for line in self._lines[start:]), timeout)

    def wait_for_utterance(self, utterance, start, timeout):
        """The index of the first utterance from START on that is UTTERANCE,
        whole, or None when none came within TIMEOUT seconds."""
        found = []

        def check():
            try:
                found.append(self._utterances.index(utterance, start))
                return True
            except ValueError:
                return False

        return found[0] if self._wait(check, timeout) else None

    def wait_for_utterances_from(self, start, timeout):
        """The utterances from START on, once there is at least one, or an
        empty list when none came within TIMEOUT seconds."""
        self._wait(lambda: len(self._utterances) > start, timeout)
        return self.said_since(start)

    def _wait(self, condition, timeout):
        deadline = time.monotonic() + timeout
        with self._changed:
            while not condition():
                remaining = deadline - time.monotonic()
                if remaining <= 0 or self._ended:
                    return False
                self._changed.wait(remaining)
            return True

    def tail(self, count=15):
        with self._changed:
            return "\n".join("    " + line for line in self._lines[-count:])
