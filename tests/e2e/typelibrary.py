"""A small sound type library in the MSFT format, and damaged copies of it, for the server phase's tests.

The library holds no type descriptions: a header, the segment directory, and the tables that give the
library its GUID and its name, which is all that loading and registering it need.

Run as a program, it writes each of them into a folder: `typelibrary.py FOLDER`.
"""

import struct
import sys
import uuid
from pathlib import Path

LIBRARY_GUID = uuid.UUID("6d1c7a52-93e4-4b0f-8a2e-c0a7e5f1b3d9")
LIBRARY_NAME = b"CorvaneFixtureLib"

_HEADER = struct.Struct("<4s20i")  # signature, then twenty 32-bit fields
_SEGMENT = struct.Struct("<4i")  # offset, length, and two fixed words
_SEGMENT_COUNT = 15
_GUID_HASH, _GUID_TABLE, _NAME_HASH, _NAME_TABLE = 4, 5, 6, 7
_DIRECTORY_START = _HEADER.size
_SEGMENTS_START = _DIRECTORY_START + _SEGMENT_COUNT * _SEGMENT.size
_ABSENT = -1


def _header() -> bytes:
    fields = [
        0x00010002,  # format version
        0,  # offset of the library's entry in the GUID table
        0x409, 0,  # locale ids
        0x41,  # SYS_WIN32 with the flag bit writers always set
        1,  # version 1.0 (major in the low word)
        0,  # library flags
        0,  # number of type descriptions
        _ABSENT, 0, 0,  # help string, its context, the help context
        1, len(LIBRARY_NAME),  # names in the name table, their characters
        0,  # offset of the library's name in the name table
        _ABSENT,  # help file
        _ABSENT,  # custom data
        0x20, 0x80,  # fixed words
        _ABSENT,  # IDispatch reference
        0,  # imported type descriptions
    ]
    return _HEADER.pack(b"MSFT", *fields)


def _padded(data: bytes) -> bytes:
    return data + b"W" * (-len(data) % 4)


def _segments() -> dict[int, bytes]:
    guid_entry = LIBRARY_GUID.bytes_le + struct.pack("<2i", -2, _ABSENT)  # the library's own, no next entry
    name_entry = struct.pack("<3i", _ABSENT, _ABSENT, len(LIBRARY_NAME)) + _padded(LIBRARY_NAME)
    return {_GUID_HASH: b"\xff" * 0x80, _GUID_TABLE: guid_entry, _NAME_HASH: b"\xff" * 0x200, _NAME_TABLE: name_entry}


def sound() -> bytes:
    """A library that the system loads and registers."""
    directory = bytearray()
    body = bytearray()
    segments = _segments()
    for index in range(_SEGMENT_COUNT):
        content = segments.get(index)
        offset = _SEGMENTS_START + len(body) if content is not None else _ABSENT
        directory += _SEGMENT.pack(offset, len(content or b""), _ABSENT, 0x0F)
        body += content or b""
    return _header() + bytes(directory) + bytes(body)


def with_segment(index: int, offset: int, length: int) -> bytes:
    """The sound library with one entry of its segment directory replaced."""
    data = bytearray(sound())
    struct.pack_into("<2i", data, _DIRECTORY_START + index * _SEGMENT.size, offset, length)
    return bytes(data)


def damaged() -> dict[str, bytes]:
    """Files that start with the signature but that a loader must not trust, by name. Wine's loader
    refuses all but the last, which it takes with a name read from beyond the file's end."""
    whole = sound()
    return {
        "signature-only.tlb": b"MSFT" + bytes(60),
        "cut-in-directory.tlb": whole[:_DIRECTORY_START + 3 * _SEGMENT.size],
        "names-outside.tlb": with_segment(_NAME_TABLE, 0x7FFFFF00, 0x40),
        "cut-in-names.tlb": whole[:-8],
    }


def main(folder: str) -> None:
    target = Path(folder)
    target.mkdir(parents=True, exist_ok=True)
    for name, data in {"sound.tlb": sound(), **damaged()}.items():
        (target / name).write_bytes(data)


if __name__ == "__main__":
    main(*sys.argv[1:])
