"""Skeletal actor templates: heroes, monsters, the bus, the wall and the flying things.

Each animation is (name, duration, loop, events, reason); each event is (name, time, reason).
Reasons are written beside the clip in the manifest. The times that the battle waits for come
from timing.py.
"""

from content.manifest import looks, names, palette as pal, timing


def clip(name, duration, loop=False, events=(), why=""):
    return {"name": name, "duration": round(duration, 3), "loop": loop,
            "events": [ev(*e) if isinstance(e, tuple) else e for e in events], "why": why}


def ev(name, time, why=""):
    return {"name": name, "time": round(time, 3), "why": why}


# ---- heroes -------------------------------------------------------------------------------

TOMB_FALL = 1.0
DEATH_TAIL = timing.KNOCK_BACK_SLIDE


def _hero_set(prefix):
    """Idle, hurt and die of one weapon set ("" for the plain set, "bow_", "throw_" ...)."""
    return [
        clip(prefix + "idle", 1.2, loop=True),
        clip(prefix + "hurt", 0.5),
        clip(prefix + "die", TOMB_FALL + DEATH_TAIL,
             events=[ev("tomb_fall", TOMB_FALL,
                        f"the tombstone lands; the death ends {DEATH_TAIL:g} s later, as the "
                        f"knocked-back monster's {timing.KNOCK_BACK_SLIDE:g} s slide ends, so the "
                        "lost mission follows the landing at once")]),
    ]


def _hero_common():
    return [clip("entry", 0.8), clip("hide", 0.8)] + _hero_set("")


def _range(name, duration, at, why=""):
    return clip(name, duration, events=[ev("range_started", at, why)])


def _melee(name, duration, at, why=""):
    return clip(name, duration, events=[ev("melee_started", at, why)])


HERO_ANIMATIONS = {
    "bob": _hero_common() + [
        _range("rifle_attack", 0.8, 0.3),
        _range("shotgun_attack", 0.9, 0.35),
        _range("assault_attack", 1.0, 0.25,
               "the burst starts early: the monster flinches for the rest of the clip"),
    ],
    "hunter": _hero_common() + _hero_set("bow_") + _hero_set("crossbow_") + [
        _range("bow_attack", 0.9, 0.45),
        _melee("bow_melee_attack", 0.8, 0.35),
        _range("crossbow_attack", 0.9, 0.4),
        _melee("crossbow_melee_attack", 0.8, 0.35),
        _range("autocrossbow_attack", 1.1, 0.3, "the volley's three bolts leave 0.1 s apart from here"),
    ],
    "crashgirl": _hero_common() + _hero_set("throw_") + _hero_set("chainsaw_") + [
        _range("throw_attack", 0.8, 0.35,
               f"the release follows the throw sound that starts {timing.THROW_SOUND_DELAY:g} s in"),
        _melee("cut_attack", 0.7, 0.3),
        _melee("chainsaw_attack", 1.2, 0.3,
               "the saw bites from here to the end; the monster flinches meanwhile"),
        _melee("katana_attack", 0.8, 0.35),
    ],
}


def _heroes():
    out = []
    for hero in names.HEROES:
        colour, accent = pal.HERO[hero]
        width, height, _ = looks.HERO_LOOK[hero]
        skins = [w for w, owner, _ in names.WEAPONS if owner == hero]
        out.append({"template": f"Prefab/Heroes/{hero}", "figure": "hero", "color": colour,
                    "accent": accent, "width": width, "height": height,
                    "skins": ["default"] + skins, "animations": HERO_ANIMATIONS[hero]})
    return out


# ---- monsters -----------------------------------------------------------------------------

MELEE_HIT = 0.4


def _melee_attack(kind):
    if kind in names.BLAST_KINDS:
        return clip("melee_attack", 0.9, events=[
            ev("melee_started", 0.5, "the blast: the monster leaves the battle here"),
            ev("attack_finished", 0.8)])
    return clip("melee_attack", 0.9, events=[
        ev("melee_started", MELEE_HIT),
        ev("attack_finished", 0.75)])


def _range_attack(kind):
    if kind not in timing.PROJECTILE_MAX_FLIGHT:
        return clip("range_attack", 1.0, events=[ev("range_started", 0.4), ev("attack_finished", 0.8)])
    throw = timing.RANGE_SOUND_DELAY[kind]
    landed = throw + timing.PROJECTILE_MAX_FLIGHT[kind]
    return clip("range_attack", landed + 0.2, events=[
        ev("range_started", throw, f"the throw, with the range sound the battle plays {throw:g} s in"),
        ev("attack_finished", landed + 0.1,
           f"after the longest flight ({timing.PROJECTILE_MAX_FLIGHT[kind]:g} s) has landed, "
           "so a wall's damage label follows the hit")],
        why="ends after the projectile has landed, so the hero's hurt and the death check come "
            "before the player's turn")


def _monsters():
    out = []
    for kind, template in names.MONSTERS:
        colour, accent, width, height, _, step = looks.MONSTER_LOOK[kind]
        animations = [
            clip("entry", 0.8),
            clip("idle", 1.0, loop=True),
            clip("walk", step, loop=True),
            _melee_attack(kind),
        ]
        if kind in names.RANGED_KINDS:
            animations.append(_range_attack(kind))
        animations += [
            clip("hurt", 0.45),
            clip("die", 1.0, events=[ev("died", 0.6)]),
        ]
        out.append({"template": f"Prefab/Monsters/{template}", "figure": "monster", "color": colour,
                    "accent": accent, "width": width, "height": height,
                    "skins": ["default", "anvil"], "animations": animations})
    return out


# ---- bus, wall, flying things -------------------------------------------------------------

LAUNCH_AT = 1.0
LAUNCHER_TAIL = 0.2


def _bus():
    breath_end = 0.3 + timing.SMOKE_MAX_FLIGHT + 0.2
    animations = [
        clip("idle", 1.0, loop=True),
        clip("walk", 0.6, loop=True),
        clip("minigun_attack", 1.5, events=[ev("action_started", 0.3), ev("action_finished", 1.2)]),
        clip("medkit_attack", 1.2, events=[ev("action_started", 0.3), ev("action_finished", 0.8)]),
        clip("flamethrower_attack", breath_end + 0.4, events=[
            ev("action_started", 0.3),
            ev("action_finished", breath_end,
               f"after the flame puff's longest flight ({timing.SMOKE_MAX_FLIGHT:g} s) has landed")]),
        clip("icethrower_attack", breath_end + 0.4, events=[
            ev("action_started", 0.3),
            ev("action_finished", breath_end,
               f"the freeze comes after the ice puff's longest flight ({timing.SMOKE_MAX_FLIGHT:g} s), "
               "so the monster flinches before it stiffens")]),
        clip("launcher_attack", LAUNCH_AT + LAUNCHER_TAIL, events=[
            ev("action_started", 0.3),
            ev("action_finished", LAUNCH_AT,
               f"the missiles drop from here; the clip ends {LAUNCHER_TAIL:g} s later, sooner than "
               f"the shortest fall ({timing.MISSILE_MIN_FLIGHT:g} s), so the damage taken at the "
               "clip's end comes before any missile lands")]),
    ]
    return {"template": "Prefab/Bus", "figure": "bus", "color": "#F2B705", "accent": "#5A4A00",
            "width": 300, "height": 160, "skins": list(names.STRIKES), "animations": animations}


def _wall():
    return {"template": "Prefab/Wall", "figure": "wall", "color": pal.STONE[0], "accent": pal.STONE[1],
            "width": 120, "height": 160, "skins": [f"wall{r}" for r in range(1, 6)],
            "animations": [clip("idle", 1.0, loop=True)]}


# (template, colour, accent, width, height, animation)
FLYING = [
    ("Prefab/Arrow", "#A1887F", "#EFEBE9", 64, 12, clip("idle", 0.3, loop=True)),
    ("Prefab/ArrowCross", "#546E7A", "#CFD8DC", 48, 12, clip("idle", 0.3, loop=True)),
    ("Prefab/Knife", "#90A4AE", "#FFFFFF", 40, 14, clip("idle", 0.3, loop=True)),
    ("Prefab/Shuriken", "#546E7A", "#E0E0E0", 32, 32, clip("idle", 0.3, loop=True)),
    ("Prefab/Axe", "#B7791F", "#FFE0A3", 40, 40, clip("idle", 0.3, loop=True)),
    ("Prefab/Meatball", "#8E3B2E", "#E57373", 28, 28, clip("idle", 0.4, loop=True)),
    ("Prefab/Missile", "#5D4037", "#FFCC80", 24, 60, clip("idle", 0.3, loop=True)),
    ("Prefab/Smoke", "#ECEFF1", "#FFFFFF", 60, 40, clip("idle", 0.4, loop=True)),
    ("Prefab/Particles/Liquid", "#B2FF59", "#33691E", 30, 30, clip("idle", 0.4, loop=True)),
    ("Prefab/Particles/Spit", "#9CCC65", "#33691E", 24, 24, clip("idle", 0.4, loop=True)),
    ("Prefab/Particles/EnergyExplosion", "#FFB300", "#FFF59D", 160, 160,
     clip("play", 1.0, why="the battle removes the explosion after 1 s")),
    ("Prefab/Particles/ExplosionGround", "#FF7043", "#FFE0B2", 120, 90,
     clip("play", 1.5, why="the battle removes the explosion after 1.5 s")),
    ("Prefab/Particles/Aura", "#80DEEA80", "#E0F7FA", 160, 220, clip("idle", 1.0, loop=True)),
]


def _flying():
    return [{"template": t, "figure": "projectile", "color": c, "accent": a, "width": w, "height": h,
             "skins": [], "animations": [anim]} for t, c, a, w, h, anim in FLYING]


# How the engine draws each figure's placeholder.
SHAPES = {"hero": "rounded", "monster": "angular", "bus": "vehicle", "wall": "barrier", "projectile": "dart"}

GROUPS = [
    ("Heroes: one skin per weapon; each weapon set has its idle, hurt and die; attacks carry "
     "range_started or melee_started, deaths tomb_fall.", _heroes()),
    ("Monsters: the skin anvil for limit missions; ranged kinds also shoot. One walk cycle is one "
     "step towards the hero; attack_finished follows the blow, so a wall's damage label comes "
     "after the hit.", _monsters()),
    ("The bus: one skin per strike; each strike clip has action_started and action_finished.", [_bus()]),
    ("The wall (its rank picture is a sprite, wall1 .. wall5).", [_wall()]),
    ("Projectiles and effects.", _flying()),
]
