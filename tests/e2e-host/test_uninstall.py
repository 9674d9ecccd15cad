"""Round trips on the host: the machine is looked at, a package installed and removed again by the
uninstaller its registration names, and the machine looked at again. Nothing of the product may be
left and nothing that was there before changed, but for the differences each test names."""

import unittest

from hostrun import HostTestCase, pack
from machinestate import MachineState, differences, machine_state, registry_entry
from richpackage import (EARLIER_ASSOCIATION, LOG_PATHS_KEY, PRODUCT_NAME, SHARED_DLLS_KEY, UNINSTALLER_TEXTS,
                         machine_folders, write_rich_package)
from updatepackage import VERSION_1_RELEASE, VERSION_2_RELEASE, UpdateFolders, write_package

# The administrator-rights test of every wizard or silent run leaves its "Setup" value below the
# installer's key, which a later installation needs as much as the first one did.
RIGHTS_TEST = {registry_entry("HKEY_LOCAL_MACHINE\\Software\\Brindle"), registry_entry(LOG_PATHS_KEY),
               registry_entry(LOG_PATHS_KEY, "Setup")}

# A user's things that no uninstallation may touch.
USER_VALUE = ("HKEY_CURRENT_USER\\Software\\Quillwort", "Theme", "dark")
USER_FILE = "C:\\Users\\user\\Documents\\My notes.qnote"


class RoundTripCase(HostTestCase):
    def setUp(self):
        super().setUp()
        self.machine.run("--reboot")  # makes the machine

    def snapshot(self) -> MachineState:
        return machine_state(self.machine.root)

    def install(self, package):
        result = self.machine.run(str(package), "/silent")
        self.assertEqual((result.returncode, result.stderr), (0, ""))

    def uninstall_string(self, product: str) -> str:
        key = "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + product
        return self.machine.registry().key(key)["UninstallString"]

    def uninstall(self, product: str, *options: str, answers=None, exit_code: int = 0):
        """Starts the uninstaller as the registration's UninstallString does: its path, then the log's."""
        log = self.uninstall_string(product).split(" ", 1)[1].strip('"')
        result = self.machine.uninstall(log, *options, answers=answers)
        self.assertEqual((result.returncode, result.stderr), (exit_code, ""))

    def assert_changes(self, before: MachineState, files: set = frozenset(), registry: set = frozenset()):
        """Only the named files and registry entries (added, removed or changed) differ."""
        after = self.snapshot()
        self.assertEqual(differences(before.entries, after.entries).all(), set(files))
        self.assertEqual(differences(before.registry, after.registry).all(), RIGHTS_TEST | set(registry))


class RichRoundTripTest(RoundTripCase):
    def setUp(self):
        super().setUp()
        self.machine.add_registry_text(*USER_VALUE)
        self.machine.path(USER_FILE).parent.mkdir(parents=True, exist_ok=True)
        self.machine.path(USER_FILE).write_bytes(b"mine")
        self.package = write_rich_package(self.scratch / "package")
        self.before = self.snapshot()
        self.install(self.package.path)
        self.folders = machine_folders(self.machine)

    def kept_settings(self) -> set:
        """The file the package keeps at uninstall by its own rule, with the folders that hold it."""
        app = self.folders.app.lower()
        return {app.rsplit("\\", 1)[0], app, app + "\\settings.ini"}

    def test_silent_removal_leaves_the_machine_as_it_was(self):
        self.uninstall(PRODUCT_NAME, "/silent")
        self.assert_changes(self.before, files=self.kept_settings())
        self.assertEqual(self.machine.dialogs(), [])
        app = self.folders.app
        self.assertEqual(self.machine.shell_requests()[3:], [
            {"request": "CreateProcess", "command": f"\"{app}\\Cleanup.exe\" /quiet"},
            {"request": "UnRegisterTypeLib", "file": app + "\\notes.tlb"},
            {"request": "CreateProcess", "command": f"regsvr32 /u /s \"{app}\\Plugins\\viewer.dll\""},
            {"request": "CreateProcess", "command": f"regsvr32 /u /s \"{app}\\Plugins\\spell.dll\""}])

    def test_the_wizard_asks_first_and_tells_at_the_end(self):
        self.uninstall(PRODUCT_NAME, answers=["yes"])
        title = UNINSTALLER_TEXTS["title"]
        self.assertEqual(self.machine.dialogs(), [
            {"caption": title, "text": UNINSTALLER_TEXTS["question"], "buttons": "yesno", "icon": "question",
             "answer": "yes"},
            {"caption": title, "text": UNINSTALLER_TEXTS["removed"], "buttons": "ok", "icon": "information",
             "answer": "ok"}])
        self.assert_changes(self.before, files=self.kept_settings())

    def test_items_that_cannot_be_removed_are_listed_and_stay(self):
        readme = self.folders.app + "\\readme.txt"
        self.machine.path(readme).chmod(0o444)  # read-only: Windows refuses to delete it
        self.uninstall(PRODUCT_NAME, answers=["yes"], exit_code=3)
        end = self.machine.dialogs()[-1]
        self.assertEqual((end["text"], end["icon"]), (f"{UNINSTALLER_TEXTS['items left']}\r\r{readme}", "warning"))
        self.assert_changes(self.before, files=self.kept_settings() | {readme.lower()})

    def test_a_file_in_use_goes_at_the_next_start(self):
        program = self.folders.app + "\\QuillNotes.exe"
        machine_ini = self.machine.root / "machine.ini"
        machine_ini.write_text(machine_ini.read_text().replace("[in-use]\n", f"[in-use]\n{program}\n"))
        self.uninstall(PRODUCT_NAME, "/silent")
        self.assertTrue(self.machine.path(program).exists())
        self.assertEqual(self.machine.run("--reboot").returncode, 0)
        self.assertFalse(self.machine.path(program).exists())
        self.assert_changes(self.before, files=self.kept_settings())


class EarlierAssociationTest(RoundTripCase):
    def test_an_association_that_was_there_before_is_restored_exactly(self):
        for key, text in EARLIER_ASSOCIATION.items():
            self.machine.add_registry_text(key, "", text)
        before = self.snapshot()
        self.install(write_rich_package(self.scratch / "package").path)
        self.assertEqual(self.machine.registry().key("HKEY_CLASSES_ROOT\\OtherApp.Note")[""], "Quillwort note")
        self.uninstall(PRODUCT_NAME, "/silent")
        app = machine_folders(self.machine).app.lower()
        self.assert_changes(before, files={app.rsplit("\\", 1)[0], app, app + "\\settings.ini"})


class UpdateRoundTripTest(RoundTripCase):
    def test_version_1_then_2_then_removal(self):
        # Version 1 replaces an association that version 2 takes over from its log.
        self.machine.add_registry_text("HKEY_CLASSES_ROOT\\.dmo", "", "OtherApp.dmo")
        self.machine.add_registry_text("HKEY_CLASSES_ROOT\\OtherApp.dmo", "", "Other document")
        before = self.snapshot()
        packages = self.scratch / "packages"
        self.install(write_package(packages, "1", VERSION_1_RELEASE, remove_obsolete=False))
        self.install(write_package(packages, "2", VERSION_2_RELEASE, remove_obsolete=False))
        self.uninstall("Demo", "/silent")
        self.assert_changes(before)
        self.assertFalse(self.machine.path(UpdateFolders("C:\\Program Files").app).exists())


def shared_dll_manifest(product: str) -> dict:
    return {"product": {"name": product, "version": "1.0", "releaseDate": "2024-05-01"},
            "folders": {"app": "%PROGRAMFILES%\\" + product},
            "components": [{"name": "Main", "selectable": False, "folders": [
                {"name": "%APPFOLDER%", "files": [{"source": "own.txt"}]},
                {"name": "%COMMONFILES%\\Inkwell", "files": [{"source": "inkwell.dll"}]}]}]}


class SharedFileTest(RoundTripCase):
    SHARED = "C:\\Program Files\\Common Files\\Inkwell\\inkwell.dll"

    def counts(self) -> dict:
        return self.machine.registry().key(SHARED_DLLS_KEY)

    def test_a_file_two_products_share_goes_with_the_second(self):
        for name, content in {"own.txt": b"own", "inkwell.dll": b"MZ ink"}.items():
            (self.scratch / name).write_bytes(content)
        before = self.snapshot()
        for product in ("Alpha", "Beta"):
            self.install(pack(shared_dll_manifest(product), self.scratch, product + ".exe"))
        uninstaller = machine_folders(self.machine).uninstaller
        self.assertEqual((self.counts()[self.SHARED], self.counts()[uninstaller]), (2, 2))

        self.uninstall("Alpha", "/silent")
        self.assertTrue(self.machine.path(self.SHARED).exists())
        self.assertTrue(self.machine.path(uninstaller).exists())
        self.assertEqual((self.counts()[self.SHARED], self.counts()[uninstaller]), (1, 1))
        self.assertFalse(self.machine.path("C:\\Program Files\\Alpha").exists())

        self.uninstall("Beta", "/silent")
        self.assert_changes(before)


if __name__ == "__main__":
    unittest.main()
