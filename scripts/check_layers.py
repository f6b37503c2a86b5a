#!/usr/bin/env python3
"""Fails, naming file and line, when a source folder includes a floor above its own."""
import pathlib
import re
import sys

# Lowest first: a folder may include its own floor and those below it.
FLOORS = ["platform", "core", "resources", "sound", "graphics", "msgwin", "script", "save", "shell"]
# Folders outside the game's stack, with the floors they may stand on.
SIDE_FOLDERS = {"setup": {"platform", "core", "setup"}}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([A-Za-z0-9_]+)/')


def allowed(folder):
    if folder in SIDE_FOLDERS:
        return SIDE_FOLDERS[folder]
    if folder in FLOORS:
        return set(FLOORS[: FLOORS.index(folder) + 1])
    return None


def main(root):
    root = pathlib.Path(root)
    faults = []
    for path in sorted(root.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        folder = path.relative_to(root).parts[0]
        permitted = allowed(folder)
        if permitted is None:
            faults.append(f"{path}:1: folder '{folder}' is not a known floor")
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if match and match.group(1) not in permitted:
                faults.append(f"{path}:{number}: {folder} includes {match.group(1)}, a floor above it")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) reach upward; floors, lowest first: {' -> '.join(FLOORS)}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "src"))
