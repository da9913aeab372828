#!/usr/bin/env python3
"""Checks data/AssetManifest.xml; exits 1 on any fault (run by ctest as tools.check_manifest).

- The file is exactly what tools/content/gen_manifest.py makes of its tables.
- Every entry is well formed (the shapes, colours, numbers and links the engine's loader takes).
- Every monster template, background and music theme that LevelCollection.xml and
  MonsterCollection.xml name has its entry, and every sprite and clip the game asks for by name.
- Every actor has the animations, events and skins the battle plays.
- The clip times respect what the battle and the board wait for (tools/content/manifest/timing.py).
- The five tile colours have five different shapes.

Before judging the real file it runs its own rules on broken copies of it, so a rule that stopped
seeing its fault fails here too.
"""

import copy
import os
import re
import sys
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True
TOOLS = os.path.dirname(os.path.abspath(__file__))
if TOOLS not in sys.path:
    sys.path.insert(0, TOOLS)

from content import gen_manifest  # noqa: E402
from content.checking import Faults, report  # noqa: E402
from content.manifest import timing  # noqa: E402

ROOT = os.path.dirname(TOOLS)
DATA_DIR = os.path.join(ROOT, "data")
EPS = 1e-6

SHAPES = {"rect", "roundrect", "circle", "ring", "diamond", "triangle", "hexagon", "star", "heart",
          "cross", "drop", "shield", "bar", "arrow", "icon"}
PROPERTIES = {"alpha", "offsetX", "offsetY", "scale"}
# The figures the actor drawing knows; any other name would draw as a plain standing figure.
FIGURES = {"hero", "monster", "bus", "wall", "projectile"}
# The placeholder shapes the engine draws.
FIGURE_SHAPES = {"standing", "rounded", "angular", "vehicle", "barrier", "dart"}
COLOUR = re.compile(r"^#([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$")

# ---- what the game asks for by name -------------------------------------------------------

TILE_COLOURS = ["blue", "purple", "orange", "green", "red"]
STRIKES = ["minigun", "medkit", "flamethrower", "icethrower", "launcher"]
HERO_WEAPONS = {
    "bob": ["rifle", "mossberg", "shotgun", "m16", "ak74"],
    "hunter": ["bow", "advanced_bow", "crossbow", "advanced_crossbow", "autocrossbow"],
    "crashgirl": ["knife_melee", "knife_range", "shuriken", "axe", "chainsaw", "katana"],
}
# Animations each hero plays: (name, event it must carry or None).
HERO_ANIMATIONS = {
    "bob": [("rifle_attack", "range_started"), ("shotgun_attack", "range_started"),
            ("assault_attack", "range_started")],
    "hunter": [("bow_attack", "range_started"), ("bow_melee_attack", "melee_started"),
               ("crossbow_attack", "range_started"), ("crossbow_melee_attack", "melee_started"),
               ("autocrossbow_attack", "range_started")],
    "crashgirl": [("throw_attack", "range_started"), ("cut_attack", "melee_started"),
                  ("chainsaw_attack", "melee_started"), ("katana_attack", "melee_started")],
}
HERO_SETS = {"bob": [""], "hunter": ["", "bow_", "crossbow_"], "crashgirl": ["", "throw_", "chainsaw_"]}
RANGED_KINDS = {"BUTCHER", "COP", "MARINE", "PROFESSOR", "SPITTLE"}
PROJECTILE_KINDS = {"BUTCHER": "butcher", "PROFESSOR": "professor", "SPITTLE": "spittle"}
FLYING = ["Prefab/Arrow", "Prefab/ArrowCross", "Prefab/Knife", "Prefab/Shuriken", "Prefab/Axe",
          "Prefab/Meatball", "Prefab/Missile", "Prefab/Smoke", "Prefab/Particles/Liquid",
          "Prefab/Particles/Spit", "Prefab/Particles/EnergyExplosion",
          "Prefab/Particles/ExplosionGround", "Prefab/Particles/Aura"]

BATTLE_CLIPS = ["hatchConcreteSlide", "hatchFallDown", "buttonClick", "sliderSwipe", "popupClose",
                "levelUp", "counter", "countdownAlert", "coundownAlarm", "coundownZero",
                "countdownTick", "missionFailed", "missionWon", "blockFall", "swipeBlock",
                "electricity", "chainStart", "chainBreak", "slimeStart", "slimeBreak", "fixedStart",
                "specBlockActivate", "powerupReady", "powerupActivate", "hearbeat", "missileLaunch",
                "missileExplode", "minigun", "medkitThrow", "medkitUse", "flamethrower",
                "icethrower", "busArrive", "setupWall", "destroyWall", "meatSlap", "steamAudio",
                "engineIdle"]
MAP_CLIPS = ["weaponUpgrade", "weaponOpened", "hatchClose"]
# The countdown of a time-limit mission announces each whole second with one of these.
PER_SECOND_CLIPS = ["countdownTick", "countdownAlert", "coundownAlarm"]


def required_sprites(kinds):
    names = []
    for colour in TILE_COLOURS:
        names += [f"block_{colour}"] + [f"block_{colour}_{s}" for s in ("hor", "ver", "cross")]
        names += [f"{colour}_ps", f"{colour}_ps_gs"]
    names += ["block_fixed", "slime", "chain", "heart", "scull", "ps_locked", "tombstone_empty",
              "mission_boss", "mission_survival", "StarFull", "cashButton", "goldButton"]
    names += [f"{s}_pic" for s in STRIKES] + [f"wall{r}" for r in range(1, 6)]
    names += [f"place{p}" for p in range(1, 4)]
    for hero, weapons in HERO_WEAPONS.items():
        names += [hero, f"{hero}_weapons"] + weapons
    names += [kind.lower() for kind in kinds]
    return names


# ---- faults -------------------------------------------------------------------------------

def num(text):
    try:
        value = float(text)
    except (TypeError, ValueError):
        return None
    return value if value == value and abs(value) != float("inf") else None


def events_of(anim):
    return {e.get("name"): num(e.get("time")) for e in anim.iter("Event")}


def index(root):
    return {
        "sprites": {s.get("name"): s for s in root.iter("Sprite")},
        "pictures": {p.get("path"): p for p in root.iter("Picture")},
        "clips": {c.get("name"): c for c in root.iter("Clip")},
        "actors": {a.get("template"): a for a in root.iter("Actor")},
        "animators": {a.get("name"): a for a in root.iter("Animator")},
    }


def animation(actor, name):
    for anim in actor.iter("Animation"):
        if anim.get("name") == name:
            return anim
    return None


def state_of(animator, name):
    for st in animator.iter("State"):
        if st.get("name") == name:
            return st
    return None


# ---- rules --------------------------------------------------------------------------------

def check_structure(root, faults):
    """What the engine's loader refuses: unknown kinds, duplicates, bad shapes, colours, numbers."""
    if root.tag != "AssetManifest":
        faults.add("document", f"the root is {root.tag}, not AssetManifest")
    seen = {}
    keys = {"Sprite": "name", "Picture": "path", "Clip": "name", "Actor": "template", "Animator": "name"}
    for entry in root:
        key = keys.get(entry.tag)
        if key is None:
            faults.add(entry.tag, "unknown entry kind")
            continue
        name = entry.get(key) or ""
        where = f'{entry.tag} "{name}"'
        if not name:
            faults.add(where, f"missing {key}")
        if name in seen.setdefault(entry.tag, set()):
            faults.add(where, "duplicate name")
        seen[entry.tag].add(name)
        for attribute in ("color", "accent", "top", "bottom"):
            if entry.get(attribute) is not None and not COLOUR.match(entry.get(attribute)):
                faults.add(where, f"bad colour in {attribute}")
        if entry.tag in ("Sprite", "Actor"):
            for attribute in ("width", "height"):
                if not (entry.get(attribute) or "").isdigit() or int(entry.get(attribute)) <= 0:
                    faults.add(where, f"{attribute} must be a whole number above 0")
        if entry.tag == "Sprite" and entry.get("shape") not in SHAPES:
            faults.add(where, f"unknown shape {entry.get('shape')}")
        if entry.tag == "Clip":
            length = num(entry.get("length"))
            if entry.get("kind") not in ("music", "sfx"):
                faults.add(where, "kind must be music or sfx")
            if length is None or length <= 0:
                faults.add(where, "needs a length above 0")
        if entry.tag == "Actor":
            _check_actor_structure(entry, where, faults)
        if entry.tag == "Animator":
            _check_animator_structure(entry, where, faults)


def _check_actor_structure(actor, where, faults):
    if actor.get("figure") not in FIGURES:
        faults.add(where, f"unknown figure {actor.get('figure')}")
    if actor.get("shape", "standing") not in FIGURE_SHAPES:
        faults.add(where, f"unknown shape {actor.get('shape')}")
    skins = [s.get("name") for s in actor.iter("Skin")]
    if len(set(skins)) != len(skins):
        faults.add(where, "a skin is named twice")
    if not list(actor.iter("Animation")):
        faults.add(where, "has no animation")
    names = set()
    for anim in actor.iter("Animation"):
        label = f'{where} / Animation "{anim.get("name")}"'
        if anim.get("name") in names:
            faults.add(label, "duplicate name")
        names.add(anim.get("name"))
        duration = num(anim.get("duration"))
        if duration is None or duration <= 0:
            faults.add(label, "needs a duration above 0")
            continue
        if anim.get("loop") not in ("true", "false"):
            faults.add(label, "loop must be true or false")
        for event in anim.iter("Event"):
            time = num(event.get("time"))
            if time is None or time < 0 or time > duration + EPS:
                faults.add(label, f"event {event.get('name')} lies outside the animation")


def _check_animator_structure(animator, where, faults):
    params = {p.get("name"): p.get("type") for p in animator.iter("Parameter")}
    states = {s.get("name"): s for s in animator.iter("State")}
    defaults = {}
    for st in states.values():
        label = f'{where} / State "{st.get("name")}"'
        length = num(st.get("length"))
        if length is None or length <= 0:
            faults.add(label, "needs a length above 0")
            continue
        if st.get("next") and st.get("next") not in states:
            faults.add(label, f"next names no state: {st.get('next')}")
        if st.get("default") == "true":
            layer = st.get("layer", "0")
            if layer in defaults:
                faults.add(label, f"a second default state on layer {layer}")
            defaults[layer] = st.get("name")
        for prop in st.iter("Property"):
            if prop.get("name") not in PROPERTIES:
                faults.add(label, f"unknown property {prop.get('name')}")
            for key in prop.iter("Key"):
                at = num(key.get("at"))
                if at is None or not 0 <= at <= 1 or num(key.get("value")) is None:
                    faults.add(label, "a key needs at in 0..1 and a value")
        for event in st.iter("Event"):
            time = event.get("time")
            if time != "end" and (num(time) is None or not 0 <= num(time) <= length + EPS):
                faults.add(label, f"event {event.get('method')} lies outside the state")
    wanted = {"trigger": "trigger", "int": "int", "bool": "bool"}
    for t in animator.iter("Transition"):
        label = f'{where} / Transition "{t.get("from")}->{t.get("to")}"'
        if t.get("from") != "*" and t.get("from") not in states:
            faults.add(label, "from names no state")
        if t.get("to") not in states:
            faults.add(label, "to names no state")
        conditions = [k for k in wanted if t.get(k) is not None]
        if len(conditions) != 1:
            faults.add(label, "needs exactly one condition")
            continue
        param = t.get(conditions[0]).split("=")[0]
        if params.get(param) != wanted[conditions[0]]:
            faults.add(label, f"the condition needs a {conditions[0]} parameter {param}")


def check_tables(root, levels, monsters, faults):
    """Every template, background and theme the game-data tables name, and every kind's avatar."""
    ix = index(root)
    for level in levels.iter("Level"):
        where = f"LevelCollection.xml level {level.get('id')}"
        background = "Backgrounds/" + (level.findtext("FieldTexture") or "")
        if background not in ix["pictures"]:
            faults.add(where, f"has no Picture {background}")
        music = "Music/" + (level.findtext("MusicTheme") or "")
        if ix["clips"].get(music) is None or ix["clips"][music].get("kind") != "music":
            faults.add(where, f"has no music Clip {music}")
    for source, table in (("LevelCollection.xml", levels), ("MonsterCollection.xml", monsters)):
        for prefab in sorted({p.text or "" for p in table.iter("PrefabName")}):
            if "Prefab/Monsters/" + prefab not in ix["actors"]:
                faults.add(source, f"names the template Prefab/Monsters/{prefab}, which has no Actor")
    if "Music/secret-joker" not in ix["clips"]:
        faults.add("map", "has no music Clip Music/secret-joker")


def monster_kinds(levels, monsters):
    """Monster.Name -> template name, as the tables pair them."""
    kinds = {}
    for enemy in levels.iter("Enemy"):
        kinds[enemy.findtext("Name")] = enemy.findtext("PrefabName")
    for monster in monsters.iter("Monster"):
        kinds[monster.get("name")] = monster.findtext("PrefabName")
    return kinds


def check_names(root, kinds, faults):
    """Sprites and clips the game asks for by name."""
    ix = index(root)
    for name in required_sprites(kinds):
        if name not in ix["sprites"]:
            faults.add("sprites", f"has no Sprite {name}")
    clips = ix["clips"]
    wanted = BATTLE_CLIPS + MAP_CLIPS + [f"combo{i}" for i in range(1, 8)] + ["tombstone"]
    for hero in HERO_WEAPONS:
        wanted += [f"{hero}_hurt", f"{hero}_die"] + [f"{hero}_weapon{s}" for s in range(1, 6)]
    for kind in kinds:
        k = kind.lower()
        wanted += [f"{k}_hurt", f"{k}_die", f"{k}_melee", f"{k}_talk1"]
        if kind in RANGED_KINDS:
            wanted.append(f"{k}_range")
    for name in wanted:
        if name not in clips or clips[name].get("kind") != "sfx":
            faults.add("clips", f"has no sound Clip {name}")


def check_shapes(root, faults):
    """Five tile colours, five shapes; a special tile keeps its colour's shape."""
    sprites = index(root)["sprites"]
    shapes = {}
    for colour in TILE_COLOURS:
        plain = sprites.get(f"block_{colour}")
        if plain is None:
            continue
        shapes.setdefault(plain.get("shape"), []).append(colour)
        for suffix in ("hor", "ver", "cross"):
            special = sprites.get(f"block_{colour}_{suffix}")
            if special is not None and special.get("shape") != plain.get("shape"):
                faults.add(f"block_{colour}_{suffix}", "does not keep the shape of its colour")
    for shape, colours in sorted(shapes.items()):
        if len(colours) > 1:
            faults.add("tiles", f"{' and '.join(colours)} share the shape {shape}")


def _need(actor, where, name, faults, loop=None, event=None):
    anim = animation(actor, name)
    if anim is None:
        faults.add(where, f"has no animation {name}")
        return None
    if loop is not None and (anim.get("loop") == "true") != loop:
        faults.add(where, f"{name} must {'loop' if loop else 'play once'}")
    if event is not None and event not in events_of(anim):
        faults.add(where, f"{name} has no event {event}")
    return anim


def check_actors(root, kinds, faults):
    """The animations, events and skins the battle plays on every actor."""
    actors = index(root)["actors"]
    for hero, weapons in HERO_WEAPONS.items():
        where = f"Prefab/Heroes/{hero}"
        actor = actors.get(where)
        if actor is None:
            faults.add(where, "has no Actor")
            continue
        skins = {s.get("name") for s in actor.iter("Skin")}
        for weapon in weapons:
            if weapon not in skins:
                faults.add(where, f"has no skin {weapon}")
        _need(actor, where, "entry", faults, loop=False)
        _need(actor, where, "hide", faults, loop=False)
        for prefix in HERO_SETS[hero]:
            _need(actor, where, prefix + "idle", faults, loop=True)
            _need(actor, where, prefix + "hurt", faults, loop=False)
            _need(actor, where, prefix + "die", faults, loop=False, event="tomb_fall")
        for name, event in HERO_ANIMATIONS[hero]:
            _need(actor, where, name, faults, loop=False, event=event)
    for kind, prefab in sorted(kinds.items()):
        where = f"Prefab/Monsters/{prefab}"
        actor = actors.get(where)
        if actor is None:
            continue  # reported with the tables
        if "anvil" not in {s.get("name") for s in actor.iter("Skin")}:
            faults.add(where, "has no skin anvil")
        for name, loop in (("entry", False), ("idle", True), ("walk", True), ("hurt", False)):
            _need(actor, where, name, faults, loop=loop)
        _need(actor, where, "die", faults, loop=False, event="died")
        attacks = [("melee_attack", "melee_started")]
        if kind in RANGED_KINDS:
            attacks.append(("range_attack", "range_started"))
        for name, started in attacks:
            anim = _need(actor, where, name, faults, loop=False, event=started)
            if anim is None:
                continue
            times = events_of(anim)
            if "attack_finished" not in times:
                faults.add(where, f"{name} has no event attack_finished")
            elif started in times and times["attack_finished"] <= times[started]:
                faults.add(where, f"{name}: attack_finished must follow {started}")
    bus = actors.get("Prefab/Bus")
    if bus is None:
        faults.add("Prefab/Bus", "has no Actor")
    else:
        skins = {s.get("name") for s in bus.iter("Skin")}
        _need(bus, "Prefab/Bus", "idle", faults, loop=True)
        _need(bus, "Prefab/Bus", "walk", faults, loop=True)
        for strike in STRIKES:
            if strike not in skins:
                faults.add("Prefab/Bus", f"has no skin {strike}")
            anim = _need(bus, "Prefab/Bus", f"{strike}_attack", faults, loop=False, event="action_started")
            if anim is not None:
                times = events_of(anim)
                if "action_finished" not in times:
                    faults.add("Prefab/Bus", f"{strike}_attack has no event action_finished")
                elif times["action_finished"] <= times["action_started"]:
                    faults.add("Prefab/Bus", f"{strike}_attack: action_finished must follow action_started")
    for template in ["Prefab/Wall"] + FLYING:
        if template not in actors:
            faults.add(template, "has no Actor")


def check_timings(root, kinds, faults):
    """The clip times the battle and the board wait for."""
    ix = index(root)
    actors, clips = ix["actors"], ix["clips"]
    # The hero's death ends soon after the tombstone lands: the lost routine starts at its end.
    for template, actor in sorted(actors.items()):
        if not template.startswith("Prefab/Heroes/"):
            continue
        for anim in actor.iter("Animation"):
            times = events_of(anim)
            if "tomb_fall" not in times or times["tomb_fall"] is None:
                continue
            tail = num(anim.get("duration")) - times["tomb_fall"]
            if not EPS < tail <= timing.DEATH_TAIL_MAX + EPS:
                faults.add(template, f"{anim.get('name')} ends {tail:.2f} s after tomb_fall; the lost "
                           f"mission must follow within {timing.DEATH_TAIL_MAX:g} s")
    bus = actors.get("Prefab/Bus")
    if bus is not None:
        # The launcher's damage is taken at the clip's end and its label comes with the last
        # missile: every missile must land after the clip has ended.
        launcher = animation(bus, "launcher_attack")
        if launcher is not None and "action_finished" in events_of(launcher):
            tail = num(launcher.get("duration")) - events_of(launcher)["action_finished"]
            if tail >= timing.MISSILE_MIN_FLIGHT - EPS:
                faults.add("Prefab/Bus", f"launcher_attack ends {tail:.2f} s after action_finished, not "
                           f"sooner than the shortest missile fall ({timing.MISSILE_MIN_FLIGHT:g} s)")
        # A flame or ice puff leaves at action_started and must land before the strike's effect.
        for strike in ("flamethrower", "icethrower"):
            anim = animation(bus, f"{strike}_attack")
            times = events_of(anim) if anim is not None else {}
            if "action_started" in times and "action_finished" in times:
                if times["action_finished"] - times["action_started"] < timing.SMOKE_MAX_FLIGHT - EPS:
                    faults.add("Prefab/Bus", f"{strike}_attack: the puff may land after action_finished")
    # A projectile monster's turn ends after its projectile has landed.
    for kind, name in PROJECTILE_KINDS.items():
        actor = actors.get(f"Prefab/Monsters/{kinds.get(kind, '')}")
        anim = animation(actor, "range_attack") if actor is not None else None
        times = events_of(anim) if anim is not None else {}
        if "range_started" not in times:
            continue
        landed = times["range_started"] + timing.PROJECTILE_MAX_FLIGHT[name]
        if num(anim.get("duration")) < landed - EPS or times.get("attack_finished", 0) < landed - EPS:
            faults.add(f"Prefab/Monsters/{kinds[kind]}", "range_attack ends (or attack_finished comes) "
                       "before its projectile can have landed")
    for name in PER_SECOND_CLIPS:
        clip = clips.get(name)
        if clip is not None and num(clip.get("length")) >= 1.0:
            faults.add(name, "must be shorter than the one second between two announcements")
    for name, clip in sorted(clips.items()):
        if clip.get("kind") == "music" and num(clip.get("length")) <= timing.MUSIC_FADE:
            faults.add(name, f"is not longer than the {timing.MUSIC_FADE:g} s fade-out")


def check_animators(root, faults):
    """Tile and screen controllers: their parameters, states and the methods their clips call."""
    animators = index(root)["animators"]

    def need(name):
        if name not in animators:
            faults.add(name, "has no Animator")
        return animators.get(name)

    def end_calls(animator, state_name, method):
        st = state_of(animator, state_name)
        if st is None:
            faults.add(animator.get("name"), f"has no state {state_name}")
            return None
        if not any(e.get("time") == "end" and e.get("method") == method for e in st.iter("Event")):
            faults.add(animator.get("name"), f"{state_name} does not end by calling {method}")
        return st

    def params(animator):
        return {p.get("name"): p.get("type") for p in animator.iter("Parameter")}

    block = need("Block")
    if block is not None:
        p = params(block)
        for name, kind in (("blink", "int"), ("flash", "trigger"), ("flashSpecial", "trigger")):
            if p.get(name) != kind:
                faults.add("Block", f"needs the {kind} parameter {name}")
        flash = end_calls(block, "flash", "RemoveBlock")
        special = end_calls(block, "flashSpecial", "RemoveBlock")
        # Every destroy clip outlasts a special's 0.5 s wait; a fired special must also still hold
        # its cell when the bomb-and-line combination wipes, 1.0 s after the partner's flash.
        if flash is not None and num(flash.get("length")) <= timing.SPECIAL_WAIT:
            faults.add("Block", f"flash must outlast the {timing.SPECIAL_WAIT:g} s wait of a special")
        if special is not None and num(special.get("length")) <= timing.BOMB_AND_LINE_WIPE:
            faults.add("Block", f"flashSpecial must outlast the {timing.BOMB_AND_LINE_WIPE:g} s of a "
                       "colour bomb swapped with a line special")
        shine = state_of(block, "blockShine")
        if shine is None or shine.get("layer") != "1":
            faults.add("Block", "needs the state blockShine on layer 1")
        leaves = {(t.get("from"), t.get("int")) for t in block.iter("Transition") if t.get("int")}
        for n in range(0, 5):
            if not any(cond == f"blink={n}" for _, cond in leaves):
                faults.add("Block", f"no transition answers blink={n}")
        if any(t.get("from") == "*" and t.get("int") for t in block.iter("Transition")):
            faults.add("Block", "a blink change from any state would cut a flash short")
    field = need("TopField")
    if field is not None:
        end_calls(field, "InFieldWorking", "OnFinish")
    label = need("StageLabel")
    if label is not None and state_of(label, "StageLabel") is None:
        faults.add("StageLabel", "has no state StageLabel")
    text = need("DescriptLabel")
    if text is not None:
        for name in ("ReadyGo", "fadeInOutResult"):
            if state_of(text, name) is None:
                faults.add("DescriptLabel", f"has no state {name}")
    for name, flag, methods in (("Hatch", "start", ("OnHatchFallStart", "OnFallDown", "OnFinish")),
                                ("MapHatch", "close", ("OnFallDown", "OnFinish"))):
        hatch = need(name)
        if hatch is None:
            continue
        if params(hatch).get(flag) != "bool":
            faults.add(name, f"needs the bool parameter {flag}")
        called = {e.get("method") for e in hatch.iter("Event")}
        for method in methods:
            if method not in called:
                faults.add(name, f"no clip calls {method}")
        if not any(t.get("bool") == f"{flag}=true" for t in hatch.iter("Transition")):
            faults.add(name, f"nothing answers {flag}=true")


REST = {"alpha": 1.0, "scale": 1.0, "offsetX": 0.0, "offsetY": 0.0}


def _values(prop, whole):
    """The values a property may hold when its state is left: all of them when it may be left
    midway (whole), else the last."""
    keys = [num(k.get("value")) for k in prop.iter("Key")]
    if not keys:
        keys = [num(prop.get("from")), num(prop.get("to"))]
    return keys if whole else keys[-1:]


def check_rest_values(root, faults):
    """An animated value stays when the next state does not animate it, so a state that can leave a
    value away from rest must be followed only by states that set it again."""
    for animator in root.iter("Animator"):
        name = animator.get("name")
        states = {s.get("name"): s for s in animator.iter("State")}
        animates = {n: {p.get("name") for p in s.iter("Property")} for n, s in states.items()}
        moves = [(t.get("from"), t.get("to"), True) for t in animator.iter("Transition")]
        moves += [(n, s.get("next"), s.get("loop") == "true") for n, s in states.items() if s.get("next")]
        for source, target, whole in moves:
            sources = [n for n, s in states.items() if source == "*" and
                       s.get("layer", "0") == states.get(target, s).get("layer", "0")] or [source]
            for src in sources:
                if src not in states or target not in states or src == target:
                    continue
                for prop in states[src].iter("Property"):
                    prop_name = prop.get("name")
                    if prop_name in animates[target]:
                        continue
                    rest = REST.get(prop_name, 0.0)
                    if any(v is not None and abs(v - rest) > EPS for v in _values(prop, whole)):
                        faults.add(name, f"{target} may keep the {prop_name} that {src} left behind")


def judge(root, levels, monsters):
    faults = Faults()
    kinds = monster_kinds(levels, monsters)
    check_structure(root, faults)
    check_tables(root, levels, monsters, faults)
    check_names(root, kinds, faults)
    check_shapes(root, faults)
    check_actors(root, kinds, faults)
    check_timings(root, kinds, faults)
    check_animators(root, faults)
    check_rest_values(root, faults)
    return faults


# ---- the rules on broken copies -----------------------------------------------------------

def _find(root, tag, key, name):
    return next(e for e in root.iter(tag) if e.get(key) == name)


def _set_anim(root, template, anim, **values):
    node = animation(_find(root, "Actor", "template", template), anim)
    for key, value in values.items():
        node.set(key, value)


def _drop_anim(root, template, anim):
    actor = _find(root, "Actor", "template", template)
    actor.remove(animation(actor, anim))


def _set_state(root, animator, name, **values):
    node = state_of(_find(root, "Animator", "name", animator), name)
    for key, value in values.items():
        node.set(key, value)


def _drop_properties(root, animator, name):
    node = state_of(_find(root, "Animator", "name", animator), name)
    for prop in list(node.iter("Property")):
        node.remove(prop)


BREAKAGES = [
    ("a monster without its walk", "has no animation walk",
     lambda r: _drop_anim(r, "Prefab/Monsters/Farmer", "walk")),
    ("a short flashSpecial", "flashSpecial must outlast",
     lambda r: _set_state(r, "Block", "flashSpecial", length="0.9")),
    ("a long launcher tail", "launcher_attack ends",
     lambda r: _set_anim(r, "Prefab/Bus", "launcher_attack", duration="1.5")),
    ("a slow hero death", "after tomb_fall",
     lambda r: _set_anim(r, "Prefab/Heroes/hunter", "bow_die", duration="2.5")),
    ("two tiles of one shape", "share the shape",
     lambda r: _find(r, "Sprite", "name", "block_red").set("shape", "drop")),
    ("a missing theme", "has no music Clip",
     lambda r: r.remove(_find(r, "Clip", "name", "Music/battle-farm"))),
    ("a spit still flying", "before its projectile",
     lambda r: _set_anim(r, "Prefab/Monsters/Spittle", "range_attack", duration="1.0")),
    ("an unknown shape", "unknown shape",
     lambda r: _find(r, "Sprite", "name", "heart").set("shape", "blob")),
    ("a blink that leaves its tile faded", "may keep the alpha",
     lambda r: _drop_properties(r, "Block", "idle")),
    ("an event after its clip's end", "lies outside the animation",
     lambda r: _set_anim(r, "Prefab/Heroes/bob", "rifle_attack", duration="0.2")),
    ("a removal that never comes", "does not end by calling RemoveBlock",
     lambda r: [e.set("method", "Nothing") for e in state_of(_find(r, "Animator", "name", "Block"),
                                                              "flash").iter("Event")]),
]


def self_test(root, levels, monsters):
    faults = Faults()
    for what, expected, breakage in BREAKAGES:
        broken = copy.deepcopy(root)
        try:
            breakage(broken)
        except StopIteration:
            faults.add("self-test", f"cannot build {what}: the entry it breaks is gone")
            continue
        found = judge(broken, levels, monsters)
        if not any(expected in f for f in found):
            faults.add("self-test", f"{what} went unnoticed")
    return faults


def main():
    faults = Faults()
    path = os.path.join(DATA_DIR, "AssetManifest.xml")
    try:
        with open(path, "rb") as f:
            data = f.read()
        root = ET.fromstring(data)
        levels = ET.parse(os.path.join(DATA_DIR, "LevelCollection.xml")).getroot()
        monsters = ET.parse(os.path.join(DATA_DIR, "MonsterCollection.xml")).getroot()
    except (OSError, ET.ParseError) as error:
        print(f"FAULT cannot read the data: {error}")
        return 1
    if data != gen_manifest.render().encode("utf-8"):
        faults.add("AssetManifest.xml", "differs from its tables: run tools/content/gen_manifest.py")
    faults += self_test(root, levels, monsters)
    faults += judge(root, levels, monsters)
    return report(faults, "FAULT ", "{count} fault(s) in the asset manifest", "asset manifest: ok")


if __name__ == "__main__":
    sys.exit(main())
