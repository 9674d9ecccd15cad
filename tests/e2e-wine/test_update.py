"""An update over an earlier installation by CorvaneSetup.exe under Wine, the host's scenario in one
fresh prefix: version 1; version 2, which keeps the file it drops; then a re-release of version 2
that removes it. The carried file is what the third run removes, so three runs serve both rules."""

from dataclasses import dataclass

from freshprefix import FreshPrefixTestCase
from updatepackage import (LOG_PATHS_KEY, PRODUCT_NAME, VERSION_1_ENTRY, VERSION_1_RELEASE, VERSION_2_COMPONENT_LINES,
                           VERSION_2_RELEASE, UpdateFolders, components, section, write_package)

# (version, release date, remove obsolete files)
RUNS = [("1", VERSION_1_RELEASE, False), ("2", VERSION_2_RELEASE, False), ("2.1", "2024-06-01", True)]


@dataclass(frozen=True)
class AfterRun:
    exit_code: int
    log_path: str
    log: list[str]
    existing: frozenset[str]  # which of the paths the tests look at exist


class UpdateTest(FreshPrefixTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.folders = UpdateFolders(cls.machine_folders().program_files)
        cls.after = {}
        for version, release_date, remove_obsolete in RUNS:
            package = write_package(cls.session.folder / "packages", version, release_date, remove_obsolete)
            cls.after[version] = cls.look_after(cls.install(package))

    @classmethod
    def look_after(cls, exit_code: int) -> AfterRun:
        log_path = (cls.key(LOG_PATHS_KEY) or {}).get(PRODUCT_NAME, "")
        log = cls.session.unix_path(log_path).read_bytes().decode("cp1252").split("\r\n") if log_path else []
        watched = [cls.folders.dropped, cls.folders.app + "\\old", cls.folders.renamed_app,
                   cls.folders.installed("s.txt"), cls.folders.installed("t.txt"), cls.folders.installed("e.txt")]
        return AfterRun(exit_code, log_path, log,
                        frozenset(path for path in watched if cls.session.unix_path(path).exists()))

    def test_every_run_ends_with_code_0(self):
        self.assertEqual([self.after[version].exit_code for version, _, _ in RUNS], [0, 0, 0])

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
