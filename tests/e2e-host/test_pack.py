"""corvane-pack's input and output names: what it refuses to read from or to replace."""

import os
import subprocess
import unittest

from hostrun import BIN, HostTestCase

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


if __name__ == "__main__":
    unittest.main()
