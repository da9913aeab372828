"""The game's own names that the manifest must cover: heroes, weapons, monster kinds, strikes.

Lower-case value names are how the game names sprites, skins and keys ("coal_miner",
"advanced_bow"); template names are the PascalCase names under "Prefab/Monsters/".
"""

HEROES = ["bob", "hunter", "crashgirl"]

# Weapon.Name in order, with the owner and the hand.
WEAPONS = [
    ("rifle", "bob", "range"),
    ("mossberg", "bob", "range"),
    ("shotgun", "bob", "range"),
    ("m16", "bob", "range"),
    ("ak74", "bob", "range"),
    ("bow", "hunter", "range"),
    ("advanced_bow", "hunter", "range"),
    ("crossbow", "hunter", "range"),
    ("advanced_crossbow", "hunter", "range"),
    ("autocrossbow", "hunter", "range"),
    ("knife_melee", "crashgirl", "melee"),
    ("knife_range", "crashgirl", "range"),
    ("shuriken", "crashgirl", "range"),
    ("axe", "crashgirl", "range"),
    ("chainsaw", "crashgirl", "melee"),
    ("katana", "crashgirl", "melee"),
]

# Monster.Name in order -> template name.
MONSTERS = [
    ("basic", "Basic"),
    ("bully", "Bully"),
    ("burned", "Burned"),
    ("butcher", "Butcher"),
    ("coal_miner", "CoalMiner"),
    ("cook", "Cook"),
    ("cop", "Cop"),
    ("diver", "Diver"),
    ("farmer", "Farmer"),
    ("fisherman", "Fisherman"),
    ("forester", "Forester"),
    ("gas_worker", "GasWorker"),
    ("governer", "Governer"),
    ("kamikaze", "Kamikaze"),
    ("lab_assistant", "LabAssistant"),
    ("marine", "Marine"),
    ("pizza_boy", "PizzaBoy"),
    ("prehistoric", "Prehistoric"),
    ("professor", "Professor"),
    ("singer", "Singer"),
    ("skeleton", "Skeleton"),
    ("skier", "Skier"),
    ("soldier", "Soldier"),
    ("spittle", "Spittle"),
    ("student", "Student"),
    ("woman", "Woman"),
]

RANGED_KINDS = ["butcher", "cop", "marine", "professor", "spittle"]
BLAST_KINDS = ["fisherman", "kamikaze"]

# The bus's strikes in their unlock order; each is a skin and has "<name>_attack".
STRIKES = ["minigun", "medkit", "flamethrower", "icethrower", "launcher"]

TILE_COLOURS = ["blue", "purple", "orange", "green", "red"]

BACKGROUNDS = ["Farm", "Forest", "Town", "Harbour", "City", "Laboratory", "Graveyard"]

# DialogCollection.Actor speakers with a portrait (AUTHOR has none).
SPEAKERS = ["bob", "hunter", "crashgirl", "ben", "professor", "professor_z"]
