"""The wizard on the real window: readme, Back, Install, licence, Yes, completion and Done, pressed by
accelerator keys and mouse clicks through the probe, installing what silent mode installs; the
component screen toggled by the mouse and the keys; the progress line and the aborted screen.
Screenshots of every screen go to the screenshot folder."""

import json
import struct
import subprocess
import time
from datetime import datetime
from pathlib import Path

from freshprefix import FreshPrefixTestCase
from hostrun import pack, pack_file
from richchecks import RichInstallationChecks
from richpackage import RichPackage, write_rich_package
from wineharness import TIMEOUT, WineTestCase, end_process, start_setup, windows_path

LICENCE = "You may use this program on one computer.\r\n\r\n" + "Every further term of the agreement.\r\n" * 30


class WizardWindow:
    """Drives the main window of one run through a test's probe."""

    def __init__(self, test: WineTestCase, process):
        self.test = test
        self.process = process

    def controls(self) -> dict[str, dict]:
        window = self.test.probe_found("wait", "--class", "TFormSetup")
        return {c["name"]: c for c in window["controls"] if c["name"]}

    def wait_for(self, name: str) -> dict[str, dict]:
        """The controls once `name` is shown; fails when it is not within the timeout."""
        deadline = time.monotonic() + TIMEOUT
        while not (controls := self.controls()).get(name, {}).get("visible"):
            self.test.assertLess(time.monotonic(), deadline, f"{name} is not shown")
            time.sleep(0.2)
        time.sleep(0.5)  # painted
        return controls

    def screenshot(self, name: str):
        """The main window alone."""
        self.test.screenshot(name, self.test.probe_found("wait", "--class", "TFormSetup"))

    def key(self, key: str):
        self.test.probe_found("key", key, "--class", "TFormSetup")

    def mouse(self, name: str):
        self.test.mouse_click("--name", name, "--class", "TFormSetup")

    def tree_states(self) -> list[int]:
        return [row["stateImage"] for row in self.controls()["TreeComponents"]["rows"]]

    def wait_for_states(self, states: list[int]):
        deadline = time.monotonic() + TIMEOUT
        while (seen := self.tree_states()) != states:
            self.test.assertLess(time.monotonic(), deadline, f"the tree shows {seen}, not {states}")
            time.sleep(0.2)

    def click_state_image(self, row: int):
        """Clicks the state image of a top-level row with the X server's pointer: with no root lines
        it is the first 16 pixels of the row."""
        tree = self.controls()["TreeComponents"]
        origin, height = tree["clientOrigin"], tree["itemHeight"]
        self.test.pointer_click(origin["x"] + 8, origin["y"] + row * height + height // 2)

    def exit_code(self) -> int:
        try:
            return self.process.wait(TIMEOUT)
        finally:
            end_process(self.process)


def start_wizard(test: WineTestCase, package: Path) -> WizardWindow:
    process = start_setup(test.session, test.session.folder / "setup.log", windows_path(package))
    time.sleep(2)  # Wine's desktop comes up before the probe asks for it
    return WizardWindow(test, process)


def walk(driver: WineTestCase, package: Path) -> tuple[int, dict[str, dict[str, dict]]]:
    """Readme by mouse, Alt+B, Alt+I, Yes by mouse, Enter on Done; returns the exit code and the
    controls seen on each screen."""
    window = start_wizard(driver, package)
    seen = {"welcome": window.wait_for("BtnInstall")}
    window.screenshot("wizard-welcome")
    window.mouse("BtnReadme")
    seen["readme"] = window.wait_for("MemoLicense")
    window.screenshot("wizard-readme")
    window.key("alt+b")
    seen["back"] = window.wait_for("BtnInstall")
    window.key("alt+i")
    seen["licence"] = window.wait_for("BtnLicenseYes")
    window.screenshot("wizard-licence")
    window.mouse("BtnLicenseYes")
    seen["completion"] = window.wait_for("BtnDone")
    window.screenshot("wizard-completion")
    window.key("enter")
    return window.exit_code(), seen


def rich_wizard_package(folder: Path) -> tuple[Path, RichPackage]:
    """The rich package with a licence, waiting for Done; and the plain one."""
    package = write_rich_package(folder)
    manifest = json.loads((folder / "rich.json").read_text(encoding="utf-8"))
    (folder / "files" / "licence.txt").write_text(LICENCE, newline="")
    manifest["supportFiles"]["licence"] = str(folder / "files" / "licence.txt")
    # Waits for Done; opens no folder and starts no program, which Wine would show.
    manifest["finish"] = {"wait": True}
    (folder / "rich-wizard.json").write_text(json.dumps(manifest), encoding="utf-8")
    return pack_file(folder / "rich-wizard.json", folder / "QuillNotesWizard.exe"), package


class WizardInstallationTest(RichInstallationChecks, FreshPrefixTestCase):
    """The rich package with a licence, installed through the wizard (the mouse on Readme and Yes,
    Alt+B, Alt+I and Enter for the rest) and checked as the silent installation is."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        wizard_package, cls.package = rich_wizard_package(cls.session.folder / "package")
        cls.folders = cls.machine_folders()
        cls.install_date = datetime.now().strftime("%Y%m%d")
        # An instance of the class drives the walk with the test case's probe and assertions.
        cls.exit_code, cls.seen = walk(cls("test_ends_with_code_0"), wizard_package)

    def test_ends_with_code_0(self):
        self.assertEqual(self.exit_code, 0)

    def test_each_screen_shows_its_controls_focused_where_the_keys_go(self):
        def visible(screen: str, *names: str) -> list[bool]:
            return [self.seen[screen][name]["visible"] for name in names]

        column = ("BtnInstall", "BtnReadme", "BtnComponents", "BtnExit")
        self.assertEqual(visible("welcome", *column, "MemoLicense"), [True] * 4 + [False])
        self.assertTrue(self.seen["welcome"]["BtnInstall"]["focused"])
        self.assertEqual(visible("readme", *column, "MemoLicense", "BtnBack", "BtnLicenseYes"),
                         [False] * 4 + [True, True, False])
        self.assertTrue(self.seen["readme"]["MemoLicense"]["focused"])
        self.assertEqual(visible("back", *column, "MemoLicense", "BtnBack"), [True] * 4 + [False] * 2)
        self.assertEqual([self.seen["licence"][n]["text"] for n in ("BtnLicenseYes", "BtnLicenseNo", "BtnBack")],
                         ["&Yes", "&No", "< &Back"])
        self.assertTrue(self.seen["licence"]["MemoLicense"]["focused"])
        self.assertEqual(visible("completion", "BtnDone", "LabelDone", "BtnLicenseYes", "BtnBack"),
                         [True, True, False, False])
        self.assertTrue(self.seen["completion"]["BtnDone"]["default"])


class WizardComponentsTest(FreshPrefixTestCase):
    """The rich package's components on the real tree: Space and Enter toggle the selected component
    and stay in the tree, a click on a state image toggles its row; what is installed follows."""

    def test_the_keys_and_the_mouse_choose_what_is_installed(self):
        package, rich = rich_wizard_package(self.session.folder / "package")
        window = start_wizard(self, package)
        self.addCleanup(end_process, window.process)
        window.wait_for("BtnComponents")
        window.mouse("BtnComponents")
        controls = window.wait_for("TreeComponents")
        window.screenshot("wizard-components")
        self.assertTrue(controls["TreeComponents"]["focused"])
        self.assertEqual(controls["MemoComponent"]["text"], "Marks misspelt words as you type.")
        self.assertTrue(all(controls[n]["visible"] for n in ("MemoComponent", "BtnBack", "BtnProceed", "BtnAbort")))
        self.assertRegex(controls["LabelLicense"]["text"], r"^Space required: \d+\.\d\d kB, that is \d+ percent")
        # Spell checker, Dictionaries (required by it), Templates.
        window.wait_for_states([2, 4, 1])
        window.key("space")
        window.wait_for_states([1, 1, 1])
        window.key("enter")
        window.wait_for_states([2, 4, 1])
        window.key("enter")
        window.wait_for_states([1, 1, 1])
        window.click_state_image(2)
        window.wait_for_states([1, 1, 2])
        self.assertEqual(window.controls()["MemoComponent"]["text"], "Letters and forms to start notes from.")
        self.assertTrue(window.controls()["BtnProceed"]["visible"], "Enter stayed in the tree")
        window.screenshot("wizard-components-chosen")
        window.mouse("BtnProceed")
        window.wait_for("BtnLicenseYes")
        window.mouse("BtnLicenseYes")
        window.wait_for("BtnDone")
        window.key("enter")
        self.assertEqual(window.exit_code(), 0)

        folders = self.machine_folders()
        for name in ("TemplateEditor.exe", "letter.qnote", "QuillNotes.exe"):
            self.assertTrue(self.path(rich.files[name].target(folders)).is_file(), name)
        for name in ("spell.dll", "en-GB.dic"):
            self.assertFalse(self.path(rich.files[name].target(folders)).exists(), name)


class WizardProgressTest(FreshPrefixTestCase):
    """A product large enough to watch its progress line, with a drive too small for it first."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        folder = cls.session.folder / "package"
        folder.mkdir(parents=True, exist_ok=True)
        # Random bytes do not compress, so extracting them takes a while.
        (folder / "Large.bin").write_bytes(Path("/dev/urandom").open("rb").read(64 << 20))
        cls.package = pack({"product": {"name": "Progress Demo", "version": "1.0", "releaseDate": "2024-03-15"},
                            "components": [{"name": "Main", "folders": [
                                {"name": "%APPFOLDER%", "files": [{"source": "Large.bin"}]}]}],
                            "finish": {"wait": True}},
                           folder)

    def test_progress_line_then_completion(self):
        window = start_wizard(self, self.package)
        self.addCleanup(end_process, window.process)
        window.wait_for("BtnInstall")
        window.key("alt+i")
        deadline = time.monotonic() + TIMEOUT
        while not any(n.startswith("GaugeProgress") and c["visible"] for n, c in window.controls().items()):
            self.assertLess(time.monotonic(), deadline, "no progress line")
        window.screenshot("wizard-progress")
        window.wait_for("BtnDone")
        window.mouse("BtnDone")
        self.assertEqual(window.exit_code(), 0)


class WizardAbortedTest(FreshPrefixTestCase):
    """The application folder cannot be created (a file has its name): the error box, then the
    aborted screen."""

    def test_aborted_screen_leaves_with_code_2(self):
        folder = self.session.folder / "package"
        folder.mkdir(parents=True, exist_ok=True)
        (folder / "Main.txt").write_text("main")
        package = pack({"product": {"name": "Aborted Demo", "version": "1.0"},
                        "folders": {"app": "C:\\AbortedDemo"},
                        "components": [{"name": "Main", "folders": [
                            {"name": "%APPFOLDER%", "files": [{"source": "Main.txt"}]}]}]},
                       folder)
        self.path("C:\\AbortedDemo").write_text("in the way")
        window = start_wizard(self, package)
        self.addCleanup(end_process, window.process)
        window.wait_for("BtnInstall")
        window.mouse("BtnInstall")
        self.probe_found("answer", "OK")
        controls = window.wait_for("BtnDone")
        window.screenshot("wizard-aborted")
        self.assertEqual(controls["LabelDone"]["text"], "The installation has been cancelled.")
        window.mouse("BtnDone")
        self.assertEqual(window.exit_code(), 2)


def bitmap_file(width: int, height: int, colour) -> bytes:
    """A 24-bit BMP file; colour(x, y) gives (red, green, blue) with y from the top."""
    row_bytes = (width * 3 + 3) & ~3
    rows = b"".join(bytes(c for x in range(width) for c in reversed(colour(x, y))).ljust(row_bytes, b"\0")
                    for y in reversed(range(height)))
    return (b"BM" + struct.pack("<IHHI", 54 + len(rows), 0, 0, 54) +
            struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(rows), 2835, 2835, 0, 0) + rows)


class WizardBackdropTest(FreshPrefixTestCase):
    """A package with the window gradient and the backdrop: both on the screen, and a click on the
    backdrop leaves the focus in the wizard."""

    def test_backdrop_behind_the_wizard_keeps_the_focus_there(self):
        folder = self.session.folder / "package"
        folder.mkdir(parents=True, exist_ok=True)
        (folder / "Main.txt").write_text("main")
        (folder / "logo.bmp").write_bytes(bitmap_file(64, 64, lambda x, y: (255, 0, 255) if (x - 32) ** 2 + (
            y - 32) ** 2 > 900 else (255, 200, 0)))
        package = pack({"product": {"name": "Backdrop Demo", "version": "1.0", "releaseDate": "2024-03-15"},
                        "windowGradient": True,
                        "background": {
                            "topColor": "#000080", "bottomColor": "#000000",
                            "topShadowColor": "#000000", "bottomShadowColor": "#000000",
                            "imageTransparent": True, "topShadow": True, "bottomShadow": True,
                            "topFont": {"name": "Arial", "size": 24, "bold": True, "color": "#FFFFFF"},
                            "bottomFont": {"name": "Arial", "size": 12, "italic": True, "color": "#C0C0C0"},
                            "image": str(folder / "logo.bmp"),
                            "topText": "Backdrop Demo 1.0", "bottomText": "Setup"},
                        "components": [{"name": "Main", "folders": [
                            {"name": "%APPFOLDER%", "files": [{"source": "Main.txt"}]}]}]},
                       folder)
        window = start_wizard(self, package)
        self.addCleanup(end_process, window.process)
        window.wait_for("BtnInstall")
        backdrop = self.probe_found("wait", "--class", "TFormBackground")
        self.assertEqual((backdrop["rect"]["left"], backdrop["rect"]["top"]), (0, 0))
        self.screenshot("backdrop")
        window.screenshot("wizard-gradient")

        bottom_left = backdrop["rect"]["height"] - 10
        subprocess.run(["xdotool", "mousemove", "10", str(bottom_left), "click", "1"], env=self.session.env(),
                       stdin=subprocess.DEVNULL, capture_output=True, timeout=TIMEOUT, check=True)
        time.sleep(0.5)
        self.assertTrue(window.controls()["BtnInstall"]["focused"], "the focus stays in the wizard")
        window.mouse("BtnExit")
        self.assertEqual(window.exit_code(), 0)
