"""An update over an earlier installation: version 2 of a product installed silently after version 1
takes over its log, its folders and its choices, and removes or carries over the file that version 2
no longer has."""

import unittest

from hostrun import HostTestCase, Machine, pack
from richpackage import LOG_PATHS_KEY, PENDING_RENAMES_KEY
from updatepackage import (PRODUCT_NAME, SOURCES, VERSION_1_ENTRY, VERSION_1_RELEASE,
                           VERSION_2_COMPONENT_LINES, VERSION_2_RELEASE, UpdateFolders, components, section,
                           write_package)

FOLDERS = UpdateFolders("C:\\Program Files")


class UpdateTestCase(HostTestCase):
    def install(self, package):
        result = self.machine.run(str(package), "/silent")
        self.assertEqual((result.returncode, result.stderr), (0, ""))

    def install_version(self, version: str, release_date: str, remove_obsolete: bool):
        self.install(write_package(self.scratch / "packages", version, release_date, remove_obsolete))

    def log_path(self) -> str:
        return self.machine.registry().key(LOG_PATHS_KEY)[PRODUCT_NAME]

    def log_lines(self) -> list[str]:
        return self.machine.path(self.log_path()).read_bytes().decode("cp1252").split("\r\n")

    def set_in_use(self, *paths: str):
        """Marks files as held by a running program, on a machine that exists."""
        machine_ini = self.machine.root / "machine.ini"
        section = "[in-use]\n"
        machine_ini.write_text(machine_ini.read_text().replace(section, section + "".join(p + "\n" for p in paths)))

    def pending_renames(self) -> list[str] | None:
        return self.machine.registry().key(PENDING_RENAMES_KEY).get("PendingFileRenameOperations")


class UpdateTest(UpdateTestCase):
    def update(self, remove_obsolete: bool, in_use: tuple[str, ...] = ()) -> list[str]:
        self.install_version("1", VERSION_1_RELEASE, remove_obsolete)
        self.assertTrue(self.machine.path(FOLDERS.dropped).exists())
        self.assertIn(VERSION_1_ENTRY, self.log_lines())
        self.set_in_use(*in_use)
        self.install_version("2", VERSION_2_RELEASE, remove_obsolete)
        return self.log_lines()

    def test_version_1s_folders_and_selections_are_the_defaults(self):
        lines = self.update(remove_obsolete=True)
        self.assertEqual(self.log_path(), FOLDERS.log)
        self.assertFalse(self.machine.path(FOLDERS.renamed_app).exists())
        # "Samples" stays unselected and "Tools" selected, against version 2's defaults; the new
        # "Extra" follows its package.
        expected = {"a.txt": True, "s.txt": False, "t.txt": True, "e.txt": True}
        self.assertEqual({name: self.machine.path(FOLDERS.installed(name)).exists() for name in expected}, expected)
        self.assertEqual(components(lines), VERSION_2_COMPONENT_LINES)
        self.assertEqual(lines[lines.index("%APPFOLDER%") + 2], FOLDERS.app)

    def test_with_removal_the_dropped_file_and_its_emptied_folder_go(self):
        lines = self.update(remove_obsolete=True)
        self.assertFalse(self.machine.path(FOLDERS.dropped).exists())
        self.assertFalse(self.machine.path(FOLDERS.app + "\\old").exists())
        self.assertNotIn(FOLDERS.dropped, lines)
        self.assertIn(FOLDERS.installed("e.txt"), lines)
        self.assertIn(VERSION_1_ENTRY, lines)

    def test_without_removal_the_dropped_file_is_carried_into_the_new_log(self):
        lines = self.update(remove_obsolete=False)
        self.assertTrue(self.machine.path(FOLDERS.dropped).exists())
        self.assertEqual(section(lines, 1)[-1], FOLDERS.dropped, "after the files of this installation")
        self.assertIn(FOLDERS.installed("e.txt"), lines)
        self.assertIn(VERSION_1_ENTRY, lines)
        self.assertEqual(lines[lines.index("1") + 1], "Demo 2")

    def test_a_file_now_kept_at_uninstall_is_neither_removed_as_obsolete_nor_logged(self):
        kept = FOLDERS.installed("a.txt")
        self.install_version("1", VERSION_1_RELEASE, remove_obsolete=True)
        self.assertIn(kept, self.log_lines())
        self.install(write_package(self.scratch / "packages", "2", VERSION_2_RELEASE, remove_obsolete=True,
                                   kept=("a.txt",)))
        self.assertEqual(self.machine.path(kept).read_bytes(), SOURCES["a.txt"])
        self.assertNotIn(kept, section(self.log_lines(), 1))
        self.assertIn(FOLDERS.installed("demo.exe"), section(self.log_lines(), 1))

    def test_a_dropped_file_in_use_is_deleted_at_the_next_start(self):
        lines = self.update(remove_obsolete=True, in_use=(FOLDERS.dropped,))
        self.assertTrue(self.machine.path(FOLDERS.dropped).exists())
        self.assertEqual(self.pending_renames(), ["\\??\\" + FOLDERS.dropped, ""])
        self.assertNotIn(FOLDERS.dropped, lines)

        self.assertEqual(self.machine.run("--reboot").returncode, 0)
        self.assertFalse(self.machine.path(FOLDERS.dropped).exists())

    def test_file_types_keep_the_state_from_before_version_1(self):
        self.machine.run("--reboot")  # makes the machine
        before = {"HKEY_CLASSES_ROOT\\.dmo": "OtherApp.dmo",
                  "HKEY_CLASSES_ROOT\\OtherApp.dmo": "Other document",
                  "HKEY_CLASSES_ROOT\\OtherApp.dmo\\DefaultIcon": "C:\\Other\\other.exe,2",
                  "HKEY_CLASSES_ROOT\\OtherApp.dmo\\shell\\open\\command": "C:\\Other\\other.exe \"%1\""}
        for key, text in before.items():
            self.machine.add_registry_text(key, "", text)
        program = FOLDERS.installed("demo.exe")
        lines = self.update(remove_obsolete=True)
        self.assertEqual(section(lines, 3), [
            # What version 1 replaced, not what it wrote, stands before what version 2 writes.
            ".dmo", "Other document", "Demo 2 document", "C:\\Other\\other.exe,2", program + ",2",
            "open", "C:\\Other\\other.exe \"%1\"", f"\"{program}\" \"%1\"",
            # A verb that only version 1 wrote.
            "print", "", f"\"{program}\" /p \"%1\"",
            "%",
            # An extension that only version 1 associated, carried over as version 1 logged it.
            ".dmx", "", "Demo extra", "", "", "open", "", f"\"{program}\" \"%1\"",
            "%"])


class LogMoveTest(UpdateTestCase):
    OLD_LOG = "C:\\Windows\\Tessel.log"

    def install_version_1_without_application_folder(self):
        """Its log lies in the Windows folder, so that version 2 installs into another folder."""
        version_1 = {"product": {"name": PRODUCT_NAME, "version": "1", "releaseDate": VERSION_1_RELEASE},
                     "folders": {"app": ""},
                     "components": [{"name": "Main", "folders": [{"name": "%PROGRAMFILES%\\Demo",
                                                                 "files": [{"source": "a.txt"}]}]}]}
        (self.scratch / "a.txt").write_bytes(SOURCES["a.txt"])
        self.install(pack(version_1, self.scratch, "Demo1.exe"))
        self.assertEqual(self.log_path(), self.OLD_LOG)

    def test_installing_into_another_folder_moves_the_log(self):
        new_log = FOLDERS.renamed_app + "\\Tessel.log"
        # (old log in use, pending renames after version 2)
        cases = {"deleted": (False, None), "in-use": (True, ["\\??\\" + self.OLD_LOG, ""])}
        for name, (in_use, pending) in cases.items():
            with self.subTest(name):
                self.machine = Machine(self.scratch / name)
                self.install_version_1_without_application_folder()
                self.set_in_use(*([self.OLD_LOG] if in_use else []))
                self.install_version("2", VERSION_2_RELEASE, remove_obsolete=False)

                self.assertEqual(self.log_path(), new_log)
                self.assertIn(FOLDERS.renamed_app + "\\e.txt", self.log_lines())
                self.assertEqual(self.machine.path(self.OLD_LOG).exists(), in_use)
                self.assertEqual(self.pending_renames(), pending)
                self.machine.run("--reboot")
                self.assertFalse(self.machine.path(self.OLD_LOG).exists())

    def test_a_run_that_ends_before_registering_its_log_keeps_the_earlier_one(self):
        self.install_version_1_without_application_folder()
        version_1_log = self.machine.path(self.OLD_LOG).read_bytes()
        self.machine.path(FOLDERS.renamed_app).write_bytes(b"not a folder")  # the new application folder
        package = write_package(self.scratch / "packages", "2", VERSION_2_RELEASE, remove_obsolete=False)
        self.assertEqual(self.machine.run(str(package), "/silent").returncode, 2)
        # The registry still names it, so a later run still takes version 1's files and choices over.
        self.assertEqual(self.log_path(), self.OLD_LOG)
        self.assertEqual(self.machine.path(self.OLD_LOG).read_bytes(), version_1_log)


if __name__ == "__main__":
    unittest.main()
