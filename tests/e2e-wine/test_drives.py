"""The drive screen on the real window under Wine. The prefix maps three folders of the test as
drives with the types Wine lets a prefix give them: R: removable ("floppy"), S: fixed ("hd") and N:
a network drive ("network"). The list shows R: alone, every drive once the option is checked, and
Proceed leads to the licence. Screenshots of both lists go to the screenshot folder."""

import shutil
import time

import winesession
from freshprefix import needs_corvane_pack
from removablepackage import write_removable_package
from test_wizard import start_wizard
from wineharness import SESSION_FOLDER, TIMEOUT, WineTestCase, end_process

LABELS = {"r": "QUILL STICK", "s": "DATA"}
KINDS = {"r": "floppy", "s": "hd", "n": "network"}


def drive_rows(controls: dict) -> list[list[str]]:
    """The list's rows without their free space, which is what the test's file system has left."""
    return [row[:2] for row in controls["ListDrive"]["rows"]]


@needs_corvane_pack
class DriveScreenTest(WineTestCase):
    @classmethod
    def setUpClass(cls):
        folder = SESSION_FOLDER / "drives"
        media = folder / "media"
        drives = {letter: (media / letter, kind) for letter, kind in KINDS.items()}
        for letter, label in LABELS.items():
            (media / letter).mkdir(parents=True, exist_ok=True)
            # Wine reads a volume's label from this file in the drive's root.
            (media / letter / ".windows-label").write_text(label + "\n")
        # The prefix goes once its server has stopped (cleanups run last first).
        cls.addClassCleanup(shutil.rmtree, folder / "prefix", ignore_errors=True)
        cls.session = winesession.start(folder, drives)
        cls.addClassCleanup(winesession.stop, folder)
        # On the window gradient, so that the screenshots show the all-drives option tinted to its band.
        cls.package = write_removable_package(folder / "package", "optional", windowGradient=True)

    def wait_for_rows(self, window, predicate) -> dict:
        deadline = time.monotonic() + TIMEOUT
        while not predicate(controls := window.controls()):
            self.assertLess(time.monotonic(), deadline, f"list stays {drive_rows(controls)}")
            time.sleep(0.2)
        time.sleep(0.5)  # painted
        return controls

    def test_removable_drives_then_every_drive_then_the_licence(self):
        window = start_wizard(self, self.package)
        self.addCleanup(end_process, window.process)
        window.wait_for("BtnInstall")
        window.mouse("BtnComponents")
        removable = window.wait_for("ListDrive")
        window.screenshot("wizard-drives")
        self.assertEqual(drive_rows(removable), [["R:", "QUILL STICK"]])
        self.assertEqual(removable["ListDrive"]["selected"], 0)
        self.assertTrue(removable["CheckAllDrives"]["visible"])
        self.assertFalse(removable["BtnInstall"]["visible"])

        window.mouse("CheckAllDrives")
        every = self.wait_for_rows(window, lambda c: len(c["ListDrive"]["rows"]) > 1)
        window.screenshot("wizard-drives-all")
        # Wine names no share for a network drive: its universal name is the drive's own root.
        self.assertEqual(drive_rows(every), [["C:", ""], ["N:", "N:\\"], ["R:", "QUILL STICK"], ["S:", "DATA"],
                                             ["Z:", ""]])

        window.key("alt+b")
        window.wait_for("BtnInstall")
        window.mouse("BtnComponents")
        again = window.wait_for("ListDrive")
        self.assertEqual(drive_rows(again), drive_rows(every))
        window.mouse("CheckAllDrives")
        self.wait_for_rows(window, lambda c: drive_rows(c) == [["R:", "QUILL STICK"]])
        window.mouse("BtnProceed")
        licence = window.wait_for("BtnLicenseYes")
        self.assertFalse(licence["ListDrive"]["visible"])
        window.mouse("BtnLicenseNo")
        self.assertEqual(window.exit_code(), 0)
