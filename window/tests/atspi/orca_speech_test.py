"""What the Orca screen reader says while a user, by keyboard alone, Tabs through the Create page,
picks a kind by letter, adds a parameter, creates a method and copies it. Orca runs headless: its
speech goes through speech-dispatcher and espeak-ng to ALSA's null device, and its debug log holds
every line it would say. The transcript is written to the file named by ORCA_TRANSCRIPT."""
import os
import re
import subprocess
import sys
import tempfile
import time
import unittest

# Orca, with the files it writes (its debug log) flushed at each line rather than in blocks.
ORCA_WRITING_LINE_BY_LINE = """
import builtins, runpy, sys
plain_open = builtins.open
def line_by_line(file, mode="r", *args, **kwargs):
    if mode == "w" and not args:
        kwargs.setdefault("buffering", 1)
    return plain_open(file, mode, *args, **kwargs)
builtins.open = line_by_line
sys.argv[0] = "/usr/bin/orca"
runpy.run_path("/usr/bin/orca", run_name="__main__")
"""

SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?) ?'\s*\{'established")


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "300", *names], check=True, timeout=30)


def typed(text):
    subprocess.run(["xdotool", "type", "--delay", "80", text], check=True, timeout=30)


class Orca:
    """Orca and its speech server, private to this run."""

    def __init__(self, home):
        self.log = os.path.join(home, "orca-debug.log")
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                   XDG_DATA_HOME=os.path.join(home, "data"))
        os.makedirs(os.path.join(env["XDG_CONFIG_HOME"], "speech-dispatcher"))
        with open(os.path.join(home, ".asoundrc"), "w") as asound:
            asound.write("pcm.!default { type null }\nctl.!default { type hw card 0 }\n")
        with open(os.path.join(env["XDG_CONFIG_HOME"], "speech-dispatcher", "speechd.conf"),
                  "w") as conf:
            conf.write('AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                       'DefaultModule espeak-ng\nAudioOutputMethod "alsa"\n')
        self.processes = [
            subprocess.Popen(["speech-dispatcher", "--spawn", "-t", "0"], env=env,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL),
        ]
        time.sleep(1)
        self.processes.append(
            subprocess.Popen([sys.executable, "-c", ORCA_WRITING_LINE_BY_LINE, "--replace",
                              "--debug-file=" + self.log], env=env,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        self.said_so_far = 0

    def spoken(self):
        if not os.path.exists(self.log):
            return []
        with open(self.log, errors="replace") as log:
            return [match.group(1) for match in map(SPEECH.search, log) if match]

    def said_since_last(self, settle=2.5):
        """What Orca said since this was last asked, once it has been quiet for SETTLE s."""
        deadline = time.monotonic() + 15
        count = len(self.spoken())
        quiet_since = time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.2)
            now = len(self.spoken())
            if now != count:
                count, quiet_since = now, time.monotonic()
            elif time.monotonic() - quiet_since >= settle:
                break
        lines = self.spoken()
        new, self.said_so_far = lines[self.said_so_far:], len(lines)
        return new

    def stop(self):
        for process in reversed(self.processes):
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()


class SpokenTranscript(unittest.TestCase):
    def setUp(self):
        self.home = tempfile.mkdtemp()
        self.orca = Orca(self.home)
        deadline = time.monotonic() + 30
        while not self.orca.spoken() and time.monotonic() < deadline:
            time.sleep(0.2)
        self.assertTrue(self.orca.spoken(), "Orca said nothing at start")
        # With no window manager the window has the keyboard only when given it.
        subprocess.run(["xdotool", "search", "--sync", "--name", "^Stubwright$", "windowfocus",
                        "--sync"], check=True, timeout=20)
        self.transcript = []

    def tearDown(self):
        self.orca.stop()
        path = os.environ.get("ORCA_TRANSCRIPT")
        if path:
            with open(path, "w") as out:
                out.write("\n".join(self.transcript) + "\n")

    def step(self, what, *actions):
        for action in actions:
            action()
        self.transcript.append("## " + what)
        self.transcript.extend("    " + line for line in self.orca.said_since_last())

    def test_a_method_made_and_copied_by_keyboard_is_heard_at_every_step(self):
        self.step("start")
        self.step("type Sum in Name", lambda: typed("Sum"))
        self.step("Tab twice to +, Space", lambda: keys("Tab", "Tab", "space"))
        self.step("Tab on to Type", lambda: keys(*["Tab"] * 5))
        self.step("press f", lambda: keys("f"))
        self.step("Tab to Return, type Int64", lambda: keys("Tab"), lambda: typed("Int64"))
        self.step("Tab to the grid", lambda: keys("Tab"))
        self.step("Left", lambda: keys("Left"))
        self.step("Ctrl+Tab to Name, Enter (Create)", lambda: keys("ctrl+Tab", "Return"))
        self.step("Space on Copy code", lambda: keys("space"))

        # Orca runs behind the keys, so the order of what it said is checked, not each step.
        deadline = time.monotonic() + 20
        while not any(line.startswith("notification Code copied") for line in
                      self.orca.spoken()) and time.monotonic() < deadline:
            time.sleep(0.2)
        self.transcript.extend("    " + line for line in self.orca.said_since_last())
        spoken = self.orca.spoken()
        expected = ["Name text.", "Add new parameter push button.", "notification Added ",
                    "Type combo box.", "notification function.", "Return editable combo box.",
                    "Parameter table.", "Parameter Name, row 1, ", "Type, row 1, ",
                    "Parameter Name, row 1, ",
                    "Copy code push button.", "notification Code copied."]
        at = 0
        for phrase in expected:
            found = next((i for i in range(at, len(spoken)) if phrase in spoken[i]),
                         None)
            self.assertIsNotNone(found, "not said after %r: %r" % (spoken[at - 1:at], phrase))
            at = found + 1
        self.assertFalse([line for line in spoken if "layered pane" in line])
        print("\n".join(self.transcript))


if __name__ == "__main__":
    unittest.main(verbosity=1)
