"""The advanced screens on the host, walked by the scripted user: the folder rows with the folders of
the rich package, a folder cleaned and refused and then taken, the folder picker on a row, the
file-type screen with its boxes, Back on each screen keeping what Proceed took; and the screens
passed over when the package has nothing for them."""

import json

from hostrun import HostTestCase, pack
from richpackage import machine_folders, write_rich_package
from test_wizard import control, screens, shown

FOLDER_ROWS = ["Edit1", "Button1", "Edit2", "Button2", "Edit3", "Button3"]
FILE_TYPE_BOXES = ["CheckBox1", "CheckBox2"]


def rich_package_with_advanced_options(folder):
    package = write_rich_package(folder)
    manifest = json.loads((folder / "rich.json").read_text(encoding="utf-8"))
    manifest["advancedOptions"] = True
    return pack(manifest, folder, "QuillNotesAdvanced.exe")


def texts(screen: dict, names: list[str]) -> list[str]:
    return [control(screen, name)["text"] for name in names]


class AdvancedScreensWalkTest(HostTestCase):
    """A folder typed with a stray "?" is refused and shown cleaned, the second Proceed takes it; the
    picker replaces the menu folder; on the file-type screen a box unticked and Back discard it,
    and the folder screen shows what was taken."""

    WALK = ["click BtnAdvanced",
            "text Edit1 C:\\Apps\\Quill?\\", "click BtnProceed", "ok",
            "click Button3", "select FormDirSel.DirTree Desktop/C:/Windows", "click FormDirSel.BtnOK",
            "click BtnProceed",
            "uncheck CheckBox1", "click BtnBack",
            "click BtnProceed", "click BtnAbort"]

    def setUp(self):
        super().setUp()
        self.folders = None
        result = self.machine.run(str(rich_package_with_advanced_options(self.scratch)), answers=self.WALK)
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        self.screens = screens(self.machine)

    def test_the_folder_rows_show_the_package_folders_with_the_first_edit_focused(self):
        folders = machine_folders(self.machine)
        rows = self.screens[1]
        self.assertEqual([n for n in shown(rows) if n in FOLDER_ROWS + ["BtnBack", "BtnProceed", "BtnAbort"]],
                         ["BtnBack", "BtnProceed", "BtnAbort", *FOLDER_ROWS])
        self.assertEqual(texts(rows, ["Edit1", "Edit2", "Edit3"]),
                         [folders.app, folders.common_files + "\\Quillwort", folders.menu])
        self.assertTrue(control(rows, "Edit1")["focused"])
        self.assertNotIn("BtnAdvanced", shown(rows))
        captions = sorted(c["caption"] for c in rows["controls"] if c["kind"] == "label" and c["left"] < 170
                          and c["top"] >= 70)
        self.assertEqual(captions, ["Application folder:", "Program menu folder:", "Shared application folder:"])

    def test_an_unusable_folder_is_refused_shown_cleaned_and_taken_by_the_next_proceed(self):
        self.assertEqual(self.machine.dialogs()[0], {"caption": "Application folder:", "text": "Please enter a valid folder.",
                                                      "buttons": "ok", "icon": "none", "answer": "ok"})
        after_box = self.screens[3]
        self.assertEqual(control(after_box, "Edit1")["text"], "C:\\Apps\\Quill")
        self.assertTrue(control(after_box, "Edit1")["focused"])
        self.assertEqual(len(self.machine.dialogs()), 1)

    def test_the_picker_opens_once_named_after_the_row_and_its_choice_fills_the_row(self):
        picker = self.screens[4]
        self.assertEqual((picker["form"], picker["caption"]), ("FormDirSel", "Program menu folder:"))
        self.assertEqual(control(picker, "Edit")["text"], machine_folders(self.machine).menu)
        self.assertEqual([control(picker, n)["caption"] for n in ("BtnOK", "BtnCancel")], ["OK", "Cancel"])
        back_from_file_types = self.screens[9]
        self.assertEqual(control(back_from_file_types, "Edit3")["text"], machine_folders(self.machine).windows)
        self.assertEqual(control(back_from_file_types, "Edit1")["text"], "C:\\Apps\\Quill")

    def test_the_file_type_boxes_show_the_package_types_and_only_proceed_keeps_their_states(self):
        file_types = self.screens[7]
        self.assertEqual(control(file_types, "LabelIdentity")["caption"], "Choose the file types that the program should open:")
        self.assertEqual([control(file_types, n)["caption"] for n in FILE_TYPE_BOXES],
                         [".qnote -> Quillwort note (open, print)", ".qtpl -> Quillwort template (open)"])
        self.assertEqual([control(file_types, n)["checked"] for n in FILE_TYPE_BOXES], [True, True])
        self.assertTrue(control(file_types, "CheckBox1")["focused"])
        self.assertFalse([n for n in shown(file_types) if n.startswith(("Edit", "Button"))])
        # Back without Proceed: the box is ticked again the next time.
        self.assertTrue(control(self.screens[10], "CheckBox1")["checked"])


class AdvancedInstallationWalkTest(HostTestCase):
    """The application folder typed and the note type unticked; Proceed opens the extended component
    screen, whose Back returns to the file types as they were taken; the installation follows."""

    WALK = ["click BtnAdvanced", "text Edit1 C:\\Apps\\Quill", "click BtnProceed", "uncheck CheckBox1",
            "click BtnProceed", "click BtnBack", "click BtnProceed", "click BtnProceed"]

    def test_the_files_land_in_the_folder_typed_and_the_unticked_type_is_not_associated(self):
        result = self.machine.run(str(rich_package_with_advanced_options(self.scratch)), answers=self.WALK)
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        walk = screens(self.machine)
        self.assertIn("CheckComponentsDetail", shown(walk[5]))
        self.assertEqual([control(walk[6], n)["checked"] for n in FILE_TYPE_BOXES], [False, True])
        self.assertIn("CheckComponentsDetail", shown(walk[7]))
        self.assertEqual(self.machine.path("C:\\Apps\\Quill\\QuillNotes.exe").stat().st_size, 200_002)
        self.assertTrue(self.machine.path("C:\\Apps\\Quill\\Tessel.log").exists())
        self.assertFalse(self.machine.path(machine_folders(self.machine).app).exists())
        registry = self.machine.registry()
        self.assertIsNone(registry.key("HKEY_CLASSES_ROOT\\.qnote"))
        self.assertIsNone(registry.key("HKEY_CLASSES_ROOT\\qnotefile"))
        # The rest of the installation as silent mode makes it.
        self.assertEqual(registry.key("HKEY_CLASSES_ROOT\\QuillNotes.Document"), {"": "Quillwort note document"})


class AdvancedScreensPassedOverTest(HostTestCase):
    """A package without special folders goes from the advanced button straight to the file types,
    whose Back leads to the welcome screen."""

    def test_without_special_folders_the_file_type_screen_comes_first(self):
        (self.scratch / "a.txt").write_text("a")
        package = pack({"product": {"name": "Plain"}, "advancedOptions": True,
                        "folders": {"app": "", "appMenu": ""},
                        "components": [{"name": "Main", "folders": [
                            {"name": "%PROGRAMFILES%\\Plain", "files": [{"source": "a.txt"}]}]}],
                        "fileTypes": [{"extension": ".pln", "description": "Plain text",
                                       "verbs": [{"verb": "open", "program": "a.txt"}]}]}, self.scratch)
        result = self.machine.run(str(package), answers=["click BtnAdvanced", "click BtnBack", "click BtnExit"])
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        file_types, welcome = screens(self.machine)[1:3]
        self.assertEqual([control(file_types, "CheckBox1")["caption"]], [".pln -> Plain text (open)"])
        self.assertFalse([n for n in shown(file_types) if n.startswith("Edit")])
        self.assertIn("BtnAdvanced", shown(welcome))
        self.assertNotIn("LabelIdentity", shown(welcome))
