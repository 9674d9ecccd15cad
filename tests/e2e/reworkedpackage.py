"""Packages that corvane-pack could not have written from any manifest, though the runtime reads them:
one that it wrote, with the bytes of its first stage changed or the content of one compressed block of
the front parts replaced, the file data behind that block moved along."""

import json
import zlib
from pathlib import Path

from hostrun import pack_layout

FILES = ("a.txt", "b.txt")
# Two files in one folder (file items 0x80 with file indices 0 and 1) and a key whose removal record
# (0x1F) comes before its value V, as corvane-pack writes them.
MANIFEST = {"product": {"name": "Reworked"},
            "components": [{"name": "Main", "folders": [{"name": "%APPFOLDER%", "files": list(FILES)}]}],
            "registry": [{"root": "HKEY_CURRENT_USER",
                          "keys": [{"name": "Reworked", "removeKey": True, "values": [{"name": "V", "dword": 1}]}]}]}
FILE_COUNT = len(FILES) + 2  # and the two uninstallers
PLACEHOLDER_STAGE_SIZE = 148  # "CVSP", zeros, the data start
FIRST_ITEM = b"\x80\x00\x00"
SECOND_ITEM = b"\x80\x01\x00"
VALUE = b"\x02V\x00\x05\x01\x00\x00\x00"


def _block_in(data: bytearray, start: int, end: int) -> tuple[int, int, bytes]:
    """The one compressed block (length, zlib stream) between start and end: its position, size and
    content."""
    found = []
    for position in range(start, end - 4):
        length = int.from_bytes(data[position:position + 4], "little")
        if not 2 <= length <= end - position - 4:
            continue
        stream = zlib.decompressobj()
        try:
            content = stream.decompress(bytes(data[position + 4:position + 4 + length]))
        except zlib.error:
            continue
        if stream.eof and not stream.unused_data:
            found.append((position, 4 + length, content))
    [block] = found
    return block


def _move_file_offsets(data: bytearray, packaged_files: dict, behind: int, delta: int):
    # The offsets array follows the section's block of names; a support file's offset is -1.
    start = packaged_files["start"]
    offsets = start + 4 + int.from_bytes(data[start:start + 4], "little")
    for field in range(offsets, offsets + 4 * FILE_COUNT, 4):
        offset = int.from_bytes(data[field:field + 4], "little", signed=True)
        if offset > behind:
            data[field:field + 4] = (offset + delta).to_bytes(4, "little")


def write_reworked_package(folder: Path, name: str, change_stage=None, part: str = "", change_block=None) -> Path:
    """MANIFEST's package with its bytes before the data start replaced by change_stage(those bytes), or
    the content of the block of front part `part` by change_block(that content)."""
    folder.mkdir(parents=True, exist_ok=True)
    for file in FILES:
        (folder / file).write_text(file)
    (folder / "reworked.json").write_text(json.dumps(MANIFEST), encoding="utf-8")
    path = folder / name
    layout = {part["name"]: part for part in pack_layout(folder / "reworked.json", path)["frontParts"]}
    data = bytearray(path.read_bytes())
    if change_stage:
        data[:PLACEHOLDER_STAGE_SIZE] = change_stage(bytes(data[:PLACEHOLDER_STAGE_SIZE]))
    if change_block:
        position, size, content = _block_in(data, layout[part]["start"], layout[part]["end"])
        stream = zlib.compress(change_block(content), 9)
        data[position:position + size] = len(stream).to_bytes(4, "little") + stream
        _move_file_offsets(data, layout["packaged files"], position, 4 + len(stream) - size)
    path.write_bytes(data)
    return path
