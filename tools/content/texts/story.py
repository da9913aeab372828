"""The story: which dialogs exist, who speaks each line and on which side of the screen.

The language modules give only the spoken words, one text per line listed here, so every
language tells the same story with the same speakers, sides and line counts.

Dialog ids are mission numbers; 777 is the ending, shown once after mission 260. Dialogs keyed
by a strike's or a weapon's lower-case name are placed on the mission where rank 1 of that
thing opens, read from data/PowerStrikeCollection.xml and data/WeaponCollection.xml when the
tables exist, else from the defaults below.
"""

SPEAKERS = ["BOB", "HUNTER", "CRASHGIRL", "BEN", "PROFESSOR", "PROFESSOR_Z", "AUTHOR"]
SIDES = ["left", "right"]

L, R = "left", "right"

# Bob stands on the left; whoever talks to him on the right. The narrator has no portrait.
STORY = {
    1: [("BEN", R), ("BOB", L), ("BEN", R), ("PROFESSOR", R), ("BOB", L), ("PROFESSOR", R), ("BOB", L)],
    "medkit": [("BEN", R), ("BOB", L), ("BEN", R), ("BOB", L)],
    "flamethrower": [("BEN", R), ("BOB", L), ("BEN", R)],
    40: [("BEN", R), ("BOB", L), ("BEN", R), ("BOB", L)],
    "icethrower": [("PROFESSOR", R), ("BEN", R), ("BOB", L)],
    50: [("PROFESSOR", R), ("BOB", L), ("BEN", R), ("BOB", L)],
    70: [("BOB", L), ("HUNTER", R), ("BOB", L), ("HUNTER", R), ("BEN", R), ("HUNTER", R), ("BOB", L)],
    "launcher": [("BEN", R), ("BOB", L), ("BEN", R)],
    100: [("HUNTER", R), ("BEN", R), ("BOB", L)],
    110: [("PROFESSOR", R), ("HUNTER", R), ("BOB", L), ("BEN", R)],
    121: [("BEN", R), ("CRASHGIRL", R), ("HUNTER", R), ("CRASHGIRL", R), ("BOB", L), ("CRASHGIRL", R),
          ("BEN", R)],
    150: [("CRASHGIRL", R), ("HUNTER", R), ("BOB", L)],
    210: [("PROFESSOR", R), ("BOB", L), ("HUNTER", R), ("BOB", L)],
    250: [("CRASHGIRL", R), ("BEN", R), ("HUNTER", R), ("CRASHGIRL", R)],
    260: [("BOB", L), ("PROFESSOR_Z", R), ("HUNTER", R), ("PROFESSOR_Z", R), ("BOB", L)],
    # New weapons: the owner shows it off, someone answers.
    "mossberg": [("BEN", R), ("BOB", L)],
    "shotgun": [("BEN", R), ("BOB", L)],
    "advanced_bow": [("HUNTER", R), ("BOB", L)],
    "m16": [("BEN", R), ("BOB", L)],
    "crossbow": [("HUNTER", R), ("BEN", R)],
    "shuriken": [("CRASHGIRL", R), ("HUNTER", R)],
    "chainsaw": [("CRASHGIRL", R), ("BOB", L)],
    "advanced_crossbow": [("HUNTER", R), ("BEN", R)],
    "ak74": [("BEN", R), ("BOB", L)],
    "axe": [("CRASHGIRL", R), ("HUNTER", R)],
    "katana": [("CRASHGIRL", R), ("BOB", L)],
    "autocrossbow": [("HUNTER", R), ("BEN", R)],
    777: [("AUTHOR", L), ("BEN", R), ("PROFESSOR", R), ("CRASHGIRL", R), ("HUNTER", R), ("BOB", L),
          ("AUTHOR", L)],
}

# Where a strike or weapon dialog goes when its table does not exist yet: rank 1's mission.
STRIKE_DEFAULT_MISSIONS = {"medkit": 8, "flamethrower": 25, "icethrower": 55, "launcher": 90}
# Weapons a hero does not start with (rifle, bow and the two knives come with their hero).
WEAPON_DEFAULT_MISSIONS = {"mossberg": 45, "shotgun": 91, "advanced_bow": 103, "m16": 134,
                           "crossbow": 139, "shuriken": 161, "chainsaw": 162,
                           "advanced_crossbow": 169, "ak74": 177, "axe": 200, "katana": 203,
                           "autocrossbow": 205}

# Dialogs that must exist in every language whatever else changes: the first day, the wall's
# first rank, the two heroes joining, survival mode, the bosses and the ending.
REQUIRED_DIALOGS = [1, 40, 50, 70, 100, 110, 121, 150, 210, 250, 260, 777]
