"""The first stage that corvane-pack puts in front of the setup data: the win32 build's launcher and
runtime it takes, the warnings without them, what corvane-inspect says of it, and the host's runtime,
which reads past it."""

import json
import random
import shutil
import subprocess
import unittest
from pathlib import Path

from hostrun import BIN, HostTestCase, Machine, pack
from win32programs import LAUNCHER, RUNTIME, UNINSTALLERS, write_win32_programs

MANIFEST = {"product": {"name": "Staged"},
            "components": [{"name": "Main", "folders": [{"name": "%APPFOLDER%",
                                                          "files": [{"source": "a.txt"}, {"source": "noise.bin"}]}]}]}


def first_stage_line(info: str) -> str:
    return next(line for line in info.splitlines() if line.startswith("First stage:")).split(":", 1)[1].strip()


def drive_files(machine: Machine) -> dict[str, bytes]:
    root = machine.root / "drive_c"
    return {str(path.relative_to(root)): path.read_bytes() for path in root.rglob("*") if path.is_file()}


class FirstStageTest(HostTestCase):
    def setUp(self):
        super().setUp()
        (self.scratch / "a.txt").write_text("installed")
        # Incompressible, so that the data runs over several volumes.
        (self.scratch / "noise.bin").write_bytes(random.Random(3).randbytes(40000))
        self.programs = write_win32_programs(self.scratch / "win32" / "bin")

    def run_pack(self, manifest: dict, *options: str, pack_program: Path = BIN / "corvane-pack"):
        path = self.scratch / "manifest.json"
        path.write_text(json.dumps(manifest))
        return subprocess.run([str(pack_program), str(path), "-o", str(self.scratch / "Staged.exe"), *options],
                              stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=60)

    def first_stage_of(self, package: Path) -> str:
        result = self.machine.inspect("--info", str(package))
        self.assertEqual(result.returncode, 0, result.stderr)
        return first_stage_line(result.stdout)

    def test_a_split_package_behind_the_launcher_installs_as_one_without_it(self):
        launcher_size = len(self.programs.content(LAUNCHER))
        runtime_size = len(self.programs.content(RUNTIME))
        manifest = dict(MANIFEST, volumeSize=launcher_size + runtime_size + 8192)
        installed = {}
        for win32_bin in ("none", self.programs.folder):
            with self.subTest(str(win32_bin)):
                package = pack(manifest, self.scratch, "Staged.exe", win32_bin)
                self.assertTrue(package.with_suffix(".003").exists())
                machine = Machine(self.scratch / Path(str(win32_bin)).name)
                result = machine.run(str(package), "/silent")
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertIn("all sound", machine.inspect("--test", str(package)).stdout)
                installed[str(win32_bin)] = drive_files(machine)
        self.assertEqual(self.first_stage_of(package),
                         f"launcher ({launcher_size} bytes) and runtime ({runtime_size} bytes from byte {launcher_size})")
        plain, staged = installed["none"], installed[str(self.programs.folder)]
        # Only the uninstaller differs: the win32 build's instead of the placeholder.
        [uninstaller] = [name for name in staged if Path(name).name in UNINSTALLERS]
        self.assertEqual(staged.pop(uninstaller), self.programs.content(Path(uninstaller).name))
        self.assertNotEqual(plain.pop(uninstaller), self.programs.content(Path(uninstaller).name))
        self.assertEqual(staged, plain)

    def test_what_pack_takes_and_what_it_warns_of(self):
        empty = self.scratch / "empty"
        empty.mkdir()
        named = dict(MANIFEST, firstStage={"launcher": f"win32/bin/{LAUNCHER}", "runtime": f"win32/bin/{RUNTIME}"})
        placeholder = 'no program ("CVSP" and zeros)'
        launcher = "launcher ("
        cases = [
            ("a folder without the programs", MANIFEST, ["--win32-bin", str(empty)], placeholder, 3),
            ("none", MANIFEST, ["--win32-bin", "none"], placeholder, 0),
            ("a folder with them", MANIFEST, ["--win32-bin", str(self.programs.folder)], launcher, 0),
            ("the manifest's own", named, ["--win32-bin", "none"], launcher, 0),
        ]
        for name, manifest, options, stage, warnings in cases:
            with self.subTest(name):
                result = self.run_pack(manifest, *options)
                self.assertEqual(result.returncode, 0, result.stderr)
                lines = result.stderr.splitlines()
                self.assertEqual(len(lines), warnings, result.stderr)
                self.assertTrue(all(line.startswith("corvane-pack: warning: no ") and str(empty) in line
                                    for line in lines), result.stderr)
                self.assertTrue(self.first_stage_of(self.scratch / "Staged.exe").startswith(stage))

    def test_by_default_the_win32_build_beside_its_own_build(self):
        own = self.scratch / "build" / "host" / "bin" / "corvane-pack"
        own.parent.mkdir(parents=True)
        shutil.copy2(BIN / "corvane-pack", own)
        result = self.run_pack(MANIFEST, pack_program=own)
        self.assertIn(f"no {LAUNCHER} and {RUNTIME} in {self.scratch}/build/win32/bin ", result.stderr)
        write_win32_programs(self.scratch / "build" / "win32" / "bin")
        result = self.run_pack(MANIFEST, pack_program=own)
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        self.assertTrue(self.first_stage_of(self.scratch / "Staged.exe").startswith("launcher ("))

    def test_a_volume_that_the_first_stage_fills_is_refused(self):
        result = self.run_pack(dict(MANIFEST, volumeSize=2000), "--win32-bin", str(self.programs.folder))
        self.assertEqual(result.returncode, 1)
        first_stage = len(self.programs.content(LAUNCHER)) + len(self.programs.content(RUNTIME))
        self.assertIn(f"the first stage ({first_stage} bytes), the header", result.stderr)
        self.assertIn("do not fit in the first volume of 2000 bytes", result.stderr)
        self.assertFalse((self.scratch / "Staged.exe").exists())


if __name__ == "__main__":
    unittest.main()
