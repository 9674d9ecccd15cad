"""Prerequisites on the host: the installers that machine.ini's [program NAME] sections make "run",
beside the package or extracted from it, watched by the page's timer until the prerequisite is
detected and the installation resumes; the download link when nothing can be started; silent mode."""

import json

from hostrun import HostTestCase, pack_file

APP_FILE = "C:\\Program Files\\RtDemo\\main.txt"
TEMP = "C:\\Users\\user\\AppData\\Local\\Temp\\"
NET35_KEY = "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\NET Framework Setup\\NDP\\v3.5"
RUNTIME_KEY = "HKEY_LOCAL_MACHINE\\Software\\Runtime"
DEFAULT_NET_PAGE = "https://www.brindle.example/dotnetfx.html"
STORED_NET = b"MZ stored .NET installer"


def runtime(**changes) -> dict:
    component = {"name": "Runtime", "downloadAddress": "https://runtime.example/get", "installerName": "rtsetup.exe",
                 "parameters": "/quiet /norestart", "registryKey": RUNTIME_KEY, "valueName": "Installed",
                 "expectedData": "1"}
    return {**component, **changes}


def dot_net(**changes) -> dict:
    requirement = {"versions": ["3.5"], "installerName": "dotnetfx.exe", "downloadAddress": DEFAULT_NET_PAGE,
                   "installer": "dotnetfx.bin", **changes}
    return {key: value for key, value in requirement.items() if value is not None}


def program(name: str, *effects: str, runs: int = 0, exit_code: int = 0, starts: int = 1) -> str:
    lines = [f"[program {name}]", f"runs={runs}", f"exit_code={exit_code}", f"starts={starts}", *effects]
    return "\n".join(lines) + "\n"


class PrerequisiteTest(HostTestCase):
    def package(self, prerequisites: dict):
        (self.scratch / "main.txt").write_text("main")
        (self.scratch / "dotnetfx.bin").write_bytes(STORED_NET)
        manifest = {"product": {"name": "RtDemo", "version": "1.0", "releaseDate": "2024-03-01"},
                    "folders": {"app": "%PROGRAMFILES%\\RtDemo"},
                    "components": [{"name": "Main", "folders": [{"name": "%APPFOLDER%", "files": [{"source": "main.txt"}]}]}],
                    "finish": {"wait": True},
                    "prerequisites": prerequisites}
        path = self.scratch / "RtDemo.exe"
        (self.scratch / "RtDemo.json").write_text(json.dumps(manifest))
        return pack_file(self.scratch / "RtDemo.json", path)

    def screens(self) -> list[dict]:
        log = self.machine.root / "screens.log"
        return [json.loads(line) for line in log.read_text(encoding="utf-8").splitlines()] if log.exists() else []

    def page(self) -> dict:
        """The first screen that shows the prerequisite page's first line, by its controls' names."""
        for screen in self.screens():
            controls = {c["name"]: c for c in screen["controls"]}
            if "LabelDone" in controls and "BtnAbort" in controls:
                return controls
        self.fail("no prerequisite page was shown")

    def started(self) -> list[dict]:
        return [r for r in self.machine.shell_requests() if r["request"] == "CreateProcess"]

    def installed(self) -> bool:
        return self.machine.path(APP_FILE).exists()

    def test_installer_beside_the_package_is_watched_and_the_installation_resumes(self):
        package = self.package({"components": [runtime()]})
        (self.scratch / "rtsetup.exe").write_bytes(b"MZ beside")
        # It fails, but leaves what the detection looks for: only the detection decides.
        self.machine.configure(program("rtsetup.exe", f"registry={RUNTIME_KEY}|Installed|dword:1", runs=2500,
                                       exit_code=1603))
        result = self.machine.run(str(package), answers=["click BtnInstall", "wait 1000", "wait 2000", "click BtnDone"])
        self.assertEqual(result.returncode, 0, result.stderr)
        page = self.page()
        self.assertIn("Runtime", page["LabelDone"]["caption"])
        self.assertIn("LabelReboot", page)
        self.assertNotIn("Label3rdPartyURL", page)
        beside = "Z:" + str(self.scratch / "rtsetup.exe").replace("/", "\\")
        self.assertEqual([r["command"] for r in self.started()], [f'"{beside}" /quiet /norestart'])
        self.assertIn("folder", self.started()[0])
        self.assertTrue(self.installed())
        self.assertTrue((self.scratch / "rtsetup.exe").exists(), "an installer beside the package stays")

    def test_each_component_in_turn_and_a_satisfied_one_is_not_asked_again(self):
        # The first has nothing to detect it by: its page goes as soon as its installer has ended.
        first = runtime(name="Tools", installerName="tools.exe", parameters="", registryKey="", valueName="",
                        expectedData="", downloadAddress="")
        package = self.package({"components": [first, runtime()]})
        for name in ("tools.exe", "rtsetup.exe"):
            (self.scratch / name).write_bytes(b"MZ")
        self.machine.configure(program("rtsetup.exe", f"registry={RUNTIME_KEY}|Installed|dword:1", runs=1500))
        result = self.machine.run(str(package), answers=["click BtnInstall", "wait 1000", "wait 2000", "click BtnDone"])
        self.assertEqual(result.returncode, 0, result.stderr)
        started = [r["command"].split("\\")[-1] for r in self.started()]
        self.assertEqual(started, ['tools.exe" ', 'rtsetup.exe" /quiet /norestart'])
        self.assertTrue(self.installed())

    def test_a_windows_installer_package_goes_to_msiexec_without_its_parameters(self):
        package = self.package({"components": [runtime(installerName="RT.MSI")]})
        (self.scratch / "RT.MSI").write_bytes(b"msi")
        self.machine.configure(program("rt.msi", f"registry={RUNTIME_KEY}|Installed|\"1\"", runs=1000))
        result = self.machine.run(str(package), answers=["click BtnInstall", "wait 1000", "click BtnDone"])
        self.assertEqual(result.returncode, 0, result.stderr)
        msi = "Z:" + str(self.scratch / "RT.MSI").replace("/", "\\")
        self.assertEqual([r["command"] for r in self.started()], [f'msiexec /i "{msi}"'])
        self.assertTrue(self.installed(), "a text value \"1\" matches the expected 1")

    def test_stored_dot_net_installer_is_extracted_run_and_its_copy_removed_once_detected(self):
        package = self.package({"dotNet": dot_net()})
        self.machine.configure(program("dotnetfx.exe", f"registry={NET35_KEY}|Install|dword:1", runs=500))
        result = self.machine.run(str(package), answers=["click BtnInstall", "wait 1000", "click BtnDone"])
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("3.5", self.page()["LabelDone"]["caption"])
        self.assertEqual([r["command"] for r in self.started()], [f'"{TEMP}dotnetfx.exe" '])
        self.assertTrue(self.installed())
        self.assertFalse(self.machine.path(TEMP + "dotnetfx.exe").exists())

    def test_never_detected_the_page_stays_until_abort(self):
        package = self.package({"dotNet": dot_net()})
        self.machine.configure(program("dotnetfx.exe", runs=0))
        result = self.machine.run(str(package), answers=["click BtnInstall", "wait 1000", "click BtnProceed",
                                                          "click BtnAbort"])
        self.assertEqual(result.returncode, 0, result.stderr)
        pages = [s for s in self.screens() if any(c["name"] == "BtnAbort" for c in s["controls"])]
        self.assertEqual(len(pages), 3, "shown again after the timer's proceed and the user's")
        self.assertFalse(self.installed())
        self.assertEqual(self.machine.path(TEMP + "dotnetfx.exe").read_bytes(), STORED_NET)

    def test_without_an_installer_the_download_link(self):
        package = self.package({"dotNet": dot_net(installerName="", installer=None),
                                "components": [runtime(installerName="")]})
        result = self.machine.run(str(package), answers=["click BtnInstall", "click Label3rdPartyURL", "click BtnAbort"])
        self.assertEqual(result.returncode, 0, result.stderr)
        link = self.page()["Label3rdPartyURL"]
        self.assertEqual(link["caption"], DEFAULT_NET_PAGE)
        self.assertTrue(link["font"]["underline"])
        opened = [r["file"] for r in self.machine.shell_requests() if r["request"] == "ShellExecute"]
        self.assertEqual(opened, [DEFAULT_NET_PAGE + "?v=3.5"])
        self.assertFalse(self.installed())

    def test_an_installer_that_fails_to_start_offers_the_link(self):
        package = self.package({"components": [runtime()]})
        (self.scratch / "rtsetup.exe").write_bytes(b"MZ beside")
        self.machine.configure(program("rtsetup.exe", starts=0))
        result = self.machine.run(str(package), answers=["click BtnInstall", "click Label3rdPartyURL", "click BtnAbort"])
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("error", self.started()[0])
        self.assertEqual(self.page()["Label3rdPartyURL"]["caption"], "https://runtime.example/get")
        opened = [r["file"] for r in self.machine.shell_requests() if r["request"] == "ShellExecute"]
        self.assertEqual(opened, ["https://runtime.example/get"])
        self.assertFalse(self.installed())

    def test_silent_run_ends_after_the_dot_net_installer_and_the_next_one_installs(self):
        package = self.package({"dotNet": dot_net(), "components": [runtime(installerName="")]})
        self.machine.configure(program("dotnetfx.exe", f"registry={NET35_KEY}|Install|dword:1", runs=60000))
        result = self.machine.run(str(package), "/silent")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(len(self.started()), 1, "waited for")
        self.assertFalse(self.installed(), "no product installation in the run that installed .NET")
        # The next run finds .NET; the runtime that stays missing is passed over.
        result = self.machine.run(str(package), "/silent")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(len(self.started()), 1)
        self.assertTrue(self.installed())
