"""The compact design of the game's content: one source of truth for every mission.

Everything the level, monster, weapon and power-strike tables hold is derived from the
tables and rules in this module. The map reads the play mode of each mission from the
generated LevelCollection (attribute "playmode"), so the map's button looks and the
battle's mission kinds always agree.

Edit the tables here and run `python3 tools/content/gen_tables.py`.
"""

from . import rules
from .rng import Rng

# The battle scene's board: the preset tiles fill every cell of this grid.
BOARD_COLUMNS = 7
BOARD_ROWS = 7

# Map regions: first mission, last mission, background picture, battle music.
REGIONS = (
    (1, 50, "Farm", "battle-farm"),
    (51, 100, "Forest", "battle-forest"),
    (101, 150, "Town", "battle-town"),
    (151, 210, "Harbour", "battle-harbour"),
    (211, 250, "City", "battle-city"),
    (251, 260, "Laboratory", "battle-lab"),
)
SURVIVAL_BACKGROUND = "Graveyard"
SURVIVAL_MUSIC = "survival-run"
BOSS_MUSIC = "boss-fight"
NIGHT_MUSIC = "night-watch"
LIMIT_MUSIC = "countdown"

# Time- and move-limit missions. They pay 25 cash on the first clear instead of gold, so
# they are the steady source of cash. None stands on a boss mission, a multiple of 10 or a
# story mission, so each map look stays distinct.
TIME_LIMIT_MISSIONS = (14, 27, 43, 58, 73, 87, 103, 117, 134, 146, 163, 177, 193, 204, 223,
                       237, 247, 254)
MOVE_LIMIT_MISSIONS = (19, 33, 47, 63, 78, 93, 108, 125, 139, 157, 168, 185, 198, 216, 229,
                       243, 257)

# Missions with a story dialog (the dialog table is written elsewhere; these must stay NORMAL).
STORY_MISSIONS = (1, 70, 121)

# Monster kinds: the mission where each first appears, its power, and the colour that charges
# the power. The six story kinds appear first as the bosses of the map's boss missions.
MONSTER_KINDS = (
    # kind, first mission, power, colour, template
    ("FARMER", 1, "DIRTY", "GREEN", "Farmer"),
    ("WOMAN", 2, "HEAL", "RED", "Woman"),
    ("STUDENT", 4, "CHAINED", "BLUE", "Student"),
    ("BASIC", 6, "DIRTY", "ORANGE", "Basic"),
    ("COOK", 11, "DIRTY", "ORANGE", "Cook"),
    ("PIZZA_BOY", 16, "CHAINED", "RED", "PizzaBoy"),
    ("SKIER", 22, "CHAINED", "BLUE", "Skier"),
    ("GAS_WORKER", 31, "DIRTY", "PURPLE", "GasWorker"),
    ("FISHERMAN", 44, "NONE", "NONE", "Fisherman"),
    ("FORESTER", 50, "CHAINED", "GREEN", "Forester"),
    ("COAL_MINER", 56, "FIXED", "PURPLE", "CoalMiner"),
    ("BULLY", 64, "DAMAGE", "RED", "Bully"),
    ("SINGER", 72, "HEAL", "PURPLE", "Singer"),
    ("DIVER", 84, "CHAINED", "BLUE", "Diver"),
    ("SKELETON", 92, "FIXED", "ORANGE", "Skeleton"),
    ("BUTCHER", 100, "DAMAGE", "RED", "Butcher"),
    ("LAB_ASSISTANT", 106, "HEAL", "GREEN", "LabAssistant"),
    ("KAMIKAZE", 114, "NONE", "NONE", "Kamikaze"),
    ("BURNED", 128, "FIXED", "ORANGE", "Burned"),
    ("SOLDIER", 141, "DAMAGE", "GREEN", "Soldier"),
    ("SPITTLE", 150, "DIRTY", "GREEN", "Spittle"),
    ("GOVERNER", 161, "HEAL", "BLUE", "Governer"),
    ("PREHISTORIC", 176, "FIXED", "PURPLE", "Prehistoric"),
    ("MARINE", 210, "CHAINED", "BLUE", "Marine"),
    ("COP", 250, "DAMAGE", "BLUE", "Cop"),
    ("PROFESSOR", 260, "FIXED", "PURPLE", "Professor"),
)
KIND = {row[0]: row for row in MONSTER_KINDS}

# The boss of each boss mission: the story kind whose kill the achievements expect there.
BOSSES = dict(rules.STORY_KILL_AT)

# First mission of each monster power; before it a monster of that power uses the strongest
# power already introduced.
POWER_INTRODUCED = (("DIRTY", 6), ("CHAINED", 16), ("HEAL", 36), ("FIXED", 66), ("DAMAGE", 96))

# Most target blocks of these powers (a boss one more).
POWER_BLOCK_CAP = {"FIXED": 2, "HEAL": 4}

# Preset board content: first mission of each cover and of gift special tiles.
DIRTY_FROM = 8
CHAINED_FROM = 20
FIXED_FROM = 66

# Unlock chain of the power strikes: the mission at which rank 1 opens (the minigun is owned
# from the start). Distinct missions in chain order, so the map announces each one.
STRIKE_OPENS = {"MINIGUN": 1, "MEDKIT": 8, "FLAMETHROWER": 25, "ICETHROWER": 55, "LAUNCHER": 90}

# Hero weapon lines: the weapons in buying order, their first critical chance and the mission
# span over which their ranks open. A hero's ranks open evenly over the span; each weapon
# spans three tiers of the line, so a new weapon's rank 1 equals the old one's rank 4 and
# its rank 5 (bought with cash) reaches the next weapon's rank 2.
WEAPON_LINES = (
    # hero, hand, weapons with their base crit, first mission, last mission, damage factor
    ("BOB", "range", (("RIFLE", 4), ("MOSSBERG", 6), ("SHOTGUN", 8), ("M16", 10), ("AK74", 12)),
     1, 236, 1.0),
    ("HUNTER", "range", (("BOW", 5), ("ADVANCED_BOW", 7), ("CROSSBOW", 9),
                         ("ADVANCED_CROSSBOW", 11), ("AUTOCROSSBOW", 13)), 70, 246, 0.8),
    ("CRASHGIRL", "range", (("KNIFE_RANGE", 6), ("SHURIKEN", 9), ("AXE", 12)), 121, 252, 0.85),
    ("CRASHGIRL", "melee", (("KNIFE_MELEE", 8), ("CHAINSAW", 11), ("KATANA", 14)), 121, 255, 1.25),
)
TIERS_PER_WEAPON = 3

# Damage of one block for the nominal monster of a mission: a BASIC monster of the
# mission's rank falls in about DAMAGE_DIVISOR / 4.5 moves (4.5 blocks per move on average).
DAMAGE_DIVISOR = 48.0

# Weapon prices: ranks 1 to 4 cost this many missions' worth of gold at their opening;
# rank 5 costs cash.
WEAPON_PRICE_MISSIONS = 4.0
WEAPON_RANK5_CASH = (30, 0.5)          # base + per mission of the opening
WEAPON_EARLY_CASH = (10, 0.1)          # base + per mission of the opening, ranks 1 to 4

# Power strikes by rank 1..5.
STRIKES = {
    "MINIGUN": dict(damage=(120, 300, 700, 1500, 3000), price=(0, 1500, 6000, 20000, 100),
                    charge=(100, 200, 400, 800, 1200), early=(10, 20, 30, 40, 60)),
    "MEDKIT": dict(heal=(150, 300, 600, 1000, 1600),
                   invulnerable=(False, False, True, True, True),
                   price=(0, 2000, 8000, 24000, 120), charge=(120, 240, 480, 900, 1400),
                   early=(25, 35, 45, 55, 70)),
    "FLAMETHROWER": dict(damage=(300, 650, 1300, 2500, 4500), price=(0, 4000, 15000, 40000, 150),
                         charge=(150, 300, 600, 1100, 1700), early=(50, 60, 70, 80, 100)),
    "ICETHROWER": dict(damage=(200, 450, 900, 1700, 3200), moves=(2, 2, 3, 3, 4),
                       price=(0, 8000, 25000, 60000, 180), charge=(180, 360, 700, 1300, 2000),
                       early=(80, 90, 100, 110, 130)),
    "LAUNCHER": dict(damage=(600, 1200, 2400, 4500, 8000), price=(0, 15000, 40000, 90000, 220),
                     charge=(250, 500, 900, 1600, 2500), early=(120, 130, 140, 150, 170)),
}

# The survival line: monster kinds in the order the waves meet them. The last entry is used
# only once mission 260 is won.
SURVIVAL_LINE = (
    "FARMER", "WOMAN", "STUDENT", "BASIC", "COOK", "PIZZA_BOY", "SKIER", "GAS_WORKER",
    "FISHERMAN", "FORESTER", "COAL_MINER", "BULLY", "SINGER", "DIVER", "SKELETON", "BUTCHER",
    "LAB_ASSISTANT", "KAMIKAZE", "BURNED", "SOLDIER", "SPITTLE", "GOVERNER", "PREHISTORIC",
    "MARINE", "COP", "PROFESSOR",
)


def region_of(mission: int):
    for first, last, background, music in REGIONS:
        if first <= mission <= last:
            return background, music
    raise ValueError(f"mission {mission} lies in no region")


def play_mode(mission: int) -> str:
    if mission == 0:
        return "SURVIVAL"
    if mission in TIME_LIMIT_MISSIONS:
        return "TIME_LIMIT"
    if mission in MOVE_LIMIT_MISSIONS:
        return "MOVE_LIMIT"
    return "NORMAL"


def is_night(mission: int) -> bool:
    if mission == 0:
        return True
    return (mission - 1) % 20 >= 16 or mission in (150, 250, 260)


def music_of(mission: int) -> str:
    if mission == 0:
        return SURVIVAL_MUSIC
    if mission in BOSSES:
        return BOSS_MUSIC
    if play_mode(mission) != "NORMAL":
        return LIMIT_MUSIC
    if is_night(mission):
        return NIGHT_MUSIC
    return region_of(mission)[1]


def background_of(mission: int) -> str:
    return SURVIVAL_BACKGROUND if mission == 0 else region_of(mission)[0]


def mission_rank(mission: int) -> int:
    """Rank of the strongest ordinary monster of a mission: 1 at the start, 47 at the end."""
    return 1 + round(46 * (mission - 1) / (rules.MISSION_COUNT - 1))


def wave_count(mission: int) -> int:
    if mission in BOSSES:
        return 5
    if play_mode(mission) != "NORMAL":
        return 1
    if mission == 1:
        return 1
    if mission < 10:
        count = 2
    elif mission < 60:
        count = 3
    else:
        count = 4
    if mission % 10 == 0:
        count += 1
    return min(count, 5)


def power_for(kind: str, mission: int) -> str:
    power = KIND[kind][2]
    if power == "NONE":
        return "NONE"
    introduced = [p for p, first in POWER_INTRODUCED if first <= mission]
    if not introduced:
        return "NONE"
    if power in introduced:
        return power
    return introduced[-1]


def kinds_met_by(mission: int):
    """Kinds that may walk in a mission: introduced by then; story kinds only from their boss."""
    return [row[0] for row in MONSTER_KINDS if row[1] <= mission]


def mission_plan(mission: int):
    """Everything the level table says about a day mission, before the board."""
    rng = Rng(1000 + mission)
    mode = play_mode(mission)
    rank = mission_rank(mission)
    count = wave_count(mission)
    pool = [k for k in kinds_met_by(mission) if k not in BOSSES.values() or KIND[k][1] < mission]
    recent = pool[-6:]
    newest = pool[-1]
    kinds = []
    for wave in range(count):
        source = recent if rng.below(3) else pool
        kind = rng.pick(source)
        # no kind twice in a row, none three times; blast monsters hit ten times as hard,
        # so at most one of them per mission
        for _retry in range(20):
            repeated = (kinds and kinds[-1] == kind and len(pool) > 1) or kinds.count(kind) >= 2
            blast = kind in rules.BLAST_KINDS and any(k in rules.BLAST_KINDS for k in kinds)
            if not repeated and not blast:
                break
            kind = rng.pick(pool)
        kinds.append(kind)
    if KIND[newest][1] >= mission - 5 and newest not in kinds and mode == "NORMAL":
        kinds[rng.below(count)] = newest
    types = ["BASIC"] * count
    if mission in BOSSES:
        kinds[-1] = BOSSES[mission]
        types[-1] = "BOSS"
        types[-2] = "MIDDLE"
    elif mode != "NORMAL":
        types[0] = "MIDDLE"
    else:
        if mission % 10 == 0:
            types[-1] = "MIDDLE"
        if mission >= 120 and mission % 3 == 0 and count >= 3:
            types[count // 2] = "MIDDLE"
    enemies = []
    for wave, (kind, kind_type) in enumerate(zip(kinds, types)):
        if kind in rules.BLAST_KINDS and kind_type != "BASIC":
            kind = "BASIC" if mission >= KIND["BASIC"][1] else "FARMER"
            kinds[wave] = kind
        wave_rank = max(1, rank - (count - 1 - wave) // 2)
        if kind_type == "BOSS":
            wave_rank = min(50, rank + 3)
        power = power_for(kind, mission) if mode == "NORMAL" else "NONE"
        colour = KIND[kind][3] if power != "NONE" else "NONE"
        blocks = 0
        gauge = 0
        if power != "NONE":
            blocks = min(6, 1 + mission // 60 + {"BASIC": 0, "MIDDLE": 1, "BOSS": 2}[kind_type])
            # stone never leaves the board during a battle, and each healed block gives back
            # 5 % of the monster's health: keep both powers small
            blocks = min(blocks, POWER_BLOCK_CAP.get(power, blocks) + (kind_type == "BOSS"))
            gauge = max(10, 20 - mission // 30) - {"BASIC": 0, "MIDDLE": 1, "BOSS": 2}[kind_type]
        enemies.append(dict(name=kind, prefab=KIND[kind][4], rank=wave_rank, type=kind_type,
                            power=power, blocks=blocks, colour=colour, gauge=gauge))
    return dict(id=mission, mode=mode, background=background_of(mission),
                night=is_night(mission), music=music_of(mission), enemies=enemies)


def survival_plan():
    return dict(id=0, mode="SURVIVAL", background=SURVIVAL_BACKGROUND, night=True,
                music=SURVIVAL_MUSIC, enemies=[])


def board_plan(mission: int):
    """How many covers and gift specials the preset board of a mission holds."""
    rng = Rng(5000 + mission)
    mode = play_mode(mission)
    plan = dict(dirty=0, chained=0, fixed=0, specials=[], allow_runs=False)
    if mission == 0:
        plan["specials"] = ["MATCHED_4_HOR"]
        return plan
    if mode == "NORMAL":
        if mission >= DIRTY_FROM:
            plan["dirty"] = rng.below(1 + min(8, mission // 25)) + (1 if mission % 2 else 0)
        if mission >= CHAINED_FROM:
            plan["chained"] = rng.below(1 + min(6, mission // 35))
        if mission >= FIXED_FROM:
            plan["fixed"] = rng.below(1 + min(3, mission // 80))
        if mission in BOSSES:
            plan["dirty"] += 2
            plan["chained"] += 2
    if mission % 5 == 0 and mission not in BOSSES:
        plan["specials"].append(rng.pick(("MATCHED_4_HOR", "MATCHED_4_VER")))
    if mission % 25 == 0:
        plan["specials"].append("MATCHED_5")
    if mission % 40 == 0:
        plan["specials"].append("MATCHED_CROSS")
    if mode != "NORMAL" and not plan["specials"]:
        plan["specials"].append(rng.pick(("MATCHED_4_HOR", "MATCHED_4_VER")))
    return plan
