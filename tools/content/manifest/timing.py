"""The times the battle and the board wait for, which the clips must respect.

These are the game's own numbers (its waits, flights and slides); actors.py and animators.py
choose their clip times around them, and check_manifest.py holds every clip to them.
"""

# A fired special tile's blast comes 0.5 s after its flash starts.
SPECIAL_WAIT = 0.5
# A colour bomb swapped with a line special wipes its colour 1.0 s after the partner's flash
# starts (the partner's blast after 0.5 s, then the bomb's wait of 0.5 s).
BOMB_AND_LINE_WIPE = 1.0
# A missile falls for at least 0.3 s (0.6 s from afar down to 0.3 s at the hero).
MISSILE_MIN_FLIGHT = 0.3
# A flame or ice puff flies for at most 0.6 s.
SMOKE_MAX_FLIGHT = 0.6
# The tombstone knocks a close monster back in a 0.3 s slide.
KNOCK_BACK_SLIDE = 0.3
# The hero's death should end within this of the tombstone's landing: the lost routine starts
# at the end and the end popup opens 0.5 s later.
DEATH_TAIL_MAX = 0.5
# Longest flight of a monster's projectile, from afar.
PROJECTILE_MAX_FLIGHT = {"butcher": 0.5, "professor": 0.7, "spittle": 0.7}
# The battle plays the range sound this long into "range_attack" for the throwing kinds.
RANGE_SOUND_DELAY = {"butcher": 0.7, "professor": 0.5, "spittle": 0.7}
# CRASHGIRL's throw sound starts 0.2 s into her throw.
THROW_SOUND_DELAY = 0.2
# The fade of the battle's theme.
MUSIC_FADE = 10.0
