"""corvane-inspect --manifest of a package that starts with the win32 build's launcher and runtime: the
manifest's files are the programs as built, and corvane-pack packs the same package from it. Nothing
here runs under Wine; the test is in this set because the set has the win32 build's programs."""

import json
import shutil
import tempfile
import unittest
from pathlib import Path

from freshprefix import needs_corvane_pack
from hostrun import Machine, pack_file
from manifestroundtrip import package_bytes, repack_through_manifest
from wineharness import BUILD

WIN32_BIN = BUILD / "bin"
SAMPLE_MANIFEST = Path(__file__).resolve().parents[2] / "samples" / "demo" / "manifest.json"


@needs_corvane_pack
class RealProgramsRoundTripTest(unittest.TestCase):
    def test_the_programs_come_back_as_built_and_pack_the_same_package(self):
        scratch = Path(tempfile.mkdtemp(prefix="corvane-manifest-"))
        self.addCleanup(shutil.rmtree, scratch, ignore_errors=True)
        package = pack_file(SAMPLE_MANIFEST, scratch / "Quill.exe", WIN32_BIN)
        again = repack_through_manifest(Machine(scratch), package, scratch)
        self.assertTrue(package_bytes(again) == package_bytes(package), "the package packed again differs")
        rewritten = scratch / "rewritten"
        manifest = json.loads((rewritten / "manifest.json").read_text(encoding="utf-8"))
        sources = {"CorvaneLauncher.exe": manifest["firstStage"]["launcher"],
                   "CorvaneSetup.exe": manifest["firstStage"]["runtime"],
                   "UnTessel.exe": manifest["uninstallers"]["classic"]["source"],
                   "UnTesselV.exe": manifest["uninstallers"]["vista"]["source"]}
        for name, source in sources.items():
            with self.subTest(name):
                self.assertTrue((rewritten / source).read_bytes() == (WIN32_BIN / name).read_bytes(),
                                f"{source} is not {WIN32_BIN / name}")


if __name__ == "__main__":
    unittest.main()
