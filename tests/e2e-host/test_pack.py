"""corvane-pack as its users meet it: the input and output names it refuses, what it says of a
manifest (syntax errors, warnings, --strict), its version, its summary and its progress line."""

import json
import os
import pty
import re
import subprocess
import unittest
from pathlib import Path

from hostrun import BIN, HostTestCase

PROJECT_VERSION = re.search(r"project\(\w+ VERSION ([\d.]+)",
                            (Path(__file__).resolve().parents[2] / "CMakeLists.txt").read_text()).group(1)

MANIFEST = '{"product": {"name": "Demo"}, "components": []}'


class NotARegularFileTest(HostTestCase):
    def run_pack(self, manifest, output) -> subprocess.CompletedProcess:
        # A FIFO would block an open for ever: the timeout turns that into a failure.
        return subprocess.run([str(BIN / "corvane-pack"), str(manifest), "-o", str(output)], stdin=subprocess.DEVNULL,
                              capture_output=True, text=True, timeout=30)

    def manifest(self):
        path = self.scratch / "manifest.json"
        path.write_text(MANIFEST)
        return path

    def test_an_output_that_is_no_regular_file_is_left_as_it_is(self):
        linked = self.scratch / "linked.exe"
        linked.write_bytes(b"the link's file")
        fifo = self.scratch / "fifo.exe"
        os.mkfifo(fifo)
        link = self.scratch / "link.exe"
        link.symlink_to(linked)
        folder = self.scratch / "folder.exe"
        folder.mkdir()
        for target in (fifo, link, folder):
            with self.subTest(target.name):
                result = self.run_pack(self.manifest(), target)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(result.stderr,
                                 f"corvane-pack: cannot write {target}: it exists and is not a regular file\n")
        self.assertTrue(fifo.is_fifo() and link.is_symlink() and folder.is_dir())
        self.assertEqual(linked.read_bytes(), b"the link's file")
        self.assertEqual(sorted(path.name for path in self.scratch.iterdir()),
                         ["fifo.exe", "folder.exe", "link.exe", "linked.exe", "manifest.json"])

    def test_a_regular_output_is_replaced(self):
        output = self.scratch / "Product.exe"
        output.write_bytes(b"an earlier package")
        self.assertEqual(self.run_pack(self.manifest(), output).returncode, 0)
        self.assertNotEqual(output.read_bytes(), b"an earlier package")

    def test_a_manifest_that_is_no_regular_file_is_refused(self):
        fifo = self.scratch / "manifest.json"
        os.mkfifo(fifo)
        result = self.run_pack(fifo, self.scratch / "Product.exe")
        self.assertEqual((result.returncode, result.stderr), (1, f"corvane-pack: {fifo} is not a regular file\n"))


def product(files: list, **more) -> dict:
    folder = {"name": "%APPFOLDER%", "files": files, **more.pop("folder", {})}
    return {"product": {"name": "Demo"}, "components": [{"name": "Main", "folders": [folder]}], **more}


class ManifestMessagesTest(HostTestCase):
    def setUp(self):
        super().setUp()
        (self.scratch / "a.txt").write_text("first file")
        (self.scratch / "b.txt").write_text("second file")
        self.output = self.scratch / "Demo.exe"

    def run_pack(self, manifest, *options: str, stderr=subprocess.PIPE) -> subprocess.CompletedProcess:
        path = self.scratch / "manifest.json"
        path.write_text(manifest if isinstance(manifest, str) else json.dumps(manifest))
        return subprocess.run([str(BIN / "corvane-pack"), str(path), "-o", str(self.output), "--win32-bin", "none",
                               *options], stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=stderr, text=True)

    def test_version(self):
        result = subprocess.run([str(BIN / "corvane-pack"), "--version"], capture_output=True, text=True)
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, f"corvane-pack {PROJECT_VERSION}\n", ""))

    def test_a_package_written_ends_with_one_summary_line(self):
        result = self.run_pack(product(["a.txt", "b.txt"]))
        self.assertEqual(result.returncode, 0, result.stderr)
        # The two files and the two uninstallers.
        summary = re.fullmatch(rf"corvane-pack: wrote {re.escape(str(self.output))}: 4 files in 1 component, "
                               r"1 volume, (\d+) bytes in, (\d+) bytes out, \d+\.\d s\n", result.stderr)
        self.assertIsNotNone(summary, result.stderr)
        self.assertGreater(int(summary.group(1)), len("first file") + len("second file"))
        self.assertEqual(int(summary.group(2)), self.output.stat().st_size)

    def test_a_terminal_sees_the_progress_and_then_only_the_summary(self):
        leader, follower = pty.openpty()
        with os.fdopen(leader, "rb", buffering=0) as terminal:
            result = self.run_pack(product(["a.txt", "b.txt"]), stderr=follower)
            os.close(follower)
            shown = b""
            try:
                while chunk := terminal.read(4096):
                    shown += chunk
            except OSError:  # the terminal's other end is closed
                pass
        self.assertEqual(result.returncode, 0)
        text = shown.decode()
        # Drawn at once while the first file is written (and then while any long one is), and at the end.
        self.assertTrue(text.startswith("\rcorvane-pack: 0 of 4 files, "), repr(text))
        self.assertIn("\rcorvane-pack: 4 of 4 files, ", text)
        self.assertTrue(text.endswith("\r\x1b[Kcorvane-pack: wrote " + str(self.output) + ": 4 files in 1 component, "
                                      + text.split(": 4 files in 1 component, ")[-1]), repr(text))

    def test_doubts_are_warnings_and_with_strict_errors(self):
        cases = [
            ("a shortcut named with its extension",
             product(["a.txt"], folder={"shortcuts": [{"target": "a.txt", "name": "Manual.LNK"}]}),
             'components[0].folders[0].shortcuts[0].name: the runtime adds ".lnk" to the name, '
             'so this one ends in "Manual.LNK.lnk"'),
            ("a web shortcut named with its extension",
             product(["a.txt"], folder={"webShortcuts": [{"address": "https://example.org/", "name": "Site.url"}]}),
             'components[0].folders[0].webShortcuts[0].name: the runtime adds ".url" to the name, '
             'so this one ends in "Site.url.url"'),
            ("a registry root in other than capitals",
             product(["a.txt"], registry=[{"root": "hkey_Current_User", "keys": [{"name": "Software"}]}]),
             'registry[0].root: "hkey_Current_User" is stored as "HKEY_CURRENT_USER"'),
            ("one source under two names",
             product(["a.txt", {"source": "./a.txt", "name": "copy.txt"}]),
             f'packaged files "a.txt" and "copy.txt" both come from {self.scratch}/./a.txt; '
             'a file item {"file": "a.txt"} installs the same bytes without packaging them again'),
            ("a placeholder the runtime does not know",
             product(["a.txt"], folders={"app": "%PROGRAMFILES%\\%EDITION%"}),
             "the application folder: %EDITION% is not a placeholder the runtime knows"),
        ]
        for name, manifest, warning in cases:
            with self.subTest(name):
                self.output.unlink(missing_ok=True)
                result = self.run_pack(manifest)
                self.assertEqual(result.returncode, 0, result.stderr)
                first, summary = result.stderr.splitlines()
                self.assertTrue(first.startswith("corvane-pack: warning: " + warning), first)
                self.assertTrue(summary.startswith("corvane-pack: wrote "), summary)

                self.output.unlink()
                result = self.run_pack(manifest, "--strict")
                self.assertEqual(result.returncode, 1)
                self.assertEqual(result.stderr.splitlines()[1:],
                                 ["corvane-pack: no package written: --strict takes no warning"])
                self.assertTrue(result.stderr.startswith("corvane-pack: error: " + warning), result.stderr)
                self.assertFalse(self.output.exists())

    def test_the_root_is_stored_in_capitals(self):
        self.assertEqual(self.run_pack(product(["a.txt"], registry=[{"root": "hkey_current_user", "keys": [
            {"name": "Software"}]}])).returncode, 0)
        inspected = json.loads(subprocess.run([str(BIN / "corvane-inspect"), "--json", str(self.output)],
                                              capture_output=True, text=True).stdout)
        self.assertEqual(inspected["registryScript"][0]["key"], "HKEY_CURRENT_USER\\Software")

    def test_a_file_given_as_its_source_path_alone(self):
        result = self.run_pack(product(["a.txt", {"source": "b.txt", "keep": True}]))
        self.assertEqual(result.returncode, 0, result.stderr)
        listed = subprocess.run([str(BIN / "corvane-inspect"), "--list", str(self.output)], capture_output=True,
                                text=True).stdout.splitlines()
        self.assertEqual([line.split("\t")[2] for line in listed[1:3]], ["a.txt", "b.txt"])
        self.assertEqual([line.split("\t")[-1] for line in listed[1:3]], ["always", "always,keep"])

    def test_json_errors_name_the_place_in_our_words(self):
        cases = [
            ('{"product": {"name": "Demo"},\n  "components": [,]}', "unexpected text at line 2, column 18"),
            ('{"product": {"name": "Demo"}', "the text ends before the JSON value does"),
            ('\n\n   @', "unexpected text at line 3, column 4"),
            ('[1e999]', "it holds a number too large to read"),
        ]
        for manifest, problem in cases:
            with self.subTest(problem):
                result = self.run_pack(manifest)
                self.assertEqual((result.returncode, result.stderr),
                                 (1, f"corvane-pack: {self.scratch}/manifest.json is not valid JSON: {problem}\n"))

    def test_a_manifest_that_is_a_folder_is_named_so(self):
        folder = self.scratch / "manifest.json"
        folder.mkdir()
        result = subprocess.run([str(BIN / "corvane-pack"), str(folder), "-o", str(self.output)], capture_output=True,
                                text=True)
        self.assertEqual((result.returncode, result.stderr),
                         (1, f"corvane-pack: {folder} is a folder, not a manifest file\n"))


if __name__ == "__main__":
    unittest.main()
