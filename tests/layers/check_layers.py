"""Every include of the runtime points down its layers: a folder includes only itself and the
folders below it, and nothing outside platform/ includes a backend's headers."""

import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]

# Each layer with the folders it may include besides its own.
BELOW = {
    "package": {"platform"},
    "folders": {"package", "platform"},
    "engine": {"folders", "package", "platform"},
    "previous": {"engine", "folders", "package", "platform"},
    "lifecycle": {"folders", "package", "platform"},
    "wizard": {"previous", "lifecycle", "engine", "folders", "package", "platform", "platform/forms"},
    "app": {"wizard", "previous", "lifecycle", "engine", "folders", "package", "platform", "platform/forms"},
    "uninstall": {"previous", "engine", "folders", "package", "platform", "platform/forms"},
}
# Folders of the tools, benchmarks and the launcher, which may use every layer but no backend.
USERS = ["tools", "bench", "launcher"]
BACKENDS = ("platform/host/", "platform/win32/", "platform/forms/host/", "platform/forms/win32/")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def included_folder(path):
    parts = path.split("/")
    if parts[0] == "platform" and len(parts) > 2 and parts[1] == "forms":
        return "platform/forms"
    return parts[0]


def sources(folder):
    return sorted(p for p in (ROOT / folder).rglob("*") if p.suffix in (".h", ".cpp"))


def faults():
    found = []
    for layer, allowed in BELOW.items():
        for source in sources(layer):
            for path in INCLUDE.findall(source.read_text(errors="replace")):
                folder = included_folder(path)
                if folder not in BELOW and folder not in ("platform", "platform/forms"):
                    continue  # a system or library header given with quotes
                if folder != layer and folder not in allowed or path.startswith(BACKENDS):
                    found.append(f"{source.relative_to(ROOT)} includes {path}")
    for folder in USERS:
        for source in sources(folder):
            for path in INCLUDE.findall(source.read_text(errors="replace")):
                if path.startswith(BACKENDS):
                    found.append(f"{source.relative_to(ROOT)} includes {path}")
    return found


if __name__ == "__main__":
    problems = faults()
    for problem in problems:
        print(problem)
    print(f"{0 if problems else 1} passed, {1 if problems else 0} failed")
    sys.exit(1 if problems else 0)
