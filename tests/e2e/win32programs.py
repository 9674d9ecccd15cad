"""Stand-ins for the win32 build's programs that corvane-pack puts into a package: a launcher and a
runtime laid out as a linker lays out a 32-bit program (which is all corvane-pack looks at), and two
uninstallers."""

import struct
from dataclasses import dataclass
from pathlib import Path

LAUNCHER = "CorvaneLauncher.exe"
RUNTIME = "CorvaneSetup.exe"
UNINSTALLERS = ("UnTessel.exe", "UnTesselV.exe")


def program_image(code: bytes) -> bytes:
    """DOS header and stub, PE headers at byte 128 with one section, padding to 512, the code."""
    dos = bytearray(128)
    dos[0:2] = b"MZ"
    struct.pack_into("<I", dos, 0x3C, 128)
    dos[0x40:0x60] = b"This program cannot be run in DOS"[:32]
    optional = bytearray(224)
    struct.pack_into("<H", optional, 0, 0x10B)
    struct.pack_into("<I", optional, 60, 512)
    coff = struct.pack("<HHIIIHH", 0x14C, 1, 0, 0, 0, len(optional), 0x102)
    section = b".text\0\0\0" + struct.pack("<IIIIIIHHI", len(code), 0x1000, len(code), 512, 0, 0, 0, 0, 0x60000020)
    headers = bytes(dos) + b"PE\0\0" + coff + bytes(optional) + section
    return headers + bytes(512 - len(headers)) + code


@dataclass
class Win32Programs:
    folder: Path

    def content(self, name: str) -> bytes:
        return (self.folder / name).read_bytes()


def write_win32_programs(folder: Path, names=(LAUNCHER, RUNTIME, *UNINSTALLERS)) -> Win32Programs:
    """Writes the named programs into the folder, each one's code naming it."""
    folder.mkdir(parents=True, exist_ok=True)
    for name in names:
        (folder / name).write_bytes(program_image(f"the code of {name}".encode()))
    return Win32Programs(folder)
