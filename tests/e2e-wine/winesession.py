"""One Wine session for the tests: a fresh prefix, a display and a wineserver kept alive.

A new wineserver behaves like a restart of Windows (pending renames are carried out), so one
persistent server (`wineserver -p`) lives from `start` to `stop`. The session's facts are kept in
session.json inside its folder, so the separate test processes of one ctest run share it.

    python3 winesession.py start|stop FOLDER
    python3 winesession.py run FOLDER PROGRAM.exe [ARGUMENT...]
"""

import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
from pathlib import Path

SCREEN = "1024x768"
# Wine's own fonts (Debian's fonts-wine), which this Wine build does not find by itself: without
# them captions lack their buttons' symbols and "MS Sans Serif" falls back to another face.
WINE_FONTS = Path("/usr/share/wine/fonts")

# A virtual desktop: Wine draws the window frames itself, so screenshots show captions as a
# user would see them, and no window manager is needed.
DESKTOP_REG = f"""REGEDIT4

[HKEY_CURRENT_USER\\Software\\Wine\\Explorer]
"Desktop"="Default"

[HKEY_CURRENT_USER\\Software\\Wine\\Explorer\\Desktops]
"Default"="{SCREEN}"
"""


class Session:
    """A prefix, the display its programs use, and the prefix's temporary folder."""

    def __init__(self, folder: Path, prefix: Path, display: str, temp_windows: str, xvfb_pid: int | None):
        self.folder = folder
        self.prefix = prefix
        self.display = display
        self.temp_windows = temp_windows
        self.xvfb_pid = xvfb_pid

    @property
    def temp_unix(self) -> Path:
        return self.unix_path(self.temp_windows)

    def unix_path(self, windows_path: str) -> Path:
        """The Linux path of a path on drive C: of the prefix."""
        drive, rest = windows_path.split(":", 1)
        if drive.upper() != "C":
            raise ValueError(f"not on drive C: {windows_path}")
        return self.prefix / "drive_c" / rest.lstrip("\\").replace("\\", "/")

    def env(self) -> dict:
        return wine_env(self.prefix, self.display)

    def save(self):
        state = {"prefix": str(self.prefix), "display": self.display, "temp": self.temp_windows,
                 "xvfb_pid": self.xvfb_pid}
        (self.folder / "session.json").write_text(json.dumps(state))

    @classmethod
    def load(cls, folder: Path) -> "Session | None":
        state_file = folder / "session.json"
        if not state_file.exists():
            return None
        state = json.loads(state_file.read_text())
        return cls(folder, Path(state["prefix"]), state["display"], state["temp"], state["xvfb_pid"])


def wine_env(prefix: Path, display: str | None) -> dict:
    # mscoree and mshtml off: a fresh prefix would otherwise offer to download Mono and Gecko.
    env = dict(os.environ, WINEPREFIX=str(prefix), WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=d")
    if display:
        env["DISPLAY"] = display
    return env


def run_logged(command: list[str], env: dict, log: Path, timeout: float = 180):
    """Runs a Wine command with its output in the session log.

    Wine leaves helper processes (services, the desktop) running that inherit the output handles;
    had they inherited a pipe, whoever reads it (ctest, a test) would wait for them forever.
    """
    with log.open("ab") as output:
        subprocess.run(command, env=env, stdin=subprocess.DEVNULL, stdout=output, stderr=subprocess.STDOUT,
                       timeout=timeout, check=True)


def wine_output(command: list[str], env: dict, timeout: float) -> subprocess.CompletedProcess:
    """Runs a Wine command and returns its standard output as text. The output goes through a file,
    not a pipe: a helper process that the command starts (the desktop above all) would hold a pipe
    open, and its reader would wait for it."""
    with tempfile.TemporaryFile() as output:
        result = subprocess.run(["wine", *command], env=env, stdin=subprocess.DEVNULL, stdout=output,
                                stderr=subprocess.DEVNULL, timeout=timeout)
        output.seek(0)
        result.stdout = output.read().decode("utf-8", errors="replace")
    return result


def start_xvfb(log: Path) -> tuple[str, int]:
    """A virtual screen on a free display number; returns the display and Xvfb's pid."""
    read_end, write_end = os.pipe()
    with log.open("ab") as output:
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN + "x24", "-nolisten",
                                 "tcp"], pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=output,
                                stderr=subprocess.STDOUT, start_new_session=True)
    os.close(write_end)
    with os.fdopen(read_end) as reader:
        number = reader.readline().strip()
    if not number:
        raise RuntimeError(f"Xvfb did not start; see {log}")
    return ":" + number, xvfb.pid


def sandbox_user_folders(prefix: Path):
    """Wine links Desktop, Documents and the like to the Linux home; make them plain folders of the
    prefix, so that what a test installs stays inside the build folder."""
    for user in (prefix / "drive_c" / "users").iterdir():
        for entry in user.iterdir():
            if entry.is_symlink():
                entry.unlink()
                entry.mkdir()


def install_wine_fonts(prefix: Path):
    if WINE_FONTS.is_dir():
        shutil.copytree(WINE_FONTS, prefix / "drive_c" / "windows" / "Fonts", dirs_exist_ok=True)


def temp_folder(env: dict) -> str:
    result = wine_output(["cmd", "/c", "echo %TEMP%"], env, timeout=60)
    result.check_returncode()
    return result.stdout.strip()


def drives_reg(drives: dict[str, tuple[Path, str]]) -> str:
    """The types of drives mapped to folders ("floppy" is removable, "hd", "network", "cdrom"), which
    Wine's mount manager reads when it starts."""
    lines = "".join(f'"{letter.lower()}:"="{kind}"\n' for letter, (_, kind) in drives.items())
    return f"\n[HKEY_LOCAL_MACHINE\\Software\\Wine\\Drives]\n{lines}" if drives else ""


def map_drives(prefix: Path, drives: dict[str, tuple[Path, str]]):
    """Each letter becomes a link in the prefix's dosdevices to its folder."""
    for letter, (target, _) in drives.items():
        target.mkdir(parents=True, exist_ok=True)
        link = prefix / "dosdevices" / f"{letter.lower()}:"
        link.unlink(missing_ok=True)
        link.symlink_to(target.resolve())


def start(folder: Path, drives: dict[str, tuple[Path, str]] | None = None) -> Session:
    """Creates a fresh prefix in FOLDER/prefix and starts the session's servers; `drives` maps
    letters to folders with their Wine drive type."""
    folder = folder.resolve()  # Wine wants an absolute WINEPREFIX
    folder.mkdir(parents=True, exist_ok=True)
    stop(folder)
    log = folder / "session.log"
    prefix = folder / "prefix"
    shutil.rmtree(prefix, ignore_errors=True)

    xvfb_pid = None
    display = os.environ.get("DISPLAY")
    if not display:
        display, xvfb_pid = start_xvfb(log)
    session = Session(folder, prefix, display, "", xvfb_pid)
    session.save()  # from here on `stop` can clean up
    env = session.env()

    run_logged(["wineboot", "-i"], env, log)
    map_drives(prefix, drives or {})
    desktop_reg = folder / "desktop.reg"
    desktop_reg.write_text(DESKTOP_REG + drives_reg(drives or {}))
    run_logged(["wine", "regedit", "/S", str(desktop_reg)], env, log)
    run_logged(["wineserver", "-w"], env, log)  # the desktop and drive settings take effect with the next server
    sandbox_user_folders(prefix)
    install_wine_fonts(prefix)

    run_logged(["wineserver", "-p"], env, log)
    run_logged(["wineboot"], env, log)  # brings up services and the desktop with their output in the log
    session.temp_windows = temp_folder(env)
    session.temp_unix.mkdir(parents=True, exist_ok=True)
    session.save()
    return session


def stop(folder: Path):
    """Ends the session's wineserver (and with it every program in the prefix) and its Xvfb."""
    session = Session.load(folder)
    if session is None:
        return
    subprocess.run(["wineserver", "-k"], env=session.env(), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, timeout=60)
    if session.xvfb_pid:
        try:
            os.kill(session.xvfb_pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
    (folder / "session.json").unlink()


def run(folder: Path, command: list[str]) -> int:
    """Runs a Windows program in the session (on its display); returns its exit code."""
    session = Session.load(folder)
    if session is None:
        print(f"no Wine session in {folder}; start one first", file=sys.stderr)
        return 2
    return subprocess.run(["wine", *command], env=session.env(), stdin=subprocess.DEVNULL).returncode


def main(arguments: list[str]) -> int:
    action = arguments[0] if arguments else ""
    if action in ("start", "stop") and len(arguments) == 2:
        if action == "start":
            session = start(Path(arguments[1]))
            print(f"prefix {session.prefix} on display {session.display}")
        else:
            stop(Path(arguments[1]))
        return 0
    if action == "run" and len(arguments) >= 3:
        return run(Path(arguments[1]), arguments[2:])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
