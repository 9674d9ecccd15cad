"""Reads the host machine's registry.reg (REGEDIT4 text) into plain values: str for REG_SZ, int for
REG_DWORD, bytes for REG_BINARY and other types, a list of str for REG_MULTI_SZ."""

import re

REG_SZ, REG_BINARY, REG_DWORD, REG_MULTI_SZ = 1, 3, 4, 7
CLASSES_ROOT = "HKEY_CLASSES_ROOT\\"
CLASSES_IN_MACHINE = "HKEY_LOCAL_MACHINE\\Software\\Classes\\"


class Registry:
    """The keys of one registry.reg; key paths and value names are looked up without regard to case."""

    def __init__(self, text: str):
        self._keys: dict[str, dict[str, object]] = {}
        values = None
        for line in _logical_lines(text):
            if line.startswith("["):
                values = self._keys.setdefault(key_id(_key_path(line[1:-1])), {})
            elif values is not None and (line.startswith('"') or line.startswith("@=")):
                name, value = _value_line(line)
                values[name] = value

    def key(self, path: str) -> dict[str, object] | None:
        """The values of a key ("" for the default value), or None when there is no such key."""
        return self._keys.get(key_id(path))

    def keys(self) -> dict[str, dict[str, object]]:
        """Every key with its values, by key_id."""
        return self._keys


def key_id(path: str) -> str:
    """What a key path is known by in the file: in lower case, HKEY_CLASSES_ROOT as the machine key it is."""
    if path.upper().startswith(CLASSES_ROOT):
        path = CLASSES_IN_MACHINE + path[len(CLASSES_ROOT):]
    return path.lower()


def quoted(text: str) -> str:
    """A name or text as a quoted string of the file."""
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def _key_path(escaped: str) -> str:
    """A key line's path with its %hh escapes (control characters and "%" in key names) read."""
    return re.sub(r"%([0-9a-fA-F]{2})", lambda escape: chr(int(escape.group(1), 16)), escaped)


def _logical_lines(text: str):
    pending = ""
    for line in text.splitlines():
        if line.endswith("\\") and not line.startswith("["):
            pending += line[:-1].strip()
            continue
        yield pending + line.strip() if pending else line
        pending = ""


def _quoted(line: str, start: int) -> tuple[str, int]:
    """The text of the quoted string at `start` and the position after its closing quote."""
    text = []
    position = start + 1
    while line[position] != '"':
        if line[position] == "\\":
            position += 1
            if line[position] == "x":  # \xhh: a control character
                text.append(chr(int(line[position + 1:position + 3], 16)))
                position += 3
                continue
        text.append(line[position])
        position += 1
    return "".join(text), position + 1


def _value_line(line: str) -> tuple[str, object]:
    if line.startswith("@="):
        name, position = "", 1
    else:
        name, position = _quoted(line, 0)
    data = line[position + 1:]
    if data.startswith('"'):
        return name, _quoted(data, 0)[0]
    if data.startswith("dword:"):
        return name, int(data[6:], 16)
    kind, _, digits = data.partition(":")
    raw = bytes(int(byte, 16) for byte in digits.split(",") if byte)
    type_number = REG_BINARY if kind == "hex" else int(kind[4:-1], 16)
    return name, _typed(type_number, raw)


def _typed(type_number: int, raw: bytes) -> object:
    if type_number == REG_SZ:
        return raw.split(b"\0", 1)[0].decode("cp1252")
    if type_number == REG_DWORD and len(raw) == 4:
        return int.from_bytes(raw, "little")
    if type_number == REG_MULTI_SZ:
        return _strings(raw)
    return raw


def _strings(raw: bytes) -> list[str]:
    """The strings of a REG_MULTI_SZ, each ended by a zero, the list by an empty one. Empty strings
    inside the list are kept: a pending deletion has an empty target."""
    items = raw.split(b"\0")
    for _ in range(2):  # what follows the last zero, then the list's end
        if items and items[-1] == b"":
            items.pop()
    return [item.decode("cp1252") for item in items]
