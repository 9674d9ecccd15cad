"""Reads a shell link (.lnk) the way a person would check it: through lnkinfo (Debian package
liblnk-utils), and the show command from the link's header."""

import subprocess
from pathlib import Path

# lnkinfo 20181227 shows the file size as its "Show Window value", so the show command is read from
# the header itself.
SHOW_COMMAND_AT = 60


def lnkinfo_fields(path: Path) -> dict:
    output = subprocess.run(["lnkinfo", str(path)], capture_output=True, text=True, timeout=60, check=True).stdout
    fields = {}
    for line in output.splitlines():
        name, separator, value = line.partition(":")
        if separator:
            fields.setdefault(name.strip(), value.strip())
    return fields


def show_command(path: Path) -> str:
    return str(int.from_bytes(path.read_bytes()[SHOW_COMMAND_AT:SHOW_COMMAND_AT + 4], "little"))


def link_fields(path: Path) -> dict:
    return dict(lnkinfo_fields(path), **{"show command": show_command(path)})
