"""Whole pictures by path: battle backgrounds (one per map region), screens and dialog portraits.

A background is a two-colour sky-to-ground gradient that says where the mission is; night
missions are tinted by the battle itself, so no night variant is needed.
"""

# (path, top, bottom, caption)
PICTURES = [
    ("Backgrounds/Farm", "#9BD3F0", "#6E9A3A", "Farm"),
    ("Backgrounds/Forest", "#7FB8A4", "#1F4A2A", "Forest"),
    ("Backgrounds/Town", "#B7C9E2", "#7A6A5A", "Town"),
    ("Backgrounds/Harbour", "#8EC5E8", "#1F4E6E", "Harbour"),
    ("Backgrounds/City", "#C9B8D8", "#3A3A48", "City"),
    ("Backgrounds/Laboratory", "#B2DFDB", "#37474F", "Laboratory"),
    ("Backgrounds/Graveyard", "#5A5470", "#1E1E28", "Graveyard"),
    ("Backgrounds/Map", "#A8D8A0", "#4E7A3A", "Map"),
    ("Screens/Splash", "#1E1E28", "#000000", ""),
    ("Screens/Preloader", "#2B2F3A", "#11131A", ""),
    ("Portraits/bob", "#2E86C1", "#123A57", "Bob"),
    ("Portraits/hunter", "#6E8B3D", "#2E3B19", "Hunter"),
    ("Portraits/crashgirl", "#C2185B", "#4E0A25", "Jade"),
    ("Portraits/ben", "#8D6E63", "#3E2C26", "Ben"),
    ("Portraits/professor", "#607D8B", "#263238", "Professor"),
    ("Portraits/professor_z", "#7CB342", "#1B2E0B", "Professor Z"),
]
