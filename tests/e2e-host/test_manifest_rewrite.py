"""corvane-inspect --manifest: the manifest it writes packs the same package again, byte for byte."""

import json
import os
import re
import unittest
from pathlib import Path

from hostrun import HostTestCase, pack, pack_file
from manifestroundtrip import package_bytes, repack_through_manifest
from reworkedpackage import FIRST_ITEM, SECOND_ITEM, VALUE, write_reworked_package
from richpackage import write_rich_package
from win32programs import write_win32_programs

SAMPLE = Path(__file__).resolve().parents[2] / "samples" / "demo"

# What neither the sample nor the rich package holds: the background, fonts, removable drives,
# the settings' tail, stored installers, the update rule and another code page.
APPEARANCE = {
    "codePage": 1250,
    "product": {"name": "Přehled", "releaseDate": "2023-07-01"},
    "supportFiles": {"icon": {"source": "a.bin", "name": "app.ico"}, "supportDll": "empty.bin"},
    "folders": {"app": "%PROGRAMFILES%\\Přehled", "appCommon": "", "appMenu": "%PROGRAMSMENU%\\P"},
    "removableDrive": {"mode": "optional", "marker": "always", "allDrives": True, "folder": "\\P"},
    "advancedOptions": True, "windowGradient": True,
    "windowFont": {"name": "Arial", "size": 9, "color": "#102030", "bold": True, "strikeOut": True, "charset": 238},
    "background": {"topColor": "#000080", "bottomColor": "#101010", "topShadowColor": "system:16",
                   "imageTransparent": True, "topShadow": True,
                   "topFont": {"name": "Arial", "size": 24, "italic": True, "color": "system:8"},
                   "image": {"source": "a.bin", "name": "back.bmp", "modified": "2020-02-02T10:10:10"},
                   "topText": "Nahoře", "bottomText": "Dole"},
    "settings": {"finalCharacter": 1},
    "components": [{"name": "Main", "selected": False, "folders": [{"name": "%APPFOLDER%\\bin", "files": [
        {"source": "a.bin", "name": "tool.exe", "version": "1.2.3.4", "overwrite": "never", "keep": True}],
        "shortcuts": [{"target": "tool.exe", "arguments": "/x", "iconIndex": 3, "iconFile": "app.ico"}]}]}],
    "prerequisites": {
        "dotNet": {"versions": ["2.0", "3.5"], "installerName": "dotnet.exe", "installer": "a.bin"},
        "components": [{"name": "Runtime", "installerName": "rt.exe", "installer": "empty.bin",
                        "registryKey": "HKEY_LOCAL_MACHINE\\Software\\R", "valueName": "V", "expectedData": "1",
                        "detectionFile": "%SYSTEM%\\r.dll", "parameters": "/q"}]},
    "finish": {"restart": True, "wait": False, "run": {"program": "tool.exe", "parameters": "/first"}},
    "uninstall": {"program": "UnTesselV.exe", "parameters": "/quiet"},
    "update": {"removeObsolete": True, "updateOnly": {"minimumDate": "2020-01-01", "refusal": ["Jen aktualizace."]}},
}

# Packages that the runtime reads but no manifest gives, and what --manifest says of each.
UNDESCRIBABLE = [
    ("a first stage of another writer", {"change_stage": lambda stage: b"MZ\0\0" + stage[4:]},
     "the first stage is neither a launcher with its runtime nor the placeholder"),
    ("a byte in the placeholder that corvane-pack leaves zero",
     {"change_stage": lambda stage: stage[:100] + b"\1" + stage[101:]},
     "the first stage holds bytes that corvane-pack does not write"),
    ("a key's removal record after its values",
     {"part": "registry script", "change_block": lambda script: script.replace(b"\x1f" + VALUE, VALUE + b"\x1f")},
     "the registry script has an operation at byte [0-9]+ that no manifest gives"),
    ("files named out of their order",
     {"part": "component folders",
      "change_block": lambda items: items.replace(FIRST_ITEM + SECOND_ITEM, SECOND_ITEM + FIRST_ITEM)},
     "file 1 is named before the files in front of it"),
    ("a file that no folder names",
     {"part": "component folders", "change_block": lambda items: items.replace(SECOND_ITEM, b"")},
     "the package holds files that no folder and no support file names"),
]


def listing(folder: Path) -> list[str]:
    return sorted(str(path.relative_to(folder)) for path in folder.rglob("*"))


class RoundTripTest(HostTestCase):
    def assert_round_trip(self, package: Path, volumes: int):
        original = package_bytes(package)
        self.assertGreaterEqual(len(original), volumes)
        again = package_bytes(repack_through_manifest(self.machine, package, self.scratch / package.stem))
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
        (self.scratch / "a.bin").write_bytes(os.urandom(3000))
        appearance = pack(APPEARANCE, self.scratch, "Appearance.exe")
        rich = self.scratch / "rich"
        rich.mkdir()
        # The launcher's PE headers, which corvane-pack moves, go back where the linker put them.
        programs = write_win32_programs(self.scratch / "win32" / "bin").folder
        staged = pack({"product": {"name": "Staged"}, "volumeSize": 4096,
                       "components": [{"name": "Main", "folders": [{"name": "%APPFOLDER%", "files": ["data.bin"]}]}]},
                      self.scratch, "Staged.exe", programs)
        cases = {"sample": (pack_file(SAMPLE / "manifest.json", self.scratch / "Quill.exe"), 1),
                 "rich": (write_rich_package(rich).path, 1),
                 "split": (split, 2),
                 "appearance": (appearance, 1),
                 "first stage": (staged, 2)}
        for name, (package, volumes) in cases.items():
            with self.subTest(name):
                self.assert_round_trip(package, volumes)

    def test_files_are_written_under_names_of_the_tools_own(self):
        package = pack_file(SAMPLE / "manifest.json", self.scratch / "Quill.exe")
        target = self.scratch / "out"
        target.mkdir()  # an empty folder gets the files; the round trips write folders that are not there
        self.assertEqual(self.machine.inspect("--manifest", str(target), str(package)).returncode, 0)
        written = sorted(str(path.relative_to(target)) for path in target.rglob("*") if path.is_file())
        self.assertEqual(written, ["files/0", "files/1", "files/2", "files/3", "files/4", "files/5", "files/6",
                                   "files/7", "manifest.json", "messages.txt"])

    def test_altered_file_data_leaves_no_manifest(self):
        package = pack_file(SAMPLE / "manifest.json", self.scratch / "Quill.exe")
        model = json.loads(self.machine.inspect("--json", str(package)).stdout)
        hlp = next(f for f in model["files"] if f["name"] == "QuillNotes.hlp")
        data = bytearray(package.read_bytes())
        data[hlp["offset"] + 8] ^= 0x55  # inside the zlib stream
        package.write_bytes(data)
        target = self.scratch / "out"
        result = self.machine.inspect("--manifest", str(target), str(package))
        self.assertEqual(result.returncode, 1)
        self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
        self.assertFalse((target / "manifest.json").exists())

    def test_a_package_that_no_manifest_describes_leaves_the_folder_as_it_was(self):
        for number, (name, rework, expected) in enumerate(UNDESCRIBABLE):
            with self.subTest(name):
                package = write_reworked_package(self.scratch / str(number), "Reworked.exe", **rework)
                self.assertEqual(self.machine.inspect("--test", str(package)).returncode, 0)
                before = listing(package.parent)
                for existing in (False, True):
                    target = package.parent / "out"
                    if existing:
                        target.mkdir()
                    result = self.machine.inspect("--manifest", str(target), str(package))
                    self.assertEqual(result.returncode, 1)
                    self.assertRegex(result.stderr, rf"\Acorvane-inspect: {re.escape(str(package))}: {expected}\n\Z")
                    self.assertEqual(listing(package.parent), sorted(before + (["out"] if existing else [])))

    def test_a_folder_that_holds_anything_is_left_alone(self):
        package = pack_file(SAMPLE / "manifest.json", self.scratch / "Quill.exe")
        target = self.scratch / "out"
        target.mkdir()
        (target / "notes.txt").write_text("mine")
        result = self.machine.inspect("--manifest", str(target), str(package))
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr, f"corvane-inspect: {package}: {target} is not an empty folder\n")
        self.assertEqual(listing(target), ["notes.txt"])
        self.assertEqual(sorted(path.name for path in self.scratch.iterdir()), ["Quill.exe", "machine", "out"])


if __name__ == "__main__":
    unittest.main()
