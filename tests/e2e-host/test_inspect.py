"""corvane-inspect on packages made by corvane-pack: its reports, --test, --extract and bad input."""

import json
import os
import re
import time
import unittest
import zlib
from pathlib import Path

from hostiledata import write_hostile_data_package
from hostrun import HostTestCase, pack, pack_file

SAMPLE = Path(__file__).resolve().parents[2] / "samples" / "demo"
SAMPLE_FILES = {
    "APPFOLDER/QuillNotes.exe": "files/QuillNotes.exe",
    "APPFOLDER/QuillNotes.hlp": "files/QuillNotes.hlp",
    "APPFOLDER/readme.txt": "files/readme.txt",
    "APPFOLDER/Templates/letter.qnote": "files/templates/letter.qnote",
    "APPFOLDER/Templates/list.qnote": "files/templates/list.qnote",
    "readme.txt": "files/readme.txt",
    "licence.txt": "files/licence.txt",
}

PREREQUISITE = {"name": "Quillwort Runtime", "downloadAddress": "https://quillwort.example/runtime/",
                "installerName": "qwrt.msi", "parameters": "/quiet",
                "registryKey": "HKEY_LOCAL_MACHINE\\Software\\Quillwort\\Runtime", "valueName": "Installed",
                "expectedData": "1", "detectionFile": "%SYSTEM%\\qwrt.dll"}


class InspectTestCase(HostTestCase):
    def sample_package(self) -> Path:
        return pack_file(SAMPLE / "manifest.json", self.scratch / "Quill.exe")

    def inspect(self, *arguments: str):
        return self.machine.inspect(*map(str, arguments))

    def package_json(self, package: Path) -> dict:
        result = self.inspect("--json", package)
        self.assertEqual(result.returncode, 0, result.stderr)
        return json.loads(result.stdout)

    def assert_shows_as_given(self, given, shown, where: str = "report"):
        """Every key of a manifest part appears in the report's part by the same name, in the same form."""
        if isinstance(given, dict):
            for key, value in given.items():
                self.assertIn(key, shown, f"{where}: {list(shown)}")
                self.assert_shows_as_given(value, shown[key], f"{where}.{key}")
        elif isinstance(given, list):
            self.assertEqual(len(given), len(shown), where)
            for index, (value, item) in enumerate(zip(given, shown)):
                self.assert_shows_as_given(value, item, f"{where}[{index}]")
        else:
            self.assertEqual(given, shown, where)

    def assert_one_error_line(self, result, *fragments: str):
        self.assertEqual(result.returncode, 1, result.stdout)
        self.assertEqual(result.stdout, "")
        lines = result.stderr.splitlines()
        self.assertEqual(len(lines), 1, result.stderr)
        self.assertTrue(lines[0].startswith("corvane-inspect: "), lines[0])
        for fragment in fragments:
            self.assertIn(fragment, lines[0])


class ReportsTest(InspectTestCase):
    def test_info_shows_the_header_and_the_message_table(self):
        result = self.inspect("--info", self.sample_package())
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertRegex(result.stdout, r"product name +Quillwort Notes\n")
        self.assertRegex(result.stdout, r"readme file +readme.txt, 146 bytes\n")
        self.assertIn("Messages (91):\n", result.stdout)

    def test_list_gives_each_file_item_then_the_shortcuts(self):
        result = self.inspect("--list", self.sample_package())
        self.assertEqual(result.returncode, 0, result.stderr)
        rows = [line.split("\t") for line in result.stdout.splitlines() if "\t" in line]
        source = SAMPLE / "files/QuillNotes.exe"
        exe = source.read_bytes()
        # DOS times keep even seconds.
        modified = time.strftime("%Y-%m-%d %H:%M:%S", time.localtime(int(source.stat().st_mtime) & ~1))
        self.assertIn(["Program", "%APPFOLDER%", "QuillNotes.exe", str(len(exe)), modified, "1.2.0.7",
                       f"0x{zlib.crc32(exe):08X}", "older"], rows)
        template = (SAMPLE / "files/templates/list.qnote").read_bytes()
        self.assertIn(["Templates", "%APPFOLDER%\\Templates", "list.qnote", str(len(template)), "2024-03-01 09:30:00",
                       "none", f"0x{zlib.crc32(template):08X}", "always"], rows)
        self.assertEqual(len(rows), 7)
        headings = [line for line in result.stdout.splitlines() if "\t" not in line]
        self.assertEqual([h.split(" (")[0] for h in headings], ["Files", "Shortcuts", "Web shortcuts"])
        self.assertEqual(rows[5][:4], ["Program", "%APPMENU%", "Quillwort Notes.lnk", "QuillNotes.exe"])
        self.assertEqual(rows[6][:4], ["Program", "%APPFOLDER%", "Quillwort Notes on the web.url",
                                       "https://quillwort.example/notes/"])

    def test_json_holds_the_whole_data_model(self):
        model = self.package_json(self.sample_package())
        self.assertEqual([c["name"] for c in model["components"]], ["Program", "Templates"])
        self.assertEqual((model["components"][1]["dependencies"], model["components"][1]["dependencyIndices"]),
                         (["Program"], [0]))
        files = {f["name"]: f for f in model["files"]}
        for name, source in (("QuillNotes.exe", "QuillNotes.exe"), ("letter.qnote", "templates/letter.qnote")):
            content = (SAMPLE / "files" / source).read_bytes()
            self.assertEqual((files[name]["size"], files[name]["crc32"]),
                             (len(content), f"0x{zlib.crc32(content):08X}"))
        self.assertTrue(files["readme.txt"]["supportFile"])
        self.assertEqual(files["QuillNotes.exe"]["version"], "1.2.0.7")
        self.assertEqual(files["QuillNotes.hlp"]["version"], "none")
        self.assertEqual(files["list.qnote"]["modified"], "2024-03-01T09:30:00")
        self.assertIn({"operation": "setString", "key": "HKEY_CURRENT_USER\\Software\\Quillwort\\Notes",
                       "value": "InstallFolder", "text": "%APPFOLDER%"}, model["registryScript"])
        self.assertEqual(model["fileTypes"][0]["displayLine"], ".qnote -> Quillwort note (open)")
        self.assertEqual(model["header"]["removableDrive"], {"mode": "normal"})
        self.assertEqual(model["settingsTokens"][2], {"number": 3, "key": "product.name", "text": "Quillwort Notes"})
        self.assertEqual(len(model["messages"]), 91)

    def test_json_names_what_the_manifest_names_and_each_file_beside_its_index(self):
        manifest = json.loads((SAMPLE / "manifest.json").read_text(encoding="utf-8"))
        model = self.package_json(self.sample_package())
        index = {f["name"]: f["fileIndex"] for f in model["files"]}
        given_folders = manifest["components"][0]["folders"]
        shown_folders = model["components"][0]["folders"]
        items = [item for folder in shown_folders for item in folder["items"]]
        shortcut = next(item for item in items if item["kind"] == "shortcut")
        self.assert_shows_as_given(given_folders[1]["shortcuts"][0], shortcut, "shortcut")
        self.assertEqual((shortcut["targetFileIndex"], shortcut["iconFile"], shortcut["iconFileIndex"]),
                         (index["QuillNotes.exe"], None, None))
        self.assert_shows_as_given(given_folders[0]["webShortcuts"][0],
                                   next(item for item in items if item["kind"] == "webShortcut"), "web shortcut")
        self.assertEqual(items[2], {"kind": "file", "file": "readme.txt", "fileIndex": index["readme.txt"],
                                    "overwrite": "always", "keep": False, "register": False})
        for key in ("fileTypes", "uninstall"):
            self.assert_shows_as_given(manifest[key], model[key], key)
        self.assertEqual(model["fileTypes"][0]["verbs"][0]["programFileIndex"], index["QuillNotes.exe"])
        self.assertEqual(model["finish"]["run"],
                         {"program": "QuillNotes.exe", "programFileIndex": index["QuillNotes.exe"], "parameters": ""})
        self.assertEqual((model["uninstall"]["program"], model["uninstall"]["programFileIndex"]), (None, None))
        tokens = {token["key"]: token["text"] for token in model["settingsTokens"]}
        given = {f"{part}.{key}": value for part in ("product", "folders") for key, value in manifest[part].items()
                 if key != "releaseDate"}  # a day number in the token
        self.assertEqual({key: tokens[key] for key in given}, given)
        self.assertEqual((tokens["supportFiles.readme"], tokens["supportFiles.icon"]), ("readme.txt", ""))
        self.assertEqual([(f["key"], f["name"]) for f in model["supportFiles"]],
                         [("supportFiles.readme", "readme.txt"), ("supportFiles.licence", "licence.txt")])

    def test_dates_colours_and_flags_are_shown_as_the_manifest_writes_them(self):
        (self.scratch / "a.txt").write_text("a")
        package = pack({"product": {"name": "Named", "releaseDate": "2024-03-15"},
                        "removableDrive": {"mode": "optional", "marker": "always"},
                        "windowFont": {"name": "Tahoma", "color": "system:8", "bold": True, "strikeOut": True},
                        "background": {"topColor": "#102030", "topShadow": True, "topShadowColor": "#0A0B0C"},
                        "settings": {"finalCharacter": 1},
                        "finish": {"restart": True, "wait": False},
                        "update": {"removeObsolete": True, "updateOnly": {"minimumDate": "2020-02-29",
                                                                          "refusal": ["Too old"]}},
                        "prerequisites": {"components": [PREREQUISITE]},
                        "uninstall": {"program": "UnTessel.exe", "parameters": "/quiet"},
                        "components": [{"name": "Main", "folders": [{"name": "%APPFOLDER%", "files": ["a.txt"]}]}]},
                       self.scratch)
        info = self.inspect("--info", package).stdout
        for line in (r"release date +2024-03-15 \(day 45366\)\n", r"Removable-drive mode: +optional\n",
                     r"Drive marker rule: +always\n", r"Window font: +\"Tahoma\", 8 pt, colour system:8, "
                     r"style bold,strikeOut, charset 1\n", r"top colour: +#102030\n", r"top text shadow: +#0A0B0C\n"):
            self.assertRegex(info, line)
        model = self.package_json(package)
        header = model["header"]
        self.assertEqual(header["removableDrive"], {"mode": "optional", "marker": "always", "allDrives": False,
                                                    "folder": ""})
        self.assertEqual((header["windowFont"]["color"], header["windowFont"]["style"]), ("system:8", ["bold", "strikeOut"]))
        self.assertEqual((header["background"]["topColor"], header["background"]["topShadowColor"]),
                         ("#102030", "#0A0B0C"))
        self.assertEqual(header["settings"], {"finalCharacter": 1})
        self.assertEqual(model["settingsTokens"][5], {"number": 6, "key": "product.releaseDate", "text": "45366",
                                                      "date": "2024-03-15"})
        self.assertEqual([(token["key"], token["text"]) for token in model["settingsTokens"][14:]],
                         [("background.image", ""), ("background.topText", ""), ("background.bottomText", "")])
        self.assertEqual((model["finish"]["flags"], model["finish"]["run"]), (["restart"], None))
        self.assertEqual((model["update"]["flags"], model["update"]["minimumDate"], model["update"]["refusal"]),
                         (["removeObsolete", "updateOnly"], "2020-02-29", ["Too old", "", ""]))
        self.assertEqual(model["prerequisites"]["dotNet"], {"versions": []})
        self.assert_shows_as_given([PREREQUISITE], model["prerequisites"]["components"], "prerequisites")
        uninstaller = next(f["fileIndex"] for f in model["files"] if f["name"] == "UnTessel.exe")
        self.assertEqual(model["uninstall"], {"program": "UnTessel.exe", "programFileIndex": uninstaller,
                                              "parameters": "/quiet", "shortcut": False})


class DataTest(InspectTestCase):
    def test_a_sound_package_passes(self):
        result = self.inspect("--test", self.sample_package())
        self.assertEqual(result.returncode, 0, result.stdout)
        self.assertEqual(result.stdout, "Tested 8 files and 0 stored installers: all sound\n")

    def test_altered_file_data_is_named(self):
        package = self.sample_package()
        hlp = next(f for f in self.package_json(package)["files"] if f["name"] == "QuillNotes.hlp")
        data = bytearray(package.read_bytes())
        data[hlp["offset"] + 8] ^= 0x55  # inside the zlib stream
        package.write_bytes(data)
        result = self.inspect("--test", package)
        self.assertEqual(result.returncode, 1)
        problems = result.stdout.splitlines()[:-1]
        self.assertEqual(len(problems), 1, result.stdout)
        self.assertIn(f'file {hlp["fileIndex"]} "QuillNotes.hlp": ', problems[0])
        self.assertTrue(result.stdout.endswith(": 1 problem\n"), result.stdout)

    def test_data_beyond_its_size_is_refused_and_an_empty_block_is_an_empty_file(self):
        package = write_hostile_data_package(self.scratch / "package").path
        files = {f["name"]: f["fileIndex"] for f in self.package_json(package)["files"]}
        beyond = f'file {files["bomb.bin"]} "bomb.bin": The setup package is corrupt: a packaged file\'s data goes on ' \
                 f'beyond its size of 10 bytes'
        result = self.inspect("--test", package)
        self.assertEqual((result.returncode, result.stdout.splitlines()[:-1]), (1, [beyond]), result.stdout)
        target = self.scratch / "out"
        result = self.inspect("--extract", target, package)
        self.assertEqual((result.returncode, result.stdout.splitlines()),
                         (1, [beyond.replace('"bomb.bin"', '"APPFOLDER/bomb.bin"')]), result.stdout)
        self.assertFalse((target / "APPFOLDER/bomb.bin").exists())
        self.assertEqual((target / "APPFOLDER/empty.txt").read_bytes(), b"")

    def test_a_missing_volume_or_a_fifo_in_its_place_is_an_error(self):
        (self.scratch / "data.bin").write_bytes(os.urandom(20000))
        package = pack({"product": {"name": "Split"}, "volumeSize": 8192,
                        "components": [{"name": "Main", "folders": [{"name": "%APPFOLDER%",
                                                                       "files": [{"source": "data.bin"}]}]}]},
                       self.scratch, "Split.exe")
        self.assertEqual(self.inspect("--test", package).returncode, 0)
        (self.scratch / "Split.003").unlink()
        for mode in (["--test"], ["--extract", self.scratch / "out"]):
            with self.subTest(mode[0]):
                result = self.inspect(*mode, package)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(result.stderr.splitlines(),
                                 [f"corvane-inspect: {package}: volume 3 is missing: {self.scratch / 'Split.003'}"])
        os.mkfifo(self.scratch / "Split.003")
        result = self.inspect("--test", package)
        self.assertEqual(result.returncode, 1)
        self.assertIn('file 0 "data.bin": The system cannot open the device or file specified.', result.stdout)


class ExtractTest(InspectTestCase):
    def test_writes_the_tree_with_contents_and_times(self):
        target = self.scratch / "out"
        result = self.inspect("--extract", target, self.sample_package())
        self.assertEqual((result.returncode, result.stdout), (0, ""), result.stderr)
        written = sorted(str(p.relative_to(target)) for p in target.rglob("*") if p.is_file())
        self.assertEqual(written, sorted([*SAMPLE_FILES, "UnTessel.exe", "UnTesselV.exe"]))
        for extracted, source in SAMPLE_FILES.items():
            self.assertEqual((target / extracted).read_bytes(), (SAMPLE / source).read_bytes(), extracted)
        listed = time.mktime((2024, 3, 1, 9, 30, 0, 0, 0, -1))
        self.assertEqual((target / "APPFOLDER/Templates/list.qnote").stat().st_mtime, listed)
        self.assertEqual((target / "UnTessel.exe").stat().st_mtime, time.mktime((2024, 1, 1, 0, 0, 0, 0, 0, -1)))

    def test_does_not_follow_a_link_out_of_the_folder(self):
        target = self.scratch / "out"
        outside = self.scratch / "outside"
        outside.mkdir()
        target.mkdir()
        (target / "APPFOLDER").symlink_to(outside)
        result = self.inspect("--extract", target, self.sample_package())
        self.assertEqual(result.returncode, 1)
        self.assertEqual(list(outside.iterdir()), [])
        self.assertEqual(len([line for line in result.stdout.splitlines() if "symbolic link" in line]), 5)


class BadInputTest(InspectTestCase):
    def test_each_ends_with_one_line(self):
        sound = self.sample_package().read_bytes()
        cases = {
            "a short file": b"not a package",
            "a text file": b"Some text that goes on for a while.\n" * 20,
            "a truncated package": sound[:700],
        }
        for name, content in cases.items():
            with self.subTest(name):
                path = self.scratch / name.replace(" ", "_")
                path.write_bytes(content)
                for mode in ("--info", "--list", "--json", "--test"):
                    self.assert_one_error_line(self.inspect(mode, path), str(path))

    def test_a_missing_file_is_named(self):
        missing = self.scratch / "Missing.exe"
        self.assert_one_error_line(self.inspect("--info", missing), str(missing))

    def test_a_fifo_or_a_folder_is_refused_without_waiting(self):
        fifo = self.scratch / "Fifo.exe"
        os.mkfifo(fifo)
        cases = {fifo: "The system cannot open the device or file specified.", self.scratch: "Access is denied."}
        for path, reason in cases.items():
            with self.subTest(path.name):
                self.assert_one_error_line(self.inspect("--info", path), f"{path}: {reason}")

    def test_a_wrong_command_line_shows_the_usage(self):
        for arguments in ([], ["--info"], ["--list", "a", "b"], ["--extract"], ["--code-page", "x", "--info", "p"]):
            with self.subTest(arguments=arguments):
                result = self.inspect(*arguments)
                self.assertEqual(result.returncode, 2)
                self.assertTrue(result.stderr.startswith("Usage: corvane-inspect"))
        for arguments in (["--help"], ["-h"]):
            with self.subTest(arguments=arguments):
                result = self.inspect(*arguments)
                self.assertEqual((result.returncode, result.stderr), (0, ""))
                self.assertTrue(result.stdout.startswith("Usage: corvane-inspect"))

    def test_version(self):
        version = re.search(r"project\(\w+ VERSION ([\d.]+)", (SAMPLE.parents[1] / "CMakeLists.txt").read_text()).group(1)
        result = self.inspect("--version")
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, f"corvane-inspect {version}\n", ""))

    def test_a_file_that_never_was_a_package_is_named_so(self):
        sound = self.sample_package().read_bytes()
        damaged = self.scratch / "Damaged.exe"
        damaged.write_bytes(sound[:700])
        text = self.scratch / "passwd"
        text.write_text("root:x:0:0:root:/root:/bin/bash\n" * 10)
        for path, fragment in ((text, "not a setup package"), (self.scratch / "empty", "not a setup package"),
                               (damaged, "The setup package is corrupt")):
            with self.subTest(path.name):
                path.touch()
                self.assert_one_error_line(self.inspect("--info", path), f"{path}: {fragment}")


if __name__ == "__main__":
    unittest.main()
