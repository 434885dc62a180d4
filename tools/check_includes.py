#!/usr/bin/env python3
"""Fails when a game folder includes a folder later in the build order.

Folders, earliest first: engine < core < world < units < enemies < levels < ui
< progression; each may include its own and earlier ones. core/startup is the
top: it may include everything, and only it may include core/startup (the
others reach the root and the level driver through Service<T> lookups).
Usage: check_includes.py [ROOT] (the checkout holding this script by default).
"""
import os
import re
import sys

ORDER = ["engine", "core", "world", "units", "enemies", "levels", "ui", "progression"]
TOP = "core/startup/"
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCES = (".h", ".hpp", ".cpp", ".inl")


def violations(root):
    found = []
    for rank, folder in enumerate(ORDER):
        for dirpath, dirs, files in os.walk(os.path.join(root, folder)):
            dirs.sort()
            for name in sorted(files):
                if not name.endswith(SOURCES):
                    continue
                rel = os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, "/")
                if rel.startswith(TOP):
                    continue
                with open(os.path.join(dirpath, name), encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        target = m.group(1).split("/", 1)[0] if m else None
                        if target in ORDER and ORDER.index(target) > rank:
                            found.append(f'{rel}:{number}: {folder}/ may not include "{m.group(1)}"')
                        elif m and m.group(1).startswith(TOP):
                            found.append(f'{rel}:{number}: only core/startup/ may include "{m.group(1)}"')
    return found


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    found = violations(root)
    for v in found:
        print(v)
    if found:
        print(f"{len(found)} include(s) point up the folder order", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
