#!/usr/bin/env python3
"""The calculator as a blind user meets it: Orca, the GNOME screen reader,
listens while the keyboard works the window, and the test checks what Orca
says at each step.

    orca_test.py PROGRAM [LANGUAGE]

With LANGUAGE (say "de"), the program runs in that language and the test
expects its words as the program's translation file has them, and Qt's own
(the message box's button) as Qt's translation has them, read with the
lconvert named by TOVRIN_LCONVERT from TOVRIN_QT_TRANSLATIONS; Orca itself
keeps speaking English, so its own words (roles, key echo) stay the same.
An access letter that a US keyboard lacks (Arabic, say) is typed on the
language's own layout, named by TOVRIN_KEYBOARD_LAYOUT.

Runs on the display and session bus it is given (private-x-server.sh and
dbus-run-session around it). Every step waits for Orca's own utterances, not
for a fixed time. Where Orca cannot start, the test fails and says why.
"""

import ctypes
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_session import Orca, OrcaError  # noqa: E402

# Generous: Orca and the program share two busy cores with other tests.
STEP_TIMEOUT = 60
START_TIMEOUT = 120



SOURCE_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")


def overflow_wording():
    """What the overflow box says, text then informative text, as Orca reads
    it, in English: taken from the window's source, where it is written
    once."""
    source_path = os.path.join(SOURCE_DIR, "ui", "error_report.cpp")
    with open(source_path, encoding="utf-8") as source:
        code = source.read()
    text = re.search(r'"overflowMessage",\s*tr\("[^"]*"\),\s*tr\("([^"]*)"\)', code)
    informative = re.search(r'setInformativeText\(\s*tr\("([^"]*)"\)\)', code)
    if not text or not informative:
        raise SystemExit(f"the overflow box's wording is no longer where {source_path} had it")
    return text.group(1), informative.group(1)


def translator(language):
    """The program's words in LANGUAGE, from its translation file; English
    (the source) without one."""
    if not language:
        return lambda english: english
    path = os.path.join(SOURCE_DIR, "i18n", "window", f"tovrin_{language}.ts")
    words = {}
    for message in ElementTree.parse(path).getroot().iter("message"):
        words[message.findtext("source")] = message.findtext("translation")
    return lambda english: words[english]


def qt_translator(language):
    """Qt's own words in LANGUAGE, from the translation Qt installs for it
    (qtbase_LANG.qm, or qtbase_LL.qm for LL_CC), as the program loads it;
    English without a language."""
    if not language:
        return lambda context, english: english
    lconvert = os.environ.get("TOVRIN_LCONVERT", "")
    directory = os.environ.get("TOVRIN_QT_TRANSLATIONS", "")
    if not lconvert or not directory:
        raise SystemExit("TOVRIN_LCONVERT and TOVRIN_QT_TRANSLATIONS name Qt's lconvert and "
                         "translations (CTest sets them)")
    for name in (language, language.split("_")[0]):
        path = os.path.join(directory, f"qtbase_{name}.qm")
        if os.path.exists(path):
            break
    else:
        raise SystemExit(f"Qt has no translation for {language} in {directory}")
    with tempfile.TemporaryDirectory() as scratch:
        ts = os.path.join(scratch, "qtbase.ts")
        subprocess.run([lconvert, "-i", path, "-o", ts], check=True)
        root = ElementTree.parse(ts).getroot()
    words = {}
    for context in root.iter("context"):
        for message in context.iter("message"):
            words[(context.findtext("name"), message.findtext("source"))] = \
                message.findtext("translation")
    return lambda context, english: words.get((context, english)) or english


def keysym(letter):
    """X's name for the key symbol of a letter, as xdotool takes it
    ("c", "Arabic_alef"), from xkbcommon's own table."""
    xkb = ctypes.CDLL("libxkbcommon.so.0")
    xkb.xkb_utf32_to_keysym.restype = ctypes.c_uint32
    xkb.xkb_utf32_to_keysym.argtypes = [ctypes.c_uint32]
    xkb.xkb_keysym_get_name.argtypes = [ctypes.c_uint32, ctypes.c_char_p, ctypes.c_size_t]
    name = ctypes.create_string_buffer(64)
    if xkb.xkb_keysym_get_name(xkb.xkb_utf32_to_keysym(ord(letter)), name, len(name)) <= 0:
        raise SystemExit(f"no key symbol for {letter!r}")
    return name.value.decode()


class Failure(Exception):
    pass


class Session:
    def __init__(self, orca, program):
        self.orca = orca
        self.program = program
        self.mark = 0  # utterances before this one belong to earlier steps
        self.layout_changed = False

    # With Orca listening, each key goes to the accessibility registry, which
    # asks Orca whether the key is its own, before the window gets it; the
    # window's forwarding (ui/qt_workarounds/linux/at_spi_key_forwarding.cpp)
    # keeps every key not claimed, in order, however late the answers come.
    # So the keys come at a fast typist's pace, 30 ms apart, as a person's do.
    DELAY = "30"

    def press(self, *keys):
        subprocess.run(["xdotool", "key", "--delay", self.DELAY, *keys], check=True)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", self.DELAY, text], check=True)

    def press_access_key(self, caption):
        """Alt with the caption's access letter ("&Calculate": Alt+C). A
        letter a US keyboard lacks is typed on the language's own layout,
        loaded for the chord and kept until layout_back(): xdotool would
        otherwise lend the letter a spare key for a moment, and the window
        may read that key after it has been taken back."""
        letter = caption[caption.index("&") + 1].lower()
        if not "a" <= letter <= "z":
            layout = os.environ.get("TOVRIN_KEYBOARD_LAYOUT", "")
            if not layout:
                raise Failure(f"Alt+{letter} needs the language's keyboard layout "
                              "(TOVRIN_KEYBOARD_LAYOUT, which CTest sets)")
            subprocess.run(["setxkbmap", layout], check=True)
            self.layout_changed = True
        self.press("alt+" + keysym(letter))

    def layout_back(self):
        """The US layout again, once the window has taken the chord."""
        if self.layout_changed:
            subprocess.run(["setxkbmap", "us"], check=True)
            self.layout_changed = False

    def expect(self, step, *utterances):
        """Waits until Orca has said UTTERANCES, in this order, each one whole;
        other utterances (the keys it echoes) may come between them."""
        step_start = self.mark
        for utterance in utterances:
            found = self.orca.wait_for_utterance(utterance, self.mark, STEP_TIMEOUT)
            if found is None:
                said = self.orca.said_since(step_start)
                state = "is still running" if self.program.poll() is None else "has ended"
                raise Failure(f"{step}: Orca did not say {utterance!r} within {STEP_TIMEOUT} s.\n"
                              f"  In this step it said: {said!r}\n  The program {state}.\n"
                              f"  Orca's last lines:\n{self.orca.tail()}")
            self.mark = found + 1
        print(f"PASS: {step}: {list(utterances)!r}", flush=True)

    def press_and_await_focus(self, step, key, name):
        """Presses KEY and waits until Orca has taken in the focus event from
        the control NAME, whether it speaks or not."""
        start = self.orca.line_count()
        self.press(key)
        line = f"Dequeued object:state-changed:focused [text | {name}] (1,"
        if not self.orca.wait_for_line(line, STEP_TIMEOUT, start):
            raise Failure(f"{step}: Orca saw no focus event from {name!r} within "
                          f"{STEP_TIMEOUT} s.\n  Orca's last lines:\n{self.orca.tail()}")
        print(f"PASS: {step}: the focus is in {name!r}", flush=True)


def run(orca, program_path, language):
    t = translator(language)
    qt = qt_translator(language)
    overflow_text, overflow_informative = overflow_wording()
    overflow = f"{t(overflow_text)} {t(overflow_informative)}"
    ok = qt("QPlatformTheme", "OK")
    calculate, exit_ = t("&Calculate"), t("E&xit")
    orca.start(START_TIMEOUT)
    env = dict(os.environ, QT_QPA_PLATFORM="xcb")
    if language:
        env["LANGUAGE"] = language
    program = subprocess.Popen([program_path], env=env)
    try:
        session = Session(orca, program)
        session.expect("start", f"{t('Tovrin Cost Calculator')} frame.",
                       f"{t('Calculate')} push button.")

        # Every control by name, once round the window.
        for name in [f"{t('Reset')} push button.", f"{t('Exit')} push button.",
                     f"{t('Cost of Transportation')} text.", f"{t('Cost of Clothing')} text.",
                     f"{t('Cost of Tickets')} text.", f"{t('Cost of Flowers')} text.",
                     f"{t('Cost of Dinner')} text.",
                     f"{t('Picture of a dancing couple')} image.", f"{t('Calculate')} push button."]:
            session.press("Tab")
            session.expect("Tab", name)

        # Two amounts; Shift+Tab back reads the first one whole.
        for name in [f"{t('Reset')} push button.", f"{t('Exit')} push button.",
                     f"{t('Cost of Transportation')} text."]:
            session.press("Tab")
            session.expect("Tab", name)
        session.type("100")
        session.press("Tab")
        session.expect("Tab to the second box", f"{t('Cost of Clothing')} text.")
        session.type("75.5")
        session.press("shift+Tab")
        session.expect("Shift+Tab back", f"{t('Cost of Transportation')} text.", "100 selected.")
        # Ctrl+Right asks for the word at the end of the amount, which once
        # froze the window; Orca's next answer shows it did not.
        session.press("End", "ctrl+Left", "ctrl+Right")
        session.press("Tab")
        session.expect("Tab after word moves", f"{t('Cost of Clothing')} text.", "75.5 selected.")

        # The total, heard at Reset, where Calculate leaves the focus.
        session.press_access_key(calculate)
        session.expect("Alt+C", f"{t('Reset')} push button.",
                       t("Total Cost %1").replace("%1", "175.5") + ".")
        session.layout_back()

        # Enter on Reset clears the window; the old total is not heard again.
        # Orca takes the move into Transportation in silence: clearing the
        # box reported a caret move there before the focus arrived, and Orca
        # handles it once the box has the focus. The next key waits until
        # Orca is done with Reset, or a box's clearing can swallow its name.
        reset_mark = session.mark
        session.press_and_await_focus("Enter on Reset", "Return", t("Cost of Transportation"))
        session.press("Tab")
        session.expect("Tab after Reset", f"{t('Cost of Clothing')} text.")

        # An overflow: the alert in full, then the amount as typed, whole.
        session.type("1e39")
        session.press_access_key(calculate)
        session.expect("Alt+C with 1e39", f"alert {t('Overflow')}.", overflow, f"{ok} push button.")
        session.layout_back()
        session.press("Return")
        session.expect("the alert answered", f"{t('Cost of Clothing')} text.", "1e39.")

        # Orca's own commands stay Orca's: Orca+T (the Orca key is Insert)
        # tells the time, and neither key reaches the box, which still reads
        # the amount alone when the focus comes back to it.
        session.press("End", "Insert+t")
        session.press("Tab")
        session.expect("Tab after Orca+T", f"{t('Cost of Tickets')} text.")
        session.press("shift+Tab")
        session.expect("Orca+T is not typed", f"{t('Cost of Clothing')} text.", "1e39 selected.")

        # The total is spoken as its own utterance, which starts with its
        # words; the overflow box may use the same word for "the total" (it
        # does in Arabic), and that is no stale total.
        total_word = t("Total Cost %1").replace("%1", "").strip()
        stale = [said for said in orca.said_since(reset_mark)
                 if said.startswith(total_word) or "175.5" in said]
        if stale:
            raise Failure(f"after Reset Orca still spoke of the total: {stale!r}")

        # An amount typed with a comma counts only in part: back in that box,
        # Orca says what counted.
        session.press("ctrl+a")
        session.type("20,50")
        session.press_access_key(calculate)
        session.expect("Alt+C with 20,50", f"{t('Reset')} push button.",
                       t("Total Cost %1").replace("%1", "20") + ".")
        session.layout_back()
        session.press("Tab", "Tab", "Tab")
        session.expect("back in the marked box", f"{t('Cost of Clothing')} text.",
                       t("Counted as %1").replace("%1", "20") + ".")

        # Alt+X ends the program, cleanly, with Orca still attached.
        if program.poll() is not None:
            raise Failure(f"the program ended by itself, status {program.returncode}")
        session.press_access_key(exit_)
        try:
            status = program.wait(STEP_TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure(f"Alt+X did not end the program within {STEP_TIMEOUT} s") from None
        finally:
            session.layout_back()
        if status != 0:
            raise Failure(f"after Alt+X the program ended with status {status}")
        print("PASS: Alt+X ends the program with status 0", flush=True)
    finally:
        if program.poll() is None:
            program.terminate()
        program.wait(30)


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__, file=sys.stderr)
        return 2
    language = sys.argv[2] if len(sys.argv) == 3 else ""
    log = os.path.join(tempfile.gettempdir(), f"orca-test-{os.getpid()}.log")
    orca = Orca(log)
    try:
        run(orca, sys.argv[1], language)
    except (OrcaError, Failure, subprocess.SubprocessError, OSError) as error:
        print(f"FAIL: {error}", file=sys.stderr)
        if os.path.exists(log):
            print(f"Orca's whole debug log: {log}", file=sys.stderr)
        return 1
    finally:
        orca.stop()
    os.unlink(log)
    print("PASS: Orca heard every control, the total and the overflow alert")
    return 0


if __name__ == "__main__":
    sys.exit(main())
