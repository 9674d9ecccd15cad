"""The installation onto a removable drive on the host, walked through the drive screen by the
scripted user: the files land in the chosen folder, the marker file as the drive's type asks, and
the machine is otherwise left as a run that installed nothing leaves it."""

from pathlib import Path

from hostrun import HostTestCase, Machine
from removablepackage import FOLDER_ON_DRIVE
from removablepackage import write_removable_package as removable_package

# C: the system, E: a stick.
DRIVES = "[drive C]\n[drive E]\ntype=removable\n"
MARKER = "RemovableDrive.sys"
PROGRAM = bytes(range(256)) * 78 + bytes(32)


def files_below(folder: Path) -> dict[str, bytes]:
    return {p.relative_to(folder).as_posix(): p.read_bytes() for p in folder.rglob("*") if p.is_file()}


class RemovableDriveWalkTest(HostTestCase):
    def walk(self, machine: Machine, answers: list[str]):
        machine.configure(DRIVES)
        package = removable_package(self.scratch / "package", "only", licence=False, removableDrive={
            "mode": "only", "marker": "whenNotRemovable", "allDrives": True, "folder": FOLDER_ON_DRIVE})
        result = machine.run(str(package), answers=answers)
        self.assertEqual((result.returncode, result.stderr), (0, ""))

    def test_the_files_alone_reach_the_chosen_drive_and_the_marker_follows_its_type(self):
        cases = [("E:", {"Quill Portable/Quill.exe": PROGRAM}),
                 ("C:", {"Quill Portable/Quill.exe": PROGRAM, "Quill Portable/" + MARKER: (
                     b"The existence of this file forces portable applications installed by Corvane in this folder"
                     b" to treat the drive as removable, even if it isn't.")})]
        for drive, expected in cases:
            with self.subTest(drive):
                installed = Machine(self.scratch / drive[0])
                self.walk(installed, ["click BtnInstall", "check CheckAllDrives", "select ListDrive " + drive,
                                      "click BtnProceed", "click BtnDone"])
                left = Machine(self.scratch / ("left-" + drive[0]))
                self.walk(left, ["click BtnExit"])

                on_drive = files_below(installed.root / f"drive_{drive[0].lower()}")
                self.assertEqual({k: v for k, v in on_drive.items() if k.startswith("Quill Portable/")}, expected)
                if drive == "E:":
                    self.assertEqual(files_below(installed.root / "drive_c").keys(),
                                     files_below(left.root / "drive_c").keys())
                self.assertEqual((installed.root / "registry.reg").read_text(encoding="cp1252"),
                                 (left.root / "registry.reg").read_text(encoding="cp1252"))
                self.assertEqual(installed.dialogs(), [])
