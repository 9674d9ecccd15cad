"""The drive screen on the host, walked by the scripted user: the drives of machine.ini in the list,
every drive on request, the folder on the chosen drive, Back and a new visit, the no-drive message,
the rights notices; and silent mode, which installs as usual whatever the removable-drive mode."""

import unittest

from hostrun import HostTestCase, Machine
from removablepackage import write_removable_package as removable_package
from test_wizard import control, screens

# A: an empty card reader, C: the system, E: a small stick, F: a share, Z: the Linux root (given a
# limit so that its free space does not depend on the file system the test runs on).
DRIVES = ("[drive A]\ntype=removable\nmedium=0\n"
          "[drive C]\nlabel=SYSTEM\nfree=8000000000\n"
          "[drive E]\ntype=removable\nlabel=QUILL STICK\nfree=5000\n"
          "[drive F]\ntype=remote\nunc=\\\\server\\tools\nfree=3145728\n"
          "[drive Z]\nfree=1000\n")
FIXED_ONLY = "[drive C]\nlabel=SYSTEM\nfree=8000000000\n[drive Z]\nfree=1000\n"
REMOVABLE_ROWS = [["A:", "(unknown)", "0.00 MB"], ["E:", "QUILL STICK", "4.88 kB"]]
ALL_ROWS = [["A:", "(unknown)", "0.00 MB"], ["C:", "SYSTEM", "7.45 GB"], ["E:", "QUILL STICK", "4.88 kB"],
            ["F:", "\\\\server\\tools\\", "3.00 MB"], ["Z:", "", "0.98 kB"]]
DRIVE_SCREEN = ["LabelDrive", "ListDrive", "CheckAllDrives", "LabelFolder", "EditFolder", "BtnBack", "BtnProceed",
                "BtnAbort"]


def visible(screen: dict, names: list[str]) -> list[str]:
    shown = {c["name"] for c in screen["controls"]}
    return [name for name in names if name in shown]


def rows(screen: dict) -> list[list[str]]:
    return control(screen, "ListDrive")["rows"]


def selected_drive(screen: dict) -> str | None:
    drive_list = control(screen, "ListDrive")
    return drive_list["rows"][drive_list["selected"]][0] if drive_list["selected"] >= 0 else None


def captions(screen: dict) -> list[str]:
    return [c.get("caption") or c.get("text") for c in screen["controls"] if c["kind"] == "label"]


class DriveScreenWalkTest(HostTestCase):
    """Mode 1: the components button opens the drive screen; all drives shown, a folder typed and E:
    chosen; Back, and the second visit keeps both; Proceed asks about E:'s space, then the licence."""

    WALK = ["click BtnComponents", "check CheckAllDrives", "text EditFolder D:\\Apps\\Tool", "select ListDrive E:",
            "click BtnBack", "click BtnComponents", "select ListDrive E:", "click BtnProceed", "yes",
            "click BtnLicenseNo"]

    def setUp(self):
        super().setUp()
        self.machine.configure(DRIVES)
        result = self.machine.run(str(removable_package(self.scratch, "optional")), answers=self.WALK)
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        self.screens = screens(self.machine)

    def test_the_list_shows_the_removable_drives_then_every_drive(self):
        first, all_drives = self.screens[1], self.screens[2]
        self.assertEqual(visible(first, DRIVE_SCREEN), DRIVE_SCREEN)
        self.assertEqual(visible(first, ["BtnInstall", "BtnComponents", "BtnExit", "LabelHint"]), [])
        self.assertEqual(control(first, "ListDrive")["columns"], [
            {"caption": "Drive", "width": 60, "alignment": "left"},
            {"caption": "Label", "width": 300, "alignment": "left"},
            {"caption": "Free space", "width": 100, "alignment": "right"}])
        self.assertEqual((rows(first), selected_drive(first)), (REMOVABLE_ROWS, "A:"))
        self.assertEqual([control(first, n)["caption"] for n in ("LabelDrive", "CheckAllDrives", "LabelFolder")],
                         ["Choose a drive:", "Show &all drives", "Folder on the drive:"])
        self.assertEqual(control(first, "EditFolder")["text"], "\\Quill Portable")
        self.assertTrue(control(first, "ListDrive")["focused"])
        self.assertEqual((rows(all_drives), selected_drive(all_drives)), (ALL_ROWS, "A:"))

    def test_back_returns_to_the_welcome_column_and_a_new_visit_keeps_the_folder_and_the_option(self):
        back, again = self.screens[5], self.screens[6]
        self.assertEqual(visible(back, DRIVE_SCREEN), [])
        self.assertEqual([(n, control(back, n)["top"]) for n in ("BtnInstall", "BtnComponents", "BtnExit")],
                         [(n, control(self.screens[0], n)["top"]) for n in ("BtnInstall", "BtnComponents", "BtnExit")])
        self.assertEqual(control(again, "EditFolder")["text"], "D:\\Apps\\Tool")
        self.assertTrue(control(again, "CheckAllDrives")["checked"])
        self.assertEqual(rows(again), ALL_ROWS)

    def test_proceed_checks_the_space_of_the_chosen_drive_then_shows_the_licence(self):
        question = self.machine.dialogs()
        self.assertEqual([(d["text"].split("\r")[0], d["buttons"]) for d in question],
                         [("Drive E: may not have enough free space: 19.53 kB are needed and 4.88 kB are free.",
                           "yesno")])
        licence = self.screens[-1]
        self.assertIn("MemoLicense", visible(licence, ["MemoLicense"]))
        self.assertEqual(visible(licence, DRIVE_SCREEN), ["BtnBack"])
        self.assertFalse(self.machine.path("C:\\Program Files\\Quill Portable").exists())
        self.assertFalse((self.machine.root / "drive_e" / "Apps").exists())


class DriveScreenToComponentsTest(HostTestCase):
    def test_with_a_component_to_choose_proceed_opens_the_extended_screen_and_back_returns_to_the_drives(self):
        self.machine.configure(DRIVES)
        (self.scratch / "Extra.txt").write_text("extra")
        package = removable_package(self.scratch, "optional", components=[
            {"name": "Main", "folders": [{"name": "%APPFOLDER%", "files": [{"source": "Quill.exe"}]}]},
            {"name": "Extra", "selectable": True, "folders": [{"name": "%APPFOLDER%", "files": [{"source": "Extra.txt"}]}]}])
        result = self.machine.run(str(package), answers=["click BtnComponents", "select ListDrive E:", "click BtnProceed",
                                                         "click BtnBack", "click BtnBack", "click BtnExit"])
        self.assertEqual(result.returncode, 0, result.stderr)
        walk = screens(self.machine)
        components, drives_again = walk[3], walk[4]
        self.assertEqual(visible(components, ["TreeComponents", "CheckComponentsDetail", "ListDrive"]),
                         ["TreeComponents", "CheckComponentsDetail"])
        self.assertEqual(visible(drives_again, DRIVE_SCREEN), DRIVE_SCREEN)
        self.assertEqual(visible(drives_again, ["TreeComponents", "CheckComponentsDetail"]), [])


class DriveScreenCasesTest(HostTestCase):
    def walk(self, machine_ini: str, package, answers: list[str]) -> list[dict]:
        self.machine.configure(machine_ini)
        result = self.machine.run(str(package), answers=answers)
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        return screens(self.machine)

    def test_without_a_removable_drive_all_drives_are_shown_at_once_when_offered(self):
        walked = self.walk(FIXED_ONLY, removable_package(self.scratch, "only"), ["click BtnInstall"])
        drive = walked[1]
        self.assertTrue(control(drive, "CheckAllDrives")["checked"])
        self.assertEqual((rows(drive), selected_drive(drive)),
                         ([["C:", "SYSTEM", "7.45 GB"], ["Z:", "", "0.98 kB"]], "C:"))

    def test_without_a_removable_drive_and_the_option_proceed_tells_to_choose_a_drive(self):
        package = removable_package(self.scratch, "only", all_drives=False)
        walked = self.walk(FIXED_ONLY, package, ["click BtnInstall", "click BtnProceed", "ok", "click BtnBack"])
        drive, after_box = walked[1], walked[2]
        self.assertEqual(rows(drive), [])
        self.assertEqual(visible(drive, ["CheckAllDrives"]), [])
        self.assertEqual(self.machine.dialogs(), [{"caption": "Removable drive", "text": "Choose a drive:",
                                                   "buttons": "ok", "icon": "none", "answer": "ok"}])
        self.assertEqual(visible(after_box, DRIVE_SCREEN), [n for n in DRIVE_SCREEN if n != "CheckAllDrives"])
        self.assertEqual(visible(walked[3], ["BtnInstall", "BtnExit"]), ["BtnInstall", "BtnExit"])

    def test_without_special_folders_the_drive_screen_proceeds_at_once(self):
        package = removable_package(self.scratch, "only", folders={"app": "", "appMenu": ""})
        walked = self.walk(DRIVES, package, ["click BtnInstall", "click BtnLicenseNo"])
        self.assertEqual(len(walked), 2)
        self.assertIn("BtnLicenseYes", visible(walked[1], ["BtnLicenseYes"]))
        self.assertEqual(visible(walked[1], DRIVE_SCREEN), ["BtnBack"])

    def test_on_the_window_gradient_the_option_takes_the_colour_of_the_band_behind_it(self):
        walked = self.walk(DRIVES, removable_package(self.scratch, "optional", windowGradient=True),
                           ["click BtnComponents"])
        option = control(walked[1], "CheckAllDrives")
        centre = option["top"] + option["height"] // 2
        band = next(p["color"] for p in walked[1]["paint"] if "fill" in p and p["fill"][1] <= centre < p["fill"][3])
        self.assertEqual(option["color"], band)
        self.assertNotEqual(band, "#F0F0F0")

    def test_mode_1_without_rights_offers_the_drive_alone_and_the_drive_screen_hides_the_notices(self):
        no_rights = "[system]\nadmin=0\n" + DRIVES
        walked = self.walk(no_rights, removable_package(self.scratch, "optional"), ["click BtnInstall", "click BtnBack"])
        welcome, drive, back = walked
        notices = ["You need administrator rights to install this product.",
                   "You can still copy the product onto a removable drive."]
        self.assertEqual(control(welcome, "BtnInstall")["caption"], "&Removable drive")
        self.assertEqual(visible(welcome, ["BtnComponents", "BtnExit"]), ["BtnExit"])
        for notice in notices:
            self.assertIn(notice, captions(welcome))
            self.assertNotIn(notice, captions(drive))
            self.assertIn(notice, captions(back))
        self.assertEqual(visible(drive, DRIVE_SCREEN), DRIVE_SCREEN)


class BackToTheWelcomeScreenTest(HostTestCase):
    def test_install_after_going_back_from_the_licence_installs_as_usual(self):
        """The drive chosen before leaves with the welcome screen: Install is the regular installation."""
        self.machine.configure(DRIVES)
        walk = ["click BtnComponents", "select ListDrive E:", "click BtnProceed", "yes", "click BtnBack",
                "click BtnInstall", "click BtnLicenseYes"]
        result = self.machine.run(str(removable_package(self.scratch, "optional")), answers=walk)
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        self.assertTrue(self.machine.path("C:\\Program Files\\Quill Portable\\Quill.exe").exists())
        self.assertEqual(list((self.machine.root / "drive_e").iterdir()), [])


class SilentModeTest(HostTestCase):
    """Silent mode never installs onto a drive: every mode installs into the application folder."""

    def test_every_mode_installs_as_usual(self):
        for mode in ("normal", "optional", "only"):
            with self.subTest(mode):
                machine = Machine(self.scratch / mode)
                machine.configure(DRIVES)
                package = removable_package(self.scratch, mode, licence=False)
                result = machine.run(str(package), "/silent")
                self.assertEqual((result.returncode, result.stderr), (0, ""))
                self.assertTrue(machine.path("C:\\Program Files\\Quill Portable\\Quill.exe").exists())
                self.assertEqual(list((machine.root / "drive_e").iterdir()), [])


if __name__ == "__main__":
    unittest.main()
