"""The removable-drive installation under Wine, into folders of the test that the prefix maps as
drives (dosdevices links, their types in Wine's drive settings): the files are copied, the marker
file follows the drive's type, and nothing of a regular installation is registered. The drive
screen does not hand over yet; removable-drive-run does what its Proceed leaves to the runtime."""

import shutil
from pathlib import Path

from freshprefix import FreshPrefixTestCase
from hostrun import pack
from wineharness import BUILD, TIMEOUT, windows_path

RUN_EXE = BUILD / "bin" / "removable-drive-run.exe"
DRIVES_KEY = "HKLM\\Software\\Wine\\Drives"
# Wine's drive types: a floppy is what GetDriveType reports as removable, hd as fixed.
DRIVE_TYPES = {"r": "floppy", "s": "hd"}
MARKER_TEXT = ("The existence of this file forces portable applications installed by Corvane in this folder to "
               "treat the drive as removable, even if it isn't.")
UNINSTALL_KEY = "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Portable Demo"


class RemovableDriveTest(FreshPrefixTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.drives = {letter: cls.map_drive(letter, kind) for letter, kind in DRIVE_TYPES.items()}
        source = cls.session.folder / "portable"
        (source / "docs").mkdir(parents=True, exist_ok=True)
        (source / "Demo.exe").write_bytes(b"demo program")
        (source / "docs" / "Readme.txt").write_bytes(b"read me")
        cls.package = pack({
            "product": {"name": "Portable Demo", "version": "1.0"},
            "folders": {"app": "%PROGRAMFILES%\\Portable Demo", "appMenu": "%PROGRAMSMENU%\\Portable Demo"},
            "removableDrive": {"mode": "optional", "marker": "whenNotRemovable", "folder": "\\Demo"},
            "components": [{"name": "Main", "folders": [
                {"name": "%APPFOLDER%", "files": [{"source": "Demo.exe"}],
                 "folders": [{"name": "Docs", "files": [{"source": "docs/Readme.txt"}]}]},
                {"name": "%APPMENU%", "shortcuts": [{"target": "Demo.exe"}]}]}],
            "registry": [{"root": "HKEY_CURRENT_USER", "keys": [
                {"name": "Software", "keys": [{"name": "Portable Demo", "values": [{"name": "Path", "text": "x"}]}]}]}],
            "uninstall": {"program": "UnTessel.exe"},
        }, source)

    @classmethod
    def map_drive(cls, letter: str, kind: str) -> Path:
        folder = cls.session.folder / ("drive-" + letter)
        shutil.rmtree(folder, ignore_errors=True)
        folder.mkdir()
        link = cls.session.prefix / "dosdevices" / (letter + ":")
        link.unlink(missing_ok=True)
        link.symlink_to(folder)
        cls.reg("add", DRIVES_KEY, "/v", letter + ":", "/d", kind, "/f")
        return folder

    def run_onto(self, folder: str) -> int:
        """The installation into FOLDER, from a copy of the program in the prefix's temporary
        folder: the runtime deletes its own executable when it ends."""
        shutil.copyfile(RUN_EXE, self.session.temp_unix / RUN_EXE.name)
        process = self.start_program(self.session.temp_windows + "\\" + RUN_EXE.name, windows_path(self.package),
                                     folder)
        return process.wait(TIMEOUT)

    def files_on(self, letter: str) -> dict[str, bytes]:
        root = self.drives[letter]
        return {path.relative_to(root).as_posix(): path.read_bytes() for path in root.rglob("*") if path.is_file()}

    def test_a_removable_drive_gets_the_files_alone(self):
        self.assertEqual(self.run_onto("R:\\Demo"), 0)
        self.assertEqual(self.files_on("r"), {"Demo/Demo.exe": b"demo program", "Demo/Docs/Readme.txt": b"read me"})
        self.assertIsNone(self.key("HKCU\\Software\\Portable Demo"))
        self.assertIsNone(self.key(UNINSTALL_KEY))
        program_files = self.machine_folders().program_files
        self.assertFalse(self.path(program_files + "\\Portable Demo").exists())

    def test_a_fixed_drive_gets_the_marker_file(self):
        self.assertEqual(self.run_onto("S:\\Demo"), 0)
        self.assertEqual(self.files_on("s"), {"Demo/Demo.exe": b"demo program", "Demo/Docs/Readme.txt": b"read me",
                                              "Demo/RemovableDrive.sys": MARKER_TEXT.encode()})
