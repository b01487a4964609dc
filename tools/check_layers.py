#!/usr/bin/env python3
"""Fails when a source folder includes a folder above it.

The layers are the ones the build uses: the `set(KELVARA_SEES_<folder> ...)` lines of
CMakeLists.txt, each naming the folders that <folder> may include. Every quoted
include of the form "folder/file" in src/ is checked, headers included (the build
alone catches only what it compiles). Usage: check_layers.py SRC_DIR
"""
import pathlib
import re
import sys


def layers(cmake_text):
    sees = {}
    for m in re.finditer(r"set\(KELVARA_SEES_(\w+)((?:\s+\w+)+)\)", cmake_text):
        sees[m.group(1)] = set(m.group(2).split())
    return sees


def main():
    src = pathlib.Path(sys.argv[1]).resolve()
    sees = layers((src.parent / "CMakeLists.txt").read_text())
    if not sees:
        print("no KELVARA_SEES_ lines in CMakeLists.txt")
        return 1
    bad = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or path.parent == src:
            continue
        folder = path.relative_to(src).parts[0]
        if folder not in sees:
            bad.append(f"{path.relative_to(src)}: folder '{folder}' has no layer in CMakeLists.txt")
            continue
        for number, line in enumerate(path.read_text().splitlines(), 1):
            m = re.match(r'\s*#\s*include\s+"([\w]+)/', line)
            if m and m.group(1) not in sees[folder]:
                bad.append(f"{path.relative_to(src)}:{number}: '{folder}' includes '{m.group(1)}', "
                           f"a folder above it (it may include {', '.join(sorted(sees[folder]))})")
    for line in bad:
        print(line)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
