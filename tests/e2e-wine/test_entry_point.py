"""The runtime's start under Wine: the boxes for a command line it cannot use, and the main window
of a package whose header it has read."""

import os
import unittest
from pathlib import Path

from hostrun import pack
from wineharness import SESSION_FOLDER, TIMEOUT, WineTestCase, windows_path

LAUNCHER_CAPTION = "Brindle Corvane"
NO_PURPOSE = ("This executable is part of an installation program and serves no purpose on its own.\r"
              "It will be automatically deleted the next time you start your computer.")
# ERROR_OPEN_FAILED's text on Windows and under Wine.
OPEN_FAILED_TEXTS = ("The system cannot open the device or file specified.", "Open failed.")
HOST_BIN = Path(os.environ.get("CORVANE_BIN", ""))
DEFAULT_MESSAGES = Path(__file__).resolve().parents[2] / "tools" / "pack" / "messages-en.txt"


class CommandLineBoxTest(WineTestCase):
    def assert_box_then_exit(self, arguments: list[str], text: str, screenshot: str, exit_code: int):
        process = self.start_setup(*arguments)
        box = self.probe_found("msgbox")
        self.screenshot(screenshot)
        self.assertEqual((box["caption"], box["text"], box["buttons"]), (LAUNCHER_CAPTION, text, ["OK"]))
        self.probe_found("answer", "OK")
        self.assertEqual(process.wait(TIMEOUT), exit_code)

    def test_without_arguments_explains_itself(self):
        self.assert_box_then_exit([], NO_PURPOSE, "no-arguments", 0)

    def test_missing_package_names_the_argument_and_fails(self):
        missing = "C:\\Missing Folder\\Product.exe"
        self.assert_box_then_exit([missing], "Unable to open file " + missing, "missing-package", 1)

    def test_a_device_as_the_package_is_refused_and_ends_with_code_1(self):
        for device in ("NUL", "COM1"):
            with self.subTest(device):
                process = self.start_setup(device)
                box = self.probe_found("msgbox")
                self.assertEqual(box["caption"], LAUNCHER_CAPTION)
                self.assertIn(box["text"], OPEN_FAILED_TEXTS)
                self.probe_found("answer", "OK")
                self.assertEqual(process.wait(TIMEOUT), 1)


@unittest.skipUnless((HOST_BIN / "corvane-pack").exists(),
                     f"corvane-pack is not built yet (looked in {HOST_BIN}); build the host preset first")
class PackageHeaderTest(WineTestCase):
    def test_main_window_carries_the_package_messages(self):
        folder = SESSION_FOLDER / "package-header"
        folder.mkdir(parents=True, exist_ok=True)
        # A message table whose back button text no default could produce.
        messages = DEFAULT_MESSAGES.read_text(encoding="utf-8").splitlines()
        messages[28] = "< Back from the package"
        (folder / "messages.txt").write_text("\n".join(messages) + "\n", encoding="utf-8")
        (folder / "readme.txt").write_text("hello")
        package = pack({"product": {"name": "Demo"}, "messages": "messages.txt",
                        "components": [{"name": "Main", "folders": [{"name": "%APPFOLDER%",
                                                                       "files": [{"source": "readme.txt"}]}]}]},
                       folder)

        self.start_setup(windows_path(package))
        window = self.probe_found("wait", "--class", "TFormSetup")
        self.screenshot("package-header")
        back = next(control for control in window["controls"] if control["name"] == "BtnBack")
        self.assertEqual((back["text"], back["visible"]), ("< Back from the package", False))


if __name__ == "__main__":
    unittest.main()
