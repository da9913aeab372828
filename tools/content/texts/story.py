"""The story: which dialogs exist, who speaks each line and on which side of the screen.

The language modules give only the spoken words, one text per line listed here, so every
language tells the same story with the same speakers, sides and line counts.

Dialog ids are mission numbers; 777 is the ending, shown once after mission 260. The four
strike dialogs are keyed by the strike's lower-case name: they are placed on the mission where
that strike opens, read from data/PowerStrikeCollection.xml (rank 1) when the table exists,
else on the mission given in STRIKE_DEFAULT_MISSIONS.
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
    777: [("AUTHOR", L), ("BEN", R), ("PROFESSOR", R), ("CRASHGIRL", R), ("HUNTER", R), ("BOB", L),
          ("AUTHOR", L)],
}

# Where a strike dialog goes when the power-strike table does not exist yet.
STRIKE_DEFAULT_MISSIONS = {"medkit": 8, "flamethrower": 25, "icethrower": 55, "launcher": 90}

# Dialogs that must exist in every language whatever else changes: the first day, the wall's
# first rank, the two heroes joining, survival mode, the bosses and the ending.
REQUIRED_DIALOGS = [1, 40, 50, 70, 100, 110, 121, 150, 210, 250, 260, 777]
