"""The checks of a first silent installation of the rich package, the same on the host machine and
under Wine: a test class mixes them in and tells how to read its machine."""

import os
import unittest

from lnkfields import link_fields
from richpackage import (LOG_PATHS_KEY, SHARED_DLLS_KEY, MachineFolders, RichPackage, expected_log,
                         expected_registry, expected_shared_counts, expected_shortcuts, expected_web_shortcut)

LINK_FIELDS = ["Local path", "Working directory", "Command line arguments", "Description", "Icon location",
               "Icon index", "show command"]


def assert_log_text(test: unittest.TestCase, text: str, expected: list[str]):
    """Compares the log line by line; every line, the last included, must end with CR LF."""
    test.assertEqual(text.split("\r\n"), expected + [""])
    test.assertNotIn("\n", text.replace("\r\n", ""))


class RichInstallationChecks:
    """Mixed into a TestCase whose class has installed the package. The class provides the attributes
    below and the methods `path(windows_path) -> Path` (the Linux path of a file of the machine) and
    `key(registry_key) -> dict | None` (a key's values, "" naming the default value)."""

    package: RichPackage
    folders: MachineFolders
    install_date: str  # "yyyymmdd"

    def test_files_carry_their_content_and_packaged_time_stamp(self):
        for file in self.package.files.values():
            with self.subTest(file.name):
                target = self.path(file.target(self.folders))
                self.assertEqual(target.exists(), file.installed)
                if file.installed:
                    self.assertEqual(target.read_bytes(), file.content)
                    self.assertEqual(os.stat(target).st_mtime, file.mtime())

    def test_log_is_the_expected_text(self):
        assert_log_text(self, self.path(self.folders.log).read_bytes().decode("cp1252"), expected_log(self.folders))

    def test_registry_holds_the_script_the_uninstall_entry_and_the_file_types(self):
        for key, values in expected_registry(self.folders, self.package, self.install_date).items():
            with self.subTest(key):
                actual = self.key(key)
                if key == LOG_PATHS_KEY:  # shared with other products and with the runtime itself
                    actual = {name: actual.get(name) for name in values}
                self.assertEqual(actual, values)
        self.assertIsNone(self.key("HKEY_CLASSES_ROOT\\.qtpl"), "its verb's program is not installed")

    def test_shared_files_are_counted(self):
        # A default value the key may have is no count.
        counts = {name: count for name, count in self.key(SHARED_DLLS_KEY).items() if name}
        self.assertEqual(counts, expected_shared_counts(self.folders))

    def test_shortcuts_lead_to_the_installed_program(self):
        for link, expected in expected_shortcuts(self.folders).items():
            with self.subTest(link):
                fields = link_fields(self.path(link))
                # The shell keeps an empty icon location where the host's writer leaves it out.
                self.assertEqual({name: fields.get(name) or None for name in LINK_FIELDS}, expected)
        self.assertFalse(self.path(self.folders.menu + "\\Template editor.lnk").exists(), "its target is not installed")

    def test_web_shortcut_names_the_address_and_its_icon(self):
        self.assertEqual(self.path(self.folders.web_shortcut()).read_bytes(), expected_web_shortcut(self.folders))
