"""What a host machine holds in its drives and its registry, taken before and after a run to tell
what the run changed. The machine's own records (machine.ini, dialogs.log, answers, shell.log) are
not part of it."""

import hashlib
import stat
from dataclasses import dataclass
from pathlib import Path

from regedit4 import Registry, key_id


@dataclass(frozen=True)
class MachineState:
    # Per Windows path in lower case: ("folder", mode) or ("file", SHA-256, modification time in ns, mode).
    entries: dict[str, tuple]
    # Per (key_id, value name in lower case): the value; (key_id, None) stands for the key itself.
    registry: dict[tuple[str, str | None], object]


def machine_state(root: Path) -> MachineState:
    entries = {}
    for drive in sorted(root.glob("drive_?")):
        for path in drive.rglob("*"):
            windows = drive.name[-1].upper() + ":\\" + str(path.relative_to(drive)).replace("/", "\\")
            entries[windows.lower()] = _entry(path)
    registry = {}
    for key, values in Registry((root / "registry.reg").read_text(encoding="cp1252")).keys().items():
        # The file may leave out the sections of keys that hold only subkeys.
        names = key.split("\\")
        registry.update(((("\\".join(names[:count]), None), None) for count in range(1, len(names) + 1)))
        registry.update(((key, name.lower()), value) for name, value in values.items())
    return MachineState(entries, registry)


def _entry(path: Path) -> tuple:
    status = path.lstat()
    mode = stat.S_IMODE(status.st_mode)
    if path.is_dir():
        return "folder", mode
    return "file", hashlib.sha256(path.read_bytes()).hexdigest(), status.st_mtime_ns, mode


@dataclass(frozen=True)
class MachineChanges:
    added: set
    removed: set
    changed: set

    def all(self) -> set:
        return self.added | self.removed | self.changed


def differences(before: dict, after: dict) -> MachineChanges:
    return MachineChanges(added=after.keys() - before.keys(), removed=before.keys() - after.keys(),
                          changed={name for name in before.keys() & after.keys() if before[name] != after[name]})


def registry_entry(key: str, value: str | None = None) -> tuple[str, str | None]:
    """The registry entry of a key path and value name ("" for the default value) as MachineState keeps it."""
    return key_id(key), None if value is None else value.lower()
