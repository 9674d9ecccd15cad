"""A package whose files are two damaged type libraries and a sound one after them, all marked for
registration: the server phase leaves the damaged ones out and still registers the sound one."""

from pathlib import Path

import typelibrary
from hostrun import pack

PRODUCT_NAME = "Typelib Check"
DAMAGED = ("cut-in-directory.tlb", "names-outside.tlb")
SOUND = "sound.tlb"


def write_type_library_package(folder: Path) -> Path:
    """Writes the package and its sources into the folder; returns the package's path."""
    damaged = typelibrary.damaged()
    libraries = {**{name: damaged[name] for name in DAMAGED}, SOUND: typelibrary.sound()}
    folder.mkdir(parents=True, exist_ok=True)
    for name, data in libraries.items():
        (folder / name).write_bytes(data)
    files = [{"source": name, "register": True} for name in libraries]
    return pack({"product": {"name": PRODUCT_NAME, "version": "1.0", "releaseDate": "2026-12-01"},
                 "components": [{"name": "Main", "folders": [{"name": "%APPFOLDER%", "files": files}]}]},
                folder, "TypelibSetup.exe")


def app_folder(program_files: str) -> str:
    return program_files + "\\" + PRODUCT_NAME


def server_section(log: bytes) -> list[str]:
    """The lines of the log's last section, the servers that registered."""
    lines = log.decode("cp1252").splitlines()
    ends = [number for number, line in enumerate(lines) if line == "%%%"]
    return lines[ends[-2] + 1:ends[-1]]
