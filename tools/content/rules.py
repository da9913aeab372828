"""Game rules that the content is designed against.

These mirror the fixed formulas of the game code (monster stats by rank, hero health,
experience, the wall table, kill loot) so that the design tools, the checker and the
economy model judge the tables by the numbers the game will really use.
"""

HEROES = ("BOB", "HUNTER", "CRASHGIRL")
HERO_JOIN_MISSION = {"BOB": 1, "HUNTER": 70, "CRASHGIRL": 121}

MONSTER_NAMES = (
    "BASIC", "BULLY", "BURNED", "BUTCHER", "COAL_MINER", "COOK", "COP", "DIVER", "FARMER",
    "FISHERMAN", "FORESTER", "GAS_WORKER", "GOVERNER", "KAMIKAZE", "LAB_ASSISTANT", "MARINE",
    "PIZZA_BOY", "PREHISTORIC", "PROFESSOR", "SINGER", "SKELETON", "SKIER", "SOLDIER", "SPITTLE",
    "STUDENT", "WOMAN",
)
MONSTER_TYPES = ("BASIC", "MIDDLE", "BOSS")
MONSTER_POWERS = ("NONE", "DIRTY", "CHAINED", "FIXED", "DAMAGE", "HEAL")
POWER_COLOURS = ("NONE", "GREEN", "RED", "ORANGE", "BLUE", "PURPLE")
PLAY_MODES = ("NORMAL", "TIME_LIMIT", "MOVE_LIMIT", "SURVIVAL")
COMMON_BLOCKS = ("NONE", "BLUE", "PURPLE", "ORANGE", "GREEN", "RED")
SPECIAL_BLOCKS = ("NONE", "MATCHED_4_HOR", "MATCHED_4_VER", "MATCHED_5", "MATCHED_CROSS")
CLOSED_BLOCKS = ("NONE", "DIRTY", "CHAINED", "FIXED")
STRIKE_NAMES = ("MINIGUN", "FLAMETHROWER", "ICETHROWER", "LAUNCHER", "MEDKIT")
STRIKE_CHAIN = ("MINIGUN", "MEDKIT", "FLAMETHROWER", "ICETHROWER", "LAUNCHER")
OWNERS = ("BOB", "HUNTER", "CRASHGIRL", "NONE")

# Weapon.Name in enumeration order, with the hero that carries each one.
WEAPONS = (
    ("RIFLE", "BOB"), ("MOSSBERG", "BOB"), ("SHOTGUN", "BOB"), ("M16", "BOB"), ("AK74", "BOB"),
    ("BOW", "HUNTER"), ("ADVANCED_BOW", "HUNTER"), ("CROSSBOW", "HUNTER"),
    ("ADVANCED_CROSSBOW", "HUNTER"), ("AUTOCROSSBOW", "HUNTER"),
    ("KNIFE_MELEE", "CRASHGIRL"), ("KNIFE_RANGE", "CRASHGIRL"), ("SHURIKEN", "CRASHGIRL"),
    ("AXE", "CRASHGIRL"), ("CHAINSAW", "CRASHGIRL"), ("KATANA", "CRASHGIRL"),
)
STARTING_WEAPONS = ("RIFLE", "BOW", "KNIFE_MELEE", "KNIFE_RANGE")
TOP_WEAPONS = ("AK74", "AUTOCROSSBOW", "AXE", "KATANA")
CRASHGIRL_MELEE = ("KNIFE_MELEE", "CHAINSAW", "KATANA")

RANGED_KINDS = ("BUTCHER", "COP", "MARINE", "PROFESSOR", "SPITTLE")
BLAST_KINDS = ("FISHERMAN", "KAMIKAZE")

# Kills of these kinds in a NORMAL mission unlock a story achievement.
STORY_KILL_KINDS = ("FORESTER", "BUTCHER", "SPITTLE", "MARINE", "COP", "PROFESSOR")

# Missions whose map button has the large red boss look.
BOSS_MISSIONS = (50, 100, 150, 210, 250, 260)

# The achievement rebuild counts a story kill as made once the player has completed this
# mission, so the kind must be that mission's boss.
STORY_KILL_AT = {50: "FORESTER", 100: "BUTCHER", 150: "SPITTLE", 210: "MARINE", 250: "COP",
                 260: "PROFESSOR"}
SURVIVAL_OPENS_AT = 110
MISSION_COUNT = 260

MONSTER_TOTAL_STEPS = 10      # template default of the monsters' walk
LIMIT_MOVES = 22              # MOVE_LIMIT budget
LIMIT_SECONDS = 90            # TIME_LIMIT budget
LIMIT_FIRST_CLEAR_CASH = 25


def _rank_n(rank: int) -> int:
    if 2 <= rank <= 50:
        return rank - 1
    if rank == 1:
        return 0
    return 49


def monster_parameters(rank: int, kind_type: str):
    """health, melee attack, range attack of a monster stat line at a rank."""
    n = _rank_n(rank)
    if kind_type == "MIDDLE":
        return 459 + 244 * n, 30 + 7 * n, 0
    if kind_type == "BOSS":
        return 567 + 302 * n, 30 + 8 * n, 15 + 5 * n
    return 270 + 144 * n, 20 + 6 * n, 0


def hero_health(hp_rank: int, hero: str) -> int:
    base = {"HUNTER": 1000, "CRASHGIRL": 600}.get(hero, 500)
    return base + 60 * _rank_n(hp_rank)


def hero_health_price(hp_rank: int) -> int:
    return 200 * _rank_n(hp_rank)


def _f32(x: float) -> float:
    import struct
    return struct.unpack("f", struct.pack("f", x))[0]


def _experience_table():
    table = [0, 0, 220]
    for _rank in range(3, 51):
        prev = table[-1]
        product = _f32(_f32(float(prev)) * _f32(1.08))
        table.append(int(round(product)) + 250)
    return table


EXPERIENCE = _experience_table()


def experience_by_rank(rank: int) -> int:
    return EXPERIENCE[rank] if 1 <= rank <= 50 else 0


def rank_by_experience(exp: float) -> int:
    if exp < 220:
        return 1
    for r in range(2, 50):
        if EXPERIENCE[r] <= exp < EXPERIENCE[r + 1]:
            return r
    return 50


# Wall table: health, damage, price, earlyAccess, openAtMission, buyForMission.
WALLS = {
    1: (350, 0, 4000, 100, 40, 250),
    2: (700, 0, 15200, 200, 80, 500),
    3: (1000, 0, 28800, 300, 133, 800),
    4: (1500, 50, 46400, 400, 182, 1200),
    5: (3000, 150, 240, 500, 221, 2000),
}


def loot_rates(joined):
    """Gold and experience rates (percent of the monster's full health) of a first clear."""
    if "CRASHGIRL" in joined:
        return 62, 16
    if "HUNTER" in joined:
        return 57, 12
    return 54, 5


def crit_divisor(crit: float) -> int:
    """One hit in n is critical; 0 means never."""
    if crit <= 0:
        return 0
    n = int(100 / crit)
    return n if n >= 1 else 0
