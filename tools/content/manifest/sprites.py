"""Sprite looks, in groups. Each entry: (name, shape, colour, accent, width, height, caption).

Conventions: tiles are 84 px with the colour's own shape; special tiles keep it and add a white
rim and an arrow caption; covers are translucent overlays of the tile's size; icons are 60 px,
avatars 80-96 px, wide cards about 200 x 120. Captions are glyphs or two or three letters, never
words, since they are not translated.
"""

from content.manifest import looks, names, palette as pal

TILE = 84


def _tiles():
    out = []
    for colour in names.TILE_COLOURS:
        fill, light, _ = pal.TILE[colour]
        shape = pal.TILE_SHAPE[colour]
        out.append((f"block_{colour}", shape, fill, light, TILE, TILE, ""))
        out.append((f"block_{colour}_hor", shape, fill, pal.WHITE, TILE, TILE, "\u2194"))
        out.append((f"block_{colour}_ver", shape, fill, pal.WHITE, TILE, TILE, "\u2195"))
        out.append((f"block_{colour}_cross", shape, fill, pal.WHITE, TILE, TILE, "+"))
    out += [
        ("block_match5", "ring", "#2B2B3A", "#FFD54F", TILE, TILE, "\u2605"),
        ("block_fixed", "rect", pal.STONE[0], pal.STONE[1], TILE, TILE, ""),
        ("block_slime", "roundrect", "#6DBE45A8", "#C8F0A0", TILE, TILE, ""),
        ("block_chain", "cross", "#9AA0A6D0", "#E8EAED", TILE, TILE, ""),
        ("block_stroke", "ring", "#FFFFFF", "#FFE066", TILE, TILE, ""),
        ("block_blink", "roundrect", "#FF303080", "#FFB0B0", TILE, TILE, ""),
        ("block_flash", "roundrect", "#FFFFFFCC", "#FFFFFF", TILE, TILE, ""),
        ("block_shine", "roundrect", "#FFFFFF40", "#FFFFFF80", TILE, TILE, ""),
        ("flying_dot", "circle", pal.WHITE, "#FFF59D", 20, 20, ""),
        ("orb_center", "circle", "#80DEEA", pal.WHITE, 48, 48, ""),
        ("spark_beam", "bar", "#FFF59D", pal.WHITE, 120, 16, ""),
        ("particle_dot", "circle", pal.WHITE, pal.WHITE, 16, 16, ""),
    ]
    return out


def _powers():
    # The power icons beside the monster's gauge; block_fixed doubles as the FIXED icon.
    return [
        ("slime", "drop", "#6DBE45", "#C8F0A0", 60, 60, ""),
        ("chain", "ring", "#9AA0A6", "#E8EAED", 60, 60, ""),
        ("heart", "heart", "#E53950", "#FFCDD2", 60, 60, ""),
        ("scull", "circle", "#E8E2D0", "#424242", 51, 60, "\u2620"),
    ]


def _gauges():
    out = []
    for colour in ["green", "red", "orange", "blue", "purple"]:
        fill, light, grey = pal.TILE[colour]
        out.append((f"{colour}_ps", "bar", fill, light, 160, 28, ""))
        out.append((f"{colour}_ps_gs", "bar", grey, "#9A9A9A", 160, 28, ""))
    out.append(("ps_locked", "bar", "#3C3C44", "#77777F", 160, 28, "\u00d7"))
    return out


def _strikes():
    return [
        ("minigun_pic", "hexagon", "#607D8B", "#CFD8DC", 96, 96, "MG"),
        ("medkit_pic", "cross", "#E53935", pal.WHITE, 96, 96, ""),
        ("flamethrower_pic", "drop", "#FF7043", "#FFE0B2", 96, 96, ""),
        ("icethrower_pic", "diamond", "#4FC3F7", "#E1F5FE", 96, 96, ""),
        ("launcher_pic", "arrow", "#8D6E63", "#FFCC80", 96, 96, ""),
        ("bus_base", "roundrect", "#F2B705", "#5A4A00", 300, 160, ""),
        ("bus_flamethrower", "drop", "#FF7043", "#FFE0B2", 80, 60, ""),
        ("bus_icethrower", "diamond", "#4FC3F7", "#E1F5FE", 80, 60, ""),
        ("bus_launcher", "arrow", "#8D6E63", "#FFCC80", 80, 60, ""),
    ]


def _heroes():
    out = []
    for hero in names.HEROES:
        colour, accent = pal.HERO[hero]
        letters = looks.HERO_LOOK[hero][2]
        out.append((hero, "shield", colour, accent, 96, 96, letters))
        out.append((f"{hero}_weapons", "roundrect", colour, accent, 220, 140, letters))
    for weapon, _, _ in names.WEAPONS:
        shape, colour, accent, letters = looks.WEAPON_LOOK[weapon]
        out.append((weapon, shape, colour, accent, 160, 96, letters))
    return out


def _monsters():
    out = []
    for kind, _ in names.MONSTERS:
        colour, accent, _, _, letters, _ = looks.MONSTER_LOOK[kind]
        out.append((kind, "hexagon", colour, accent, 80, 80, letters))
    return out


def _walls():
    # Wood, planks, brick, stone, steel: the wall grows sturdier with its rank.
    rows = [("#A1887F", "#D7CCC8"), ("#8D6E63", "#BCAAA4"), ("#B5533C", "#E8B4A6"),
            ("#78909C", "#CFD8DC"), ("#455A64", "#B0BEC5")]
    letters = ["I", "II", "III", "IV", "V"]
    return [(f"wall{r + 1}", "rect", c, a, 120, 160, letters[r]) for r, (c, a) in enumerate(rows)]


def _map():
    return [
        ("mission_open", "circle", "#FFB300", "#FFF3C4", 50, 55, ""),
        ("tombstone_empty", "shield", "#9E9E9E", "#E0E0E0", 50, 55, ""),
        # The map tints these itself (red boss flag on a friend's marker), so they stay white.
        ("mission_boss", "star", pal.WHITE, "#FFD0D0", 35, 24, ""),
        ("mission_survival", "shield", "#37474F", "#B0BEC5", 96, 96, "\u221e"),
        ("map_pointer", "drop", "#E53935", pal.WHITE, 40, 52, ""),
        ("friend_pointer", "drop", "#3B6EA5", pal.WHITE, 34, 44, ""),
        ("place1", "ring", "#F2C94C", "#FFF3C4", 72, 72, "1"),
        ("place2", "ring", "#BDBDBD", "#F5F5F5", 72, 72, "2"),
        ("place3", "ring", "#CD7F32", "#F3D2B3", 72, 72, "3"),
        ("StarFull", "star", "#FFC107", "#FFF3C4", 48, 48, ""),
        ("StarEmpty", "star", "#5F6368", "#9AA0A6", 48, 48, ""),
        ("cashButton", "roundrect", "#2E7D32", "#A5D6A7", 200, 72, ""),
        ("goldButton", "roundrect", "#B8860B", "#FFE082", 200, 72, ""),
        # Achievements: a row's plain and claimable backgrounds, and the map's button.
        ("achievement_row", "roundrect", pal.PANEL[0], pal.PANEL[1], 640, 150, ""),
        ("achievement_row_reward", "roundrect", "#B8860B", "#FFE082", 640, 150, ""),
        ("achievements_button", "star", "#FFC107", "#FFF3C4", 96, 96, ""),
    ]


def _ui():
    return [
        ("hatch", "rect", "#5B5F66", "#8A9099", 720, 1280, ""),
        ("ui_panel", "roundrect", pal.PANEL[0], pal.PANEL[1], 600, 800, ""),
        ("ui_button", "roundrect", pal.BUTTON[0], pal.BUTTON[1], 220, 80, ""),
        ("ui_button_close", "circle", pal.DANGER[0], pal.DANGER[1], 64, 64, "\u00d7"),
        ("ui_arrow", "arrow", pal.BUTTON[0], pal.BUTTON[1], 80, 80, ""),
        ("ui_badge", "circle", pal.DANGER[0], pal.WHITE, 32, 32, "!"),
        ("ui_info", "circle", pal.BUTTON[0], pal.WHITE, 40, 40, "i"),
        ("ui_check", "circle", pal.CASH[0], pal.WHITE, 40, 40, "\u2713"),
        ("new_marker", "star", pal.DANGER[0], pal.WHITE, 44, 44, "!"),
        ("icon_gold", "circle", pal.GOLD[0], pal.GOLD[1], 40, 40, "G"),
        ("icon_cash", "roundrect", pal.CASH[0], pal.CASH[1], 40, 40, "$"),
        ("loader", "ring", pal.WHITE, "#BFD7F2", 96, 96, ""),
        ("hp_bar", "bar", "#E74C3C", "#F5B7B1", 240, 24, ""),
        ("hp_bar_back", "bar", "#3A2A2A", "#6B5050", 240, 24, ""),
        ("stars_bar", "bar", "#FFC107", "#FFF3C4", 200, 22, ""),
        ("exp_bar", "bar", "#8E44AD", "#D7BDE2", 240, 16, ""),
        ("wave_back", "roundrect", pal.PANEL[0], pal.PANEL[1], 88, 88, ""),
        ("wave_cross", "cross", pal.DANGER[0], pal.WHITE, 72, 72, ""),
        ("damage_multiply", "roundrect", "#F39C34", "#FFE8C7", 260, 64, "\u00d7"),
        ("monster_attack_flash", "rect", "#FF0000", "#FF0000", 720, 1280, ""),
        ("wall_button", "shield", "#8D6E63", "#D7CCC8", 88, 88, ""),
        ("pause_button", "circle", pal.PANEL[0], pal.WHITE, 64, 64, "II"),
        ("tablet", "roundrect", "#263238", "#90A4AE", 220, 80, ""),
    ]


# (group comment, entries) in file order.
GROUPS = [
    ("Board tiles: one shape per colour; specials keep it with a white rim and an arrow; the colour "
     "bomb is a dark ring with a star; covers are translucent overlays.", _tiles()),
    ("Monster power icons beside the power gauge (FIXED shows block_fixed).", _powers()),
    ("Power gauges by colour: the fill and its grey empty twin.", _gauges()),
    ("Power strikes and the bus page's parts.", _strikes()),
    ("Hero avatars, hero weapon rows and weapon cards: firearms are bars, bows arrows, blades "
     "triangles; top weapons are gold.", _heroes()),
    ("Monster avatars and wave icons: a hexagon in the kind's colours with its letters.", _monsters()),
    ("Walls by rank.", _walls()),
    ("World map, records and achievements.", _map()),
    ("Screen furniture shared by the scenes.", _ui()),
]
