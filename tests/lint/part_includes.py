#!/usr/bin/env python3
"""Refuses every #include that crosses from one part of Z to a part it may not include.

parts.txt names each part, its folders and the parts it may include. Every C++ source under
the checked top folders must belong to a part; an include is resolved as the compiler finds
it (beside the including file, then in src/, apps/, tests/ and testing/) and belongs to the part whose
folder is the longest match. Usage: part_includes.py SOURCE_ROOT
"""
import os
import re
import sys

TOP_FOLDERS = ("src", "apps", "tests", "testing", "fuzz", "bench", "tools")
INCLUDE_ROOTS = ("src", "apps", "tests", "testing")
SOURCE_SUFFIXES = (".h", ".cpp")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


class Part:
    def __init__(self, name, folders, uses):
        self.name = name
        self.folders = folders
        self.uses = uses

    def may_include(self, other):
        return other is self or "*" in self.uses or other.name in self.uses


def read_parts(path):
    parts = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            fields = line.split("#", 1)[0].split()
            if not fields:
                continue
            if len(fields) < 4:
                raise SystemExit(f"{path}:{number}: a part needs a name, a library, folders "
                                 "and what it may include")
            uses = [u for u in fields[3:] if u != "-"]
            parts.append(Part(fields[0], fields[2].split(","), uses))
    names = {p.name for p in parts}
    for part in parts:
        for use in part.uses:
            if use != "*" and use not in names:
                raise SystemExit(f"{path}: {part.name} may include {use}, which is no part")
    return parts


def owner(parts, relative):
    """The part whose folder is the longest match for a path relative to the root."""
    best, length = None, -1
    for part in parts:
        for folder in part.folders:
            if (relative == folder or relative.startswith(folder + "/")) and len(folder) > length:
                best, length = part, len(folder)
    return best


def resolve(root, including, name):
    """The included file relative to the root, as the compiler would find it. A file that
    exists nowhere (a generated header) is taken to stand in src/."""
    candidates = [os.path.join(os.path.dirname(including), name)]
    candidates += [os.path.join(r, name) for r in INCLUDE_ROOTS]
    for candidate in candidates:
        if os.path.isfile(os.path.join(root, candidate)):
            return os.path.normpath(candidate)
    return os.path.normpath(os.path.join("src", name))


def sources(root):
    for top in TOP_FOLDERS:
        for folder, _, files in os.walk(os.path.join(root, top)):
            for file in sorted(files):
                if file.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(folder, file), root)


def check(root):
    parts = read_parts(os.path.join(root, "parts.txt"))
    faults = []
    for source in sorted(sources(root)):
        part = owner(parts, source)
        if part is None:
            faults.append(f"{source}: belongs to no part in parts.txt")
            continue
        with open(os.path.join(root, source), encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = resolve(root, source, match.group(1))
                other = owner(parts, target)
                if other is None:
                    faults.append(f"{source}:{number}: includes {target}, which belongs to no part")
                elif not part.may_include(other):
                    faults.append(f"{source}:{number}: {part.name} may not include "
                                  f"{other.name} ({match.group(1)})")
    return faults


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    faults = check(argv[1])
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) cross the parts in parts.txt")
        return 1
    print("every include follows parts.txt")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
