"""A package whose file data another builder could have written, or a hostile one: an empty file as a
block of length 0 (no zlib stream) and a file whose table says 10 bytes while its stream inflates to
4 MiB. Both builds must install the empty file and stop the other at its size with the read error."""

import json
import tempfile
from dataclasses import dataclass
from pathlib import Path

from hostrun import Machine, pack_layout

FULL_TITLE = "Quillwort Software Hostile Data"
CAPTION = FULL_TITLE + " Setup"
STORED_SIZE = 10
INFLATED_SIZE = 4 * 1024 * 1024


@dataclass(frozen=True)
class HostileDataPackage:
    path: Path
    folder: str = "Hostile Data"  # below %PROGRAMFILES%

    def target(self, program_files: str, name: str) -> str:
        return f"{program_files}\\{self.folder}\\{name}"


def error_question_after(name: str) -> dict:
    """The per-file question after the read error of `name`, as dialogs.log has it, without the answer."""
    detail = (f"The file {name} could not be read from the setup package. The package may be damaged; please get "
              "a new copy from Quillwort Software (https://quillwort.example/).\r\rMake sure that the disk is not "
              "full or write-protected and that you have the rights needed.")
    return {"caption": CAPTION,
            "text": f"An error occurred while installing {FULL_TITLE}.\r\r{detail}\r\r"
                    f"Do you want to continue the installation of {FULL_TITLE}?",
            "buttons": "yesno", "icon": "error"}


def write_hostile_data_package(folder: Path) -> HostileDataPackage:
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "empty.txt").write_bytes(b"")
    (folder / "bomb.bin").write_bytes(bytes(INFLATED_SIZE))
    (folder / "after.txt").write_bytes(b"installed after the others")
    manifest = {"product": {"company": "Quillwort Software", "companyAddress": "https://quillwort.example/",
                            "name": "Hostile Data"},
                "components": [{"name": "Main", "folders": [{"name": "%APPFOLDER%", "files": [
                    {"source": "empty.txt"}, {"source": "bomb.bin"}, {"source": "after.txt"}]}]}]}
    (folder / "hostile.json").write_text(json.dumps(manifest), encoding="utf-8")
    path = folder / "Hostile.exe"
    layout = pack_layout(folder / "hostile.json", path)
    with tempfile.TemporaryDirectory() as machine:
        listing = json.loads(Machine(Path(machine)).inspect("--json", str(path)).stdout)
    files = {file["name"]: file for file in listing["files"]}
    data = bytearray(path.read_bytes())
    # An empty block: the length 0, and no byte after it is read.
    empty = files["empty.txt"]["offset"]
    data[empty:empty + 4] = bytes(4)
    # The sizes array of the packaged files section follows its names block, the offsets, the
    # dates and the versions.
    [section] = [part for part in layout["frontParts"] if part["name"] == "packaged files"]
    names_end = section["start"] + 4 + int.from_bytes(data[section["start"]:section["start"] + 4], "little")
    size_field = names_end + 16 * len(listing["files"]) + 4 * files["bomb.bin"]["fileIndex"]
    assert int.from_bytes(data[size_field:size_field + 4], "little") == INFLATED_SIZE
    data[size_field:size_field + 4] = STORED_SIZE.to_bytes(4, "little")
    path.write_bytes(data)
    return HostileDataPackage(path)
