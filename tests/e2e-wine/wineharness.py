"""Runs CorvaneSetup.exe under Wine and looks at its windows through the probe.

Under ctest the session (prefix, display, wineserver) is started once by a fixture and shared;
tests run on their own start a session and end it when they are done.
"""

import atexit
import functools
import json
import os
import shutil
import subprocess
import unittest
from pathlib import Path

import winesession

BUILD = Path(os.environ.get("CORVANE_WIN32_BUILD", Path(__file__).resolve().parents[2] / "build" / "win32")).resolve()
SESSION_FOLDER = BUILD / "e2e-wine"
SCREENSHOTS = Path(os.environ.get("CORVANE_SCREENSHOTS", BUILD / "screenshots")).resolve()
SETUP_EXE = BUILD / "bin" / "CorvaneSetup.exe"
PROBE_EXE = BUILD / "bin" / "wine-probe.exe"

# How long a program gets to show a window or to end.
TIMEOUT = 30


@functools.cache
def shared_session() -> winesession.Session:
    """The ctest run's session, or one of this process's own that ends with it."""
    session = winesession.Session.load(SESSION_FOLDER)
    if session is None:
        session = winesession.start(SESSION_FOLDER)
        atexit.register(winesession.stop, SESSION_FOLDER)
    return session


def start_program(session: winesession.Session, command: list[str], log: Path) -> subprocess.Popen:
    """Starts a Windows program in the session, with its output appended to the log."""
    with log.open("ab") as output:
        return subprocess.Popen(["wine", *command], env=session.env(), stdin=subprocess.DEVNULL, stdout=output,
                                stderr=subprocess.STDOUT)


def start_setup(session: winesession.Session, log: Path, *arguments: str) -> subprocess.Popen:
    """Starts a copy of CorvaneSetup.exe in the prefix's temporary folder, as the launcher would:
    the runtime deletes its own executable when it ends."""
    shutil.copyfile(SETUP_EXE, session.temp_unix / SETUP_EXE.name)
    return start_program(session, [session.temp_windows + "\\" + SETUP_EXE.name, *arguments], log)


def end_process(process: subprocess.Popen):
    if process.poll() is None:
        process.kill()
        process.wait(TIMEOUT)


def windows_path(path: Path) -> str:
    """The path under which Wine programs see a Linux path (drive Z: is the Linux root)."""
    return "Z:" + str(path.resolve()).replace("/", "\\")


class WineTestCase(unittest.TestCase):
    """Runs the runtime inside the session's prefix; each run starts a fresh copy of the executable."""

    @classmethod
    def setUpClass(cls):
        cls.session = shared_session()

    def start_setup(self, *arguments: str) -> subprocess.Popen:
        """Starts a copy of CorvaneSetup.exe, which ends when the test does at the latest."""
        process = start_setup(self.session, self.log_path(), *arguments)
        self.addCleanup(end_process, process)
        return process

    def start_program(self, *command: str) -> subprocess.Popen:
        """Starts a Windows program, which ends when the test does at the latest."""
        process = start_program(self.session, list(command), self.log_path())
        self.addCleanup(end_process, process)
        return process

    def log_path(self) -> Path:
        return self.session.folder / f"{self.id()}.log"

    def probe(self, *arguments: str) -> tuple[int, object]:
        """Runs the window probe with the arguments; returns its exit code and its JSON output."""
        result = winesession.wine_output([str(PROBE_EXE), *arguments], self.session.env(), TIMEOUT + 30)
        return result.returncode, json.loads(result.stdout) if result.stdout.strip() else None

    def probe_found(self, *arguments: str) -> object:
        """The probe's output for something that must be found."""
        code, output = self.probe(*arguments, "--timeout", str(TIMEOUT))
        self.assertEqual(code, 0, f"probe {' '.join(arguments)}: {output}")
        return output

    def mouse_click(self, *arguments: str):
        """Clicks the left button in the middle of the control that the probe finds by the arguments,
        with the X server's pointer, as a user's mouse would. Wine's desktop lies at the top left of
        the screen, so its coordinates are the screen's."""
        centre = self.probe_found("centre", *arguments)["screen"]
        self.pointer_click(centre["x"], centre["y"])

    def pointer_click(self, x: int, y: int):
        """Clicks the left button at a point of the screen."""
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"],
                       env=self.session.env(), stdin=subprocess.DEVNULL, capture_output=True, timeout=TIMEOUT,
                       check=True)

    def screenshot(self, name: str, window: dict | None = None) -> Path:
        """Wine's desktop, or only the window (as the probe describes it) when one is given."""
        SCREENSHOTS.mkdir(parents=True, exist_ok=True)
        path = SCREENSHOTS / f"{name}.png"
        # Wine's desktop may be smaller than a screen that the caller provides.
        crop = winesession.SCREEN + "+0+0"
        if window:
            rect = window["rect"]
            crop = f"{rect['width']}x{rect['height']}+{rect['left']}+{rect['top']}"
        subprocess.run(["import", "-window", "root", "-crop", crop, "+repage", str(path)],
                       env=self.session.env(), stdin=subprocess.DEVNULL, capture_output=True, timeout=TIMEOUT,
                       check=True)
        return path
