"""Installations into a prefix of the test class's own, so that the first one is the product's first on
that machine."""

import os
import unittest
from pathlib import Path

import winereg
import winesession
from richpackage import SHARED_DLLS_KEY, MachineFolders
from wineharness import SESSION_FOLDER, TIMEOUT, WineTestCase, end_process, start_setup, windows_path

HOST_BIN = Path(os.environ.get("CORVANE_BIN", ""))
CURRENT_VERSION = "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion"
needs_corvane_pack = unittest.skipUnless(
    (HOST_BIN / "corvane-pack").exists(),
    f"corvane-pack is not built yet (looked in {HOST_BIN}); build the host preset first")


@needs_corvane_pack
class FreshPrefixTestCase(WineTestCase):
    """A prefix of the class's own, with one wineserver alive until the class ends: a new one would
    carry out the pending renames."""

    @classmethod
    def setUpClass(cls):
        folder = SESSION_FOLDER / ("install-" + cls.__name__)
        cls.session = winesession.start(folder)
        cls.addClassCleanup(winesession.stop, folder)
        # Windows has this key; a fresh Wine prefix does not, and the runtime never creates it.
        cls.reg("add", SHARED_DLLS_KEY, "/f")

    @classmethod
    def reg(cls, *arguments: str):
        winereg.reg(cls.session.env(), *arguments).check_returncode()

    @classmethod
    def key(cls, key: str) -> dict | None:
        return winereg.read_key(cls.session.env(), key)

    def path(self, windows_path_on_c: str) -> Path:
        return self.session.unix_path(windows_path_on_c)

    @classmethod
    def machine_folders(cls) -> MachineFolders:
        windows_nt = cls.key("HKLM\\Software\\Microsoft\\Windows NT\\CurrentVersion")
        current = cls.key(CURRENT_VERSION)
        shell = cls.key(CURRENT_VERSION + "\\Explorer\\Shell Folders")
        return MachineFolders(windows=windows_nt["SystemRoot"], system=windows_nt["SystemRoot"] + "\\system32",
                              program_files=current["ProgramFilesDir"], common_files=current["CommonFilesDir"],
                              programs=shell["Common Programs"], desktop=shell["Common Desktop"],
                              windows_major=int(windows_nt["CurrentVersion"].split(".")[0]))

    @classmethod
    def install(cls, package: Path) -> int:
        """Installs the package silently; returns the exit code."""
        process = start_setup(cls.session, cls.session.folder / "setup.log", windows_path(package), "/silent")
        try:
            return process.wait(TIMEOUT)
        finally:
            end_process(process)
