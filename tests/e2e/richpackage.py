"""The rich package of the installation tests: one of every kind of thing that a regular installation
writes, and what a silent installation of it must leave on a machine whose folders are given.

The package's components, each with a description: "Program" (selected, and required by "Spell
checker"), "Spell checker" (selected), "Dictionaries" (not selected, required by "Spell checker")
and "Templates" (not selected, so neither its files nor its shortcut nor its file type are
installed).
"""

import calendar
import configparser
import json
import random
import string
from dataclasses import dataclass
from datetime import datetime
from pathlib import Path

import typelibrary
from hostrun import NO_WIN32_BUILD, pack_file

EXPECTED_LOG = Path(__file__).resolve().parents[1] / "e2e-host" / "expected" / "rich-install.log"

PRODUCT_NAME = "Quillwort Notes"
FULL_TITLE = "Quillwort Software Quillwort Notes 2.5.1"
UNINSTALL_KEY = "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + PRODUCT_NAME
SHARED_DLLS_KEY = "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs"
LOG_PATHS_KEY = "HKEY_LOCAL_MACHINE\\Software\\Brindle\\Hathel"
PENDING_RENAMES_KEY = "HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Control\\Session Manager"

# The uninstaller's boxes, with the texts the log carries (the built-in English messages 59 to 64).
UNINSTALLER_TEXTS = {
    "title": f"Remove {FULL_TITLE} from this computer",
    "question": "Do you want to remove this product and all of its components?",
    "removed": "The product has been removed from your computer.",
    "items left": "Some items could not be removed. You may remove them by hand.",
}

# An association a machine may have before the rich package comes: the package writes its own
# texts into this class, and its removal must put these back.
EARLIER_ASSOCIATION = {"HKEY_CLASSES_ROOT\\.qnote": "OtherApp.Note",
                       "HKEY_CLASSES_ROOT\\OtherApp.Note": "Other note",
                       "HKEY_CLASSES_ROOT\\OtherApp.Note\\DefaultIcon": "C:\\Other\\other.exe,4",
                       "HKEY_CLASSES_ROOT\\OtherApp.Note\\shell\\open\\command": "C:\\Other\\other.exe \"%1\""}

# The engine's boxes, with the package's (the built-in English) messages.
CAPTION = FULL_TITLE + " Setup"
MESSAGE_66 = f"An error occurred while installing {FULL_TITLE}."
MESSAGE_67 = f"Do you want to continue the installation of {FULL_TITLE}?"
MESSAGE_70 = "Make sure that the disk is not full or write-protected and that you have the rights needed."

def error_question(error: str) -> dict:
    """The engine's question whether to go on after an error (as dialogs.log has it, without the answer)."""
    return {"caption": CAPTION, "text": f"{MESSAGE_66}\r\r{error}\r\r{MESSAGE_67}", "buttons": "yesno", "icon": "error"}


def file_error_box(detail: str) -> dict:
    """The question after a file error, whose text ends with the advice of message 70."""
    return error_question(f"{detail}\r\r{MESSAGE_70}")


def fatal_error_box(error: str) -> dict:
    """The box of an error that ends the installation."""
    return {"caption": CAPTION, "text": f"{MESSAGE_66}\r\r{error}", "buttons": "ok", "icon": "error"}


@dataclass(frozen=True)
class PackagedFile:
    folder: str  # where the package puts it, as a placeholder path
    name: str
    modified: str  # the package's local time stamp, even seconds
    content: bytes
    installed: bool = True

    def target(self, folders: "MachineFolders") -> str:
        return folders.expand(self.folder) + "\\" + self.name

    def mtime(self) -> int:
        """The Linux modification time of the installed file, local time being UTC."""
        return calendar.timegm(datetime.fromisoformat(self.modified).timetuple())


def _random_bytes(seed: int, count: int) -> bytes:
    return random.Random(seed).randbytes(count)


def _files() -> dict[str, PackagedFile]:
    files = [
        PackagedFile("%APPFOLDER%", "readme.txt", "2024-03-01T08:00:00", b"Quillwort Notes 2.5.1\r\nRead me.\r\n"),
        # Larger than one 64 KiB piece, so that it is inflated and written in several.
        PackagedFile("%APPFOLDER%", "QuillNotes.exe", "2024-03-14T10:20:30", b"MZ" + _random_bytes(1, 200_000)),
        PackagedFile("%APPFOLDER%", "QuillNotes.hlp", "2024-03-02T11:00:02", b"help " * 300),
        PackagedFile("%APPFOLDER%", "settings.ini", "2024-03-03T12:00:04", b"[view]\r\nzoom=100\r\n"),
        PackagedFile("%APPFOLDER%", "notes.tlb", "2024-03-04T13:00:06", typelibrary.sound()),
        PackagedFile("%APPFOLDER%", "Cleanup.exe", "2024-03-05T14:00:08", b"MZ cleanup"),
        PackagedFile("%APPFOLDER%\\Plugins", "viewer.dll", "2024-03-06T15:00:10", b"MZ viewer"),
        PackagedFile("%COMMONFILES%\\Quillwort", "qwcore.dll", "2024-03-07T16:00:12", _random_bytes(2, 5_000)),
        PackagedFile("%SYSTEM%", "qwhelp32.dll", "2024-03-08T17:00:14", b"MZ helper"),
        PackagedFile("%APPFOLDER%\\Plugins", "spell.dll", "2024-03-09T18:00:16", b"MZ speller"),
        PackagedFile("%APPFOLDER%\\Dictionaries", "en-GB.dic", "2024-03-10T19:00:18", b"colour\r\nfavour\r\n"),
        PackagedFile("%APPFOLDER%\\Templates", "TemplateEditor.exe", "2024-03-11T20:00:20", b"MZ editor", False),
        PackagedFile("%APPFOLDER%\\Templates", "letter.qnote", "2024-03-12T21:00:22", b"Dear ...", False),
    ]
    return {file.name: file for file in files}


def _source(file: PackagedFile, extra: dict | None = None) -> dict:
    return {"source": "files/" + file.name, "modified": file.modified, **(extra or {})}


def _manifest(files: dict[str, PackagedFile]) -> dict:
    f = files
    program_folders = [
        {"name": "%APPFOLDER%",
         "files": [{"file": "readme.txt"},
                   _source(f["QuillNotes.exe"], {"version": "2.5.1.0", "overwrite": "older"}),
                   _source(f["QuillNotes.hlp"]),
                   _source(f["settings.ini"], {"overwrite": "never", "keep": True}),
                   _source(f["notes.tlb"], {"register": True}),
                   _source(f["Cleanup.exe"])],
         "webShortcuts": [{"address": "https://quillwort.example/notes/", "name": "Quillwort Notes on the web",
                           "iconFile": "QuillNotes.exe", "iconIndex": 2}],
         "folders": [{"name": "Plugins", "files": [_source(f["viewer.dll"], {"register": True})]}]},
        {"name": "%COMMONFILES%\\Quillwort", "files": [_source(f["qwcore.dll"], {"overwrite": "older"})]},
        {"name": "%SYSTEM%", "files": [_source(f["qwhelp32.dll"], {"overwrite": "older"})]},
        {"name": "%APPMENU%",
         "shortcuts": [{"target": "QuillNotes.exe", "name": "Quillwort Notes", "description": "Write and keep notes",
                        "arguments": "/config \"%APPFOLDER%\\notes.ini\"", "iconFile": "QuillNotes.exe",
                        "iconIndex": 1}]},
        {"name": "%DESKTOP%",
         "shortcuts": [{"target": "QuillNotes.exe", "name": "Quillwort Notes", "description": "Quillwort Notes",
                        "arguments": "/home %APPFOLDER%", "iconIndex": 3}]},
    ]
    return {
        "product": {"company": "Quillwort Software", "companyAddress": "https://quillwort.example/",
                    "name": PRODUCT_NAME, "productAddress": "https://quillwort.example/notes/",
                    "version": "2.5.1", "releaseDate": "2024-03-15"},
        "supportFiles": {"readme": _source(f["readme.txt"])},
        "folders": {"app": "%PROGRAMFILES%\\Quillwort\\Notes", "appCommon": "%COMMONFILES%\\Quillwort",
                    "appMenu": "%PROGRAMSMENU%\\Quillwort Notes"},
        "components": [
            {"name": "Program", "description": "The note editor with its help.", "selectable": False,
             "folders": program_folders},
            {"name": "Spell checker", "description": "Marks misspelt words as you type.",
             "dependencies": ["Program", "Dictionaries"],
             "folders": [{"name": "%APPFOLDER%\\Plugins", "files": [_source(f["spell.dll"], {"register": True})]}]},
            {"name": "Dictionaries", "description": "Word lists for the spell checker.", "selected": False,
             "folders": [{"name": "%APPFOLDER%\\Dictionaries", "files": [_source(f["en-GB.dic"])]}]},
            {"name": "Templates", "description": "Letters and forms to start notes from.", "selected": False,
             "folders": [{"name": "%APPFOLDER%\\Templates",
                          "files": [_source(f["TemplateEditor.exe"]), _source(f["letter.qnote"])]},
                         {"name": "%APPMENU%", "shortcuts": [{"target": "TemplateEditor.exe",
                                                              "name": "Template editor"}]}]},
        ],
        "registry": [
            {"root": "HKEY_CURRENT_USER", "keys": [{"name": "Software", "keys": [{"name": "Quillwort", "keys": [
                {"name": "Notes", "removeKey": True, "values": [
                    {"name": "(Default)", "text": "%APPFOLDER%"},
                    {"name": "WordWrap", "dword": 1},
                    {"name": "Colours", "binary": "00 ff 80"},
                    {"name": "Recent", "text": ""},
                    {"name": "LastFile", "uninstallOnly": True}]}]}]}]},
            {"root": "HKEY_LOCAL_MACHINE", "keys": [{"name": "Software", "keys": [{"name": "Quillwort", "keys": [
                {"name": "Shared", "values": [
                    {"name": "(default)", "text": "Quillwort shared parts"},
                    {"name": "Core", "text": "%COMMONFILES%\\Quillwort\\qwcore.dll"},
                    {"name": "Build", "dword": 4294967295}]}]}]}]},
            {"root": "hkey_classes_root", "keys": [
                {"name": "QuillNotes.Document", "removeKey": True,
                 "values": [{"name": "(Default)", "text": "Quillwort note document"}],
                 "keys": [{"name": "CurVer", "values": [{"name": "(Default)", "text": "QuillNotes.Document.2"}]}]}]},
        ],
        "fileTypes": [
            {"extension": ".qnote", "description": "Quillwort note", "iconFile": "QuillNotes.exe", "iconIndex": 1,
             "verbs": [{"verb": "open", "program": "QuillNotes.exe", "parameters": "\"%1\""},
                       {"verb": "Print", "program": "QuillNotes.exe", "parameters": "/p \"%1\""}]},
            {"extension": ".qtpl", "description": "Quillwort template",
             "verbs": [{"verb": "open", "program": "TemplateEditor.exe", "parameters": "\"%1\""}]},
        ],
        "finish": {"openMenuFolder": True, "run": {"program": "QuillNotes.exe", "parameters": "/welcome"}},
        "uninstall": {"program": "Cleanup.exe", "parameters": "/quiet", "shortcut": True},
    }


@dataclass
class RichPackage:
    path: Path
    files: dict[str, PackagedFile]

    def installed_files(self) -> list[PackagedFile]:
        return [file for file in self.files.values() if file.installed]

    def required_total(self) -> int:
        """The bytes of the selected and required components' files: the uninstaller not counted."""
        return sum(len(file.content) for file in self.installed_files())


def write_rich_package(folder: Path, win32_bin: Path | str = NO_WIN32_BUILD) -> RichPackage:
    """Writes the package and its sources into the folder; win32_bin as for pack_file."""
    files = _files()
    (folder / "files").mkdir(parents=True, exist_ok=True)
    for file in files.values():
        (folder / "files" / file.name).write_bytes(file.content)
    manifest = folder / "rich.json"
    manifest.write_text(json.dumps(_manifest(files), indent=1), encoding="utf-8")
    return RichPackage(pack_file(manifest, folder / "QuillNotesSetup.exe", win32_bin), files)


@dataclass(frozen=True)
class MachineFolders:
    """The folders of the machine that the package's placeholders lead to (no trailing backslash)."""
    windows: str
    system: str
    program_files: str
    common_files: str
    programs: str  # the program menu
    desktop: str
    windows_major: int

    @property
    def app(self) -> str:
        return self.program_files + "\\Quillwort\\Notes"

    @property
    def menu(self) -> str:
        return self.programs + "\\Quillwort Notes"

    @property
    def log(self) -> str:
        return self.app + "\\Tessel.log"

    @property
    def uninstaller(self) -> str:
        return self.windows + ("\\UnTesselV.exe" if self.windows_major >= 6 else "\\UnTessel.exe")

    def expand(self, placeholder_path: str) -> str:
        token, _, rest = placeholder_path[1:].partition("%")
        value = {"APPFOLDER": self.app, "COMMONFILES": self.common_files, "SYSTEM": self.system}[token]
        return value + rest

    def menu_link(self) -> str:
        return self.menu + "\\Quillwort Notes.lnk"

    def desktop_link(self) -> str:
        return self.desktop + "\\Quillwort Notes.lnk"

    def uninstall_link(self) -> str:
        return self.menu + "\\Uninstall Quillwort Notes.lnk"

    def web_shortcut(self) -> str:
        return self.app + "\\Quillwort Notes on the web.url"


def machine_folders(machine) -> MachineFolders:
    """The folders of a host machine (hostrun.Machine) as its machine.ini and registry give them."""
    ini = configparser.ConfigParser(interpolation=None)
    ini.read(machine.root / "machine.ini")
    system = ini["system"]
    registry = machine.registry()
    current = registry.key("HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion")
    shell = registry.key("HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders")
    return MachineFolders(windows=system["windows_dir"], system=system["system_dir"],
                          program_files=current["ProgramFilesDir"], common_files=current["CommonFilesDir"],
                          programs=shell["Common Programs"], desktop=shell["Common Desktop"],
                          windows_major=int(system["version"].split(".")[0]))


def expected_log(folders: MachineFolders) -> list[str]:
    """The lines of the whole installation log, from the expected-file with the machine's folders."""
    text = string.Template(EXPECTED_LOG.read_text(encoding="ascii")).substitute(
        PROGRAMFILES=folders.program_files, COMMONFILES=folders.common_files, PROGRAMS=folders.programs,
        DESKTOP=folders.desktop, WINDOWS=folders.windows, SYSTEM=folders.system,
        UNINSTALLER=folders.uninstaller.rsplit("\\", 1)[1])
    return text.splitlines()


def expected_shortcuts(folders: MachineFolders) -> dict[str, dict[str, str | None]]:
    """Per link file, what lnkinfo must show (None: nothing), and the show command."""
    program = folders.app + "\\QuillNotes.exe"
    shown = {"show command": "5"}
    return {
        folders.menu_link(): {"Local path": program, "Working directory": folders.app,
                              "Command line arguments": f"/config \"{folders.app}\\notes.ini\"",
                              "Description": "Write and keep notes", "Icon location": program, "Icon index": "1",
                              **shown},
        # No icon file: the program's own icon, with the package's index.
        folders.desktop_link(): {"Local path": program, "Working directory": folders.app,
                                 "Command line arguments": "/home " + folders.app, "Description": PRODUCT_NAME,
                                 "Icon location": None, "Icon index": "3", **shown},
        folders.uninstall_link(): {"Local path": folders.uninstaller, "Working directory": folders.windows,
                                   "Command line arguments": f"\"{folders.log}\"",
                                   "Description": f"Remove {FULL_TITLE} from this computer",
                                   "Icon location": None, "Icon index": "0", **shown},
    }


def expected_web_shortcut(folders: MachineFolders) -> bytes:
    return ("[InternetShortcut]\r\nURL=https://quillwort.example/notes/\r\n"
            f"IconFile={folders.app}\\QuillNotes.exe\r\nIconIndex=2\r\n").encode("ascii")


def expected_registry(folders: MachineFolders, package: RichPackage, install_date: str) -> dict[str, dict]:
    """Per key, the values the installation must have written: str for REG_SZ, int for REG_DWORD,
    bytes for REG_BINARY. The values are all the key holds, except for the shared keys."""
    program = folders.app + "\\QuillNotes.exe"
    return {
        LOG_PATHS_KEY: {PRODUCT_NAME: folders.log},
        UNINSTALL_KEY: {
            "DisplayName": FULL_TITLE,
            "DisplayIcon": program + ",3",
            "UninstallString": f"{folders.uninstaller} \"{folders.log}\"",
            "NoModify": 1, "NoRepair": 1,
            "EstimatedSize": package.required_total() // 1024,
            "InstallDate": install_date,
            "InstallLocation": folders.app,
            "DisplayVersion": "2.5.1", "VersionMajor": "2", "VersionMinor": "5",
            "Publisher": "Quillwort Software",
            "HelpLink": "https://quillwort.example/notes/", "URLInfoUpdate": "https://quillwort.example/notes/",
            "URLInfoAbout": "https://quillwort.example/",
        },
        "HKEY_CURRENT_USER\\Software\\Quillwort\\Notes": {
            "": folders.app, "WordWrap": 1, "Colours": bytes([0, 0xFF, 0x80]), "Recent": ""},
        "HKEY_LOCAL_MACHINE\\Software\\Quillwort\\Shared": {
            "": "Quillwort shared parts", "Core": folders.common_files + "\\Quillwort\\qwcore.dll",
            "Build": 0xFFFFFFFF},
        "HKEY_CLASSES_ROOT\\QuillNotes.Document": {"": "Quillwort note document"},
        "HKEY_CLASSES_ROOT\\QuillNotes.Document\\CurVer": {"": "QuillNotes.Document.2"},
        "HKEY_CLASSES_ROOT\\.qnote": {"": "qnotefile"},
        "HKEY_CLASSES_ROOT\\qnotefile": {"": "Quillwort note"},
        "HKEY_CLASSES_ROOT\\qnotefile\\DefaultIcon": {"": program + ",1"},
        "HKEY_CLASSES_ROOT\\qnotefile\\shell\\open\\command": {"": f"\"{program}\" \"%1\""},
        "HKEY_CLASSES_ROOT\\qnotefile\\shell\\Print\\command": {"": f"\"{program}\" /p \"%1\""},
    }


def expected_shared_counts(folders: MachineFolders) -> dict[str, int]:
    """The SharedDLLs values of a first installation: one per file in a shared location."""
    return {folders.uninstaller: 1, folders.common_files + "\\Quillwort\\qwcore.dll": 1,
            folders.system + "\\qwhelp32.dll": 1}


def expected_shell_requests(folders: MachineFolders) -> list[dict]:
    """The host's shell.log after the installation: the servers registered, nothing else started."""
    app = folders.app
    return [{"request": "RegisterTypeLib", "file": app + "\\notes.tlb", "helpFolder": app + "\\"},
            {"request": "CreateProcess", "command": f"regsvr32 /s \"{app}\\Plugins\\viewer.dll\""},
            {"request": "CreateProcess", "command": f"regsvr32 /s \"{app}\\Plugins\\spell.dll\""}]
