"""The update scenario of the update tests, the same on the host and under Wine: version 1 of the
product Demo, then version 2, built with a later release date, which renames its default application
folder, drops the file of the folder "old", associates ".dmo" without its verb "print" and ".dmx" no
longer, turns the default selections of two components round and adds a component.

Version 1's components: "Main" (selected, not selectable), "Samples" (not selected) and "Tools"
(selected). Version 2 selects "Samples" and not "Tools" by default, and adds "Extra" (selected).
"""

import json
from dataclasses import dataclass
from pathlib import Path

from hostrun import pack_file

PRODUCT_NAME = "Demo"
# The registry entry that only version 1 writes.
VERSION_1_ENTRY = "HKEY_CURRENT_USER\\Software\\Demo1\tSetting"
VERSION_1_RELEASE = "2023-03-15"
VERSION_2_RELEASE = "2024-01-10"
SOURCES = {"a.txt": b"a", "c.txt": b"c", "e.txt": b"e", "s.txt": b"s", "t.txt": b"t", "demo.exe": b"MZ demo"}

# Version 2's components, as its log lists them: version 1's choices, and the new one as packaged.
VERSION_2_COMPONENT_LINES = ["4", "Main", "S", "Samples", "", "Tools", "S", "Extra", "S"]


@dataclass(frozen=True)
class UpdateFolders:
    program_files: str

    @property
    def app(self) -> str:
        """Version 1's application folder, which version 2 takes over."""
        return self.program_files + "\\Demo"

    @property
    def renamed_app(self) -> str:
        """Version 2's own default for it."""
        return self.program_files + "\\Demo Suite"

    @property
    def dropped(self) -> str:
        return self.app + "\\old\\c.txt"

    @property
    def log(self) -> str:
        return self.app + "\\Tessel.log"

    def installed(self, name: str) -> str:
        return self.app + "\\" + name


def manifest(version: str, release_date: str, remove_obsolete: bool, kept: tuple[str, ...] = ()) -> dict:
    """Version "1", or any later version: version 2's contents. The files named in `kept` are left at
    uninstall."""
    first = version == "1"
    return {"product": {"name": PRODUCT_NAME, "version": version, "releaseDate": release_date},
            "folders": {"app": "%PROGRAMFILES%\\Demo" if first else "%PROGRAMFILES%\\Demo Suite"},
            "components": _components(first, kept), "registry": _VERSION_1_REGISTRY if first else [],
            "fileTypes": _file_types(first), "update": {"removeObsolete": remove_obsolete}}


_VERSION_1_REGISTRY = [{"root": "HKEY_CURRENT_USER", "keys": [{"name": "Software", "keys": [
    {"name": "Demo1", "values": [{"name": "Setting", "text": "on"}]}]}]}]


def _folder(name: str, *files: str, kept: tuple[str, ...] = ()) -> dict:
    return {"name": name, "files": [{"source": file, "keep": file in kept} for file in files]}


def _components(first: bool, kept: tuple[str, ...]) -> list[dict]:
    main = [_folder("%APPFOLDER%", "a.txt", "demo.exe", kept=kept)]
    if first:
        main.append(_folder("%APPFOLDER%\\old", "c.txt"))
    components = [{"name": "Main", "selectable": False, "folders": main},
                  {"name": "Samples", "selected": not first, "folders": [_folder("%APPFOLDER%", "s.txt")]},
                  {"name": "Tools", "selected": first, "folders": [_folder("%APPFOLDER%", "t.txt")]}]
    if not first:
        components.append({"name": "Extra", "folders": [_folder("%APPFOLDER%", "e.txt")]})
    return components


def _file_types(first: bool) -> list[dict]:
    open_verb = {"verb": "open", "program": "demo.exe", "parameters": "\"%1\""}
    if not first:
        return [{"extension": ".dmo", "description": "Demo 2 document", "iconFile": "demo.exe", "iconIndex": 2,
                 "verbs": [open_verb]}]
    return [{"extension": ".dmo", "description": "Demo document", "iconFile": "demo.exe", "iconIndex": 1,
             "verbs": [open_verb, {"verb": "print", "program": "demo.exe", "parameters": "/p \"%1\""}]},
            {"extension": ".dmx", "description": "Demo extra", "verbs": [open_verb]}]


def write_package(folder: Path, version: str, release_date: str, remove_obsolete: bool,
                  kept: tuple[str, ...] = ()) -> Path:
    """Writes the package of a version, and the sources it needs, into the folder."""
    folder.mkdir(parents=True, exist_ok=True)
    for name, content in SOURCES.items():
        (folder / name).write_bytes(content)
    manifest_path = folder / f"Demo{version}.json"
    manifest_path.write_text(json.dumps(manifest(version, release_date, remove_obsolete, kept)), encoding="utf-8")
    return pack_file(manifest_path, folder / f"Demo{version}.exe")


def components(lines: list[str]) -> list[str]:
    """The components of a log's header, their count line first."""
    start = _components_start(lines)
    return lines[start:start + 1 + 2 * int(lines[start])]


def section(lines: list[str], number: int) -> list[str]:
    """The lines of a log's files (1), registry (2) or file-type (3) section, its terminator left out."""
    start = _components_start(lines) + len(components(lines))
    for _ in range(number - 1):
        start = lines.index("%%%", start) + 1
    return lines[start:lines.index("%%%", start)]


def _components_start(lines: list[str]) -> int:
    folders = 20  # the count line of the special folders follows the 20 lines of the header
    return folders + 1 + 3 * int(lines[folders])
