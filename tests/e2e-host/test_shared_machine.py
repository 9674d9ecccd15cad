"""One host machine used by several runs at once, and by runs killed at random instants: no run
loses another's registry entries, and what a killed run left counts as the machine holds it."""

import configparser
import os
import random
import signal
import subprocess
import time
from pathlib import Path

from hostrun import BIN, HostTestCase, pack
from regedit4 import Registry

LOG_PATHS_KEY = "HKEY_LOCAL_MACHINE\\Software\\Brindle\\Hathel"
UNINSTALL_KEY = "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\"
VALUES_KEY = "HKEY_CURRENT_USER\\Software\\Shared Machine\\"


def product_package(folder: Path, number: int, values: int) -> Path:
    """A product of its own with the same support file names as every other, a few files and
    `values` registry values."""
    folder.mkdir(parents=True, exist_ok=True)
    for name in ("readme.txt", "licence.txt", "program.exe", "data.bin"):
        (folder / name).write_bytes(f"{name} of product {number}\n".encode() * (200 * (number + 1)))
    registry = [{"root": "HKEY_CURRENT_USER", "keys": [{"name": "Software", "keys": [{"name": "Shared Machine", "keys": [
        {"name": f"P{number}", "values": [{"name": f"v{n}", "dword": n} for n in range(values)]}]}]}]}]
    return pack({"product": {"company": "Parallel", "name": f"Product {number}", "version": "1.0"},
                 "supportFiles": {"readme": "readme.txt", "licence": "licence.txt"},
                 "components": [{"name": "Main", "folders": [{"name": "%APPFOLDER%", "files": [
                     {"source": "program.exe"}, {"source": "data.bin"}]}]}],
                 "registry": registry}, folder, f"Product{number}.exe")


def bytes_of_files(folder: Path) -> int:
    return sum(path.lstat().st_size for path in folder.rglob("*") if path.is_file() and not path.is_symlink())


class SharedMachineTest(HostTestCase):
    def start(self, package: Path) -> subprocess.Popen:
        return subprocess.Popen([str(BIN / "corvane-setup"), str(package), "/silent"], stdin=subprocess.DEVNULL,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                                env=dict(os.environ, CORVANE_MACHINE=str(self.machine.root)))

    def assert_registered(self, registry: Registry, number: int, values: int):
        self.assertIn(f"Product {number}", registry.key(LOG_PATHS_KEY) or {})
        self.assertEqual((registry.key(UNINSTALL_KEY + f"Product {number}") or {}).get("DisplayName"),
                         f"Parallel Product {number} 1.0")
        self.assertEqual(registry.key(VALUES_KEY + f"P{number}"), {f"v{n}": n for n in range(values)})

    def test_six_installations_at_once_each_end_with_all_they_wrote(self):
        packages = [product_package(self.scratch / f"p{number}", number, 300) for number in range(6)]
        for trial in range(3):
            with self.subTest(trial=trial):
                self.machine = type(self.machine)(self.scratch / f"trial{trial}")
                self.machine.run("--reboot")  # makes the machine
                runs = [self.start(package) for package in packages]
                for number, run in enumerate(runs):
                    _, stderr = run.communicate(timeout=120)
                    self.assertEqual(run.returncode, 0, f"product {number}: {stderr}")
                self.assertEqual(self.machine.dialogs(), [])
                self.assertFalse((self.machine.root / "registry.journal").exists(), "the last run folds it")
                registry = self.machine.registry()
                for number in range(6):
                    self.assert_registered(registry, number, 300)

    def test_runs_killed_at_any_instant_leave_the_machine_whole_and_its_free_space_true(self):
        free = 200_000_000
        self.machine.configure(f"[drive C]\nfree={free}\n")
        self.machine.run("--reboot")
        used = int(self.ini()["drive C"]["used"])
        package = product_package(self.scratch / "killed", 0, 2000)
        started = time.monotonic()
        type(self.machine)(self.scratch / "timed").run(str(package), "/silent")
        duration = time.monotonic() - started
        rng = random.Random(7)
        for _ in range(12):
            run = self.start(package)
            time.sleep(rng.uniform(0, duration))
            run.send_signal(signal.SIGKILL)
            run.communicate()
            # What the next run reads must be whole.
            self.assertEqual(self.machine.run("--reboot").returncode, 0)
            self.ini()
            self.machine.registry()
        result = self.machine.run(str(package), "/silent")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assert_registered(self.machine.registry(), 0, 2000)
        drive = self.ini()["drive C"]
        held = bytes_of_files(self.machine.root / "drive_c")
        self.assertEqual((int(drive["free"]), int(drive["used"])), (free - (held - used), held))

    def ini(self) -> configparser.ConfigParser:
        ini = configparser.ConfigParser(comment_prefixes=(";", "#"), interpolation=None)
        ini.read_string((self.machine.root / "machine.ini").read_text())
        return ini
