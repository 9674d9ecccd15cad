"""Quill Portable, a package that offers or demands the installation onto a removable drive, shared by
the host's and Wine's drive screen tests."""

from pathlib import Path

from hostrun import pack

FOLDER_ON_DRIVE = "\\Quill Portable"


def write_removable_package(folder: Path, mode: str, all_drives: bool = True, licence: bool = True,
                            **manifest) -> Path:
    """One file of 20000 bytes in a component the user cannot choose; `mode` is the manifest's
    ("normal", "optional" or "only"; the normal one has no drive options)."""
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "Quill.exe").write_bytes(bytes(range(256)) * 78 + bytes(32))
    (folder / "licence.txt").write_text("Use it anywhere.\r\n", newline="")
    drive = {"mode": mode} if mode == "normal" else {"mode": mode, "allDrives": all_drives, "folder": FOLDER_ON_DRIVE}
    return pack({"product": {"name": "Quill Portable", "version": "1.0"},
                 "supportFiles": {"licence": "licence.txt"} if licence else {},
                 "removableDrive": drive,
                 "components": [{"name": "Main", "selectable": False, "folders": [
                     {"name": "%APPFOLDER%", "files": [{"source": "Quill.exe"}]}]}],
                 **manifest}, folder, f"Quill-{mode}.exe")
