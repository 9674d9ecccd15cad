"""The entry point's part in the startup: whether it starts the sequence, and what a support DLL
that refuses the installation leaves behind. The support DLLs are the host build's fixtures."""

import unittest

from hostrun import BIN, HostTestCase, pack

FIXTURES = BIN.parent / "fixtures" / "supportdll"
TEMP = "C:\\Users\\user\\AppData\\Local\\Temp"
APPLICATION_FOLDER = "C:\\Program Files\\Demo"


@unittest.skipUnless(FIXTURES.is_dir(), f"the support DLL fixtures are not built (looked in {FIXTURES})")
class StartupSequenceTest(HostTestCase):
    def package(self, variant: str):
        (self.scratch / "Main.txt").write_text("main file")
        library = FIXTURES / f"support-{variant}.so"
        return pack({"product": {"name": "Demo", "version": "1.0", "releaseDate": "2024-03-15"},
                     "supportFiles": {"supportDll": {"source": str(library), "name": "Support.dll"}},
                     "components": [{"name": "Main", "folders": [{"name": "%APPFOLDER%",
                                                                    "files": [{"source": "Main.txt"}]}]}]},
                    self.scratch)

    def temporary_files(self) -> list[str]:
        return sorted(path.name for path in self.machine.path(TEMP).iterdir())

    def test_without_rights_the_wizard_never_calls_the_support_dll(self):
        for admin, calls in (("1", ["Support.dll.calls"]), ("0", [])):
            with self.subTest(admin=admin):
                self.machine = type(self.machine)(self.scratch / f"admin{admin}")
                self.machine.root.mkdir(parents=True)
                (self.machine.root / "machine.ini").write_text(f"[system]\nadmin={admin}\n")
                result = self.machine.run(str(self.package("records")))
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(self.machine.dialogs(), [])
                self.assertEqual(self.temporary_files(), calls)

    def test_refusal_installs_nothing_and_cleans_up(self):
        for arguments in ([], ["/silent"]):
            with self.subTest(arguments=arguments):
                self.machine = type(self.machine)(self.scratch / f"deny{len(arguments)}")
                result = self.machine.run(str(self.package("deny")), *arguments)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(self.machine.dialogs(), [])
                self.assertEqual(self.temporary_files(), [])
                self.assertFalse(self.machine.path(APPLICATION_FOLDER).exists())


if __name__ == "__main__":
    unittest.main()
