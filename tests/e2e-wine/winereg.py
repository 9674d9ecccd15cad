"""Reads and changes a Wine prefix's registry through Wine's own reg program, with the values as
plain Python ones: str for REG_SZ, int for REG_DWORD, bytes for REG_BINARY, a list of str for
REG_MULTI_SZ."""

import re
import subprocess

import winesession

VALUE_LINE = re.compile(r"^    (.*?)    (REG_[A-Z_]+)(?:    (.*))?$")
DEFAULT_VALUE = "(Default)"


def reg(env: dict, *arguments: str) -> subprocess.CompletedProcess:
    return winesession.wine_output(["reg", *arguments], env, timeout=60)


def read_key(env: dict, key: str) -> dict[str, object] | None:
    """The values of a key ("" for the default value), or None when there is no such key."""
    result = reg(env, "query", key)
    if result.returncode != 0:
        return None
    values = {}
    for line in result.stdout.splitlines():
        match = VALUE_LINE.match(line)
        if match:
            name, kind, data = match.groups()
            values["" if name == DEFAULT_VALUE else name] = _typed(kind, data or "")
    return values


def _typed(kind: str, data: str) -> object:
    if kind == "REG_DWORD":
        return int(data, 16)
    if kind == "REG_BINARY":
        return bytes.fromhex(data)
    if kind == "REG_MULTI_SZ":
        return data.split("\\0") if data else []
    return data
