"""How each hero and monster kind looks: its colours, its size and the letters of its avatar.

A monster's colours are its clothes and its skin: one glance at the figure, at the wave icon or
at the avatar tells the kind. Bosses and heavies stand taller or wider.
"""

# kind: (colour, accent, width, height, avatar letters, walk step seconds)
MONSTER_LOOK = {
    "basic": ("#7D8F69", "#D5E0C3", 110, 170, "BA", 0.8),
    "bully": ("#8D5524", "#E6C3A0", 140, 180, "BU", 0.9),
    "burned": ("#8E2B18", "#FFB74D", 110, 170, "BN", 0.8),
    "butcher": ("#A83232", "#F0E0D0", 140, 185, "BT", 0.8),
    "coal_miner": ("#3E3E46", "#FFD54F", 115, 170, "CM", 0.8),
    "cook": ("#E8EAEC", "#E57373", 120, 175, "CK", 0.8),
    "cop": ("#1F3A93", "#FFD700", 115, 180, "CP", 0.8),
    "diver": ("#00838F", "#FFEB3B", 115, 170, "DV", 0.8),
    "farmer": ("#9E7B4F", "#7CB342", 110, 175, "FA", 0.8),
    "fisherman": ("#F9A825", "#37474F", 115, 170, "FI", 0.8),
    "forester": ("#2E7D32", "#A1887F", 150, 200, "FO", 0.8),
    "gas_worker": ("#F57C00", "#90A4AE", 115, 175, "GW", 0.8),
    "governer": ("#4A148C", "#FFD54F", 120, 185, "GV", 0.8),
    "kamikaze": ("#D32F2F", "#FFFFFF", 100, 160, "KZ", 0.7),
    "lab_assistant": ("#80CBC4", "#FFFFFF", 110, 175, "LA", 0.8),
    "marine": ("#556B2F", "#C5E1A5", 120, 185, "MR", 0.8),
    "pizza_boy": ("#E53935", "#FFCC80", 105, 165, "PZ", 0.7),
    "prehistoric": ("#795548", "#D7CCC8", 160, 190, "PH", 1.0),
    "professor": ("#607D8B", "#B2FF59", 130, 190, "PR", 0.8),
    "singer": ("#EC407A", "#FFF176", 110, 175, "SI", 0.8),
    "skeleton": ("#E0DCCB", "#424242", 105, 175, "SK", 0.9),
    "skier": ("#29B6F6", "#FFFFFF", 110, 175, "SKI", 0.6),
    "soldier": ("#4E5B31", "#A5A56B", 120, 180, "SO", 0.8),
    "spittle": ("#9CCC65", "#33691E", 115, 165, "SP", 0.8),
    "student": ("#5C6BC0", "#FFE082", 105, 170, "ST", 0.8),
    "woman": ("#AD1457", "#F8BBD0", 105, 175, "WO", 0.8),
}

# hero: (width, height, avatar letters)
HERO_LOOK = {
    "bob": (120, 180, "B"),
    "hunter": (125, 190, "H"),
    "crashgirl": (110, 180, "C"),
}

# weapon: (shape, colour, accent, letters). Firearms are bars, bows and crossbows arrows,
# blades triangles; the shuriken is a star and the chainsaw a plain block.
WEAPON_LOOK = {
    "rifle": ("bar", "#8D6E63", "#D7CCC8", "RIF"),
    "mossberg": ("bar", "#5D4037", "#BCAAA4", "MOS"),
    "shotgun": ("bar", "#455A64", "#B0BEC5", "SHG"),
    "m16": ("bar", "#37474F", "#90A4AE", "M16"),
    "ak74": ("bar", "#B7791F", "#FFE0A3", "AK"),
    "bow": ("arrow", "#A1887F", "#EFEBE9", "BOW"),
    "advanced_bow": ("arrow", "#6D4C41", "#FFCC80", "BOW+"),
    "crossbow": ("arrow", "#546E7A", "#CFD8DC", "XB"),
    "advanced_crossbow": ("arrow", "#37474F", "#80DEEA", "XB+"),
    "autocrossbow": ("arrow", "#B7791F", "#FFE0A3", "AXB"),
    "knife_melee": ("triangle", "#90A4AE", "#ECEFF1", "KN"),
    "knife_range": ("triangle", "#78909C", "#FFFFFF", "KN"),
    "shuriken": ("star", "#546E7A", "#E0E0E0", ""),
    "axe": ("shield", "#B7791F", "#FFE0A3", "AXE"),
    "chainsaw": ("rect", "#E65100", "#FFCC80", "SAW"),
    "katana": ("triangle", "#B7791F", "#FFE0A3", "KAT"),
}
