#!/usr/bin/env python3
"""Checks the four generated game-data tables; exits 1 on any fault.

- every file parses, with the root, element order and value kinds the loaders expect;
- every number lies in the range the game's table loaders accept (VALUE_RANGES, the same
  ranges the loaders check);
- missions 0..260 each once, every enumeration text a value of its enumeration;
- boards fill the grid, start without a ready-made run and offer moves;
- bosses stand on the map's boss missions, limit missions hold one monster;
- each weapon rank opens once, ranks in order, never before its hero joins; strikes open
  in the unlock chain's order; no two announcements share a mission;
- the committed files are exactly what tools/content/gen_tables.py writes;
- the economy model's player climbs to mission 260 on what it earns;
- docs/content.md names every template, background and music theme the data uses, and
  the asset manifest, once it exists, has an entry for each.

Before judging the real files it runs its own checks on broken copies of them, so a check
that stopped seeing its fault fails here too.
"""

import copy
import os
import re
import sys
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True
TOOLS = os.path.dirname(os.path.abspath(__file__))
if TOOLS not in sys.path:
    sys.path.insert(0, TOOLS)

from content import boards, design, rules  # noqa: E402
from content import gen_tables  # noqa: E402
from content.checking import Faults, report  # noqa: E402

ROOT = os.path.dirname(TOOLS)
DATA_DIR = os.path.join(ROOT, "data")
DOC = os.path.join(ROOT, "docs", "content.md")
FILES = ("LevelCollection.xml", "MonsterCollection.xml", "WeaponCollection.xml",
         "PowerStrikeCollection.xml")
PLAIN_NAME = re.compile(r"^[A-Za-z0-9_-]+$")

LEVEL_CHILDREN = ["FieldTexture", "IsNight", "MusicTheme", "Enemies", "Tiles"]
ENEMY_CHILDREN = ["Name", "PrefabName", "Rank", "Type", "MonsterPower", "PowerBlocksNum",
                  "MonsterBlock", "BlockMaxValue"]
TILE_CHILDREN = ["Type", "SpecialType", "ClosedType", "Position"]
MONSTER_CHILDREN = ["PrefabName", "NameInfo", "DescriptionInfo", "Type", "MonsterPower",
                    "PowerBlocksNum", "MonsterBlock", "BlockMaxValue"]
WEAPON_RANK_CHILDREN = ["Damage", "Crit", "Price", "EarlyAccess", "OpenAtMission"]
STRIKE_RANK_CHILDREN = ["Damage", "HealthRestore", "Invulnarable", "Moves", "Price",
                        "BuyForMission", "EarlyAccess", "OpenAtMission"]


def _int(text):
    return int(text) if text is not None and re.fullmatch(r"-?\d+", text.strip()) else None


def _dec(text):
    if text is None or not re.fullmatch(r"-?\d+(\.\d+)?", text.strip()):
        return None
    return float(text)


def _children(el, expected, where, faults):
    names = [c.tag for c in el]
    if names != expected:
        faults.add(where, f"children {names}, expected {expected}")
    return {c.tag: c for c in el}


def _enum(value, allowed, where, field, faults):
    if value not in allowed:
        faults.add(where, f"{field} {value!r} is not one of {', '.join(allowed)}")


# ------------------------------------------------------------------ value ranges

BOARD_CELLS = design.BOARD_COLUMNS * design.BOARD_ROWS
MAX_AMOUNT = 1_000_000_000  # prices and currencies
MAX_STRENGTH = 1_000_000    # damage, health restored, gauges

# (file, element path from the root, field: an attribute "@name" or a child element) -> inclusive
# range. The game's loaders refuse a table with a value outside these (core/*Collection.cpp).
VALUE_RANGES = {
    ("LevelCollection.xml", "Levels/Level", "@id"): (0, rules.MISSION_COUNT),
    ("LevelCollection.xml", "Levels/Level/Enemies/Enemy", "Rank"): (1, 50),
    ("LevelCollection.xml", "Levels/Level/Enemies/Enemy", "PowerBlocksNum"): (0, BOARD_CELLS),
    ("LevelCollection.xml", "Levels/Level/Enemies/Enemy", "BlockMaxValue"): (0, MAX_STRENGTH),
    ("MonsterCollection.xml", "Monsters/Monster", "PowerBlocksNum"): (0, BOARD_CELLS),
    ("MonsterCollection.xml", "Monsters/Monster", "BlockMaxValue"): (0, MAX_STRENGTH),
    ("WeaponCollection.xml", "Weapons/Weapon/Ranks/Rank", "@id"): (1, 5),
    ("WeaponCollection.xml", "Weapons/Weapon/Ranks/Rank", "Damage"): (0, MAX_STRENGTH),
    ("WeaponCollection.xml", "Weapons/Weapon/Ranks/Rank", "Crit"): (0, 100),
    ("WeaponCollection.xml", "Weapons/Weapon/Ranks/Rank", "Price"): (0, MAX_AMOUNT),
    ("WeaponCollection.xml", "Weapons/Weapon/Ranks/Rank", "EarlyAccess"): (0, MAX_AMOUNT),
    ("WeaponCollection.xml", "Weapons/Weapon/Ranks/Rank", "OpenAtMission"): (0, rules.MISSION_COUNT),
    ("PowerStrikeCollection.xml", "PowerStrikes/PowerStrike/Ranks/Rank", "@id"): (1, 5),
    ("PowerStrikeCollection.xml", "PowerStrikes/PowerStrike/Ranks/Rank", "Damage"): (0, MAX_STRENGTH),
    ("PowerStrikeCollection.xml", "PowerStrikes/PowerStrike/Ranks/Rank", "HealthRestore"): (0, MAX_STRENGTH),
    ("PowerStrikeCollection.xml", "PowerStrikes/PowerStrike/Ranks/Rank", "Moves"): (0, 100),
    ("PowerStrikeCollection.xml", "PowerStrikes/PowerStrike/Ranks/Rank", "Price"): (0, MAX_AMOUNT),
    ("PowerStrikeCollection.xml", "PowerStrikes/PowerStrike/Ranks/Rank", "BuyForMission"): (0, MAX_AMOUNT),
    ("PowerStrikeCollection.xml", "PowerStrikes/PowerStrike/Ranks/Rank", "EarlyAccess"): (0, MAX_AMOUNT),
    ("PowerStrikeCollection.xml", "PowerStrikes/PowerStrike/Ranks/Rank", "OpenAtMission"):
        (0, rules.MISSION_COUNT),
}


def check_ranges(roots, faults):
    for (name, path, field), (low, high) in VALUE_RANGES.items():
        root = roots.get(name)
        if root is None:
            continue
        for i, el in enumerate(root.findall(path), start=1):
            text = el.get(field[1:]) if field.startswith("@") else el.findtext(field)
            if text is None:
                continue
            value = _dec(text)
            if value is None or not low <= value <= high:
                faults.add(f"{name} {path} {i}", f"{field.lstrip('@')} {text!r} is outside {low}..{high}")


# ------------------------------------------------------------------ levels

def check_levels(root, faults, prefab_of):
    if root.tag != "LevelCollection" or [c.tag for c in root] != ["Levels"]:
        faults.add("LevelCollection", "root must be LevelCollection holding Levels")
        return {}
    seen = {}
    for level in root.find("Levels"):
        where = f"Level {level.get('id')}"
        if level.tag != "Level":
            faults.add("Levels", f"unexpected element {level.tag}")
            continue
        mission = _int(level.get("id"))
        if mission is None:
            faults.add(where, "id is not an integer")
            continue
        if mission in seen:
            faults.add(where, "id appears twice")
        mode = level.get("playmode")
        _enum(mode, rules.PLAY_MODES, where, "playmode", faults)
        kids = _children(level, LEVEL_CHILDREN, where, faults)
        night = kids.get("IsNight").text if "IsNight" in kids else None
        _enum(night, ("TRUE", "FALSE"), where, "IsNight", faults)
        for tag in ("FieldTexture", "MusicTheme"):
            text = kids[tag].text if tag in kids else None
            if not text or not PLAIN_NAME.match(text):
                faults.add(where, f"{tag} {text!r} is not a plain name")
        enemies = [check_enemy(e, f"{where} enemy {i + 1}", faults, prefab_of)
                   for i, e in enumerate(kids["Enemies"])] if "Enemies" in kids else []
        wants_runs = 0 <= mission <= rules.MISSION_COUNT and design.board_plan(mission)["allow_runs"]
        tiles = check_tiles(kids["Tiles"], where, faults, wants_runs) if "Tiles" in kids else None
        seen[mission] = dict(mode=mode, enemies=enemies, night=night, tiles=tiles)
    expected = set(range(0, rules.MISSION_COUNT + 1))
    if set(seen) != expected:
        missing = sorted(expected - set(seen))
        extra = sorted(set(seen) - expected)
        faults.add("LevelCollection", f"missions missing {missing[:10]} unexpected {extra[:10]}")
    check_mission_design(seen, faults)
    return seen


def check_enemy(e, where, faults, prefab_of):
    kids = _children(e, ENEMY_CHILDREN, where, faults)
    text = {k: (v.text or "") for k, v in kids.items()}
    _enum(text.get("Name"), rules.MONSTER_NAMES, where, "Name", faults)
    _enum(text.get("Type"), rules.MONSTER_TYPES, where, "Type", faults)
    _enum(text.get("MonsterPower"), rules.MONSTER_POWERS, where, "MonsterPower", faults)
    _enum(text.get("MonsterBlock"), rules.POWER_COLOURS, where, "MonsterBlock", faults)
    rank = _int(text.get("Rank"))
    if rank is None or not 1 <= rank <= 50:
        faults.add(where, f"Rank {text.get('Rank')!r} is not 1..50")
    blocks = _int(text.get("PowerBlocksNum"))
    gauge = _dec(text.get("BlockMaxValue"))
    if blocks is None or gauge is None:
        faults.add(where, "PowerBlocksNum or BlockMaxValue is not a number")
    elif (text.get("MonsterPower") == "NONE") != (text.get("MonsterBlock") == "NONE"):
        faults.add(where, "a power needs a colour and a colour needs a power")
    elif text.get("MonsterPower") != "NONE" and (blocks < 1 or gauge < 1):
        faults.add(where, "a power needs target blocks and a gauge")
    elif text.get("MonsterPower") == "FIXED" and blocks > 3:
        faults.add(where, "stone stays for the whole battle: a FIXED power turns at most 3 blocks")
    check_prefab(text.get("Name"), text.get("PrefabName"), where, faults, prefab_of)
    return dict(name=text.get("Name"), type=text.get("Type"), rank=rank,
                power=text.get("MonsterPower"))


def check_prefab(kind, prefab, where, faults, prefab_of):
    if not prefab or not PLAIN_NAME.match(prefab):
        faults.add(where, f"PrefabName {prefab!r} is not a plain name")
    elif prefab_of.setdefault(kind, prefab) != prefab:
        faults.add(where, f"{kind} uses template {prefab}, elsewhere {prefab_of[kind]}")


_TILE_CACHE = {}


def check_tiles(tiles_el, where, faults, wants_runs=False):
    """Checks a board; boards already judged (the self test's copies) are not scanned again."""
    key = (where, wants_runs, tuple(tuple(c.text for c in tile) + tuple(c.tag for c in tile) for tile in tiles_el))
    if key not in _TILE_CACHE:
        found = Faults()
        _TILE_CACHE[key] = (_check_tiles(tiles_el, where, found, wants_runs), list(found))
    grid, found = _TILE_CACHE[key]
    faults.extend(found)
    return grid


def _check_tiles(tiles_el, where, faults, wants_runs):
    grid = {}
    for tile in tiles_el:
        kids = _children(tile, TILE_CHILDREN, f"{where} tile", faults)
        text = {k: (v.text or "") for k, v in kids.items()}
        pos = [p for p in text.get("Position", "").split(",") if p]
        cell = tuple(_int(p) for p in pos)
        if len(cell) != 2 or None in cell or not (0 <= cell[0] < design.BOARD_COLUMNS
                                                 and 0 <= cell[1] < design.BOARD_ROWS):
            faults.add(where, f"tile position {text.get('Position')!r} is off the board")
            continue
        if cell in grid:
            faults.add(where, f"cell {cell} is set twice")
        _enum(text.get("Type"), rules.COMMON_BLOCKS, where, "tile Type", faults)
        _enum(text.get("SpecialType"), rules.SPECIAL_BLOCKS, where, "tile SpecialType", faults)
        _enum(text.get("ClosedType"), rules.CLOSED_BLOCKS, where, "tile ClosedType", faults)
        special, cover, colour = text.get("SpecialType"), text.get("ClosedType"), text.get("Type")
        if special == "MATCHED_5" and colour != "NONE":
            faults.add(where, f"colour bomb at {cell} must be colourless")
        if special != "MATCHED_5" and cover != "FIXED" and colour == "NONE":
            faults.add(where, f"tile at {cell} has no colour")
        grid[cell] = boards.Cell(colour, special, cover)
    if len(grid) != design.BOARD_COLUMNS * design.BOARD_ROWS:
        faults.add(where, f"board fills {len(grid)} of {design.BOARD_COLUMNS * design.BOARD_ROWS} cells")
        return None
    runs = boards.find_runs(grid)
    if runs and not wants_runs:
        faults.add(where, f"board starts with a ready-made run at {runs[0]}")
    moves = len(boards.valid_swaps(grid))
    if moves < boards.MIN_VALID_SWAPS:
        faults.add(where, f"board offers {moves} moves, fewer than {boards.MIN_VALID_SWAPS}")
    return grid


def check_mission_design(levels, faults):
    survival = levels.get(0)
    if survival and survival["mode"] != "SURVIVAL":
        faults.add("Level 0", "the survival level must have play mode SURVIVAL")
    for mission, level in sorted(levels.items()):
        where = f"Level {mission}"
        if mission == 0:
            continue
        enemies = level["enemies"]
        if level["mode"] == "SURVIVAL":
            faults.add(where, "only level 0 is the survival level")
        if not 1 <= len(enemies) <= 5:
            faults.add(where, f"{len(enemies)} monsters; the battle screen shows 1 to 5")
        if level["mode"] in ("TIME_LIMIT", "MOVE_LIMIT") and len(enemies) != 1:
            faults.add(where, "a limit mission holds exactly one monster (its counter stops at the first kill)")
        bosses = [e for e in enemies if e["type"] == "BOSS"]
        if mission in rules.BOSS_MISSIONS:
            if level["mode"] != "NORMAL" or not enemies or enemies[-1]["type"] != "BOSS":
                faults.add(where, "the map shows a boss here: a NORMAL mission ending with a BOSS")
            elif enemies[-1]["name"] != rules.STORY_KILL_AT[mission]:
                faults.add(where, f"the boss must be {rules.STORY_KILL_AT[mission]}: the achievement "
                           "rebuild counts that kill once this mission is completed")
        elif bosses:
            faults.add(where, "a BOSS outside the map's boss missions")
        if mission in design.STORY_MISSIONS and level["mode"] != "NORMAL":
            faults.add(where, "a story mission must be NORMAL")
        for e in enemies:
            first = {v: k for k, v in rules.STORY_KILL_AT.items()}.get(e["name"])
            if first and mission < first and level["mode"] == "NORMAL":
                faults.add(where, f"{e['name']} appears before its boss mission {first}")
    day = [m for m in levels if m > 0]
    if day:
        modes = {levels[m]["mode"] for m in day}
        for needed in ("NORMAL", "TIME_LIMIT", "MOVE_LIMIT"):
            if needed not in modes:
                faults.add("LevelCollection", f"no {needed} mission")
        if not any(levels[m]["night"] == "TRUE" for m in day):
            faults.add("LevelCollection", "no night mission")


# ------------------------------------------------------------------ monsters

def check_monsters(root, faults, prefab_of):
    if root.tag != "MonsterCollection" or [c.tag for c in root] != ["Monsters"]:
        faults.add("MonsterCollection", "root must be MonsterCollection holding Monsters")
        return
    monsters = list(root.find("Monsters"))
    if len(monsters) < 2:
        faults.add("MonsterCollection", "the survival line needs at least two monsters")
    for i, m in enumerate(monsters, start=1):
        where = f"survival monster {i}"
        kids = _children(m, MONSTER_CHILDREN, where, faults)
        text = {k: (v.text or "") for k, v in kids.items()}
        _enum(m.get("name"), rules.MONSTER_NAMES, where, "name", faults)
        _enum(text.get("Type"), rules.MONSTER_TYPES, where, "Type", faults)
        _enum(text.get("MonsterPower"), rules.MONSTER_POWERS, where, "MonsterPower", faults)
        _enum(text.get("MonsterBlock"), rules.POWER_COLOURS, where, "MonsterBlock", faults)
        if _int(text.get("PowerBlocksNum")) is None or _dec(text.get("BlockMaxValue")) is None:
            faults.add(where, "PowerBlocksNum or BlockMaxValue is not a number")
        if (text.get("MonsterPower") == "NONE") != (text.get("MonsterBlock") == "NONE"):
            faults.add(where, "a power needs a colour and a colour needs a power")
        check_prefab(m.get("name"), text.get("PrefabName"), where, faults, prefab_of)


# ------------------------------------------------------------------ weapons and strikes

def check_weapons(root, faults):
    openings = {}
    if root.tag != "WeaponCollection" or [c.tag for c in root] != ["Weapons"]:
        faults.add("WeaponCollection", "root must be WeaponCollection holding Weapons")
        return openings
    found = {}
    owners = dict(rules.WEAPONS)
    for w in root.find("Weapons"):
        name = w.get("name")
        where = f"weapon {name}"
        if name in found:
            faults.add(where, "appears twice")
        _enum(name, tuple(owners), where, "name", faults)
        _enum(w.get("owner"), rules.OWNERS, where, "owner", faults)
        if name in owners and w.get("owner") != owners[name]:
            faults.add(where, f"is carried by {owners[name]}, not {w.get('owner')}")
        kids = _children(w, ["NameInfo", "DescriptionInfo", "Ranks"], where, faults)
        ranks = []
        for r in kids["Ranks"] if "Ranks" in kids else []:
            rk = _children(r, WEAPON_RANK_CHILDREN, f"{where} rank {r.get('id')}", faults)
            values = {k: (_int(v.text) if k == "OpenAtMission" else _dec(v.text)) for k, v in rk.items()}
            if None in values.values() or _int(r.get("id")) is None:
                faults.add(where, f"rank {r.get('id')} holds a value that is not a number")
                continue
            ranks.append((int(r.get("id")), values))
        found[name] = ranks
        if [i for i, _ in ranks] != [1, 2, 3, 4, 5]:
            faults.add(where, f"ranks {[i for i, _ in ranks]}, expected 1..5 in order")
            continue
        joins = rules.HERO_JOIN_MISSION.get(owners.get(name), 1)
        previous = None
        for rank, v in ranks:
            opens = v["OpenAtMission"]
            if not 1 <= opens <= rules.MISSION_COUNT:
                faults.add(where, f"rank {rank} opens at {opens}, not a mission")
            if previous and (opens <= previous["OpenAtMission"] or v["Damage"] <= previous["Damage"]):
                faults.add(where, f"rank {rank} must open later and hit harder than rank {rank - 1}")
            if not 0 < v["Crit"] <= 50:
                faults.add(where, f"rank {rank} crit {v['Crit']} is not in (0, 50]")
            if v["Price"] <= 0 or v["EarlyAccess"] <= 0:
                faults.add(where, f"rank {rank} needs a price and an early-access price")
            starting = rank == 1 and name in rules.STARTING_WEAPONS
            if starting and opens > joins:
                faults.add(where, "a starting weapon is owned from its hero's arrival")
            if not starting:
                if opens < max(joins, 2):
                    faults.add(where, f"rank {rank} opens at {opens}, before its hero can use it")
                openings.setdefault(opens, []).append(f"{name} rank {rank}")
            previous = v
    missing = [n for n in owners if n not in found]
    if missing:
        faults.add("WeaponCollection", f"weapons missing: {', '.join(missing)}")
    return openings


def check_strikes(root, faults):
    openings = {}
    if root.tag != "PowerStrikeCollection" or [c.tag for c in root] != ["PowerStrikes"]:
        faults.add("PowerStrikeCollection", "root must be PowerStrikeCollection holding PowerStrikes")
        return openings
    found = {}
    for s in root.find("PowerStrikes"):
        name = s.get("name")
        where = f"strike {name}"
        if name in found:
            faults.add(where, "appears twice")
        _enum(name, rules.STRIKE_NAMES, where, "name", faults)
        kids = _children(s, ["NameInfo", "DescriptionInfo", "Ranks"], where, faults)
        ranks = []
        for r in kids["Ranks"] if "Ranks" in kids else []:
            rk = _children(r, STRIKE_RANK_CHILDREN, f"{where} rank {r.get('id')}", faults)
            text = {k: v.text for k, v in rk.items()}
            _enum(text.get("Invulnarable"), ("TRUE", "FALSE"), where, "Invulnarable", faults)
            values = {k: (_int(t) if k in ("Moves", "OpenAtMission") else _dec(t))
                      for k, t in text.items() if k != "Invulnarable"}
            if None in values.values() or _int(r.get("id")) is None:
                faults.add(where, f"rank {r.get('id')} holds a value that is not a number")
                continue
            ranks.append((int(r.get("id")), values))
        found[name] = ranks
        if [i for i, _ in ranks] != [1, 2, 3, 4, 5]:
            faults.add(where, f"ranks {[i for i, _ in ranks]}, expected 1..5 in order")
            continue
        for rank, v in ranks:
            strength = v["HealthRestore"] if name == "MEDKIT" else v["Damage"]
            if strength <= 0:
                faults.add(where, f"rank {rank} does nothing")
            if name == "ICETHROWER" and v["Moves"] < 1:
                faults.add(where, f"rank {rank} freezes for no move")
            if rank > 1 and (v["Price"] <= 0 or v["BuyForMission"] <= 0):
                faults.add(where, f"rank {rank} needs a price and a charge price")
            if v["OpenAtMission"] != ranks[0][1]["OpenAtMission"]:
                faults.add(where, "every rank opens with the strike (upgrades are not gated)")
        if name != "MINIGUN":
            openings.setdefault(ranks[0][1]["OpenAtMission"], []).append(f"strike {name}")
    missing = [n for n in rules.STRIKE_NAMES if n not in found]
    if missing:
        faults.add("PowerStrikeCollection", f"strikes missing: {', '.join(missing)}")
        return openings
    chain = [found[n][0][1]["OpenAtMission"] for n in rules.STRIKE_CHAIN if len(found[n]) == 5]
    if chain and chain[0] != 1:
        faults.add("strike MINIGUN", "is owned from the start and opens at mission 1")
    if chain != sorted(set(chain)) or len(chain) != len(rules.STRIKE_CHAIN):
        faults.add("PowerStrikeCollection",
                   f"strikes must open at rising missions in the order {', '.join(rules.STRIKE_CHAIN)}: {chain}")
    return openings


def check_announcements(openings, faults):
    for rank, values in rules.WALLS.items():
        openings.setdefault(values[4], []).append(f"wall {rank}")
    openings.setdefault(rules.SURVIVAL_OPENS_AT, []).append("survival")
    for mission, what in sorted(openings.items()):
        if len(what) > 1:
            faults.add(f"mission {mission}", f"announces {', '.join(what)} at once; only the last would show")


# ------------------------------------------------------------------ whole-data checks

def check_all(roots, faults):
    check_ranges(roots, faults)
    prefab_of = {}
    levels = check_levels(roots["LevelCollection.xml"], faults, prefab_of)
    check_monsters(roots["MonsterCollection.xml"], faults, prefab_of)
    openings = check_weapons(roots["WeaponCollection.xml"], faults)
    for mission, what in check_strikes(roots["PowerStrikeCollection.xml"], faults).items():
        openings.setdefault(mission, []).extend(what)
    check_announcements(openings, faults)
    return levels, prefab_of


def check_generated(faults):
    for name, text in gen_tables.render().items():
        with open(os.path.join(DATA_DIR, name), "rb") as f:
            if f.read() != text.encode("utf-8"):
                faults.add(name, "differs from what tools/content/gen_tables.py writes")


def check_economy(faults):
    import economy
    rows, survival = economy.climb()
    loss = economy.first_loss_without_shopping()
    if loss is None or loss > 60:
        faults.add("difficulty", f"a player who never buys anything gets to mission {loss or 260}: "
                   "the monsters do not outgrow the starting loadout")
    for mission, waves in survival.items():
        if waves < 10:
            faults.add(f"survival after mission {mission}", f"the model player lasts only {waves} waves")
    for row in rows:
        if not row["won"]:
            faults.add(f"mission {row['mission']}",
                       f"the model player cannot win it (danger {row['danger']:.2f})")
        if row["need_gold"] > row["earned_gold"] or row["need_cash"] > row["earned_cash"]:
            faults.add(f"mission {row['mission']}", "the missions so far need more than they paid")


def check_doc_names(levels_root, prefab_of, faults):
    try:
        with open(DOC, encoding="utf-8") as f:
            doc = f.read()
    except OSError:
        faults.add("docs/content.md", "missing")
        return
    names = {"Prefab/Monsters/" + p for p in prefab_of.values()}
    for level in levels_root.iter("Level"):
        names.add("Backgrounds/" + (level.findtext("FieldTexture") or ""))
        names.add("Music/" + (level.findtext("MusicTheme") or ""))
    for name in sorted(names):
        if f"`{name}`" not in doc:
            faults.add("docs/content.md", f"does not list {name} among the names the manifest must provide")


def check_manifest(levels_root, prefab_of, faults):
    """Every template, background and music theme the tables name has its manifest entry
    (checked once the asset manifest exists)."""
    path = os.path.join(DATA_DIR, "AssetManifest.xml")
    if not os.path.exists(path):
        return
    try:
        manifest = ET.parse(path).getroot()
    except ET.ParseError as error:
        faults.add("AssetManifest.xml", f"does not parse: {error}")
        return
    actors = {a.get("template") for a in manifest.iter("Actor")}
    pictures = {p.get("path") for p in manifest.iter("Picture")}
    clips = {c.get("name") for c in manifest.iter("Clip") if c.get("kind") == "music"}
    wanted = [("Prefab/Monsters/" + p, actors, "Actor") for p in sorted(set(prefab_of.values()))]
    for level in levels_root.iter("Level"):
        wanted.append(("Backgrounds/" + (level.findtext("FieldTexture") or ""), pictures, "Picture"))
        wanted.append(("Music/" + (level.findtext("MusicTheme") or ""), clips, "music Clip"))
    reported = set()
    for name, present, kind in wanted:
        if name not in present and name not in reported:
            reported.add(name)
            faults.add("AssetManifest.xml", f"has no {kind} entry for {name}, which the tables use")


def parse_files():
    roots = {}
    faults = Faults()
    for name in FILES:
        try:
            roots[name] = ET.parse(os.path.join(DATA_DIR, name)).getroot()
        except (OSError, ET.ParseError) as error:
            faults.add(name, f"does not parse: {error}")
    return roots, faults


# ------------------------------------------------------------------ self test

def _first(root, path):
    return root.find(path)


def _mutations():
    """Broken copies of the data and a word the fault report must contain."""
    def dup_id(r):
        levels = r["LevelCollection.xml"].find("Levels")
        levels[5].set("id", levels[4].get("id"))

    def bad_enum(r):
        _first(r["LevelCollection.xml"], "Levels/Level[@id='12']/Enemies/Enemy/Name").text = "Farmer"

    def ready_run(r):
        level = _first(r["LevelCollection.xml"], "Levels/Level[@id='1']/Tiles")
        for tile in level[:3]:
            tile.find("Type").text = "RED"
            tile.find("ClosedType").text = "NONE"
            tile.find("SpecialType").text = "NONE"

    def hole(r):
        tiles = _first(r["LevelCollection.xml"], "Levels/Level[@id='2']/Tiles")
        tiles.remove(tiles[10])

    def limit_two(r):
        level = _first(r["LevelCollection.xml"], f"Levels/Level[@id='{design.TIME_LIMIT_MISSIONS[0]}']/Enemies")
        level.append(copy.deepcopy(level[0]))

    def wrong_boss(r):
        _first(r["LevelCollection.xml"], "Levels/Level[@id='150']/Enemies")[-1].find("Name").text = "COP"

    def no_boss(r):
        _first(r["LevelCollection.xml"], "Levels/Level[@id='100']/Enemies")[-1].find("Type").text = "MIDDLE"

    def rank_order(r):
        ranks = _first(r["WeaponCollection.xml"], "Weapons/Weapon[@name='SHOTGUN']/Ranks")
        a, b = ranks[1].find("OpenAtMission"), ranks[2].find("OpenAtMission")
        a.text, b.text = b.text, a.text

    def early_hunter(r):
        _first(r["WeaponCollection.xml"], "Weapons/Weapon[@name='ADVANCED_BOW']/Ranks")[0].find(
            "OpenAtMission").text = "30"

    def chain(r):
        strikes = r["PowerStrikeCollection.xml"].find("PowerStrikes")
        for s in strikes:
            if s.get("name") in ("MEDKIT", "LAUNCHER"):
                for rank in s.find("Ranks"):
                    rank.find("OpenAtMission").text = "95" if s.get("name") == "MEDKIT" else "9"

    def prefab(r):
        _first(r["MonsterCollection.xml"], "Monsters/Monster").find("PrefabName").text = "OtherFarmer"

    def clash(r):
        _first(r["WeaponCollection.xml"], "Weapons/Weapon[@name='MOSSBERG']/Ranks")[0].find(
            "OpenAtMission").text = "40"

    def negative_price(r):
        _first(r["WeaponCollection.xml"], "Weapons/Weapon/Ranks/Rank").find("Price").text = "-5"

    def rank_outside(r):
        _first(r["PowerStrikeCollection.xml"], "PowerStrikes/PowerStrike/Ranks/Rank").set("id", "9")

    def too_many_blocks(r):
        _first(r["MonsterCollection.xml"], "Monsters/Monster").find("PowerBlocksNum").text = "500"

    return (("duplicate id", dup_id, "twice"), ("negative price", negative_price, "'-5' is outside"),
            ("rank outside its table", rank_outside, "id '9' is outside 1..5"),
            ("more power blocks than cells", too_many_blocks, "'500' is outside 0..49"), ("bad enum", bad_enum, "Farmer"),
            ("ready-made run", ready_run, "ready-made run"), ("missing tile", hole, "fills"),
            ("limit with two monsters", limit_two, "exactly one"), ("boss missing", no_boss, "BOSS"),
            ("story boss swapped", wrong_boss, "rebuild"),
            ("ranks out of order", rank_order, "open later"),
            ("weapon before its hero", early_hunter, "before its hero"),
            ("strike chain", chain, "rising missions"), ("template clash", prefab, "template"),
            ("two announcements", clash, "at once"))


def self_test(roots):
    failures = []
    for label, mutate, word in _mutations():
        broken = {k: copy.deepcopy(v) for k, v in roots.items()}
        mutate(broken)
        faults = Faults()
        check_all(broken, faults)
        if not any(word in f for f in faults):
            failures.append(f"self test '{label}': the fault went unreported")
    return failures


def main():
    roots, faults = parse_files()
    if not faults:
        clean = Faults()
        _levels, prefab_of = check_all(roots, clean)
        if not clean:
            faults.extend(self_test(roots))
        faults.extend(clean)
        check_doc_names(roots["LevelCollection.xml"], prefab_of, faults)
        check_manifest(roots["LevelCollection.xml"], prefab_of, faults)
        check_generated(faults)
        check_economy(faults)
    return report(faults, "FAULT ", "{count} fault(s) in the game-data tables",
                  "game-data tables: all checks passed")


if __name__ == "__main__":
    sys.exit(main())
