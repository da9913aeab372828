"""Every sound and music clip with its length in seconds.

Effects are named after the holder's field (LevelData, MapLevelData) or, for an actor's own
sounds, "<hero or kind>_<role>". The bus shares the battle's strike clips. Music is
"Music/<theme>". Each entry: (name, kind, length, reason or "").
"""

from content.manifest import names

ONE_SECOND_TICK = ("the countdown announces every whole second, so each tick ends before the next "
                   "second is announced")

# The battle holder's clips (LevelData) and the map holder's extra ones (MapLevelData).
EFFECTS = [
    ("hatchConcreteSlide", 0.6, ""),
    ("hatchFallDown", 0.9, ""),
    ("hatchClose", 0.8, ""),
    ("buttonClick", 0.08, ""),
    ("sliderSwipe", 0.2, ""),
    ("popupClose", 0.12, ""),
    ("levelUp", 1.0, ""),
    ("counter", 0.06, "a counting label ticks again as soon as the last tick ended, so the tick is short"),
    ("countdownTick", 0.25, ONE_SECOND_TICK),
    ("countdownAlert", 0.4, ONE_SECOND_TICK),
    ("coundownAlarm", 0.5, ONE_SECOND_TICK),
    ("coundownZero", 1.2, ""),
    ("missionFailed", 2.4, ""),
    ("missionWon", 2.8, ""),
    ("blockFall", 0.18, "one landing sound plays at a time, so a cascade ticks rather than drones"),
    ("swipeBlock", 0.15, ""),
    ("electricity", 0.5, "as long as the orbs and sparks of a blast live"),
    ("chainStart", 0.4, ""),
    ("chainBreak", 0.35, ""),
    ("slimeStart", 0.45, ""),
    ("slimeBreak", 0.3, ""),
    ("fixedStart", 0.5, ""),
    ("specBlockActivate", 0.4, ""),
    ("powerupReady", 0.7, ""),
    ("powerupActivate", 0.5, ""),
    ("hearbeat", 0.85, "loops while a damage multiplier is banked"),
    ("missileLaunch", 0.6, ""),
    ("missileExplode", 0.7, ""),
    ("minigun", 0.9, ""),
    ("medkitThrow", 0.4, ""),
    ("medkitUse", 0.6, ""),
    ("flamethrower", 0.9, ""),
    ("icethrower", 0.9, ""),
    ("busArrive", 0.8, ""),
    ("engineIdle", 1.2, "loops while the bus drives"),
    ("setupWall", 0.6, ""),
    ("destroyWall", 0.9, ""),
    ("meatSlap", 0.3, ""),
    ("steamAudio", 0.6, ""),
    ("weaponUpgrade", 0.7, ""),
    ("weaponOpened", 1.1, ""),
    ("pointerWalk", 0.5, "loops while the map marker walks"),
    ("tombstone", 0.7, ""),
]

# comboSounds[0..6]: each group of one move rises a step.
COMBOS = [(f"combo{i + 1}", round(0.3 + 0.05 * i, 2), "") for i in range(7)]

# Hero sounds: hurt, die and the five weapon slots of the template.
HERO_WEAPON_SLOTS = {
    "bob": [0.4, 0.6, 0.6, 0.7, 0.8],
    "hunter": [0.35, 0.35, 0.4, 0.4, 0.6],
    # Slot 4 is the chainsaw's engine, looped while the saw is in her hand.
    "crashgirl": [0.3, 0.3, 1.0, 1.2, 0.4],
}


def _hero_clips():
    out = []
    for hero in names.HEROES:
        out.append((f"{hero}_hurt", 0.35, ""))
        out.append((f"{hero}_die", 1.0, ""))
        for slot, length in enumerate(HERO_WEAPON_SLOTS[hero], start=1):
            out.append((f"{hero}_weapon{slot}", length, ""))
    return out


def _monster_clips():
    out = []
    for kind, _ in names.MONSTERS:
        out.append((f"{kind}_hurt", 0.35, ""))
        out.append((f"{kind}_die", 0.9, ""))
        out.append((f"{kind}_melee", 1.2 if kind in names.BLAST_KINDS else 0.4, ""))
        if kind in names.RANGED_KINDS:
            out.append((f"{kind}_range", 0.5, ""))
        for talk in range(3):
            out.append((f"{kind}_talk{talk + 1}", round(1.0 + 0.2 * talk, 1), ""))
    return out


# (theme, length)
MUSIC = [
    ("secret-joker", 128.0),
    ("battle-farm", 96.0),
    ("battle-forest", 104.0),
    ("battle-town", 100.0),
    ("battle-harbour", 108.0),
    ("battle-city", 92.0),
    ("battle-lab", 112.0),
    ("boss-fight", 84.0),
    ("night-watch", 120.0),
    ("countdown", 90.0),
    ("survival-run", 150.0),
]

# (group comment, [(name, kind, length, reason)])
GROUPS = [
    ("Battle and map effects, named after the sound holders' fields.",
     [(n, "sfx", l, r) for n, l, r in EFFECTS]),
    ("Combo sounds of one move, in the order they play.", [(n, "sfx", l, r) for n, l, r in COMBOS]),
    ("Hero sounds: hurt, die and the template's five weapon slots.",
     [(n, "sfx", l, r) for n, l, r in _hero_clips()]),
    ("Monster sounds by kind: hurt, die, melee, range (ranged kinds) and three talks.",
     [(n, "sfx", l, r) for n, l, r in _monster_clips()]),
    ("Music themes, the map's and the battles': each is far longer than the 10 s fade-out that "
     "ends a battle's theme after 20 minutes.", [(f"Music/{t}", "music", l, "") for t, l in MUSIC]),
]
