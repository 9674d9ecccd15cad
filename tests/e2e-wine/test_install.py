"""The rich package installed silently by CorvaneSetup.exe under Wine, each time into a fresh prefix,
checked against the same expectations as the host's installation; and the welcome window of the
sample package."""

import os
import time
from datetime import datetime
from pathlib import Path

import winesession
from freshprefix import FreshPrefixTestCase, needs_corvane_pack
from hostiledata import CAPTION as HOSTILE_CAPTION
from hostiledata import STORED_SIZE, error_question_after, write_hostile_data_package
from hostrun import pack, pack_file
from richchecks import RichInstallationChecks, assert_log_text
from richpackage import expected_log, write_rich_package
from typelibpackage import SOUND, app_folder, server_section, write_type_library_package
from typelibrary import LIBRARY_GUID
from wineharness import PROBE_EXE, SESSION_FOLDER, TIMEOUT, WineTestCase, end_process, windows_path

SAMPLE_MANIFEST = Path(__file__).resolve().parents[2] / "samples" / "demo" / "manifest.json"
PENDING_RENAMES_KEY = "HKLM\\SYSTEM\\CurrentControlSet\\Control\\Session Manager"


class RichPackagePrefixTestCase(FreshPrefixTestCase):
    """The rich package, ready to be installed into the class's fresh prefix."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.package = write_rich_package(cls.session.folder / "package")
        cls.folders = cls.machine_folders()

    def short_path(self, path: str) -> str:
        return self.probe_found("shortpath", path)["short"]


class SilentInstallationTest(RichInstallationChecks, RichPackagePrefixTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.exit_code = cls.install(cls.package.path)
        cls.install_date = datetime.now().strftime("%Y%m%d")

    def test_ends_with_code_0(self):
        self.assertEqual(self.exit_code, 0)
        self.assertTrue(self.path(self.folders.uninstaller).exists())


class HostileDataTest(FreshPrefixTestCase):
    def test_an_empty_block_installs_and_data_beyond_its_size_is_a_read_error(self):
        package = write_hostile_data_package(self.session.folder / "hostile")
        program_files = self.machine_folders().program_files
        process = self.start_setup(windows_path(package.path), "/silent")
        try:
            box = self.probe_found("msgbox")
            self.assertEqual((box["caption"], box["text"]), (HOSTILE_CAPTION, error_question_after("bomb.bin")["text"]))
            self.probe_found("answer", "Yes")
            self.assertEqual(process.wait(TIMEOUT), 3)
        finally:
            end_process(process)
        self.assertEqual(self.path(package.target(program_files, "empty.txt")).read_bytes(), b"")
        self.assertLessEqual(self.path(package.target(program_files, "bomb.bin")).stat().st_size, STORED_SIZE)
        self.assertEqual(self.path(package.target(program_files, "after.txt")).read_bytes(),
                         b"installed after the others")


class RelativeTargetTest(FreshPrefixTestCase):
    """A mistyped placeholder leaves folders that are not absolute paths: nothing is written there."""

    def test_a_file_fails_with_the_folder_error_and_a_web_shortcut_is_left_out(self):
        folder = self.session.folder / "relative"
        folder.mkdir(parents=True, exist_ok=True)
        (folder / "a.txt").write_text("installed")
        (folder / "doc.txt").write_text("documentation")
        package = pack({"product": {"name": "Typo Demo"}, "components": [{"name": "Main", "folders": [
            {"name": "%APPFOLDER%", "files": [{"source": "a.txt"}]},
            {"name": "%APPFOLDR%\\doc", "files": [{"source": "doc.txt"}],
             "webShortcuts": [{"address": "https://x.example/", "name": "Site"}]}]}]}, folder)
        process = self.start_setup(windows_path(package), "/silent")
        try:
            box = self.probe_found("msgbox")
            self.assertIn("The folder %APPFOLDR%\\doc\\ could not be created.", box["text"])
            self.probe_found("answer", "Yes")
            self.assertEqual(process.wait(TIMEOUT), 3)
        finally:
            end_process(process)
        program_files = self.machine_folders().program_files
        self.assertEqual(self.path(program_files + "\\Typo Demo\\a.txt").read_text(), "installed")
        for current in (Path.cwd(), self.path("C:\\windows"), self.path("C:\\windows\\system32")):
            self.assertFalse((current / "%APPFOLDR%").exists(), current)


class DamagedTypeLibraryTest(FreshPrefixTestCase):
    """Wine's loader stops in the debugger on both damaged libraries; the run goes on to the sound one."""

    def test_left_out_while_the_sound_one_after_it_registers(self):
        package = write_type_library_package(self.session.folder / "package")
        self.assertEqual(self.install(package), 0)
        app = app_folder(self.machine_folders().program_files)
        sound = app + "\\" + SOUND
        self.assertEqual(server_section(self.path(app + "\\Tessel.log").read_bytes()), [sound])
        registered = self.key(f"HKCR\\TypeLib\\{{{str(LIBRARY_GUID).upper()}}}\\1.0\\0\\win32")
        self.assertEqual(registered[""].lower(), sound.lower())


class FileInUseTest(RichPackagePrefixTestCase):
    def test_replaced_at_the_next_start(self):
        program = self.package.files["QuillNotes.exe"]
        target = program.target(self.folders)
        running = self.path(target)
        running.parent.mkdir(parents=True, exist_ok=True)
        running.write_bytes(PROBE_EXE.read_bytes())  # any program that runs until it is told to stop
        os.utime(running, (631152000, 631152000))  # 1990, so the package's file is newer
        holder = self.start_program(target, "wait", "--title", "no window has this title", "--timeout", "300")
        self.assertTrue(wait_until_mapped(holder.pid, running), "the program did not start")

        self.assertEqual(self.install(self.package.path), 0)
        self.assertEqual(running.read_bytes(), PROBE_EXE.read_bytes())
        [temporary] = [path for path in running.parent.iterdir() if path.name.lower().startswith("tsl")]
        self.assertRegex(temporary.name, r"^tsl[0-9A-Fa-f]+\.tmp$")
        self.assertEqual((temporary.read_bytes(), os.stat(temporary).st_mtime), (program.content, program.mtime()))
        temporary_path = self.folders.app + "\\" + temporary.name
        pending = self.key(PENDING_RENAMES_KEY)["PendingFileRenameOperations"]
        self.assertEqual(self.pairs_in_application_folder(pending),
                         [("\\??\\" + self.short_path(temporary_path), "!\\??\\" + self.short_path(target))])
        # Logged under the target's own name, like every other file.
        assert_log_text(self, self.path(self.folders.log).read_bytes().decode("cp1252"), expected_log(self.folders))

        end_process(holder)
        winesession.run_logged(["wine", "wineboot", "-r"], self.session.env(), self.session.folder / "session.log")
        self.assertEqual((running.read_bytes(), os.stat(running).st_mtime), (program.content, program.mtime()))
        self.assertFalse(temporary.exists())

    def pairs_in_application_folder(self, pending: list[str]) -> list[tuple[str, str]]:
        """The (source, target) pairs of the delayed moves whose source lies in the application folder."""
        folder = "\\??\\" + self.short_path(self.folders.app) + "\\"
        pairs = list(zip(pending[::2], pending[1::2]))
        return [pair for pair in pairs if pair[0].upper().startswith(folder.upper())]


def wait_until_mapped(pid: int, image: Path) -> bool:
    """Waits until the process has mapped the file, which makes it a file in use."""
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        try:
            if str(image.resolve()) in Path(f"/proc/{pid}/maps").read_text():
                return True
        except OSError:
            pass
        time.sleep(0.1)
    return False


class WelcomeWindowTest(WineTestCase):
    """The wizard's screens beyond the welcome screen are not there yet: the sample package's welcome
    window is looked at, and left through its exit button."""

    @needs_corvane_pack
    def test_welcome_window_of_the_sample_package(self):
        folder = SESSION_FOLDER / "sample"
        folder.mkdir(parents=True, exist_ok=True)
        package = pack_file(SAMPLE_MANIFEST, folder / "DemoSetup.exe")
        process = self.start_setup(windows_path(package))
        window = self.probe_found("wait", "--class", "TFormSetup")
        self.screenshot("welcome-sample")
        controls = {control["name"]: control for control in window["controls"]}
        self.assertTrue(all(controls[name]["visible"] for name in ("BtnInstall", "BtnExit")))
        self.probe_found("click", "--name", "BtnExit")
        self.assertEqual(process.wait(TIMEOUT), 0)
