"""The launcher that a package starts with: it places the runtime behind it in a folder of its own
below the temporary folder, starts it with the package's path and "/silent" when given, ends with its
exit code and removes the folder. A stand-in runtime records how it was started; the real one installs
the rich package through it as the two-step start does."""

import random
import re
from datetime import datetime
from pathlib import Path

from freshprefix import FreshPrefixTestCase, needs_corvane_pack
from hostrun import pack, pack_file
from richchecks import RichInstallationChecks
from richpackage import write_rich_package
from wineharness import BUILD, SESSION_FOLDER, TIMEOUT, WineTestCase, end_process, start_program, windows_path

WIN32_BIN = BUILD / "bin"
RECORDING_RUNTIME = WIN32_BIN / "recording-runtime.exe"
SAMPLE_MANIFEST = Path(__file__).resolve().parents[2] / "samples" / "demo" / "manifest.json"
RUNTIME_FOLDER = re.compile(r"CorvaneSetup-[0-9A-F]+-[0-9A-F]+")


def runtime_folders(temp: Path) -> list[str]:
    return [path.name for path in temp.iterdir() if RUNTIME_FOLDER.fullmatch(path.name)]


@needs_corvane_pack
class RecordingRuntimeTest(WineTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        folder = SESSION_FOLDER / "launcher"
        folder.mkdir(parents=True, exist_ok=True)
        (folder / "a.txt").write_text("a")
        cls.package = pack({"product": {"name": "Recorded"},
                            "firstStage": {"launcher": str(WIN32_BIN / "CorvaneLauncher.exe"),
                                           "runtime": str(RECORDING_RUNTIME)},
                            "components": [{"name": "Main", "folders": [{"name": "%APPFOLDER%",
                                                                           "files": [{"source": "a.txt"}]}]}]},
                           folder, "AcmeSetup.exe")
        cls.started = cls.package.with_name(cls.package.name + ".started")

    def setUp(self):
        self.started.unlink(missing_ok=True)

    def test_the_runtime_gets_the_package_and_silent_and_its_exit_code_is_the_launchers(self):
        cases = [((), 0, []), (("/silent",), 3, ["/silent"]), (("/SILENT", "more"), 2, ["/silent"]),
                 (("-silent",), 200, [])]
        for arguments, code, passed in cases:
            with self.subTest(arguments=arguments):
                self.package.with_name(self.package.name + ".exitcode").write_text(str(code))
                process = self.start_program(windows_path(self.package), *arguments)
                self.assertEqual(process.wait(TIMEOUT), code)
                runtime, *runtime_arguments = self.started.read_text(encoding="utf-8").splitlines()
                self.assertEqual(runtime_arguments, [windows_path(self.package), *passed])
                folder, name = runtime.rsplit("\\", 1)
                parent, folder_name = folder.rsplit("\\", 1)
                self.assertEqual(parent.lower(), self.session.temp_windows.rstrip("\\").lower())
                self.assertRegex(folder_name, RUNTIME_FOLDER)
                self.assertEqual(name, "CorvaneSetup.exe")
                # The runtime left a file and a folder of its own there: all of it is gone.
                self.assertEqual(runtime_folders(self.session.temp_unix), [])

    def test_a_temporary_folder_that_cannot_be_written_ends_with_a_box_and_code_1(self):
        # A file where the temporary folder should be: no folder can be made in it, even as root.
        blocked = SESSION_FOLDER / "launcher" / "temp-is-a-file"
        blocked.write_text("not a folder")
        for silent in ("", " /silent"):
            with self.subTest(silent=silent):
                process = self.start_program("cmd", "/c", f"set TEMP={windows_path(blocked)}&& "
                                                          f"set TMP={windows_path(blocked)}&& "
                                                          f"{windows_path(self.package)}{silent}")
                box = self.probe_found("msgbox")
                if not silent:
                    self.screenshot("launcher-temporary-folder")
                self.assertEqual(box["caption"], "Setup")
                self.assertTrue(box["text"].startswith(
                    "Setup cannot make a folder for its installation program in the temporary folder "
                    + windows_path(blocked)), box["text"])
                self.probe_found("answer", "OK")
                self.assertEqual(process.wait(TIMEOUT), 1)
                self.assertFalse(self.started.exists())


@needs_corvane_pack
class WizardThroughTheLauncherTest(WineTestCase):
    def test_the_wizard_opens_and_its_exit_leaves_no_runtime_folder(self):
        folder = SESSION_FOLDER / "launcher-wizard"
        folder.mkdir(parents=True, exist_ok=True)
        package = pack_file(SAMPLE_MANIFEST, folder / "DemoSetup.exe", WIN32_BIN)
        process = self.start_program(windows_path(package))
        window = self.probe_found("wait", "--class", "TFormSetup")
        self.screenshot("launcher-welcome")
        self.assertIn("BtnInstall", {control["name"] for control in window["controls"] if control["visible"]})
        self.assertEqual(len(runtime_folders(self.session.temp_unix)), 1)
        self.probe_found("click", "--name", "BtnExit")
        self.assertEqual(process.wait(TIMEOUT), 0)
        self.assertEqual(runtime_folders(self.session.temp_unix), [])


class LauncherPrefixTestCase(FreshPrefixTestCase):
    """Packages started as programs in the class's fresh prefix."""

    @classmethod
    def run_package(cls, package: Path, *arguments: str) -> int:
        process = start_program(cls.session, [windows_path(package), *arguments], cls.session.folder / "setup.log")
        try:
            return process.wait(TIMEOUT)
        finally:
            end_process(process)


class LauncherInstallationTest(RichInstallationChecks, LauncherPrefixTestCase):
    """`AcmeSetup.exe /silent` in a fresh prefix: what the two-step start installs, with the same log."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.package = write_rich_package(cls.session.folder / "package", WIN32_BIN)
        cls.folders = cls.machine_folders()
        cls.exit_code = cls.run_package(cls.package.path, "/silent")
        cls.install_date = datetime.now().strftime("%Y%m%d")

    def test_ends_with_code_0_and_leaves_no_runtime_folder(self):
        self.assertEqual(self.exit_code, 0)
        self.assertEqual(runtime_folders(self.session.temp_unix), [])


class SplitPackageTest(LauncherPrefixTestCase):
    """A prefix of its own: a second product would count the uninstaller twice in the rich one's."""

    def test_a_package_of_several_volumes_installs(self):
        folder = self.session.folder / "split"
        folder.mkdir(parents=True, exist_ok=True)
        content = random.Random(5).randbytes(200000)  # incompressible: its data runs into volume 2
        (folder / "big.bin").write_bytes(content)
        first_stage = sum((WIN32_BIN / name).stat().st_size for name in ("CorvaneLauncher.exe", "CorvaneSetup.exe"))
        package = pack({"product": {"name": "Split Demo"}, "volumeSize": first_stage + 65536,
                        "components": [{"name": "Main", "folders": [{"name": "%APPFOLDER%",
                                                                       "files": [{"source": "big.bin"}]}]}]},
                       folder, "SplitSetup.exe", WIN32_BIN)
        self.assertTrue(package.with_suffix(".002").exists())
        self.assertEqual(self.run_package(package, "/silent"), 0)
        installed = self.path(self.machine_folders().program_files + "\\Split Demo\\big.bin")
        self.assertEqual(installed.read_bytes(), content)
