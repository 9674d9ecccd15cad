"""An update over an earlier installation: version 2 of a product installed silently after version 1
takes over its log, and removes or carries over the file that version 2 no longer has."""

import unittest

from hostrun import HostTestCase, pack

APP = "C:\\Program Files\\Demo"
DROPPED = APP + "\\old\\c.txt"
LOG_PATHS_KEY = "HKEY_LOCAL_MACHINE\\Software\\Brindle\\Hathel"
VERSION_1_ENTRY = "HKEY_CURRENT_USER\\Software\\Demo1\tSetting"


def manifest(version: str, release_date: str, remove_obsolete: bool) -> dict:
    folders = [{"name": "%APPFOLDER%", "files": [{"source": "a.txt"}]}]
    components = [{"name": "Main", "folders": folders}]
    registry = []
    if version == "1":
        folders.append({"name": "%APPFOLDER%\\old", "files": [{"source": "c.txt"}]})
        registry = [{"root": "HKEY_CURRENT_USER",
                     "keys": [{"name": "Software", "keys": [{"name": "Demo1", "values": [
                         {"name": "Setting", "text": "on"}]}]}]}]
    else:
        components.append({"name": "Extra", "folders": [{"name": "%APPFOLDER%", "files": [{"source": "e.txt"}]}]})
    return {"product": {"name": "Demo", "version": version, "releaseDate": release_date},
            "components": components, "registry": registry, "update": {"removeObsolete": remove_obsolete}}


class UpdateTest(HostTestCase):
    def install(self, version: str, release_date: str, remove_obsolete: bool):
        package = pack(manifest(version, release_date, remove_obsolete), self.scratch, f"Demo{version}.exe")
        result = self.machine.run(str(package), "/silent")
        self.assertEqual((result.returncode, result.stderr), (0, ""))

    def log_lines(self) -> list[str]:
        log_path = self.machine.registry().key(LOG_PATHS_KEY)["Demo"]
        return self.machine.path(log_path).read_bytes().decode("cp1252").split("\r\n")

    def update(self, remove_obsolete: bool) -> list[str]:
        for name in ("a.txt", "c.txt", "e.txt"):
            (self.scratch / name).write_text(name)
        self.install("1", "2023-03-15", remove_obsolete)
        self.assertTrue(self.machine.path(DROPPED).exists())
        self.assertIn(VERSION_1_ENTRY, self.log_lines())
        self.install("2", "2024-01-10", remove_obsolete)
        return self.log_lines()

    def test_with_removal_the_dropped_file_and_its_emptied_folder_go(self):
        lines = self.update(remove_obsolete=True)
        self.assertFalse(self.machine.path(DROPPED).exists())
        self.assertFalse(self.machine.path(APP + "\\old").exists())
        self.assertNotIn(DROPPED, lines)
        self.assertIn(APP + "\\e.txt", lines)
        self.assertIn(VERSION_1_ENTRY, lines)

    def test_without_removal_the_dropped_file_is_carried_into_the_new_log(self):
        lines = self.update(remove_obsolete=False)
        self.assertTrue(self.machine.path(DROPPED).exists())
        self.assertIn(DROPPED, lines)
        self.assertIn(APP + "\\e.txt", lines)
        self.assertIn(VERSION_1_ENTRY, lines)
        self.assertEqual(lines[lines.index("1") + 1], "Demo 2")


if __name__ == "__main__":
    unittest.main()
