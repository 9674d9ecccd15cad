"""A regular silent installation of the rich package on the host machine: everything it writes, how
it meets errors, and what it leaves of what the machine held before."""

import json
import os
import shutil
import tempfile
import unittest
from datetime import datetime, timezone
from pathlib import Path

from hostiledata import STORED_SIZE, error_question_after, write_hostile_data_package
from hostrun import HostTestCase, Machine, pack
from logformat import parse_log
from richchecks import RichInstallationChecks, assert_log_text
from richpackage import (FULL_TITLE, LOG_PATHS_KEY, MESSAGE_70, PENDING_RENAMES_KEY, PRODUCT_NAME, SHARED_DLLS_KEY,
                         UNINSTALL_KEY, RichPackage, expected_log, expected_shared_counts, expected_shell_requests,
                         fatal_error_box, file_error_box, machine_folders, write_rich_package)
from typelibpackage import SOUND, app_folder, server_section, write_type_library_package

SAMPLE_UNINSTALLERS = Path(__file__).resolve().parents[2] / "tools" / "pack" / "uninstallers"


def without_server(expected: list[str], path: str) -> list[str]:
    """The log without the path's line in the server section, the last section."""
    server_line = len(expected) - 1 - expected[::-1].index(path)
    return expected[:server_line] + expected[server_line + 1:]


def without_answer(boxes: list[dict]) -> list[dict]:
    return [{key: value for key, value in box.items() if key != "answer"} for box in boxes]


class SilentInstallationTest(RichInstallationChecks, unittest.TestCase):
    """One installation on a fresh machine, looked at from every side."""

    @classmethod
    def setUpClass(cls):
        scratch = Path(tempfile.mkdtemp(prefix="corvane-e2e-"))
        cls.addClassCleanup(shutil.rmtree, scratch, ignore_errors=True)
        cls.package = write_rich_package(scratch)
        cls.machine = Machine(scratch)
        cls.result = cls.machine.run(str(cls.package.path), "/silent")
        cls.install_date = datetime.now(timezone.utc).strftime("%Y%m%d")  # the machine's local time is UTC
        cls.folders = machine_folders(cls.machine)

    def path(self, windows_path: str) -> Path:
        return self.machine.path(windows_path)

    def key(self, key: str) -> dict | None:
        return self.machine.registry().key(key)

    def test_ends_with_code_0_without_a_box(self):
        self.assertEqual((self.result.returncode, self.result.stderr), (0, ""))
        self.assertEqual(self.machine.dialogs(), [])

    def test_the_uninstaller_for_this_windows_version_goes_into_the_windows_folder(self):
        self.assertEqual(self.path(self.folders.uninstaller).read_bytes(),
                         (SAMPLE_UNINSTALLERS / "sample-uninstaller-vista.txt").read_bytes())
        self.assertFalse(self.path(self.folders.windows + "\\UnTessel.exe").exists())

    def test_servers_are_registered_and_nothing_else_is_started(self):
        self.assertEqual(self.machine.shell_requests(), expected_shell_requests(self.folders))


class DamagedTypeLibraryTest(HostTestCase):
    def test_left_out_while_the_sound_one_after_it_registers(self):
        result = self.machine.run(str(write_type_library_package(self.scratch / "package")), "/silent")
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        self.assertEqual(self.machine.dialogs(), [])
        app = app_folder(machine_folders(self.machine).program_files)
        sound = app + "\\" + SOUND
        self.assertEqual(self.machine.shell_requests(),
                         [{"request": "RegisterTypeLib", "file": sound, "helpFolder": app + "\\"}])
        self.assertEqual(server_section(self.machine.path(app + "\\Tessel.log").read_bytes()), [sound])


class RichPackageTestCase(HostTestCase):
    def setUp(self):
        super().setUp()
        self.package: RichPackage = write_rich_package(self.scratch)
        # The folders of a fresh machine, which every test here starts from.
        probe = Machine(self.scratch / "probe")
        probe.run("--reboot")
        self.folders = machine_folders(probe)

    def install(self, package: Path | None = None, answers: list[str] | None = None):
        return self.machine.run(str(package or self.package.path), "/silent", answers=answers)

    def place(self, windows_path: str, content: bytes, mtime: int | None = None) -> Path:
        path = self.machine.path(windows_path)
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(content)
        if mtime is not None:
            os.utime(path, (mtime, mtime))
        return path

    def damaged_package(self, name: str) -> Path:
        """The package with the data block of one file damaged inside its zlib stream."""
        listing = self.machine.inspect("--json", str(self.package.path))
        offset = next(file["offset"] for file in json.loads(listing.stdout)["files"]
                      if file["name"] == name)
        data = bytearray(self.package.path.read_bytes())
        data[offset + 4 + len(self.package.files[name].content) // 2] ^= 0xFF
        damaged = self.scratch / "Damaged.exe"
        damaged.write_bytes(data)
        return damaged

    def assert_log(self, expected: list[str]):
        assert_log_text(self, self.machine.path(self.folders.log).read_bytes().decode("cp1252"), expected)


class FileErrorTest(RichPackageTestCase):
    def test_the_question_names_the_cause(self):
        program = self.folders.app + "\\QuillNotes.exe"
        cases = {
            "damaged-data-block": (self.damaged_package("qwcore.dll"), "",
                                   "The file qwcore.dll could not be read from the setup package. The package may "
                                   "be damaged; please get a new copy from Quillwort Software "
                                   "(https://quillwort.example/)."),
            # Room for everything but the program's second 64 KiB piece.
            "full-disk": (self.package.path, "[drive C]\nfree=150000\n", f"The file {program} could not be written."),
        }
        for name, (package, machine_ini, detail) in cases.items():
            with self.subTest(name):
                self.machine = Machine(self.scratch / name)
                self.machine.configure(machine_ini)
                result = self.install(package, answers=["yes"])
                self.assertEqual(result.returncode, 3, result.stderr)
                self.assertEqual(without_answer(self.machine.dialogs()), [file_error_box(detail)])
                self.assert_log(expected_log(self.folders))

    def test_answer_no_ends_the_file_phase_and_the_installation_completes(self):
        # The later phases still run, so the run ends on the completion screen with its errors line.
        result = self.install(self.damaged_package("qwcore.dll"), answers=["no"])
        self.assertEqual(result.returncode, 3, result.stderr)
        self.assertEqual(len(self.machine.dialogs()), 1, "the question only, no fatal-error box")
        # The files section ends before the damaged file; the registry, file types and the servers
        # copied so far follow.
        expected = without_server(expected_log(self.folders), self.folders.app + "\\Plugins\\spell.dll")
        files_end = expected.index("%%%")
        last_copied = expected.index(self.folders.app + "\\Plugins\\viewer.dll")
        self.assert_log(expected[:last_copied + 1] + expected[files_end:])
        for later in ("qwhelp32.dll", "spell.dll", "en-GB.dic"):
            self.assertFalse(self.machine.path(self.package.files[later].target(self.folders)).exists(), later)
        self.assertFalse(self.machine.path(self.folders.menu_link()).exists())
        registry = self.machine.registry()
        self.assertEqual(registry.key(UNINSTALL_KEY)["DisplayName"], FULL_TITLE)
        self.assertEqual(registry.key("HKEY_CLASSES_ROOT\\qnotefile")[""], "Quillwort note")


class ShortcutErrorTest(RichPackageTestCase):
    def test_one_question_for_the_rest_of_the_file_phase(self):
        # The program menu folder cannot be made: no shortcut or web shortcut is written after it.
        expected = expected_log(self.folders)
        files = expected[:expected.index(self.folders.menu_link())] + ["%%%"]
        later_sections = expected[expected.index("%%%") + 1:]
        cases = {"no": (2, files), "yes": (3, files + later_sections)}  # No aborts; Yes goes on with the registry
        for answer, (exit_code, log) in cases.items():
            with self.subTest(answer):
                self.machine = Machine(self.scratch / answer)
                self.place(self.folders.menu, b"not a folder")
                result = self.install(answers=[answer])
                self.assertEqual(result.returncode, exit_code, result.stderr)
                self.assertEqual(without_answer(self.machine.dialogs()),
                                 [file_error_box(f"The folder {self.folders.menu}\\ could not be created.")])
                self.assert_log(log)
                self.assertFalse(self.machine.path(self.folders.desktop_link()).exists())
                self.assertEqual(self.machine.registry().key(UNINSTALL_KEY) is not None, answer == "yes")


class LogNotCreatedTest(RichPackageTestCase):
    def earlier_log(self, read_only: bool = False, in_use: bool = False):
        """An earlier installation's log in the application folder, registered where the runtime looks
        for it: the new log takes its place."""
        log = self.place(self.folders.log, b"; an earlier log\r\n")
        self.machine.configure("[in-use]\n" + (self.folders.log + "\n" if in_use else ""))
        self.machine.run("--reboot")  # makes the rest of the machine
        self.machine.add_registry_text(LOG_PATHS_KEY, PRODUCT_NAME, self.folders.log)
        if read_only:
            log.chmod(0o444)

    def test_the_fatal_box_ends_the_run_before_any_file_is_copied(self):
        not_created = f"The folder {self.folders.app} could not be created.\r\r{MESSAGE_70}"
        cases = {
            "file-for-the-folder": (lambda: self.place(self.folders.app, b"not a folder"), not_created),
            "file-for-its-parent": (lambda: self.place(self.folders.program_files + "\\Quillwort", b"not a folder"),
                                    not_created),
            "read-only-earlier-log": (lambda: self.earlier_log(read_only=True), "Access is denied."),
            "earlier-log-in-use": (lambda: self.earlier_log(in_use=True),
                                   "The process cannot access the file because it is being used by another process."),
        }
        for name, (prepare, detail) in cases.items():
            with self.subTest(name):
                self.machine = Machine(self.scratch / name)
                prepare()
                result = self.install()
                self.assertEqual(result.returncode, 2, result.stderr)
                self.assertEqual(without_answer(self.machine.dialogs()), [fatal_error_box(detail)])
                self.assertFalse(self.machine.path(self.folders.uninstaller).exists())
                self.assertFalse(self.machine.path(self.folders.app + "\\readme.txt").exists())


class FileInUseTest(RichPackageTestCase):
    def test_replaced_at_the_next_start(self):
        in_use = [self.package.files[name] for name in ("QuillNotes.exe", "viewer.dll")]
        for file in in_use:
            self.place(file.target(self.folders), b"running", mtime=631152000)  # 1990: the package's is newer
        self.machine.configure("[in-use]\n" + "".join(file.target(self.folders) + "\n" for file in in_use))

        result = self.install()
        self.assertEqual(result.returncode, 0, result.stderr)
        pending = []
        temporaries = []
        for file in in_use:
            target = self.machine.path(file.target(self.folders))
            self.assertEqual(target.read_bytes(), b"running")
            [temporary] = [path for path in target.parent.iterdir() if path.name.lower().startswith("tsl")]
            self.assertRegex(temporary.name, r"^tsl[0-9A-F]+\.tmp$")
            self.assertEqual((temporary.read_bytes(), os.stat(temporary).st_mtime), (file.content, file.mtime()))
            temporary_path = file.target(self.folders).rsplit("\\", 1)[0] + "\\" + temporary.name
            pending += ["\\??\\" + temporary_path, "!\\??\\" + file.target(self.folders)]
            temporaries.append(temporary)
        self.assertEqual(self.machine.registry().key(PENDING_RENAMES_KEY)["PendingFileRenameOperations"], pending)
        # Both are logged under their own names; the server waiting for the restart is not registered.
        viewer = self.package.files["viewer.dll"].target(self.folders)
        self.assert_log(without_server(expected_log(self.folders), viewer))
        self.assertEqual([request.get("file", request.get("command")) for request in self.machine.shell_requests()],
                         [self.folders.app + "\\notes.tlb", f"regsvr32 /s \"{self.folders.app}\\Plugins\\spell.dll\""])

        self.assertEqual(self.machine.run("--reboot").returncode, 0)
        for file, temporary in zip(in_use, temporaries):
            target = self.machine.path(file.target(self.folders))
            self.assertEqual((target.read_bytes(), os.stat(target).st_mtime), (file.content, file.mtime()))
            self.assertFalse(temporary.exists())
        self.assertNotIn("PendingFileRenameOperations", self.machine.registry().key(PENDING_RENAMES_KEY))


class WhatTheMachineHeldTest(RichPackageTestCase):
    def test_only_what_the_rules_replace_changes(self):
        files = self.package.files
        user_time = 1_700_000_000  # November 2023: older than every packaged file
        later_time = 1_800_000_000  # 2027: newer than every packaged file
        # (file, content before, time stamp before, replaced)
        cases = [
            (files["settings.ini"], b"[view]\r\nzoom=250\r\n", later_time, False),  # never replaced
            (files["QuillNotes.hlp"], files["QuillNotes.hlp"].content, later_time, False),  # identical
            (files["qwhelp32.dll"], b"MZ newer helper", later_time, False),  # newer by date, no versions
            (files["readme.txt"], b"my notes", user_time, True),  # always replaced when different
            (files["qwcore.dll"], b"MZ old core", user_time, True),  # older by date
        ]
        for file, content, mtime, _ in cases:
            self.place(file.target(self.folders), content, mtime)

        result = self.install()
        self.assertEqual(result.returncode, 0, result.stderr)
        for file, content, mtime, replaced in cases:
            with self.subTest(file.name):
                path = self.machine.path(file.target(self.folders))
                expected = (file.content, file.mtime()) if replaced else (content, mtime)
                self.assertEqual((path.read_bytes(), os.stat(path).st_mtime), expected)
        self.assert_log(expected_log(self.folders))
        # Files that were there before count twice: this product and whoever put them there.
        counts = expected_shared_counts(self.folders)
        for name in ("qwhelp32.dll", "qwcore.dll"):
            counts[files[name].target(self.folders)] = 2
        self.assertEqual(self.machine.registry().key(SHARED_DLLS_KEY), counts)


class HostileDataTest(HostTestCase):
    def test_an_empty_block_installs_and_data_beyond_its_size_is_a_read_error(self):
        package = write_hostile_data_package(self.scratch / "package")
        self.machine.run("--reboot")  # makes the machine
        program_files = machine_folders(self.machine).program_files
        result = self.machine.run(str(package.path), "/silent", answers=["yes"])
        self.assertEqual(result.returncode, 3, result.stderr)
        self.assertEqual(without_answer(self.machine.dialogs()), [error_question_after("bomb.bin")])
        self.assertEqual(self.machine.path(package.target(program_files, "empty.txt")).read_bytes(), b"")
        self.assertLessEqual(self.machine.path(package.target(program_files, "bomb.bin")).stat().st_size, STORED_SIZE)
        self.assertEqual(self.machine.path(package.target(program_files, "after.txt")).read_bytes(),
                         b"installed after the others")


class SmallPackageLogTest(HostTestCase):
    """The files section of a product "Small" with one component, which installs these files into its folder."""

    APP = "C:\\Program Files\\Small"
    UNINSTALLER = "C:\\Windows\\UnTesselV.exe"

    def install_small(self, names: list[str], selected: bool = True) -> list[str]:
        for name in names:
            (self.scratch / name).write_bytes(b"content of " + name.encode())
        package = pack({"product": {"name": "Small", "version": "1"},
                        "components": [{"name": "Main", "selected": selected, "folders": [
                            {"name": "%APPFOLDER%", "files": [{"source": name} for name in names]}]}]}, self.scratch)
        result = self.machine.run(str(package), "/silent")
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        return parse_log(self.machine.path(self.APP + "\\Tessel.log").read_bytes()).files

    def test_a_help_file_in_capitals_is_followed_by_its_help_index(self):
        self.assertEqual(self.install_small(["GUIDE.HLP", "notes.txt"]),
                         [self.UNINSTALLER, self.APP + "\\GUIDE.HLP", self.APP + "\\GUIDE.gid", self.APP + "\\notes.txt"])

    def test_without_a_selected_component_only_the_uninstaller_is_installed_and_registered(self):
        self.assertEqual(self.install_small(["notes.txt"], selected=False), [self.UNINSTALLER])
        self.assertFalse(self.machine.path(self.APP + "\\notes.txt").exists())
        self.assertTrue(self.machine.path(self.UNINSTALLER).exists())
        registry = self.machine.registry()
        self.assertEqual(registry.key(LOG_PATHS_KEY)["Small"], self.APP + "\\Tessel.log")
        uninstall = registry.key("HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Small")
        self.assertEqual(uninstall["UninstallString"], self.UNINSTALLER + " \"" + self.APP + "\\Tessel.log\"")


if __name__ == "__main__":
    unittest.main()
