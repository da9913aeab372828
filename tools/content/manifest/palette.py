"""Named colours shared by the tables, so one thing keeps one colour everywhere.

The five tile colours are also the colours of the power-strike gauges and of the monsters'
power gauges, so a player links a gauge to its tiles at a glance.
"""

# Tile colours (MainGameSystem.CommonBlock, PowerStrike.Power): fill, light accent, grey twin.
TILE = {
    "red": ("#D94A3A", "#FFD9D2", "#6E4A46"),
    "blue": ("#3A7BD5", "#D6E6FF", "#4A5668"),
    "green": ("#43A047", "#DFF5D8", "#4B5E4C"),
    "orange": ("#F39C34", "#FFE8C7", "#6E5E4A"),
    "purple": ("#8E5BC9", "#EBDDFF", "#5A4E68"),
}

# Each colour also has its own shape, so colour-blind players and greyscale screenshots still
# tell the tiles apart.
TILE_SHAPE = {
    "red": "circle",
    "blue": "drop",
    "green": "hexagon",
    "orange": "star",
    "purple": "diamond",
}

HERO = {
    "bob": ("#2E86C1", "#F2C94C"),
    "hunter": ("#6E8B3D", "#E8D9A8"),
    "crashgirl": ("#C2185B", "#F8BBD0"),
}

WHITE = "#FFFFFF"
INK = "#22222C"
STONE = ("#7A7F87", "#B8BDC4")
GOLD = ("#F2C94C", "#FFF3C4")
CASH = ("#27AE60", "#C8F7D8")
DANGER = ("#C0392B", "#F5B7B1")
PANEL = ("#2B2F3A", "#5C6475")
BUTTON = ("#3B6EA5", "#BFD7F2")
