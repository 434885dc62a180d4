#!/usr/bin/env python3
"""Fails when an include points up the order of folders, modules or layers.

Game folders, earliest first: engine < core < world < units < enemies < levels
< ui < progression < game; each may include its own and earlier ones, and
game/ (the top) everything. Inside engine/, each module may include only the
modules listed for it. A folder listed in LAYERS is split into ordered
subfolders: a subfolder may include its own and earlier ones, never a later
one nor the files at the folder's root, which sit above all its subfolders.
Usage: check_includes.py [ROOT] (the checkout holding this script by default).
"""
import os
import re
import sys

ORDER = ["engine", "core", "world", "units", "enemies", "levels", "ui", "progression", "game"]

# What each engine module may include besides itself.
ENGINE_MODULES = {
    "core": [],
    "scene": ["core"],
    "platform": ["core"],
    "assets": ["core", "scene"],
    "physics": ["core", "scene", "assets"],
    "anim": ["core", "scene", "assets"],
    "audio": ["core", "scene", "assets"],
    "input": ["core", "scene"],
    "render": ["core", "scene", "assets", "platform"],
    "paint": ["core", "scene", "assets"],
    "ui": ["core", "scene", "assets", "platform", "render", "input", "paint"],
    "app": ["core", "scene", "assets", "platform", "physics", "anim", "audio", "input", "render", "paint", "ui"],
}

# Folders whose subfolders are layers, lowest first.
LAYERS = {
    "engine/render": ["gpu", "resources", "components", "backend"],
    "engine/ui": ["base", "widgets", "tweens", "registry", "check"],
    "world": ["services", "grid", "loot", "definition", "layout", "terrain", "scenery", "path", "lights", "water",
              "monsters", "build"],
    "units": ["services", "parts", "combat", "movement", "camera", "buffs", "attack", "projectiles", "loot", "hero"],
}

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCES = (".h", ".hpp", ".cpp", ".inl")


def layer_rank(path):
    """(folder, rank) of a file inside a layered folder, rank len(layers) at its root."""
    for folder, layers in LAYERS.items():
        if path.startswith(folder + "/"):
            rest = path[len(folder) + 1:]
            sub = rest.split("/", 1)[0] if "/" in rest else None
            if sub in layers:
                return folder, layers.index(sub)
            return folder, len(layers)
    return None, None


def check_edge(rel, include):
    """The reason an include is refused, or None."""
    source, target = rel.split("/", 1)[0], include.split("/", 1)[0]
    if target not in ORDER:
        return None
    if ORDER.index(target) > ORDER.index(source):
        return f'{source}/ may not include "{include}"'
    if source == "engine" and target == "engine":
        mine, theirs = rel.split("/")[1], include.split("/")[1]
        if mine != theirs and mine in ENGINE_MODULES and theirs not in ENGINE_MODULES[mine]:
            return f'engine/{mine}/ may not include "{include}"'
    folder, rank = layer_rank(rel)
    other, other_rank = layer_rank(include)
    if folder and folder == other and other_rank > rank:
        return f'{rel.rsplit("/", 1)[0]}/ may not include "{include}"'
    return None


def violations(root):
    found = []
    for folder in ORDER:
        for dirpath, dirs, files in os.walk(os.path.join(root, folder)):
            dirs.sort()
            for name in sorted(files):
                if not name.endswith(SOURCES):
                    continue
                rel = os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, "/")
                with open(os.path.join(dirpath, name), encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        reason = check_edge(rel, m.group(1)) if m else None
                        if reason:
                            found.append(f"{rel}:{number}: {reason}")
    return found


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    found = violations(root)
    for v in found:
        print(v)
    if found:
        print(f"{len(found)} include(s) point up the order", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
