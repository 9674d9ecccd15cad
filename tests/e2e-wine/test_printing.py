"""The licence printed through the print button on a printer of the test's own prefix: Wine's
PostScript driver, its port a file. Ghostscript turns the pages into pictures (in the screenshot
folder, printed-page-N.png), whose ink shows where the lines fell."""

import re
import shutil
import subprocess
import time
import unittest
from pathlib import Path

import winesession
from freshprefix import FreshPrefixTestCase
from hostrun import pack
from test_wizard import start_wizard
from wineharness import BUILD, SCREENSHOTS, TIMEOUT, windows_path

PRINTER = "Corvane File Printer"
# 70 lines: Arial 10 point is 49 pixels a line at 300 pixels an inch, so 60 fit on an A4 page
# between margins of an inch.
LICENCE = "".join(f"Term {n} of the licence agreement, which the user may print.\r\n" for n in range(1, 71))
RESOLUTION = 100  # of the pictures the test reads


def grey_rows(pgm: bytes) -> list[bytes]:
    """The rows of a binary PGM picture with 8-bit pixels; comments may stand between its fields."""
    gap = rb"\s+(?:#[^\n]*\n\s*)*"
    header = re.match(rb"P5" + gap + rb"(\d+)" + gap + rb"(\d+)" + gap + rb"255\s", pgm)
    width, height = int(header[1]), int(header[2])
    pixels = pgm[header.end():]
    return [pixels[y * width:(y + 1) * width] for y in range(height)]


def ink_bands(rows: list[bytes]) -> list[tuple[int, int]]:
    """The runs of rows holding dark pixels: the printed lines, top to bottom."""
    bands, start = [], None
    for y, row in enumerate(rows):
        inked = min(row) < 128
        if inked and start is None:
            start = y
        if not inked and start is not None:
            bands.append((start, y))
            start = None
    return bands


@unittest.skipUnless(shutil.which("gs"), "ghostscript is not installed (scripts/deps installs it)")
class PrintLicenceTest(FreshPrefixTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.output = cls.session.folder / "printed.ps"
        added = winesession.wine_output([str(BUILD / "bin" / "add-file-printer.exe"), PRINTER,
                                         windows_path(cls.output)], cls.session.env(), TIMEOUT)
        assert added.returncode == 0, added.stderr

    def print_licence(self) -> bytes:
        (self.session.folder / "licence.txt").write_text(LICENCE, newline="")
        (self.session.folder / "Main.txt").write_text("main")
        package = pack({"product": {"name": "Demo", "version": "1.0"},
                        "supportFiles": {"licence": str(self.session.folder / "licence.txt")},
                        "components": [{"name": "Main", "folders": [{"name": "%APPFOLDER%",
                                                                       "files": [{"source": "Main.txt"}]}]}]},
                       self.session.folder)
        window = start_wizard(self, package)
        window.wait_for("BtnInstall")
        window.key("alt+i")
        controls = window.wait_for("BtnPrint")
        window.screenshot("wizard-licence-print")
        self.assertEqual({k: controls["BtnPrint"]["rect"][k] for k in ("width", "height")},
                         {"width": 43, "height": 29})
        window.mouse("BtnPrint")
        deadline = time.monotonic() + TIMEOUT
        while not (self.output.exists() and b"%%EOF" in self.output.read_bytes()[-64:]):
            self.assertLess(time.monotonic(), deadline, "nothing printed")
            time.sleep(0.5)
        window.mouse("BtnLicenseNo")
        self.assertEqual(window.exit_code(), 0)
        return self.output.read_bytes()

    def render(self, postscript: Path, device: str, resolution: int, pattern: Path):
        subprocess.run(["gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", f"-sDEVICE={device}", f"-r{resolution}",
                        f"-sOutputFile={pattern}", str(postscript)], check=True, capture_output=True, timeout=120)

    def test_the_licence_prints_on_two_pages_between_margins_of_an_inch(self):
        document = self.print_licence()
        self.assertIn(b"%%Title: Demo 1.0 Setup - \n", document)
        SCREENSHOTS.mkdir(parents=True, exist_ok=True)
        self.render(self.output, "png16m", 60, SCREENSHOTS / "printed-page-%d.png")
        self.render(self.output, "pgmraw", RESOLUTION, self.session.folder / "page-%d.pgm")
        pages = sorted(self.session.folder.glob("page-*.pgm"))
        self.assertEqual(len(pages), 2)
        lines = []
        for page in pages:
            rows = grey_rows(page.read_bytes())
            self.assertEqual((len(rows[0]), len(rows)), (826, 1169), "A4: 595 × 842 points")
            bands = ink_bands(rows)
            lines.append(len(bands))
            left = min(row.index(min(row)) for row in rows[bands[0][0]:bands[-1][1]] if min(row) < 128)
            # The text starts an inch from the sheet's left and top edges.
            self.assertTrue(100 <= left <= 104, left)
            self.assertTrue(100 <= bands[0][0] <= 106, bands[0])
            # One line every 49 pixels at 300 an inch.
            self.assertAlmostEqual((bands[-1][0] - bands[0][0]) / (len(bands) - 1), 49 * RESOLUTION / 300, delta=0.3)
        self.assertEqual(lines, [60, 10])


if __name__ == "__main__":
    unittest.main()
