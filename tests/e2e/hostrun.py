"""Runs the host build of the runtime against a fresh simulated machine and reads what it left."""

import json
import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

from regedit4 import Registry, quoted

BIN = Path(os.environ.get("CORVANE_BIN", Path(__file__).resolve().parents[2] / "build" / "host" / "bin"))


# The packages of the tests carry no programs of a win32 build unless a test names its folder, so that
# they are the same whether or not the checkout holds one.
NO_WIN32_BUILD = "none"


def pack(manifest: dict, folder: Path, name: str = "Product.exe", win32_bin: Path | str = NO_WIN32_BUILD) -> Path:
    """Writes a package from a manifest dictionary with corvane-pack; returns its path."""
    manifest_path = folder / (name + ".json")
    manifest_path.write_text(json.dumps(manifest), encoding="utf-8")
    return pack_file(manifest_path, folder / name, win32_bin)


def pack_file(manifest_path: Path, output: Path, win32_bin: Path | str = NO_WIN32_BUILD) -> Path:
    """Writes the package of a manifest file with corvane-pack, with the programs of the win32 build in
    the folder win32_bin; returns its path."""
    _run_pack(manifest_path, output, "--win32-bin", str(win32_bin))
    return output


def pack_layout(manifest_path: Path, output: Path) -> dict:
    """Writes the package as pack_file does; returns where its parts lie (corvane-pack --layout)."""
    return json.loads(_run_pack(manifest_path, output, "--win32-bin", NO_WIN32_BUILD, "--layout"))


def _run_pack(manifest_path: Path, output: Path, *options: str) -> str:
    return subprocess.run([str(BIN / "corvane-pack"), str(manifest_path), "-o", str(output), *options], check=True,
                          capture_output=True, text=True).stdout


class Machine:
    """A fresh machine folder; `run` starts corvane-setup on it."""

    def __init__(self, root: Path):
        self.root = root / "machine"

    def run(self, *arguments: str, answers: list[str] | None = None) -> subprocess.CompletedProcess:
        if answers is not None:
            self.root.mkdir(parents=True, exist_ok=True)
            (self.root / "answers").write_text("".join(a + "\n" for a in answers))
        return self._start("corvane-setup", arguments)

    def uninstall(self, *arguments: str, answers: list[str] | None = None) -> subprocess.CompletedProcess:
        """Starts corvane-uninstall, the host build of the uninstaller, with a log path and options."""
        if answers is not None:
            (self.root / "answers").write_text("".join(a + "\n" for a in answers))
        return self._start("corvane-uninstall", arguments)

    def inspect(self, *arguments: str) -> subprocess.CompletedProcess:
        """Starts corvane-inspect, which reads packages through this machine."""
        return self._start("corvane-inspect", arguments)

    def _start(self, program: str, arguments) -> subprocess.CompletedProcess:
        env = dict(os.environ, CORVANE_MACHINE=str(self.root))
        return subprocess.run([str(BIN / program), *arguments], env=env, stdin=subprocess.DEVNULL,
                              capture_output=True, text=True, timeout=120)

    def dialogs(self) -> list[dict]:
        return self._json_lines("dialogs.log")

    def shell_requests(self) -> list[dict]:
        return self._json_lines("shell.log")

    def _json_lines(self, name: str) -> list[dict]:
        log = self.root / name
        if not log.exists():
            return []
        return [json.loads(line) for line in log.read_text(encoding="latin-1").splitlines() if line.strip()]

    def registry(self) -> Registry:
        return Registry((self.root / "registry.reg").read_text(encoding="cp1252"))

    def add_registry_text(self, key: str, name: str, text: str):
        """Adds a REG_SZ value to the registry of a machine that exists, as a user or program would."""
        with (self.root / "registry.reg").open("a", encoding="cp1252") as registry:
            registry.write(f"\n[{key}]\n{quoted(name)}={quoted(text)}\n")

    def configure(self, machine_ini: str):
        """Writes machine.ini before the first run; keys it leaves out take their defaults."""
        self.root.mkdir(parents=True, exist_ok=True)
        (self.root / "machine.ini").write_text(machine_ini)

    def path(self, windows_path: str) -> Path:
        """The Linux path of a Windows path on drive C: of the machine (exact case)."""
        drive, rest = windows_path.split(":", 1)
        return self.root / f"drive_{drive.lower()}" / rest.lstrip("\\").replace("\\", "/")


class HostTestCase(unittest.TestCase):
    """Gives each test a scratch folder and a fresh machine."""

    def setUp(self):
        self.scratch = Path(tempfile.mkdtemp(prefix="corvane-e2e-"))
        self.addCleanup(shutil.rmtree, self.scratch, ignore_errors=True)
        self.machine = Machine(self.scratch)
