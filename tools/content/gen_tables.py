#!/usr/bin/env python3
"""Writes data/LevelCollection.xml, MonsterCollection.xml, WeaponCollection.xml and
PowerStrikeCollection.xml from the design tables in this folder.

    python3 tools/content/gen_tables.py          write the four files
    python3 tools/content/gen_tables.py --check  exit 1 when a committed file differs

The output is deterministic: the same design gives the same bytes on every machine.
"""

import os
import sys

sys.dont_write_bytecode = True
TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
if TOOLS not in sys.path:
    sys.path.insert(0, TOOLS)

from content import tables, xmlout  # noqa: E402
from content.checking import differs  # noqa: E402

DATA_DIR = os.path.join(os.path.dirname(TOOLS), "data")


def render():
    """File name -> text of every generated table."""
    return {
        "LevelCollection.xml": xmlout.level_collection(tables.level_records()),
        "MonsterCollection.xml": xmlout.monster_collection(tables.survival_records()),
        "WeaponCollection.xml": xmlout.weapon_collection(tables.weapon_records()),
        "PowerStrikeCollection.xml": xmlout.power_strike_collection(tables.strike_records()),
    }


def main(argv):
    check = "--check" in argv
    stale = []
    for name, text in render().items():
        path = os.path.join(DATA_DIR, name)
        data = text.encode("utf-8")
        if check:
            if differs(path, data):
                stale.append(name)
        else:
            with open(path, "wb") as f:
                f.write(data)
    if stale:
        print("out of date, run tools/content/gen_tables.py: " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
