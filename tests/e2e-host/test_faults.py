"""The fault table: a silent installation of the rich package meets one fault at a time. Each run ends
with its documented boxes and exit code, changes nothing on the machine but the product's own
targets, and leaves what the machine held before as it was unless the file rules replace it."""

import json
import os
import pty
import select
import shutil
import subprocess
import tempfile
import time
import unittest
from dataclasses import dataclass, field
from pathlib import Path
from typing import Callable

from hostrun import BIN, Machine, pack_file, pack_layout
from machinestate import MachineState, differences, machine_state, registry_entry
from richchecks import assert_log_text
from richpackage import (CAPTION, LOG_PATHS_KEY, PENDING_RENAMES_KEY, PRODUCT_NAME, SHARED_DLLS_KEY, MachineFolders,
                         RichPackage, error_question, expected_log, expected_registry, expected_shared_counts,
                         expected_shell_requests, fatal_error_box, file_error_box, machine_folders, write_rich_package)

LAUNCHER_CAPTION = "Brindle Corvane"
TEMP = "C:\\Users\\user\\AppData\\Local\\Temp"
END_OF_FILE = "Reached the end of the file."
CANNOT_READ = ("The file {} could not be read from the setup package. The package may be damaged; please get a new "
               "copy from Quillwort Software (https://quillwort.example/).")
ACCESS_DENIED = "Access is denied."
OLD = 1_600_000_000  # September 2020: older than every packaged file
LATER = 1_800_000_000  # 2027: newer than every packaged file
MISSING_VOLUME = 3
TERMINAL_QUESTION = b"Answer ok [ok]: "


@dataclass
class Fault:
    name: str
    exit_code: int
    boxes: list[dict]  # as dialogs.log has them, without the answers
    installs: bool = True  # False: the run ends before it changes anything at all
    package: str = "rich"  # one of the packages of FaultTableTest.packages
    prepare: Callable[["FaultTableTest"], None] = lambda test: None
    answers: list[str] = field(default_factory=list)
    supplies_volume: bool = False  # answers the volume prompt on a terminal (run_supplying_volume)
    sound_log: bool = False  # the new log is the whole log of a sound installation


def box(caption: str, text: str, buttons: str = "ok", icon: str = "error") -> dict:
    return {"caption": caption, "text": text, "buttons": buttons, "icon": icon}


def failed_extraction(error: str) -> dict:
    """The box of a run that could not extract the readme, the package's one support file."""
    return box(CAPTION, f"An error occurred while trying to extract {TEMP}\\readme.txt from the setup package:\r"
                        + error)


def corrupt_at(data: bytes, position: int) -> bytes:
    damaged = bytearray(data)
    damaged[position] ^= 0xFF
    return bytes(damaged)


class FaultTableTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = Path(tempfile.mkdtemp(prefix="corvane-faults-"))
        cls.addClassCleanup(shutil.rmtree, cls.scratch, ignore_errors=True)
        cls.rich: RichPackage = write_rich_package(cls.scratch)
        cls.layout = pack_layout(cls.scratch / "rich.json", cls.rich.path)  # the same package again
        probe = Machine(cls.scratch / "probe")
        probe.run("--reboot")
        cls.folders: MachineFolders = machine_folders(probe)
        cls.packages = {"rich": cls.rich.path, "split": cls.variant("Split", volumeSize=65536),
                        "foreign support DLL": cls.variant("ForeignDll", supportDll=b"MZ\x90\x00 built for Windows")}
        data = cls.rich.path.read_bytes()
        parts = cls.layout["frontParts"]
        damaged = {f"cut before the {part['name']}": data[:part["start"]] for part in parts}
        damaged["cut before the file data"] = data[:parts[-1]["end"]]
        # Damaged in the Adler-32 that ends the block's zlib stream: all of the data inflates.
        [support_file] = [part for part in parts if part["name"].startswith("support file")]
        damaged["a support file block with a bad checksum"] = corrupt_at(data, support_file["end"] - 1)
        damaged["a data block with a bad checksum"] = corrupt_at(data, cls.data_block_end("qwcore.dll", data) - 1)
        for number, (name, content) in enumerate(damaged.items()):
            cls.packages[name] = cls.scratch / f"Damaged{number}.exe"
            cls.packages[name].write_bytes(content)

    @classmethod
    def variant(cls, name: str, volumeSize: int = 0, supportDll: bytes | None = None) -> Path:
        """The rich package split into volumes, or carrying a support DLL."""
        manifest = json.loads((cls.scratch / "rich.json").read_text(encoding="utf-8"))
        if volumeSize:
            manifest["volumeSize"] = volumeSize
        if supportDll is not None:
            (cls.scratch / "files" / "Support.dll").write_bytes(supportDll)
            manifest["supportFiles"]["supportDll"] = {"source": "files/Support.dll"}
        (cls.scratch / f"{name}.json").write_text(json.dumps(manifest), encoding="utf-8")
        return pack_file(cls.scratch / f"{name}.json", cls.scratch / f"{name}.exe")

    @classmethod
    def data_block_end(cls, name: str, data: bytes) -> int:
        listing = Machine(cls.scratch / "probe").inspect("--json", str(cls.rich.path))
        offset = next(file["offset"] for file in json.loads(listing.stdout)["files"] if file["name"] == name)
        return offset + 4 + int.from_bytes(data[offset:offset + 4], "little")

    def faults(self) -> list[Fault]:
        """The table: every fault on the machine that place_users_things leaves."""
        f = self.folders
        files = self.rich.files
        rows = [Fault(f"cut before the {part['name']}", 1, [self.cut_box(part["name"])], installs=False,
                      package=f"cut before the {part['name']}") for part in self.layout["frontParts"]]
        rows += [
            # The first item of the copy list is the uninstaller; No ends the file phase, the rest goes on.
            Fault("cut before the file data", 3, [file_error_box(CANNOT_READ.format(f.uninstaller.rsplit("\\")[-1]))],
                  package="cut before the file data", answers=["no"]),
            Fault(f"volume {MISSING_VOLUME} missing, then supplied", 0,
                  [box(CAPTION, f"Please insert volume {MISSING_VOLUME} of the setup package and click OK.",
                       icon="none")] * 2, package="split", supplies_volume=True, sound_log=True),
            Fault("a support file block with a bad checksum", 1, [failed_extraction("error")], installs=False,
                  package="a support file block with a bad checksum"),
            Fault("a data block with a bad checksum", 3, [file_error_box(CANNOT_READ.format("qwcore.dll"))],
                  package="a data block with a bad checksum", answers=["yes"]),
            # Room for everything but the program's second 64 KiB piece.
            Fault("a full disk during extraction", 3,
                  [file_error_box(f"The file {files['QuillNotes.exe'].target(f)} could not be written.")],
                  prepare=lambda test: test.machine.configure("[drive C]\nfree=150000\n"), answers=["yes"]),
            # The log is the first file the run creates there.
            Fault("a read-only application folder", 2, [fatal_error_box(ACCESS_DENIED)], installs=False,
                  prepare=lambda test: test.write_protect(f.app)),
            # Neither the file nor the temporary file for a replacement at the next start can be made.
            Fault("a read-only folder of one target", 3, [error_question(ACCESS_DENIED)],
                  prepare=lambda test: test.write_protect(f.common_files + "\\Quillwort"), answers=["yes"]),
            Fault("a target in use", 0, [], prepare=lambda test: test.put_in_use(files["QuillNotes.exe"].target(f))),
            Fault("an earlier log of binary garbage", 0, [], sound_log=True,
                  prepare=lambda test: test.earlier_log(bytes(range(256)) * 8)),
            Fault("an earlier log cut short", 0, [], prepare=lambda test: test.earlier_log_cut_short()),
            # A Windows DLL does not load on the host: the run goes on without it.
            Fault("a support DLL that fails to load", 0, [], package="foreign support DLL", sound_log=True),
        ]
        return rows

    @staticmethod
    def cut_box(part: str) -> dict:
        """The box of a run whose package ends where the part begins."""
        if part == "header":  # the application has no title yet
            return box(LAUNCHER_CAPTION, END_OF_FILE)
        if part.startswith("support file"):
            return failed_extraction(END_OF_FILE)
        return box(CAPTION, f"The setup package is corrupt: the {part} section runs past the end of the file")

    def test_each_fault_ends_as_documented_and_changes_only_the_products_targets(self):
        faults = self.faults()
        self.assertEqual(len({fault.name for fault in faults}), len(faults))
        for number, fault in enumerate(faults):
            with self.subTest(fault.name):
                self.machine = Machine(self.scratch / f"fault{number}")
                self.machine.run("--reboot")  # makes the machine
                self.place_users_things()
                fault.prepare(self)
                before = machine_state(self.machine.root)
                result = self.run_fault(fault)
                self.assertEqual(result.returncode, fault.exit_code, result.stderr)
                self.assertEqual([{key: value for key, value in shown.items() if key != "answer"}
                                  for shown in self.machine.dialogs()], fault.boxes)
                self.assert_only_targets_changed(before, machine_state(self.machine.root), fault.installs)
                if fault.sound_log:
                    assert_log_text(self, self.machine.path(self.folders.log).read_bytes().decode("cp1252"),
                                    expected_log(self.folders))

    def test_a_missing_volume_that_nobody_supplies_ends_the_run(self):
        """Unattended, the prompt would come back for ever: the simulated user gives up after 100."""
        package = self.packages["split"]
        volume = package.with_suffix(f".{MISSING_VOLUME:03}")
        aside = volume.with_name("aside-unattended")
        volume.rename(aside)
        self.addCleanup(aside.rename, volume)
        machine = Machine(self.scratch / "unattended")
        result = machine.run(str(package), "/silent")
        self.assertEqual(result.returncode, 1)
        self.assertIn(f"nobody answers the box \"{CAPTION}\" (Please insert volume {MISSING_VOLUME} of the setup package",
                      result.stderr)
        prompt = box(CAPTION, f"Please insert volume {MISSING_VOLUME} of the setup package and click OK.", icon="none")
        self.assertEqual([{key: value for key, value in shown.items() if key != "answer"}
                          for shown in machine.dialogs()], [prompt] * 100)

    def run_fault(self, fault: Fault) -> subprocess.CompletedProcess:
        package = self.packages[fault.package]
        if fault.supplies_volume:
            return self.run_supplying_volume(package)
        return self.machine.run(str(package), "/silent", answers=fault.answers)

    # What the machine holds before every run.

    def place(self, windows_path: str, content: bytes, mtime: int) -> Path:
        path = self.machine.path(windows_path)
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(content)
        os.utime(path, (mtime, mtime))
        return path

    def place_users_things(self):
        f = self.folders
        files = self.rich.files
        self.place("C:\\Users\\user\\Documents\\letter.txt", b"Dear Sir or Madam,\r\n", OLD)
        self.place(f.app + "\\my notes.txt", b"notes of my own\r\n", OLD)
        self.place(files["readme.txt"].target(f), b"an old readme\r\n", OLD)  # older and different: replaced
        self.place(files["settings.ini"].target(f), b"[view]\r\nzoom=250\r\n", OLD)  # never replaced
        self.place(files["qwhelp32.dll"].target(f), b"MZ newer helper", LATER)  # newer: kept
        self.machine.add_registry_text("HKEY_CURRENT_USER\\Software\\Quillwort\\Notes", "Zoom", "250")
        self.machine.add_registry_text("HKEY_CURRENT_USER\\Software\\Other", "Kept", "yes")

    def kept_files(self) -> set[str]:
        """The targets that existed before and that the file rules keep."""
        return {self.rich.files[name].target(self.folders).lower() for name in ("settings.ini", "qwhelp32.dll")}

    # Preparations of single faults.

    def write_protect(self, windows_path: str):
        folder = self.machine.path(windows_path)
        folder.mkdir(parents=True, exist_ok=True)
        folder.chmod(0o555)
        self.addCleanup(folder.chmod, 0o755)  # so that the scratch folder can go without root's rights

    def put_in_use(self, windows_path: str):
        self.place(windows_path, b"running", OLD)
        self.machine.configure(f"[in-use]\n{windows_path}\n")

    def earlier_log(self, content: bytes):
        """An earlier installation's log where this one puts its own, registered where the runtime looks for it."""
        self.place(self.folders.log, content, OLD)
        self.machine.add_registry_text(LOG_PATHS_KEY, PRODUCT_NAME, self.folders.log)

    def earlier_log_cut_short(self):
        """A first installation of the package, whose log then loses its second half."""
        self.assertEqual(self.machine.run(str(self.rich.path), "/silent").returncode, 0)
        log = self.machine.path(self.folders.log)
        log.write_bytes(log.read_bytes()[:log.stat().st_size // 2])

    def run_supplying_volume(self, package: Path) -> subprocess.CompletedProcess:
        """Runs with volume 3 put aside and a terminal that answers the volume prompt: once while the
        volume is still missing, and once after putting it back."""
        volume = package.with_suffix(f".{MISSING_VOLUME:03}")
        aside = volume.with_name("aside")
        volume.rename(aside)
        self.addCleanup(lambda: aside.exists() and aside.rename(volume))
        terminal, runtime_side = pty.openpty()
        process = subprocess.Popen([str(BIN / "corvane-setup"), str(package), "/silent"], stdin=runtime_side,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                   env=dict(os.environ, CORVANE_MACHINE=str(self.machine.root)))
        os.close(runtime_side)
        errors = b""
        try:
            for supply in (False, True):
                errors = self.read_until_question(process, errors, asked=1 + supply)
                if supply:
                    aside.rename(volume)
                os.write(terminal, b"\n")
            errors += process.communicate(timeout=120)[1]
        finally:
            if process.poll() is None:
                process.kill()
                process.communicate()
            os.close(terminal)
        return subprocess.CompletedProcess(process.args, process.returncode, "", errors.decode(errors="replace"))

    def read_until_question(self, process: subprocess.Popen, errors: bytes, asked: int) -> bytes:
        """Standard error read on until the terminal has been asked `asked` questions in all."""
        deadline = time.monotonic() + 60
        while errors.count(TERMINAL_QUESTION) < asked:
            self.assertLess(time.monotonic(), deadline, f"no question {asked} on the terminal: {errors!r}")
            if select.select([process.stderr], [], [], 1)[0]:
                piece = os.read(process.stderr.fileno(), 4096)
                self.assertTrue(piece, f"the runtime ended before question {asked}: {errors!r}")
                errors += piece
        return errors

    # What a run may change.

    def assert_only_targets_changed(self, before: MachineState, after: MachineState, installs: bool):
        entries = differences(before.entries, after.entries)
        registry = differences(before.registry, after.registry)
        self.assertEqual(entries.removed | registry.removed, set(), "nothing that was there goes")
        self.assertEqual({entry for entry in registry.added | registry.changed if not self.may_set(entry, installs)},
                         set())
        if not installs:
            self.assertEqual(entries.all(), set())
            self.assertEqual(self.machine.shell_requests(), [])
            return
        self.assertEqual({path for path in entries.added | entries.changed if not self.may_write(path)}, set())
        self.assertLessEqual({json.dumps(request) for request in self.machine.shell_requests()},
                             {json.dumps(request) for request in expected_shell_requests(self.folders)})

    def targets(self) -> set[str]:
        f = self.folders
        paths = {file.target(f) for file in self.rich.installed_files()}
        paths |= {f.uninstaller, f.log, f.menu_link(), f.desktop_link(), f.uninstall_link(), f.web_shortcut()}
        return {path.lower() for path in paths} - self.kept_files()

    def may_write(self, path: str) -> bool:
        """A target, a temporary file for a replacement at the next start beside one, or a folder on the way to one."""
        folder, _, name = path.rpartition("\\")
        targets = self.targets()
        return (path in targets or any(target.startswith(path + "\\") for target in targets)
                or (name.startswith("tsl") and name.endswith(".tmp")
                    and any(target.rpartition("\\")[0] == folder for target in targets)))

    def may_set(self, entry: tuple[str, str | None], installs: bool) -> bool:
        """The runtime's test of its rights, a value that the installation writes, or a key on the way to one."""
        key, value = entry
        values = {registry_entry(LOG_PATHS_KEY, "Setup")}
        if installs:
            values |= {registry_entry(key_path, name) for key_path, names in expected_registry(
                self.folders, self.rich, install_date="").items() for name in names}
            values |= {registry_entry(SHARED_DLLS_KEY, name) for name in expected_shared_counts(self.folders)}
            values.add(registry_entry(PENDING_RENAMES_KEY, "PendingFileRenameOperations"))
        if value is not None:
            return entry in values
        return any(known == key or known.startswith(key + "\\") for known, _ in values)


if __name__ == "__main__":
    unittest.main()
