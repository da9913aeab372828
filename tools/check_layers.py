#!/usr/bin/env python3
"""Refuses includes that run against the game's layering; exits 1 on a fault.

The stack, bottom to top:

    engine  <-  core  <-  battle (board above it), map, upgrades, online, achievements  <-  app

A folder may include itself and the folders listed for it in ALLOWED below, nothing else. The
engine knows no game folder; core reaches the subsystems only through interfaces it declares and
they register. Sibling subsystems include each other only along the edges listed, each for a
reason given beside it. tests/ and bench/ may include anything and are not checked.

Every fault names the file and line of the include. Before judging the real tree the checker
runs on a planted tree with upward includes, so a checker that stopped seeing them fails too.
"""

import os
import re
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SUFFIXES = (".cpp", ".hpp", ".h")
SUBSYSTEMS = ("battle", "board", "map", "upgrades", "online", "achievements")
GAME = ("core",) + SUBSYSTEMS + ("app",)
FOLDERS = ("engine",) + GAME

# Folder -> the other folders it may include.
ALLOWED = {
    "engine": set(),
    "core": {"engine"},
    # The battle writes kill and mission progress into the achievement catalogue.
    "battle": {"engine", "core", "achievements"},
    # The board sits on the battle (it is the battle controller's top layer) and counts tile
    # achievements through the same catalogue.
    "board": {"engine", "core", "battle", "achievements"},
    # The map drives the hatch relay the battle scene shares, shows the actors' stat formulas on
    # the briefing, rounds its volume sliders as the pause popup does, and counts the progress the
    # story joins, the unlocks and the rewards popup make into the achievement catalogue.
    "map": {"engine", "core", "battle", "achievements"},
    # The upgrade pages show the hero's health and experience by rank from the battle's hero
    # formulas, and they open on the map and count its currency counters down on a purchase; their
    # purchases of weapons, strikes and walls count achievement progress through the catalogue.
    "upgrades": {"engine", "core", "battle", "map", "achievements"},
    "online": {"engine", "core"},
    "achievements": {"engine", "core"},
    # The application assembles every scene.
    "app": set(FOLDERS),
}

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([A-Za-z_]+)/[^>"]*[>"]')


def source_files(root):
    for folder in FOLDERS:
        base = os.path.join(root, folder)
        for directory, dirs, files in os.walk(base):
            dirs.sort()
            for name in sorted(files):
                if name.endswith(SUFFIXES):
                    yield folder, os.path.join(directory, name)


def check(root):
    """Returns the faults of the tree at `root`, one 'file:line: text' each."""
    faults = []
    for folder, path in source_files(root):
        rel = os.path.relpath(path, root)
        with open(path, encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = match.group(1)
                if target not in FOLDERS or target == folder or target in ALLOWED[folder]:
                    continue
                why = ("the engine includes no game folder" if folder == "engine"
                       else f"{folder}/ may not include {target}/")
                faults.append(f"{rel}:{number}: {why}: {line.strip()}")
    return faults


def plant(root, files):
    for rel, text in files.items():
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)


def self_test():
    """The checker must refuse planted upward includes and accept the allowed edges."""
    planted = {
        "engine/core/thing.cpp": '#include "engine/core/thing.hpp"\n#include "core/LevelManager.hpp"\n',
        "core/Holder.cpp": '#include <vector>\n\n#include "core/Holder.hpp"\n#include "battle/UIElements.hpp"\n',
        "map/Page.hpp": '#pragma once\n#include "upgrades/BusPopup.hpp"\n',
        "online/Reply.cpp": '#include <app/GameApp.hpp>\n',
        "board/Tile.cpp": '#include "battle/Hero.hpp"\n#include "achievements/Catalogue.hpp"\n',
        "app/Scenes.cpp": '#include "map/Map.hpp"\n#include "board/Tile.hpp"\n',
        "tests/core/HolderTest.cpp": '#include "app/GameApp.hpp"\n',
    }
    expected = [
        "core/Holder.cpp:4:",
        "engine/core/thing.cpp:2:",
        "map/Page.hpp:2:",
        "online/Reply.cpp:1:",
    ]
    with tempfile.TemporaryDirectory() as tmp:
        plant(tmp, planted)
        found = sorted(check(tmp))
    seen = [fault.split(" ", 1)[0] for fault in found]
    if seen != expected:
        print("check_layers: the checker misjudged the planted tree:\n  expected " + ", ".join(expected) +
              "\n  found    " + ", ".join(seen), file=sys.stderr)
        return False
    if "the engine includes no game folder" not in found[1]:
        print("check_layers: an engine include of a game folder is not named as such", file=sys.stderr)
        return False
    return True


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else ROOT
    if not self_test():
        return 1
    faults = check(root)
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
