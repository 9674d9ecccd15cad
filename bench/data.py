#!/usr/bin/env python3
"""Sources and manifests of the benchmark's packages, and the check of what got installed.

  data.py big SIZE_MIB FOLDER    one file of SIZE_MIB MiB: 1 MiB runs of random bytes, text, zeros
  data.py files COUNT FOLDER     COUNT files of 1 to 16 KiB, random or text, in about 100 folders
                                 (consecutive files in the same folder)
  data.py spread COUNT FOLDER    the same files, file i in folder i mod 100
  data.py values COUNT FOLDER    one small file and COUNT registry values in keys of 100 values each
  data.py count FOLDER EXPECTED  how many of the expected files are in FOLDER with their size

Each of the first three writes FOLDER/manifest.json, FOLDER/src/ and FOLDER/expected: one
"path<TAB>size" a line, the path relative to drive C: of the machine the installer works on
(%APPFOLDER% is %PROGRAMFILES%\<product name> by default). The same arguments give the same
bytes.
"""

import json
import os
import random
import sys

MIB = 1 << 20
WORDS = ("setup package folder volume inflate stream registry shortcut component "
         "uninstall machine window message version update install file").split()


def text_run(rng):
    # Text that compresses as prose does; the deflate window is far shorter than the run.
    text = bytearray()
    while len(text) < MIB:
        text += " ".join(rng.choices(WORDS, k=12)).encode() + b".\n"
    return bytes(text[:MIB])


def write_package_sources(folder, product, app_folders, expected, registry=()):
    manifest = {"product": {"name": product},
                "components": [{"name": "Main", "folders": [{"name": "%APPFOLDER%", **app_folders}]}],
                "registry": list(registry)}
    with open(os.path.join(folder, "manifest.json"), "w") as out:
        json.dump(manifest, out)
    with open(os.path.join(folder, "expected"), "w") as out:
        out.writelines(f"Program Files/{product}/{path}\t{size}\n" for path, size in expected)


def make_big(size_mib, folder):
    rng = random.Random(1)
    text = text_run(rng)
    os.makedirs(os.path.join(folder, "src"), exist_ok=True)
    with open(os.path.join(folder, "src", "big.bin"), "wb") as out:
        for run in range(size_mib):
            out.write((rng.randbytes(MIB), text, bytes(MIB))[run % 3])
    write_package_sources(folder, "Bench Big", {"files": [{"source": "src/big.bin"}]},
                          [("big.bin", size_mib * MIB)])


def make_files(count, folder, spread=False):
    # Spread, every file gets a folder entry of its own, as file indices follow the manifest's order.
    rng = random.Random(2)
    text = text_run(rng)
    folder_count = min(100, count)
    if spread:
        subfolders = [{"name": f"d{n % folder_count:03}", "files": []} for n in range(count)]
    else:
        subfolders = [{"name": f"d{n:03}", "files": []} for n in range(folder_count)]
    expected = []
    for n in range(count):
        subfolder = subfolders[n] if spread else subfolders[n * folder_count // count]
        size = rng.randint(1024, 16 * 1024)
        if n % 2:
            name, content = f"f{n:05}.bin", rng.randbytes(size)
        else:
            start = rng.randrange(MIB - size)
            name, content = f"f{n:05}.txt", text[start:start + size]
        source = os.path.join("src", subfolder["name"], name)
        os.makedirs(os.path.join(folder, "src", subfolder["name"]), exist_ok=True)
        with open(os.path.join(folder, source), "wb") as out:
            out.write(content)
        subfolder["files"].append({"source": source})
        expected.append((f"{subfolder['name']}/{name}", size))
    write_package_sources(folder, "Bench Files", {"folders": subfolders}, expected)


def make_values(count, folder):
    # Texts, numbers and bytes in turn, as registry scripts mix them; the key bodies stay small, as
    # a product's keys do.
    kinds = (lambda n: {"text": f"%APPFOLDER%\\item{n}"}, lambda n: {"dword": n}, lambda n: {"binary": f"{n % 256:02x} 00"})
    keys = [{"name": f"k{k:04}", "values": [{"name": f"v{n:05}", **kinds[n % 3](n)}
                                             for n in range(k * 100, min(count, k * 100 + 100))]}
            for k in range((count + 99) // 100)]
    os.makedirs(os.path.join(folder, "src"), exist_ok=True)
    with open(os.path.join(folder, "src", "readme.txt"), "w") as out:
        out.write("registry values\n")
    write_package_sources(folder, "Bench Values", {"files": [{"source": "src/readme.txt"}]}, [("readme.txt", 16)],
                          [{"root": "HKEY_CURRENT_USER", "keys": [{"name": "Software", "keys": [
                              {"name": "Bench Values", "keys": keys}]}]}])


def count_present(folder, expected):
    present = total = 0
    with open(expected) as lines:
        for line in lines:
            path, size = line.rstrip("\n").split("\t")
            total += 1
            full = os.path.join(folder, path)
            present += os.path.isfile(full) and os.path.getsize(full) == int(size)
    print(present, total)


if __name__ == "__main__":
    command, argument, folder = sys.argv[1:4]
    if command == "big":
        make_big(int(argument), folder)
    elif command in ("files", "spread"):
        make_files(int(argument), folder, command == "spread")
    elif command == "values":
        make_values(int(argument), folder)
    else:
        count_present(argument, folder)
