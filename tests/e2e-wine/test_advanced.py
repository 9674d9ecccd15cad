"""The advanced screens on the real window: the folder rows on the window gradient with the first edit
focused, the folder picker opened by a row's "..." button (typing a path moves its tree, OK fills
the row), a folder with a stray character refused with the box and shown cleaned, the file-type
screen with its tinted checkboxes, and the extended component screen after it with its Back.
Screenshots of the folder and file-type screens and of the picker go to the screenshot folder."""

import subprocess
import time

from freshprefix import needs_corvane_pack
from hostrun import pack
from test_wizard import start_wizard
from wineharness import SESSION_FOLDER, TIMEOUT, WineTestCase, end_process

FILE_TYPES = [{"extension": ".adv", "description": "Advanced note", "verbs": [{"verb": "open", "program": "Main.txt"}]},
              {"extension": ".adt", "description": "Advanced template"}]


@needs_corvane_pack
class AdvancedScreensTest(WineTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        folder = SESSION_FOLDER / "advanced"
        folder.mkdir(parents=True, exist_ok=True)
        (folder / "Main.txt").write_text("main")
        cls.package = pack({"product": {"name": "Advanced Demo", "version": "1.0"}, "advancedOptions": True,
                            "windowGradient": True,
                            "components": [{"name": "Main", "folders": [
                                {"name": "%APPFOLDER%", "files": [{"source": "Main.txt"}]}]}],
                            "fileTypes": FILE_TYPES}, folder)

    def xdotool(self, *arguments: str):
        subprocess.run(["xdotool", *arguments], env=self.session.env(), stdin=subprocess.DEVNULL,
                       capture_output=True, timeout=TIMEOUT, check=True)
        time.sleep(0.7)

    def replace_text(self, window_class: str, name: str, text: str):
        """Clicks into the edit, selects what it holds and types over it."""
        self.mouse_click("--name", name, "--class", window_class)
        self.xdotool("key", "--delay", "50", "End", "shift+Home")
        self.xdotool("type", "--delay", "50", text)

    def picker_controls(self) -> dict[str, dict]:
        return {c["name"]: c for c in self.probe_found("wait", "--class", "FormDirSel")["controls"] if c["name"]}

    def test_folder_rows_picker_refused_folder_and_file_types(self):
        window = start_wizard(self, self.package)
        self.addCleanup(end_process, window.process)
        window.wait_for("BtnAdvanced")
        window.mouse("BtnAdvanced")
        rows = window.wait_for("Edit1")
        window.screenshot("wizard-folders")
        self.assertEqual(rows["Edit1"]["rect"], {"left": 170, "top": 70, "width": 299, "height": 21})
        self.assertEqual(rows["Button1"]["rect"], {"left": 470, "top": 70, "width": 35, "height": 21})
        self.assertEqual(rows["Edit2"]["rect"]["top"], 98)
        self.assertTrue(rows["Edit1"]["text"].endswith("\\Advanced Demo"), rows["Edit1"]["text"])
        self.assertTrue(rows["Edit1"]["focused"])
        self.assertFalse(rows["BtnAdvanced"]["visible"])

        window.mouse("Button1")
        picker = self.probe_found("wait", "--class", "FormDirSel")
        self.assertEqual(picker["title"], "Application folder:")
        self.assertEqual(self.picker_controls()["Edit"]["text"], rows["Edit1"]["text"])
        self.replace_text("FormDirSel", "Edit", "C:\\windows\\NoSuchFolder")
        time.sleep(0.5)
        self.screenshot("wizard-folders-picker", self.probe_found("wait", "--class", "FormDirSel"))
        self.mouse_click("--name", "BtnOK", "--class", "FormDirSel")
        deadline = time.monotonic() + TIMEOUT
        while (text := window.controls()["Edit1"]["text"]) != "C:\\windows\\NoSuchFolder":
            self.assertLess(time.monotonic(), deadline, f"the row shows {text}")
            time.sleep(0.2)

        self.replace_text("TFormSetup", "Edit1", "C:\\Apps\\Demo?\\")
        window.mouse("BtnProceed")
        box = self.probe_found("msgbox")
        self.assertEqual((box["caption"], box["text"]), ("Application folder:", "Please enter a valid folder."))
        self.probe_found("answer", "OK")
        cleaned = window.wait_for("Edit1")
        self.assertEqual(cleaned["Edit1"]["text"], "C:\\Apps\\Demo")
        self.assertTrue(cleaned["Edit1"]["focused"])

        window.mouse("BtnProceed")
        file_types = window.wait_for("CheckBox1")
        window.screenshot("wizard-file-types")
        self.assertNotIn("Edit1", file_types)
        self.assertEqual([file_types[n]["text"] for n in ("LabelIdentity", "CheckBox1", "CheckBox2")],
                         ["Choose the file types that the program should open:", ".adv -> Advanced note (open)",
                          ".adt -> Advanced template"])
        label_bottom = file_types["LabelIdentity"]["rect"]["top"] + file_types["LabelIdentity"]["rect"]["height"]
        self.assertEqual(file_types["CheckBox1"]["rect"], {"left": 28, "top": label_bottom + 7, "width": 334,
                                                           "height": file_types["CheckBox1"]["rect"]["height"]})
        window.mouse("BtnProceed")
        self.assertTrue(window.wait_for("CheckComponentsDetail")["TreeComponents"]["visible"])
        window.mouse("BtnBack")
        self.assertFalse(window.wait_for("CheckBox1")["TreeComponents"]["visible"])
        window.mouse("BtnAbort")
        self.assertEqual(window.exit_code(), 0)
