"""corvane-inspect --manifest: the manifest it writes packs the same package again, byte for byte."""

import os
import unittest
from pathlib import Path

from hostrun import HostTestCase, pack, pack_file
from richpackage import write_rich_package

SAMPLE = Path(__file__).resolve().parents[2] / "samples" / "demo"


def package_bytes(package: Path) -> list[bytes]:
    """The package file, then each volume beside it (.002, .003 ...)."""
    volumes = [package.read_bytes()]
    while (volume := package.with_suffix(f".{len(volumes) + 1:03d}")).exists():
        volumes.append(volume.read_bytes())
    return volumes


class RoundTripTest(HostTestCase):
    def repacked(self, package: Path) -> Path:
        target = self.scratch / ("rewritten-" + package.stem)
        result = self.machine.inspect("--manifest", str(target), str(package))
        self.assertEqual(result.returncode, 0, result.stderr)
        return pack_file(target / "manifest.json", self.scratch / ("again-" + package.stem) / package.name)

    def assert_round_trip(self, package: Path, volumes: int):
        original = package_bytes(package)
        self.assertGreaterEqual(len(original), volumes)
        (self.scratch / ("again-" + package.stem)).mkdir()
        again = package_bytes(self.repacked(package))
        self.assertEqual(len(again), len(original))
        for number, (first, second) in enumerate(zip(original, again), 1):
            self.assertTrue(first == second, f"volume {number} differs")

    def test_the_sample_the_rich_package_and_a_split_package_pack_again_unchanged(self):
        (self.scratch / "data.bin").write_bytes(os.urandom(20000))
        (self.scratch / "empty.bin").write_bytes(b"")
        split = pack({"product": {"name": "Split"}, "volumeSize": 8192,
                      "components": [{"name": "Main", "folders": [{"name": "%APPFOLDER%",
                                                                     "files": ["data.bin", "empty.bin"]}]}]},
                     self.scratch, "Split.exe")
        rich = self.scratch / "rich"
        rich.mkdir()
        cases = {"sample": (pack_file(SAMPLE / "manifest.json", self.scratch / "Quill.exe"), 1),
                 "rich": (write_rich_package(rich).path, 1),
                 "split": (split, 2)}
        for name, (package, volumes) in cases.items():
            with self.subTest(name):
                self.assert_round_trip(package, volumes)

    def test_files_are_written_under_names_of_the_tools_own(self):
        package = pack_file(SAMPLE / "manifest.json", self.scratch / "Quill.exe")
        target = self.scratch / "out"
        self.assertEqual(self.machine.inspect("--manifest", str(target), str(package)).returncode, 0)
        written = sorted(str(path.relative_to(target)) for path in target.rglob("*") if path.is_file())
        self.assertEqual(written, ["files/0", "files/1", "files/2", "files/3", "files/4", "files/5", "files/6",
                                   "files/7", "manifest.json", "messages.txt"])


if __name__ == "__main__":
    unittest.main()
