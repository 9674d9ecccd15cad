"""The wizard on the host, walked by the scripted user: the welcome, readme, licence and component
screens, the disk-space question, the hand-over and the completion screen, and what each way out
installs."""

import json
import re
import shutil
import tempfile
import unittest
from pathlib import Path

from hostrun import HostTestCase, Machine, pack, pack_file
from logformat import parse_log
from richpackage import RichPackage, machine_folders, write_rich_package

LICENCE = "You may use this program on one computer.\r\n"
WELCOME_COLUMN = ["BtnInstall", "BtnReadme", "BtnComponents", "BtnExit"]


def rich_package_with_licence(folder: Path) -> tuple[Path, RichPackage]:
    """The rich package with a licence, waiting on the completion screen; and the plain one."""
    package = write_rich_package(folder)
    manifest_path = folder / "rich.json"
    manifest = json.loads(manifest_path.read_text(encoding="utf-8"))
    (folder / "files" / "licence.txt").write_text(LICENCE, newline="")
    manifest["supportFiles"]["licence"] = str(folder / "files" / "licence.txt")
    manifest["finish"]["wait"] = True
    wizard_manifest = folder / "rich-wizard.json"
    wizard_manifest.write_text(json.dumps(manifest), encoding="utf-8")
    return pack_file(wizard_manifest, package.path.with_name("QuillNotesWizard.exe")), package


def screens(machine: Machine) -> list[dict]:
    log = machine.root / "screens.log"
    return [json.loads(line) for line in log.read_text(encoding="utf-8").splitlines()] if log.exists() else []


def shown(screen: dict) -> list[str]:
    """The visible controls of a screen record that the form's design has (not the welcome lines)."""
    return [c["name"] for c in screen["controls"] if not c["name"].startswith(("LabelWelcome", "LinkWelcome"))]


def control(screen: dict, name: str) -> dict:
    return next(c for c in screen["controls"] if c["name"] == name)


def focused(screen: dict) -> str | None:
    return next((c["name"] for c in screen["controls"] if c["focused"]), None)


class WizardWalkTest(unittest.TestCase):
    """Readme, Back, Install, licence Yes, Done on one machine; the same package silently on another."""

    WALK = ["click BtnReadme", "click BtnBack", "click BtnInstall", "click BtnLicenseYes", "click BtnDone"]

    @classmethod
    def setUpClass(cls):
        scratch = Path(tempfile.mkdtemp(prefix="corvane-e2e-"))
        cls.addClassCleanup(shutil.rmtree, scratch, ignore_errors=True)
        package, _ = rich_package_with_licence(scratch)
        cls.wizard = Machine(scratch / "wizard")
        cls.wizard_result = cls.wizard.run(str(package), answers=cls.WALK)
        cls.silent = Machine(scratch / "silent")
        cls.silent_result = cls.silent.run(str(package), "/silent")
        cls.screens = screens(cls.wizard)

    def test_the_walk_ends_with_code_0_and_every_line_used(self):
        self.assertEqual((self.wizard_result.returncode, self.wizard_result.stderr), (0, ""))
        self.assertEqual((self.wizard.root / "answers").read_text().strip(), "")
        self.assertEqual(len(self.screens), len(self.WALK))

    def test_each_screen_shows_its_controls_with_the_focus_and_the_default_button(self):
        column = ["ImageIconTop", "ImageIconBottom", *WELCOME_COLUMN, "LabelHint"]
        expected = [  # visible controls in tab order, the focused one, the default button
            (column, "BtnInstall", "BtnInstall"),
            (["ImageIconTop", "ImageIconBottom", "MemoLicense", "BtnBack"], "MemoLicense", None),
            (column, "BtnInstall", "BtnInstall"),
            (["ImageIconTop", "ImageIconBottom", "MemoLicense", "BtnBack", "BtnLicenseYes", "BtnLicenseNo",
              "LabelLicense"], "MemoLicense", None),
            (["ImageIconTop", "ImageIconBottom", "BtnDone", "LabelDone"], None, "BtnDone"),
        ]
        self.assertEqual(len(self.screens), len(expected))
        for screen, (controls, focus, default) in zip(self.screens, expected):
            with self.subTest(controls=controls):
                self.assertEqual(shown(screen), controls)
                self.assertEqual(focused(screen) if focus else None, focus)
                defaults = [c["name"] for c in screen["controls"] if c.get("default") and c["enabled"]]
                self.assertEqual(defaults, [default] if default else [])

    def test_the_readme_and_the_licence_fill_the_text_box_and_back_returns_the_column_where_it_stood(self):
        readme, back, licence = self.screens[1], self.screens[2], self.screens[3]
        self.assertEqual(control(readme, "MemoLicense")["text"], "Quillwort Notes 2.5.1\r\nRead me.\r\n")
        self.assertEqual(control(licence, "MemoLicense")["text"], LICENCE)
        self.assertEqual({k: control(licence, "MemoLicense")[k] for k in ("left", "top", "width", "height")},
                         {"left": 7, "top": 7, "width": 498, "height": 238})
        captions = {name: control(licence, name)["caption"] for name in ("LabelLicense", "BtnLicenseYes",
                                                                          "BtnLicenseNo", "BtnBack")}
        self.assertEqual(captions, {"LabelLicense": "Do you accept all the terms of the licence agreement above?",
                                    "BtnLicenseYes": "&Yes", "BtnLicenseNo": "&No", "BtnBack": "< &Back"})
        self.assertEqual([(n, control(back, n)["top"]) for n in WELCOME_COLUMN],
                         [(n, control(self.screens[0], n)["top"]) for n in WELCOME_COLUMN])

    def test_done_installs_exactly_what_silent_mode_installs(self):
        self.assertEqual(self.silent_result.returncode, 0, self.silent_result.stderr)
        log = machine_folders(self.wizard).log
        self.assertEqual(self.wizard.path(log).read_bytes(), self.silent.path(log).read_bytes())
        app = machine_folders(self.wizard).app
        installed = sorted(p.relative_to(self.wizard.path(app)) for p in self.wizard.path(app).rglob("*"))
        self.assertEqual(installed, sorted(p.relative_to(self.silent.path(app)) for p in self.silent.path(app).rglob("*")))

    def test_done_opens_the_menu_folder_and_starts_the_program(self):
        requests = [r for r in self.wizard.shell_requests() if r["request"] == "ShellExecute"]
        folders = machine_folders(self.wizard)
        self.assertEqual([r["file"] for r in requests], [folders.menu, folders.app + "\\QuillNotes.exe"])


class WizardExitsTest(HostTestCase):
    """Every way out before the hand-over leaves the machine without the product."""

    def setUp(self):
        super().setUp()
        self.package, _ = rich_package_with_licence(self.scratch)

    def assert_nothing_installed(self, result):
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        self.assertFalse(self.machine.path(machine_folders(self.machine).app).exists())
        self.assertEqual((self.machine.root / "answers").read_text().strip(), "")

    def test_exit_licence_no_escape_and_accelerators_end_without_installing(self):
        ways = {
            "exit button": ["click BtnExit"],
            "alt+x": ["key BtnInstall alt+x"],
            "escape on the welcome screen": ["key BtnReadme escape"],
            "licence no": ["click BtnInstall", "click BtnLicenseNo"],
            "licence by accelerators": ["key BtnInstall alt+i", "key MemoLicense alt+n"],
            "escape on the licence screen": ["click BtnInstall", "key MemoLicense escape"],
            "back, then exit": ["click BtnInstall", "click BtnBack", "click BtnExit"],
        }
        for way, answers in ways.items():
            with self.subTest(way):
                shutil.rmtree(self.machine.root, ignore_errors=True)
                self.assert_nothing_installed(self.machine.run(str(self.package), answers=answers))
                self.assertEqual(len(screens(self.machine)), len(answers))

    def readme_package(self, name: str, content: bytes) -> Path:
        (self.scratch / name).write_bytes(content)
        (self.scratch / "Main.txt").write_text("main")
        return pack({"product": {"name": "Demo", "version": "1.0"},
                     "supportFiles": {"readme": {"source": str(self.scratch / name), "name": name}},
                     "components": [{"name": "Main", "folders": [{"name": "%APPFOLDER%",
                                                                    "files": [{"source": "Main.txt"}]}]}]},
                    self.scratch, name + ".exe")

    def test_text_and_rich_text_readmes_show_in_the_box(self):
        readmes = [("notes.TXT", b"Plain notes\r\n", "Plain notes\r\n"),
                   ("notes.rtf", rb"{\rtf1\ansi {\b Rich} notes\par}", "Rich notes\r\n")]
        for name, content, text in readmes:
            with self.subTest(name):
                shutil.rmtree(self.machine.root, ignore_errors=True)
                result = self.machine.run(str(self.readme_package(name, content)),
                                          answers=["click BtnReadme", "click BtnBack", "click BtnExit"])
                self.assertEqual((result.returncode, result.stderr), (0, ""))
                self.assertEqual(control(screens(self.machine)[1], "MemoLicense")["text"], text)
                self.assertEqual(self.machine.shell_requests(), [])

    def test_readme_of_another_type_opens_maximised_with_the_shell(self):
        package = self.readme_package("readme.pdf", b"%PDF-1.4\n")
        result = self.machine.run(str(package), answers=["click BtnReadme", "click BtnExit"])
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        [request] = self.machine.shell_requests()
        self.assertEqual((request["verb"], request["show"]), ("open", "maximized"))
        self.assertTrue(request["file"].endswith("\\readme.pdf"), request["file"])
        self.assertEqual([shown(s)[2:5] for s in screens(self.machine)], [WELCOME_COLUMN[:3]] * 2)

    def test_hint_follows_the_pointer_and_the_about_box_answers_the_system_menu(self):
        result = self.machine.run(str(self.package), answers=["hover BtnReadme", "system-command 1", "ok",
                                                              "click BtnExit"])
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        self.assertEqual(control(screens(self.machine)[1], "LabelHint")["caption"],
                         "Read the notes that come with this product")
        [about] = self.machine.dialogs()
        self.assertEqual((about["caption"], about["buttons"], about["icon"]), ("About Corvane", "ok", "information"))


class WizardAbortedTest(HostTestCase):
    def test_a_folder_that_cannot_be_created_ends_on_the_aborted_screen(self):
        (self.scratch / "Main.txt").write_text("main")
        package = pack({"product": {"name": "Demo", "version": "1.0"}, "folders": {"app": "C:\\AbortedDemo"},
                        "components": [{"name": "Main", "folders": [{"name": "%APPFOLDER%",
                                                                       "files": [{"source": "Main.txt"}]}]}]},
                       self.scratch)
        # A file where the application folder should be.
        (self.machine.root / "drive_c").mkdir(parents=True)
        (self.machine.root / "drive_c" / "AbortedDemo").write_text("in the way")
        result = self.machine.run(str(package), answers=["key BtnInstall enter", "ok", "click BtnDone"])
        [fatal] = self.machine.dialogs()
        self.assertEqual((fatal["buttons"], fatal["icon"]), ("ok", "error"))
        # The error box is the one line on the terminal.
        self.assertEqual((result.returncode, result.stderr),
                         (2, f"corvane: {fatal['caption']}: {fatal['text'].replace(chr(13), ' ')}\n"))
        aborted = screens(self.machine)[-1]
        self.assertEqual(shown(aborted), ["ImageIconTop", "ImageIconBottom", "BtnDone", "LabelDone"])
        self.assertEqual((control(aborted, "LabelDone")["caption"], control(aborted, "BtnDone")["caption"]),
                         ("The installation has been cancelled.", "OK"))


def tree_states(screen: dict) -> dict[str, int]:
    return {node["text"]: node["stateImage"] for node in control(screen, "TreeComponents")["nodes"]}


def logged_components(machine: Machine) -> list[tuple[str, str]]:
    return parse_log(machine.path(machine_folders(machine).log).read_bytes()).components


class ComponentScreenTest(HostTestCase):
    """The rich package's components chosen on the component screen: by the state image, by Space and
    by Enter, which stays in the tree; Back discards what was changed."""

    COMPONENT_SCREEN = ["ImageIconTop", "ImageIconBottom", "TreeComponents", "MemoComponent", "BtnBack",
                        "BtnProceed", "BtnAbort", "LabelLicense"]

    def setUp(self):
        super().setUp()
        self.package, self.rich = rich_package_with_licence(self.scratch)

    def installed(self, machine: Machine) -> list[str]:
        app = machine.path(machine_folders(machine).app)
        return sorted(str(p.relative_to(app)) for p in app.rglob("*") if p.is_file())

    def test_the_chosen_components_are_installed_and_logged(self):
        walk = ["click BtnComponents", "click-state TreeComponents Spell checker", "select TreeComponents Templates",
                "key TreeComponents space", "key TreeComponents enter", "key TreeComponents enter",
                "click BtnProceed", "click BtnLicenseYes", "click BtnDone"]
        result = self.machine.run(str(self.package), answers=walk)
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        records = screens(self.machine)
        self.assertEqual(len(records), len(walk), "Enter never left the component screen")
        opened = records[1]
        self.assertEqual(shown(opened), self.COMPONENT_SCREEN)
        self.assertEqual(focused(opened), "TreeComponents")
        self.assertEqual(control(opened, "TreeComponents")["selected"], "Spell checker")
        self.assertEqual(control(opened, "MemoComponent")["text"], "Marks misspelt words as you type.")
        # Program is not selectable; Dictionaries is required by Spell checker.
        self.assertEqual(tree_states(opened), {"Spell checker": 2, "Dictionaries": 4, "Templates": 1})
        needed = f"{self.rich.required_total() / 1024:.2f} kB"
        self.assertRegex(control(opened, "LabelLicense")["caption"],
                         rf"^Space required: {re.escape(needed)}, that is \d+ percent of the free space$")
        self.assertEqual([tree_states(r) for r in records[2:7]],
                         [{"Spell checker": 1, "Dictionaries": 1, "Templates": 1}] * 2 +
                         [{"Spell checker": 1, "Dictionaries": 1, "Templates": state} for state in (2, 1, 2)])
        self.assertEqual(control(records[3], "MemoComponent")["text"], "Letters and forms to start notes from.")
        self.assertIn("BtnLicenseYes", shown(records[7]))

        files = self.rich.files
        expected = [f for f in self.rich.installed_files() if f.name not in ("spell.dll", "en-GB.dic")]
        expected += [files["TemplateEditor.exe"], files["letter.qnote"]]
        folders = machine_folders(self.machine)
        for file in expected:
            self.assertTrue(self.machine.path(file.target(folders)).is_file(), file.name)
        for name in ("spell.dll", "en-GB.dic"):
            self.assertFalse(self.machine.path(files[name].target(folders)).exists(), name)
        self.assertTrue(self.machine.path(folders.menu + "\\Template editor.lnk").is_file())
        self.assertEqual(logged_components(self.machine),
                         [("Program", "S"), ("Spell checker", ""), ("Dictionaries", ""), ("Templates", "S")])

    def test_back_discards_the_changes_and_the_next_visit_shows_the_old_choice(self):
        walk = ["click BtnComponents", "click-state TreeComponents Spell checker",
                "click-state TreeComponents Templates", "click BtnBack", "click BtnComponents", "click BtnBack",
                "click BtnInstall", "click BtnLicenseYes", "click BtnDone"]
        result = self.machine.run(str(self.package), answers=walk)
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        records = screens(self.machine)
        first, changed, back, again = records[1], records[3], records[4], records[5]
        self.assertEqual(tree_states(changed), {"Spell checker": 1, "Dictionaries": 1, "Templates": 2})
        self.assertNotEqual(control(changed, "LabelLicense")["caption"], control(first, "LabelLicense")["caption"])
        self.assertEqual(shown(back), ["ImageIconTop", "ImageIconBottom", *WELCOME_COLUMN, "LabelHint"])
        self.assertEqual(tree_states(again), tree_states(first))
        self.assertEqual(control(again, "LabelLicense")["caption"], control(first, "LabelLicense")["caption"])

        silent = Machine(self.scratch / "silent")
        self.assertEqual(silent.run(str(self.package), "/silent").returncode, 0)
        self.assertEqual(self.installed(self.machine), self.installed(silent))
        self.assertEqual(logged_components(self.machine), logged_components(silent))


    def test_a_component_installed_before_and_no_longer_chosen_shows_the_red_cross(self):
        self.assertEqual(self.machine.run(str(self.package), "/silent").returncode, 0)
        walk = ["click BtnComponents", "click-state TreeComponents Spell checker", "click BtnAbort"]
        result = self.machine.run(str(self.package), answers=walk)
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        opened, changed = screens(self.machine)[1:3]
        # The earlier installation had Spell checker, and Dictionaries because Spell checker required it.
        self.assertEqual(tree_states(opened), {"Spell checker": 2, "Dictionaries": 4, "Templates": 1})
        self.assertEqual(tree_states(changed), {"Spell checker": 5, "Dictionaries": 5, "Templates": 1})


class DiskSpaceQuestionTest(HostTestCase):
    """A drive with too little room: the question, and what each answer does."""

    def setUp(self):
        super().setUp()
        self.package, self.rich = rich_package_with_licence(self.scratch)

    def test_no_stays_on_the_welcome_screen_and_yes_goes_on_to_the_licence(self):
        self.machine.configure("[drive C]\nfree=5000\n")
        result = self.machine.run(str(self.package), answers=["click BtnInstall", "no", "click BtnInstall", "yes",
                                                              "click BtnLicenseNo"])
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        boxes = self.machine.dialogs()
        self.assertEqual([b["answer"] for b in boxes], ["no", "yes"])
        box = boxes[0]
        self.assertEqual((box["caption"], box["buttons"], box["icon"]),
                         ("Quillwort Software Quillwort Notes 2.5.1 Setup", "yesno", "warning"))
        # The free space picks the unit; the support files in the temporary folder took some of it.
        needed = f"{self.rich.required_total() / 1024:.2f} kB"
        self.assertRegex(box["text"], rf"^Drive C: may not have enough free space: {re.escape(needed)} are needed and "
                                      r"4\.\d\d kB are free\.\r\rDo you want to continue the installation of "
                                      r"Quillwort Software Quillwort Notes 2\.5\.1\?$")
        after_no, after_yes = screens(self.machine)[1:]
        self.assertIn("BtnInstall", shown(after_no))
        self.assertIn("BtnLicenseYes", shown(after_yes))


if __name__ == "__main__":
    unittest.main()
