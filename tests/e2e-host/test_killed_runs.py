"""Runs killed at moments spread over an installation: whenever the process dies, the registry names
either the earlier installation's log, whole, or the new one, complete, and never one cut short;
the next run completes and leaves no unfinished log behind."""

import os
import shutil
import subprocess
import time
import unittest

from hostrun import BIN, HostTestCase, Machine, pack
from logformat import parse_log
from richpackage import LOG_PATHS_KEY

PRODUCT_NAME = "Sturdy"
APP = "C:\\Program Files\\Sturdy"
# Enough lines that the log passes the writer's 64 KiB buffer.
VERSION_1_FILES, VERSION_2_FILES = 2000, 1900
UPDATE_KILLS, FIRST_INSTALLATION_KILLS = 16, 8


def manifest(version: str, files: int) -> dict:
    """Version 2 drops the last files of version 1, which it removes as obsolete."""
    return {"product": {"name": PRODUCT_NAME, "version": version, "releaseDate": f"2024-0{version}-01"},
            "folders": {"app": "%PROGRAMFILES%\\Sturdy"},
            "components": [{"name": "Main", "folders": [
                {"name": "%APPFOLDER%", "files": [{"source": source(number)} for number in range(files)]}]}],
            "registry": [{"root": "HKEY_CURRENT_USER", "keys": [{"name": "Software", "keys": [
                {"name": "Sturdy" + version, "values": [{"name": f"v{n}", "text": "on"} for n in range(40)]}]}]}],
            "update": {"removeObsolete": True}}


def source(number: int) -> str:
    return f"file{number:04}.txt"


class KilledRunTest(HostTestCase):
    def setUp(self):
        super().setUp()
        for number in range(VERSION_1_FILES):
            (self.scratch / source(number)).write_bytes(b"%d " % number * 40)
        self.version_1 = pack(manifest("1", VERSION_1_FILES), self.scratch, "Sturdy1.exe")
        self.version_2 = pack(manifest("2", VERSION_2_FILES), self.scratch, "Sturdy2.exe")

    def copy(self, machine: Machine, name: str) -> Machine:
        duplicate = Machine(self.scratch / name)
        shutil.copytree(machine.root, duplicate.root, symlinks=True)
        return duplicate

    def install(self, machine: Machine, package) -> float:
        """Installs silently; returns how long the run took."""
        start = time.monotonic()
        result = machine.run(str(package), "/silent")
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        return time.monotonic() - start

    def run_killed(self, machine: Machine, package, delay: float) -> bool:
        """Starts a silent run and kills it (SIGKILL) after `delay` seconds; whether it was still running."""
        process = subprocess.Popen([str(BIN / "corvane-setup"), str(package), "/silent"],
                                   env=dict(os.environ, CORVANE_MACHINE=str(machine.root)),
                                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(delay)
        running = process.poll() is None
        process.kill()
        process.wait()
        return running

    def registered_log(self, machine: Machine) -> bytes | None:
        """The log that the registry names, None when it names none; it must exist."""
        path = (machine.registry().key(LOG_PATHS_KEY) or {}).get(PRODUCT_NAME)
        if path is None:
            return None
        self.assertTrue(machine.path(path).is_file(), f"the registry names {path}, which is missing")
        return machine.path(path).read_bytes()

    def unfinished_logs(self, machine: Machine) -> list[str]:
        return sorted(path.name for path in machine.path(APP).iterdir() if path.suffix.lower() == ".tmp")

    def assert_log_is(self, log: bytes | None, expected: tuple[bytes | None, ...], what: str):
        # Compared as a whole, reported by size: the logs are long.
        def size(log: bytes | None) -> str:
            return "none" if log is None else f"{len(log)} bytes"
        self.assertTrue(log in expected, f"{what}: registered {size(log)}, not one of {[size(e) for e in expected]}")

    def kill_at_moments(self, base: Machine, package, kills: int, outcomes: tuple[bytes | None, ...],
                        after_rerun: bytes):
        """Kills runs of the package over copies of the base machine at moments spread over an
        uninterrupted run; checks what each kill and the run after it leave."""
        # The quickest of a few runs, so that a run slowed by the machine's load stretches no kill past the end.
        duration = min(self.install(self.copy(base, f"uninterrupted-{run}"), package) for run in range(3))
        killed_while_running = 0
        for kill in range(kills):
            delay = duration * kill / kills
            with self.subTest(delay=f"{delay:.3f} s"):
                machine = self.copy(base, f"kill-{kill}")
                killed_while_running += self.run_killed(machine, package, delay)
                self.assert_log_is(self.registered_log(machine), outcomes, "after the kill")

                self.install(machine, package)
                self.assert_log_is(self.registered_log(machine), (after_rerun,), "after the next run")
                parse_log(after_rerun)
                self.assertEqual(self.unfinished_logs(machine), [])
                shutil.rmtree(machine.root)
        self.assertGreaterEqual(killed_while_running, kills // 2,
                                f"kills while the run was going on, of {kills} over {duration:.3f} s")

    def test_an_update_killed_at_any_moment_leaves_one_whole_log_registered(self):
        base = Machine(self.scratch / "version-1")
        self.install(base, self.version_1)
        version_1_log = self.registered_log(base)
        reference = self.copy(base, "reference")
        self.install(reference, self.version_2)
        version_2_log = self.registered_log(reference)
        self.assertEqual(len(parse_log(version_2_log).files), 1 + VERSION_2_FILES, "the uninstaller and the files")

        self.kill_at_moments(base, self.version_2, UPDATE_KILLS, (version_1_log, version_2_log), version_2_log)

    def test_a_first_installation_killed_at_any_moment_registers_no_log_cut_short(self):
        base = Machine(self.scratch / "fresh")
        self.assertEqual(base.run("--reboot").returncode, 0)  # makes the machine
        reference = self.copy(base, "reference")
        self.install(reference, self.version_1)
        version_1_log = self.registered_log(reference)

        self.kill_at_moments(base, self.version_1, FIRST_INSTALLATION_KILLS, (None, version_1_log), version_1_log)


if __name__ == "__main__":
    unittest.main()
