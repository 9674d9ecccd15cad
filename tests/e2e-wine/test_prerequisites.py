"""A prerequisite installed by a real program under Wine: the package stores the fixture installer,
which the runtime extracts into the temporary folder and starts; the page waits, watched by its
timer, until the installer has written the detection value, and the installation then resumes by
itself. A screenshot of the page goes to the screenshot folder."""

import time

from freshprefix import FreshPrefixTestCase
from hostrun import pack
from test_wizard import start_wizard
from wineharness import BUILD

FIXTURE_INSTALLER = BUILD / "fixtures" / "prerequisite" / "fixture-installer.exe"
SUBKEY = "Software\\CorvaneFixture\\Runtime"
# Long enough for a look at the page while the installer runs.
INSTALLER_RUNS_MS = 4000


class PrerequisiteInstallerTest(FreshPrefixTestCase):
    def test_the_stored_installer_runs_and_the_installation_resumes_once_it_is_detected(self):
        folder = self.session.folder / "prerequisite"
        folder.mkdir(parents=True, exist_ok=True)
        (folder / "main.txt").write_text("main")
        package = pack({"product": {"name": "RtDemo", "version": "1.0", "releaseDate": "2024-03-01"},
                        "folders": {"app": "%PROGRAMFILES%\\RtDemo"},
                        "components": [{"name": "Main", "folders": [
                            {"name": "%APPFOLDER%", "files": [{"source": "main.txt"}]}]}],
                        "finish": {"wait": True},
                        "prerequisites": {"components": [{
                            "name": "Fixture Runtime", "downloadAddress": "https://runtime.example/get",
                            "installerName": "rtsetup.exe", "installer": str(FIXTURE_INSTALLER),
                            "parameters": f"{SUBKEY} Installed {INSTALLER_RUNS_MS} 1603",
                            "registryKey": "HKEY_LOCAL_MACHINE\\" + SUBKEY, "valueName": "Installed",
                            "expectedData": "1"}]}}, folder, "RtDemo.exe")
        window = start_wizard(self, package)
        window.wait_for("BtnInstall")
        window.mouse("BtnInstall")
        page = window.wait_for("LabelReboot")
        window.screenshot("prerequisite-page")
        self.assertIn("Fixture Runtime", page["LabelDone"]["text"])
        self.assertFalse(page.get("Label3rdPartyURL", {}).get("visible"))
        self.assertTrue((self.session.temp_unix / "rtsetup.exe").exists(), "extracted while it runs")
        started = time.monotonic()
        window.wait_for("BtnDone")
        self.assertGreater(time.monotonic() - started, 1, "the page waited for the installer")
        self.assertEqual(self.key("HKLM\\" + SUBKEY)["Installed"], 1)
        app = self.machine_folders().program_files + "\\RtDemo\\main.txt"
        self.assertEqual(self.path(app).read_text(), "main")
        self.assertFalse((self.session.temp_unix / "rtsetup.exe").exists(), "the extracted copy is removed")
        window.mouse("BtnDone")
        self.assertEqual(window.exit_code(), 0)
