#!/usr/bin/env python3
"""Fails when a source folder includes a folder above it.

The layers are the ones the build uses: the `set(KELVARA_SEES_<folder> ...)` lines of
CMakeLists.txt, each naming the folders that <folder> may include. Every include in
src/ is checked, headers included (the build alone catches only what it compiles).
An include is resolved the way the compiler finds it: a quoted name first beside
the including file (so "../globe/globe.h" counts as the globe folder), then under
src/; a name in angle brackets under src/ only. An include that finds no file in
src/ (a system or generated header) is left to the build; one that climbs out of
src/ fails. Usage: check_layers.py SRC_DIR
"""
import os
import pathlib
import re
import sys

INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)[>"]')


def layers(cmake_text):
    sees = {}
    for m in re.finditer(r"set\(KELVARA_SEES_(\w+)((?:\s+\w+)+)\)", cmake_text):
        sees[m.group(1)] = set(m.group(2).split())
    return sees


def resolve(src, including, quote, name):
    """The included file as a path relative to src ('..' first when it lies outside),
    or None when no such file exists where the compiler would look in src/."""
    bases = [including.parent, src] if quote == '"' else [src]
    for base in bases:
        candidate = pathlib.Path(os.path.normpath(base / name))
        if candidate.is_file():
            return pathlib.Path(os.path.relpath(candidate, src))
    return None


def check_file(src, sees, path):
    """The faults of one source file, as report lines."""
    rel = path.relative_to(src)
    folder = rel.parts[0]
    if folder not in sees:
        return [f"{rel}: folder '{folder}' has no layer in CMakeLists.txt"]
    bad = []
    for number, line in enumerate(path.read_text().splitlines(), 1):
        m = INCLUDE.match(line)
        if not m:
            continue
        target = resolve(src, path, m.group(1), m.group(2))
        if target is None:
            continue
        if target.parts[0] == "..":
            bad.append(f"{rel}:{number}: includes '{m.group(2)}', outside src/")
        elif len(target.parts) < 2:
            bad.append(f"{rel}:{number}: includes '{m.group(2)}', a file of no folder")
        elif target.parts[0] not in sees[folder]:
            bad.append(f"{rel}:{number}: '{folder}' includes '{target.parts[0]}' ('{m.group(2)}'), "
                       f"a folder above it (it may include {', '.join(sorted(sees[folder]))})")
    return bad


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
        bad.extend(check_file(src, sees, path))
    for line in bad:
        print(line)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
