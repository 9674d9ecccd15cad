"""The print button of the readme and licence screens, pressed by the scripted user: what the
machine's default printer was given (printer.log), and the errors that reach the error box."""

import json
import shutil
import unittest
from pathlib import Path

from hostrun import HostTestCase, pack

LICENCE = "Licence\r\n\r\nYou may use this program\ton one computer.\r\n"
PRINTERS = "[printers]\nOffice Laser\nDraft\n"


def screens(machine) -> list[dict]:
    return [json.loads(line) for line in (machine.root / "screens.log").read_text(encoding="utf-8").splitlines()]


def visible(screen: dict) -> dict:
    return {c["name"]: c for c in screen["controls"]}


class PrintButtonTest(HostTestCase):
    def package(self, readme: bytes = b"Read me.\r\n") -> Path:
        (self.scratch / "licence.txt").write_text(LICENCE, newline="")
        (self.scratch / "readme.txt").write_bytes(readme)
        (self.scratch / "Main.txt").write_text("main")
        return pack({"product": {"name": "Demo", "version": "1.0"},
                     "supportFiles": {"licence": str(self.scratch / "licence.txt"),
                                      "readme": {"source": str(self.scratch / "readme.txt"), "name": "readme.txt"}},
                     "components": [{"name": "Main", "folders": [{"name": "%APPFOLDER%",
                                                                    "files": [{"source": "Main.txt"}]}]}]},
                    self.scratch)

    def run_wizard(self, answers: list[str]):
        result = self.machine.run(str(self.package_path), answers=answers)
        # Only the error boxes reach the terminal, one line each.
        errors = "".join(f"corvane: {box['caption']}: {box['text']}\n" for box in self.machine.dialogs()
                         if box["icon"] == "error")
        self.assertEqual((result.returncode, result.stderr), (0, errors))
        return screens(self.machine)

    def printer_log(self) -> list[dict]:
        log = self.machine.root / "printer.log"
        return [json.loads(line) for line in log.read_text(encoding="utf-8").splitlines()] if log.exists() else []

    def test_the_licence_goes_to_the_default_printer_line_by_line(self):
        self.package_path = self.package()
        self.machine.configure(PRINTERS)
        licence = self.run_wizard(["click BtnInstall", "click BtnPrint", "click BtnLicenseNo"])[1]
        button = visible(licence)["BtnPrint"]
        self.assertEqual({k: button[k] for k in ("left", "top", "width", "height", "caption", "picture")},
                         {"left": 182, "top": 266, "width": 43, "height": 29, "caption": "", "picture": "16x16"})
        log = self.printer_log()
        self.assertEqual([r["event"] for r in log], ["start", "page", "text", "text", "text", "end"])
        self.assertEqual((log[0]["printer"], log[0]["title"]), ("Office Laser", "Demo 1.0 Setup - "))
        texts = [r for r in log if r["event"] == "text"]
        self.assertEqual([r["text"] for r in texts], ["Licence", "", "You may use this program        on one computer."])
        # An inch at 300 pixels an inch, less the printable area's offset of 75; lines of 46 + 2.
        self.assertEqual([(r["x"], r["y"], r["align"]) for r in texts], [(225, 225, "left"), (225, 273, "left"),
                                                                         (225, 321, "left")])
        self.assertEqual(texts[0]["font"], {"name": "Arial", "size": 10, "style": 0})
        self.assertEqual(self.machine.dialogs(), [])

    def test_without_a_printer_neither_screen_shows_the_button(self):
        self.package_path = self.package()
        walk = self.run_wizard(["click BtnReadme", "click BtnBack", "click BtnInstall", "click BtnLicenseNo"])
        readme, licence = walk[1], walk[3]
        self.assertEqual([("MemoLicense" in visible(s), "BtnPrint" in visible(s)) for s in (readme, licence)],
                         [(True, False), (True, False)])

    def test_a_print_that_fails_shows_the_error_box_and_the_wizard_goes_on(self):
        cases = {
            "an empty readme": (b"", PRINTERS, "Cannot print empty text"),
            "a page without room for a line": (b"Read me.\r\n", PRINTERS + "[printer Office Laser]\npage_height=500\n",
                                              "The text cannot be printed: the page leaves no room for a line between the margins"),
        }
        for case, (readme, machine_ini, error) in cases.items():
            with self.subTest(case):
                shutil.rmtree(self.machine.root, ignore_errors=True)
                self.package_path = self.package(readme)
                self.machine.configure(machine_ini)
                walk = self.run_wizard(["click BtnReadme", "click BtnPrint", "click BtnBack", "click BtnExit"])
                self.assertEqual(len(walk), 4)
                [box] = self.machine.dialogs()
                self.assertEqual((box["text"], box["buttons"], box["icon"]), (error, "ok", "error"))
                self.assertNotIn("page", [r["event"] for r in self.printer_log()])


if __name__ == "__main__":
    unittest.main()
