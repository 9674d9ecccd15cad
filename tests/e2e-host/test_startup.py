"""The runtime's start: its command line and the reading of the package header."""

import os
import unittest

from hostrun import HostTestCase, Machine, pack

OPEN_FAILED = "The system cannot open the device or file specified."
NO_PURPOSE = ("This executable is part of an installation program and serves no purpose on its own.\r"
              "It will be automatically deleted the next time you start your computer.")


class CommandLineTest(HostTestCase):
    def test_without_arguments_explains_itself(self):
        result = self.machine.run()
        self.assertEqual(result.returncode, 0)
        self.assertEqual(self.machine.dialogs(), [
            {"caption": "Brindle Corvane", "text": NO_PURPOSE, "buttons": "ok", "icon": "error", "answer": "ok"}])

    def test_missing_package_names_the_argument_and_fails(self):
        missing = self.scratch / "Missing.exe"
        result = self.machine.run(str(missing))
        self.assertEqual(result.returncode, 1)
        expected = "Unable to open file Z:" + str(missing).replace("/", "\\")
        self.assertEqual([(d["caption"], d["text"], d["icon"]) for d in self.machine.dialogs()],
                         [("Brindle Corvane", expected, "error")])
        self.assertEqual(result.stderr, f"corvane: Brindle Corvane: {expected}\n")

    def test_help_and_version_speak_on_stdout_and_leave_no_machine(self):
        for option, start in [("--help", "Usage: corvane-setup PACKAGE [/silent]"), ("-h", "Usage:"),
                              ("--version", "corvane-setup ")]:
            with self.subTest(option):
                result = self.machine.run(option)
                self.assertEqual((result.returncode, result.stderr), (0, ""))
                self.assertTrue(result.stdout.startswith(start), result.stdout)
                self.assertFalse(self.machine.root.exists())


class NotARegularFileTest(HostTestCase):
    """A FIFO would block the open until something wrote into it: the run ends with its error instead."""

    def test_a_fifo_as_the_package_ends_with_code_1(self):
        fifo = self.scratch / "Product.exe"
        os.mkfifo(fifo)
        result = self.machine.run(str(fifo), "/silent")
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertEqual([(d["text"], d["icon"]) for d in self.machine.dialogs()], [(OPEN_FAILED, "error")])

    def test_a_fifo_as_a_volume_is_a_file_error(self):
        (self.scratch / "data.bin").write_bytes(os.urandom(20000))
        package = pack({"product": {"name": "Split"}, "volumeSize": 8192,
                        "components": [{"name": "Main", "folders": [{"name": "%APPFOLDER%",
                                                                       "files": [{"source": "data.bin"}]}]}]},
                       self.scratch, "Split.exe")
        volume = self.scratch / "Split.003"
        volume.unlink()
        os.mkfifo(volume)
        result = self.machine.run(str(package), "/silent")
        self.assertEqual(result.returncode, 3, result.stderr)
        self.assertIn(OPEN_FAILED, self.machine.dialogs()[0]["text"])


class HeaderTest(HostTestCase):
    def package(self):
        source = self.scratch / "readme.txt"
        source.write_text("hello")
        return pack({"product": {"name": "Demo", "version": "1.0", "releaseDate": "2026-12-01"},
                     "components": [{"name": "Main", "folders": [{"name": "%APPFOLDER%",
                                                                    "files": [{"source": "readme.txt"}]}]}]},
                    self.scratch)

    def test_a_sound_package_opens_without_a_box(self):
        package = self.package()
        for arguments in ([str(package)], [str(package), "/SILENT"]):
            with self.subTest(arguments=arguments):
                result = self.machine.run(*arguments)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(self.machine.dialogs(), [])

    def test_the_silent_switch_in_any_case_installs(self):
        package = self.package()
        # Without the switch the wizard opens; nobody presses its install button.
        for name, arguments, installs in (("upper case", ["/SILENT"], True), ("mixed case", ["/Silent"], True),
                                          ("wizard", [], False)):
            with self.subTest(name):
                self.machine = Machine(self.scratch / name.replace(" ", "_"))
                result = self.machine.run(str(package), *arguments)
                self.assertEqual((result.returncode, result.stderr), (0, ""))
                readme = self.machine.path("C:\\Program Files\\Demo\\readme.txt")
                self.assertEqual(readme.read_text() if readme.exists() else None, "hello" if installs else None)
                self.assertEqual(self.machine.path("C:\\Program Files\\Demo\\Tessel.log").exists(), installs)

    def test_damaged_header_is_reported_and_ends_with_code_1(self):
        package = self.package()
        data = bytearray(package.read_bytes())
        data_start = int.from_bytes(data[144:148], "little")
        header = data_start + 4
        cases = {
            "corrupt message block": lambda d: d.__setitem__(slice(header + 6, header + 12), b"\xff" * 6),
            "truncated": lambda d: d.__delitem__(slice(header + 8, None)),
        }
        for name, damage in cases.items():
            with self.subTest(name):
                damaged = bytearray(data)
                damage(damaged)
                target = self.scratch / f"{name.replace(' ', '_')}.exe"
                target.write_bytes(damaged)
                self.machine = type(self.machine)(self.scratch / name.replace(" ", "_"))
                result = self.machine.run(str(target), "/silent")
                self.assertEqual(result.returncode, 1, result.stderr)
                boxes = self.machine.dialogs()
                self.assertEqual(len(boxes), 1)
                self.assertEqual(boxes[0]["icon"], "error")
                self.assertTrue(boxes[0]["text"])


if __name__ == "__main__":
    unittest.main()
