"""The removable-drive installation under Wine, into folders of the test that the prefix maps as
drives (dosdevices links, their types in Wine's drive settings): the files are copied, the marker
file follows the drive's type, and nothing of a regular installation is registered. The drive
screen does not hand over yet; removable-drive-run does what its Proceed leaves to the runtime."""

import shutil
import subprocess
from pathlib import Path

import winesession

from freshprefix import FreshPrefixTestCase
from hostrun import pack
from wineharness import BUILD, TIMEOUT, windows_path

RUN_EXE = BUILD / "bin" / "removable-drive-run.exe"
DRIVES_KEY = "HKLM\\Software\\Wine\\Drives"
# Wine's drive types, and whether the marker file belongs on such a drive: a floppy is what
# GetDriveType reports as removable, hd as fixed, network as remote.
DRIVE_TYPES = {"r": ("floppy", False), "s": ("hd", True), "t": ("network", True)}
MARKER_TEXT = ("The existence of this file forces portable applications installed by Corvane in this folder to "
               "treat the drive as removable, even if it isn't.")
UNINSTALL_KEY = "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Portable Demo"


class RemovableDriveTest(FreshPrefixTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.drives = {letter: cls.map_drive(letter, kind) for letter, (kind, _) in DRIVE_TYPES.items()}
        cls.restart_wine()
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

    @classmethod
    def restart_wine(cls):
        """Wine's mount manager reads the drives' types when it starts: the prefix's programs and
        services end, and a new server brings them up again."""
        env, log = cls.session.env(), cls.session.folder / "session.log"
        subprocess.run(["wineserver", "-k"], env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=60)
        winesession.run_logged(["wineserver", "-p"], env, log)
        winesession.run_logged(["wineboot"], env, log)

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

    def test_the_files_alone_reach_the_drive_and_the_marker_follows_its_type(self):
        for letter, (kind, marker) in DRIVE_TYPES.items():
            with self.subTest(kind):
                self.assertEqual(self.run_onto(letter.upper() + ":\\Demo"), 0)
                expected = {"Demo/Demo.exe": b"demo program", "Demo/Docs/Readme.txt": b"read me"}
                if marker:
                    expected["Demo/RemovableDrive.sys"] = MARKER_TEXT.encode()
                self.assertEqual(self.files_on(letter), expected)
        self.assertIsNone(self.key("HKCU\\Software\\Portable Demo"))
        self.assertIsNone(self.key(UNINSTALL_KEY))
        program_files = self.machine_folders().program_files
        self.assertFalse(self.path(program_files + "\\Portable Demo").exists())
