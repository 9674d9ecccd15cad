"""Saves a shell link through Wine's link object and one with the host's writer (both by
ShellLinkComTest), then reads both with lnkinfo: every field the installer sets must come out the
same.

    python3 shortcuts/compare_links.py SESSION_FOLDER shortcuts_win32_tests.exe

Exit code 77 (skipped) when lnkinfo is missing.
"""

import os
import shutil
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "e2e"))
import winesession  # noqa: E402
from lnkfields import link_fields  # noqa: E402

SKIPPED = 77
# lnkinfo's names of what TShellLink sets.
FIELDS = ["Local path", "Working directory", "Command line arguments", "Description", "Icon location",
          "Icon index"]


def main(arguments: list[str]) -> int:
    if len(arguments) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    if shutil.which("lnkinfo") is None:
        print("skipped: lnkinfo is not installed (Debian package liblnk-utils)")
        return SKIPPED
    folder = Path(arguments[0])
    session = winesession.Session.load(folder)
    if session is None:
        print(f"no Wine session in {folder}; start one first", file=sys.stderr)
        return 2
    output = session.temp_windows + "\\corvane-shortcuts-" + str(os.getpid())
    os.environ["CORVANE_LINK_OUTPUT"] = output
    if winesession.run(folder, [arguments[1]]) != 0:
        return 1

    shell = link_fields(session.unix_path(output + "\\shell.lnk"))
    host = link_fields(session.unix_path(output + "\\host.lnk"))
    compared = FIELDS + ["show command"]
    mismatches = [f"{name}: shell {shell.get(name)!r}, host {host.get(name)!r}" for name in compared
                  if name not in shell or shell.get(name) != host.get(name)]
    for mismatch in mismatches:
        print(mismatch)
    print("the same " + ", ".join(compared) if not mismatches else f"{len(mismatches)} fields differ")
    return 1 if mismatches else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
