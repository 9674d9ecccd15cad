"""The startup under Wine: the support DLL of the Windows build's fixtures packaged into the
package, and the welcome screen of the sample package."""

import os
import time
import unittest
from pathlib import Path

from hostrun import pack, pack_file
from wineharness import BUILD, SESSION_FOLDER, TIMEOUT, WineTestCase, windows_path

HOST_BIN = Path(os.environ.get("CORVANE_BIN", ""))
FIXTURES = BUILD / "fixtures" / "supportdll"
SAMPLE = Path(__file__).resolve().parents[2] / "samples" / "demo" / "manifest.json"
ROUTINE_ERROR = "An error occurred while calling the routine {}() in the support DLL: \r"
WELCOME_COLUMN = ["BtnInstall", "BtnReadme", "BtnComponents", "BtnAdvanced", "BtnExit"]


@unittest.skipUnless((HOST_BIN / "corvane-pack").exists(),
                     f"corvane-pack is not built yet (looked in {HOST_BIN}); build the host preset first")
class StartupTest(WineTestCase):
    def setUp(self):
        self.folder = SESSION_FOLDER / "startup" / self._testMethodName
        self.folder.mkdir(parents=True, exist_ok=True)

    def package(self, variant: str) -> Path:
        library = FIXTURES / f"support-{variant}.dll"
        if not library.exists():
            self.skipTest(f"the support DLL fixtures are not built (looked in {FIXTURES})")
        (self.folder / "Main.txt").write_text("main file")
        return pack({"product": {"name": "StartupDemo", "version": "1.0", "releaseDate": "2024-03-15"},
                     "supportFiles": {"supportDll": {"source": str(library), "name": "Support.dll"}},
                     "components": [{"name": "Main", "folders": [{"name": "%APPFOLDER%",
                                                                    "files": [{"source": "Main.txt"}]}]}]},
                    self.folder)

    def start(self, package: Path):
        """Starts the runtime on the package and gives it the time to bring up Wine's desktop: a
        desktop that the probe started would hold the probe's output pipe open, and the harness
        would wait for it in vain."""
        process = self.start_setup(windows_path(package))
        time.sleep(2)
        return process

    def next_box(self, after: str = "") -> dict:
        """The message box shown now, once the one with the text `after` has gone."""
        deadline = time.monotonic() + TIMEOUT
        while True:
            box = self.probe_found("msgbox")
            if box["text"] != after or time.monotonic() > deadline:
                return box
            time.sleep(0.1)

    def visible_column(self) -> list[tuple[str, int]]:
        """The shown welcome buttons with their tops, from the main window."""
        window = self.probe_found("wait", "--class", "TFormSetup")
        controls = {control["name"]: control for control in window["controls"] if control["name"]}
        return [(name, controls[name]["rect"]["top"]) for name in WELCOME_COLUMN if controls[name]["visible"]]

    def column_once_arranged(self, expected: list[tuple[str, int]]) -> list[tuple[str, int]]:
        """The column once startup has arranged it as expected, or as it is when the time is up."""
        deadline = time.monotonic() + TIMEOUT
        while (column := self.visible_column()) != expected and time.monotonic() < deadline:
            time.sleep(0.1)
        return column

    def exit_through_the_exit_button(self, process):
        self.probe_found("click", "--name", "BtnExit")
        self.assertEqual(process.wait(TIMEOUT), 0)

    def test_refusal_ends_the_program_at_once_without_installing(self):
        package = self.package("deny")
        temporary_files = set(self.session.temp_unix.iterdir())
        process = self.start(package)
        self.assertEqual(process.wait(TIMEOUT), 0)
        self.assertEqual(self.probe("list", "--class", "#32770")[0], 1, "a box was left open")
        for program_files in ("Program Files", "Program Files (x86)"):
            self.assertFalse((self.session.prefix / "drive_c" / program_files / "StartupDemo").exists())
        self.assertEqual(set(self.session.temp_unix.iterdir()) - temporary_files, set(), "support files were left")

    def test_raising_routines_are_reported_then_the_welcome_screen_shows(self):
        process = self.start(self.package("raises"))
        text = ""
        for index, routine in enumerate(("AllowInstallation", "GetSystemFolders", "GetInstallFolders",
                                         "GetComponentSelection")):
            box = self.next_box(text)
            if index == 0:
                self.screenshot("startup-support-dll-error")
            self.assertEqual(box["caption"], "Corvane Setup")
            self.assertTrue(box["text"].startswith(ROUTINE_ERROR.format(routine)), box["text"])
            self.assertEqual(box["buttons"], ["OK"])
            text = box["text"]
            self.probe_found("answer", "OK")

        # No readme, one selectable component, no advanced options.
        expected = [("BtnInstall", 126), ("BtnComponents", 161), ("BtnExit", 196)]
        self.assertEqual(self.column_once_arranged(expected), expected)
        self.exit_through_the_exit_button(process)

    def test_welcome_screen_of_the_sample_package(self):
        package = pack_file(SAMPLE, self.folder / "DemoSetup.exe")
        process = self.start(package)
        window = self.probe_found("wait", "--class", "TFormSetup")
        time.sleep(1)  # let it paint before the picture is taken
        self.screenshot("startup-welcome-demo")

        self.assertEqual(window["title"], "Quillwort Software Quillwort Notes 1.2 Setup")
        self.assertEqual((window["client"]["width"], window["client"]["height"]), (511, 302))
        self.assertEqual(self.visible_column(), [(name, 126 + 35 * row) for row, name in enumerate(WELCOME_COLUMN)])
        self.exit_through_the_exit_button(process)


if __name__ == "__main__":
    unittest.main()
