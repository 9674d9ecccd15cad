"""The rich package installed silently under Wine with the uninstallers of this build, listed among
Wine's installed programs, and removed again by its UninstallString: silently, and in the wizard
with its confirmation and end boxes."""

import json
import unittest

import winesession
from freshprefix import FreshPrefixTestCase
from hostrun import pack_file
from richpackage import (EARLIER_ASSOCIATION, FULL_TITLE, SHARED_DLLS_KEY, UNINSTALL_KEY, UNINSTALLER_TEXTS,
                         write_rich_package)
from wineharness import BUILD, TIMEOUT

TITLE = UNINSTALLER_TEXTS["title"]
QUESTION = UNINSTALLER_TEXTS["question"]
REMOVED = UNINSTALLER_TEXTS["removed"]
PENDING_RENAMES_KEY = "HKLM\\SYSTEM\\CurrentControlSet\\Control\\Session Manager"


class WineUninstallTestCase(FreshPrefixTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        for key, text in EARLIER_ASSOCIATION.items():
            cls.reg("add", key, "/ve", "/d", text, "/f")
        package = write_rich_package(cls.session.folder / "package")
        manifest_path = package.path.parent / "rich.json"
        manifest = json.loads(manifest_path.read_text(encoding="utf-8"))
        manifest["uninstallers"] = {"classic": str(BUILD / "bin" / "UnTessel.exe"),
                                    "vista": str(BUILD / "bin" / "UnTesselV.exe")}
        manifest_path.write_text(json.dumps(manifest), encoding="utf-8")
        cls.package = pack_file(manifest_path, package.path)
        cls.folders = cls.machine_folders()

    def install_package(self):
        self.assertEqual(self.install(self.package), 0)

    def uninstall_command(self) -> list[str]:
        """The registration's UninstallString as a program and its argument."""
        program, log = self.key(UNINSTALL_KEY)["UninstallString"].split(" ", 1)
        return [program, log.strip('"')]

    def assert_box(self, text: str, answer: str, screenshot: str):
        box = self.probe_found("msgbox")
        self.screenshot(screenshot)
        self.assertEqual((box["caption"], box["text"]), (TITLE, text))
        self.probe_found("answer", answer)

    def assert_removed(self):
        folders = self.folders
        for gone in (folders.app + "\\QuillNotes.exe", folders.app + "\\Plugins", folders.menu, folders.desktop_link(),
                     folders.log, folders.common_files + "\\Quillwort", folders.system + "\\qwhelp32.dll"):
            self.assertFalse(self.path(gone).exists(), gone)
        self.assertTrue(self.path(folders.app + "\\settings.ini").exists(), "kept by the package's own rule")
        for key in (UNINSTALL_KEY, "HKCU\\Software\\Quillwort", "HKLM\\Software\\Quillwort",
                    "HKCR\\QuillNotes.Document", "HKCR\\OtherApp.Note\\shell\\Print"):
            self.assertIsNone(self.key(key), key)
        for key, text in EARLIER_ASSOCIATION.items():
            self.assertEqual(self.key(key)[""], text, key)
        # The uninstaller, running from the Windows folder, goes now or at the next start.
        self.assertNotIn(folders.uninstaller, self.key(SHARED_DLLS_KEY))
        if self.path(folders.uninstaller).exists():
            pending = self.key(PENDING_RENAMES_KEY)["PendingFileRenameOperations"]
            short = self.probe_found("shortpath", folders.uninstaller)["short"]
            self.assertIn("\\??\\" + short, pending)


# Each removal in a prefix of its own: the uninstaller's deletion of its own file waits for the next
# start, and an installation before it would find the file still there.
class SilentRemovalTest(WineUninstallTestCase):
    def test_listed_declined_then_removed_silently(self):
        self.install_package()
        listed = winesession.wine_output(["uninstaller", "--list"], self.session.env(), TIMEOUT)
        self.assertIn(FULL_TITLE, listed.stdout)

        declined = self.start_program(*self.uninstall_command())
        self.assert_box(QUESTION, "No", "uninstall-question")
        self.assertEqual(declined.wait(TIMEOUT), 2)
        self.assertTrue(self.path(self.folders.app + "\\QuillNotes.exe").exists())

        silent = self.start_program(*self.uninstall_command(), "/silent")
        self.assertEqual(silent.wait(TIMEOUT), 0)
        self.assert_removed()
        listed = winesession.wine_output(["uninstaller", "--list"], self.session.env(), TIMEOUT)
        self.assertNotIn(FULL_TITLE, listed.stdout)


class WizardRemovalTest(WineUninstallTestCase):
    def test_confirmed_then_told(self):
        self.install_package()
        confirmed = self.start_program(*self.uninstall_command())
        self.assert_box(QUESTION, "Yes", "uninstall-confirm")
        self.assert_box(REMOVED, "OK", "uninstall-done")
        self.assertEqual(confirmed.wait(TIMEOUT), 0)
        self.assert_removed()


if __name__ == "__main__":
    unittest.main()
