"""The folder picker on the real window, opened by folder-picker.exe as the folder screen opens it:
the tree on the deepest existing folder of the starting path, typing in the edit moving the tree,
a click and a key in the tree putting its folder into the edit, OK and Cancel. A screenshot of the
picker goes to the screenshot folder."""

import subprocess
import time

from wineharness import BUILD, TIMEOUT, WineTestCase, windows_path

PICKER_EXE = BUILD / "bin" / "folder-picker.exe"
TITLE = "Application folder"


class PickerWindow:
    """One run of folder-picker.exe, driven through a test's probe and the X server's keyboard."""

    def __init__(self, test: WineTestCase, start: str):
        self.test = test
        self.results = test.session.folder / f"picker-{test._testMethodName}.txt"
        self.results.unlink(missing_ok=True)
        self.process = test.start_program(str(PICKER_EXE), windows_path(self.results), TITLE, start)
        self.window = test.probe_found("wait", "--class", "FormDirSel")

    def controls(self) -> dict[str, dict]:
        window = self.test.probe_found("wait", "--class", "FormDirSel")
        return {c["name"]: c for c in window["controls"] if c["name"]}

    def lines(self) -> list[tuple[str, str]]:
        if not self.results.exists():
            return []
        return [tuple(line.split(" ", 1)) for line in self.results.read_text(encoding="latin-1").splitlines()]

    def tree_path(self) -> str:
        """The tree's selected folder once it has one."""
        deadline = time.monotonic() + TIMEOUT
        while not (selected := [path for kind, path in self.lines() if kind == "tree"]):
            self.test.assertLess(time.monotonic(), deadline, "the tree selects nothing")
            time.sleep(0.2)
        return selected[-1]

    def settle(self):
        """Lets the picker handle what the X server sent it."""
        time.sleep(0.7)

    def keys(self, *keys: str):
        self.xdotool("key", "--delay", "50", *keys)

    def type(self, text: str):
        self.xdotool("type", "--delay", "50", text)

    def xdotool(self, *arguments: str):
        subprocess.run(["xdotool", *arguments], env=self.test.session.env(), stdin=subprocess.DEVNULL,
                       capture_output=True, timeout=TIMEOUT, check=True)
        self.settle()

    def mouse(self, name: str):
        self.test.mouse_click("--name", name, "--class", "FormDirSel")
        self.settle()

    def click_in_tree(self, x: int, y: int):
        """Clicks at the point of the tree's client area, which lies inside its 2-pixel edge."""
        tree = self.test.probe_found("centre", "--name", "DirTree", "--class", "FormDirSel")
        left = tree["screen"]["x"] - (tree["rect"]["width"] - 4) // 2
        top = tree["screen"]["y"] - (tree["rect"]["height"] - 4) // 2
        self.xdotool("mousemove", str(left + x), str(top + y), "click", "1")

    def outcome(self) -> tuple[str, str]:
        """The picker's result and the edit's text once the program has ended."""
        self.test.assertEqual(self.process.wait(TIMEOUT), 0)
        return self.lines()[-1]


def same_path(a: str, b: str) -> bool:
    return a.rstrip("\\").lower() == b.rstrip("\\").lower()


class FolderPickerTest(WineTestCase):
    def test_opens_on_the_nearest_existing_folder_and_ok_gives_the_edit(self):
        picker = PickerWindow(self, "C:\\windows\\NoSuchFolder\\x")
        window = picker.window
        self.assertEqual(window["title"], TITLE)
        self.assertEqual(window["client"], {"width": 378, "height": 268})
        controls = picker.controls()
        expected = {"Edit": (7, 7, 365, 21), "BtnOK": (168, 238, 99, 25), "BtnCancel": (273, 238, 99, 25),
                    "DirTree": (7, 35, 365, 197)}
        for name, (left, top, width, height) in expected.items():
            self.assertEqual(controls[name]["rect"], {"left": left, "top": top, "width": width, "height": height},
                             name)
        self.assertEqual(controls["Edit"]["text"], "C:\\windows\\NoSuchFolder\\x")
        self.assertTrue(controls["Edit"]["focused"])
        self.assertTrue(controls["BtnOK"]["default"])
        self.assertEqual([controls[n]["text"] for n in ("BtnOK", "BtnCancel")], ["OK", "Cancel"])
        self.assertTrue(same_path(picker.tree_path(), "C:\\windows"), picker.tree_path())
        picker.settle()
        self.screenshot("folder-picker", self.probe_found("wait", "--class", "FormDirSel"))
        picker.mouse("BtnOK")
        self.assertEqual(picker.outcome(), ("ok", "C:\\windows\\NoSuchFolder\\x"))

    def test_typing_moves_the_tree_while_a_click_or_a_key_in_the_tree_replaces_the_text(self):
        picker = PickerWindow(self, "C:\\windows")
        self.assertTrue(same_path(picker.tree_path(), "C:\\windows"))
        picker.mouse("Edit")
        picker.keys("End", "shift+Home")
        picker.type("Z")
        self.assertEqual(picker.tree_path(), "Z:\\", "a drive letter alone")
        self.assertEqual(picker.controls()["Edit"]["text"], "Z")
        picker.type(":\\tmp\\no such folder")
        self.assertTrue(same_path(picker.tree_path(), "Z:\\tmp"), picker.tree_path())
        self.assertEqual(picker.controls()["Edit"]["text"], "Z:\\tmp\\no such folder")

        # Shift+Tab goes back from the edit to the tree, Home to the desktop in its top row.
        picker.keys("shift+Tab", "Home")
        desktop = picker.tree_path()
        self.assertEqual(picker.controls()["Edit"]["text"], desktop, "the folder the key moved to")
        # The second row (rows are about 16 pixels high), on its label or icon one level in.
        picker.click_in_tree(60, 24)
        clicked = picker.tree_path()
        self.assertNotEqual(clicked, desktop, "another node is selected")
        self.assertEqual(picker.controls()["Edit"]["text"], clicked, "the folder clicked on, not the one before")
        picker.keys("Down")
        below = picker.tree_path()
        self.assertNotEqual(below, clicked)
        self.assertEqual(picker.controls()["Edit"]["text"], below)

        picker.keys("Escape")
        self.assertEqual(picker.outcome(), ("cancel", below))
