"""An update over an earlier installation by CorvaneSetup.exe under Wine, the host's scenario in one
fresh prefix: version 1; version 2, which keeps the file it drops; then a re-release of version 2
that removes it. The carried file is what the third run removes, so three runs serve both rules."""

import time
from dataclasses import dataclass

from freshprefix import FreshPrefixTestCase
from logformat import parse_log
from richpackage import LOG_PATHS_KEY
from updatepackage import (PRODUCT_NAME, VERSION_1_ENTRY, VERSION_1_RELEASE, VERSION_2_COMPONENT_LINES,
                           VERSION_2_RELEASE, UpdateFolders, components, section, write_package)
from wineharness import TIMEOUT, windows_path

# (version, release date, remove obsolete files)
RUNS = [("1", VERSION_1_RELEASE, False), ("2", VERSION_2_RELEASE, False), ("2.1", "2024-06-01", True)]


@dataclass(frozen=True)
class AfterRun:
    exit_code: int
    log_path: str
    log: list[str]
    existing: frozenset[str]  # which of the paths the tests look at exist
    temporary: frozenset[str]  # the names of temporary files beside the log


class UpdateTest(FreshPrefixTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.folders = UpdateFolders(cls.machine_folders().program_files)
        cls.after = {}
        cls.packages = {}
        for version, release_date, remove_obsolete in RUNS:
            package = write_package(cls.session.folder / "packages", version, release_date, remove_obsolete)
            cls.packages[version] = package
            cls.after[version] = cls.look_after(cls.install(package))

    @classmethod
    def look_after(cls, exit_code: int) -> AfterRun:
        log_path = (cls.key(LOG_PATHS_KEY) or {}).get(PRODUCT_NAME, "")
        log_file = cls.session.unix_path(log_path) if log_path else None
        log = log_file.read_bytes().decode("cp1252").split("\r\n") if log_file else []
        temporary = frozenset(path.name for path in log_file.parent.iterdir()
                              if path.suffix.lower() == ".tmp") if log_file else frozenset()
        watched = [cls.folders.dropped, cls.folders.app + "\\old", cls.folders.renamed_app,
                   cls.folders.installed("s.txt"), cls.folders.installed("t.txt"), cls.folders.installed("e.txt")]
        return AfterRun(exit_code, log_path, log,
                        frozenset(path for path in watched if cls.session.unix_path(path).exists()), temporary)

    def test_every_run_ends_with_code_0(self):
        self.assertEqual([self.after[version].exit_code for version, _, _ in RUNS], [0, 0, 0])

    def test_each_log_replaces_the_one_before_whole_and_leaves_no_temporary_file(self):
        for version, _, _ in RUNS:
            with self.subTest(version):
                after = self.after[version]
                self.assertEqual(after.log_path, self.folders.log)
                self.assertEqual(parse_log("\r\n".join(after.log).encode("cp1252")).title, "Demo " + version)
                self.assertEqual(after.temporary, frozenset())

    def test_version_2_takes_over_the_folder_and_the_selections_of_version_1(self):
        after = self.after["2"]
        self.assertEqual(after.log_path, self.folders.log)
        self.assertEqual(components(after.log), VERSION_2_COMPONENT_LINES)
        self.assertNotIn(self.folders.renamed_app, after.existing)
        self.assertNotIn(self.folders.installed("s.txt"), after.existing)
        self.assertIn(self.folders.installed("t.txt"), after.existing)
        self.assertIn(self.folders.installed("e.txt"), after.existing)

    def test_without_removal_the_dropped_file_is_carried_with_the_registry_entries_of_version_1(self):
        after = self.after["2"]
        self.assertIn(self.folders.dropped, after.existing)
        self.assertEqual(section(after.log, 1)[-1], self.folders.dropped)
        self.assertIn(VERSION_1_ENTRY, section(after.log, 2))

    def test_with_removal_the_carried_file_and_its_emptied_folder_go(self):
        after = self.after["2.1"]
        self.assertNotIn(self.folders.dropped, after.existing)
        self.assertNotIn(self.folders.app + "\\old", after.existing)
        self.assertNotIn(self.folders.dropped, section(after.log, 1))
        self.assertIn(VERSION_1_ENTRY, section(after.log, 2), "kept through both updates")

    def test_version_1_started_again_warns_and_makes_the_exit_button_default_and_focused(self):
        process = self.start_setup(windows_path(self.packages["1"]))
        window = self.probe_found("wait", "--class", "TFormSetup")
        deadline = time.monotonic() + TIMEOUT
        # The notices and the focus come with the startup, after the window is first shown.
        while not self.startup_done(window) and time.monotonic() < deadline:
            time.sleep(0.2)
            window = self.probe_found("wait", "--class", "TFormSetup")
        time.sleep(1)  # let it paint before the picture is taken
        self.screenshot("update-welcome-older-package")

        texts = self.visible_texts(window)
        installed = next(i for i, text in enumerate(texts) if text.endswith(" is already installed on this computer."))
        self.assertIn("Demo 2.1", texts[installed])
        self.assertEqual(texts[installed + 1:installed + 3], [
            "The installed release is newer than this package.",
            "Installing this package replaces it with an older release."])
        buttons = self.controls(window)
        self.assertEqual([name for name in ("BtnInstall", "BtnComponents", "BtnExit") if buttons[name]["default"]],
                         ["BtnExit"])
        self.assertTrue(buttons["BtnExit"]["focused"])
        self.probe_found("click", "--name", "BtnExit")
        self.assertEqual(process.wait(TIMEOUT), 0)

    @classmethod
    def startup_done(cls, window: dict) -> bool:
        return cls.controls(window)["BtnExit"]["focused"] and any(
            text.endswith(" is already installed on this computer.") for text in cls.visible_texts(window))

    @staticmethod
    def visible_texts(window: dict) -> list:
        return [control["text"] for control in window["controls"] if control["visible"]]

    @staticmethod
    def controls(window: dict) -> dict:
        return {control["name"]: control for control in window["controls"] if control["name"]}
