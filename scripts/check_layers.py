#!/usr/bin/env python3
"""Fails, naming file and line, where the floors leak: an include of a floor above, a host header
(SDL, GTK, POSIX, fontconfig, PNG) outside the platform, a floor library linking one above it."""
import pathlib
import re
import sys

# Lowest first: a folder may include its own floor and those below it.
FLOORS = ["platform", "core", "resources", "sound", "graphics", "msgwin", "script", "save", "shell"]
# Folders outside the game's stack, with the floors they may stand on.
SIDE_FOLDERS = {"setup": {"platform", "core", "setup"}}
# Libraries that stand above every floor: no floor may link them.
ABOVE_FLOORS = {"vm_setup", "vm_tools", "vm_medium"}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([A-Za-z0-9_]+)/')
SYSTEM_INCLUDE = re.compile(r"^\s*#\s*include\s+<([^>]+)>")

# The host's libraries, by what they are: only the platform's backends include them.
HOST_HEADERS = [
    ("SDL", re.compile(r"^(SDL2/|SDL[A-Za-z0-9_]*\.h$)")),
    ("GTK", re.compile(r"^(gtk|gdk|gdk-pixbuf|glib|gio|gobject|pango|cairo|atk)(/|\.h$)")),
    ("fontconfig", re.compile(r"^fontconfig/")),
    ("PNG", re.compile(r"^png(conf)?\.h$")),
    ("POSIX", re.compile(
        r"^(sys|netinet|arpa|linux|X11)/|^(unistd|fcntl|dirent|pthread|dlfcn|iconv|spawn|signal"
        r"|poll|pwd|grp|termios|sched|semaphore|glob|fnmatch|libgen|netdb|syslog|utime|wordexp"
        r"|strings|langinfo|aio|mqueue|ftw|regex)\.h$")),
]
# The installer's dialogs are GTK: these files of src/setup may include it.
GTK_FILES = {"src/setup/gtk_ui.h", "src/setup/dialog_template.h", "src/setup/main.cpp"}
FLOOR_LIBRARY = re.compile(r"target_link_libraries\(\s*(vm_[A-Za-z0-9_]+)([^)]*)\)")


def allowed(folder):
    if folder in SIDE_FOLDERS:
        return SIDE_FOLDERS[folder]
    if folder in FLOORS:
        return set(FLOORS[: FLOORS.index(folder) + 1])
    return None


def host_family(header):
    for family, pattern in HOST_HEADERS:
        if pattern.search(header):
            return family
    return None


def source_files(folder):
    return [p for p in sorted(folder.rglob("*")) if p.suffix in (".h", ".cpp") and p.is_file()]


def check_host_headers(root, path, lines, faults):
    name = path.relative_to(root).as_posix()
    if name.startswith("src/platform/"):
        return
    for number, line in enumerate(lines, 1):
        match = SYSTEM_INCLUDE.match(line)
        family = host_family(match.group(1)) if match else None
        if family is None:
            continue
        header = match.group(1)
        if family == "GTK" and name in GTK_FILES:
            continue
        owner = "the platform's"
        if family == "GTK":
            owner = "the platform's and the installer's dialogs'"
        faults.append(f"{path}:{number}: includes <{header}>: {family} is {owner} to include")


def check_file(root, path, permitted, refusal, faults):
    """Checks one file's quoted includes against the folders permitted, then its host headers;
    refusal is the report of an include outside them, with {} for the folder it names."""
    lines = path.read_text(encoding="utf-8").splitlines()
    for number, line in enumerate(lines, 1):
        match = INCLUDE.match(line)
        if match and match.group(1) not in permitted:
            faults.append(f"{path}:{number}: {refusal.format(match.group(1))}")
    check_host_headers(root, path, lines, faults)


def check_sources(root, faults):
    src = root / "src"
    for path in source_files(src):
        folder = path.relative_to(src).parts[0]
        permitted = allowed(folder)
        if permitted is None:
            faults.append(f"{path}:1: folder '{folder}' is not a known floor")
            continue
        refusal = f"{folder} includes {{}}, a floor above it"
        check_file(root, path, permitted, refusal, faults)


def check_tools(root, faults):
    tools = root / "tools"
    if not tools.is_dir():
        return
    # vmtool may stand on every floor of the game and on its own folders, not on the installer.
    permitted = set(FLOORS) | {p.name for p in tools.iterdir() if p.is_dir()}
    for path in source_files(tools):
        check_file(root, path, permitted, "tools include {}, which is no floor of the game",
                   faults)


def library_rank(library):
    if library in ABOVE_FLOORS:
        return len(FLOORS)
    # A floor's library, or one of its parts ("vm_platform_desktop").
    floor = library[len("vm_"):].split("_", 1)[0]
    return FLOORS.index(floor) if floor in FLOORS else None


def check_cmake(root, faults):
    cmake = root / "CMakeLists.txt"
    if not cmake.is_file():
        return
    lines = cmake.read_text(encoding="utf-8").splitlines()
    text = "\n".join(line.split("#", 1)[0] for line in lines)  # comments may name anything
    for match in FLOOR_LIBRARY.finditer(text):
        target = match.group(1)
        number = text.count("\n", 0, match.start()) + 1
        if target == "vm_setup":
            for library in re.findall(r"\bvm_[A-Za-z0-9_]+", match.group(2)):
                rank = library_rank(library)
                if rank is None or FLOORS[rank] not in SIDE_FOLDERS["setup"]:
                    faults.append(f"{cmake}:{number}: vm_setup links {library}, "
                                  "not a floor it stands on")
            continue
        rank = library_rank(target) if target not in ABOVE_FLOORS else None
        if rank is None:
            continue
        for library in re.findall(r"\bvm_[A-Za-z0-9_]+", match.group(2)):
            linked = library_rank(library)
            if linked is not None and linked > rank:
                faults.append(f"{cmake}:{number}: {target} links {library}, "
                              "a library above its floor")


def main(root):
    root = pathlib.Path(root)
    if not (root / "src").is_dir():
        print(f"{root}: no src/ folder to check; give the source tree's top folder")
        return 2
    faults = []
    check_sources(root, faults)
    check_tools(root, faults)
    check_cmake(root, faults)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} fault(s) in the floors; lowest first: {' -> '.join(FLOORS)}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "."))
