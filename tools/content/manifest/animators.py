"""Animation controllers of tiles and screen elements.

A state is a dict: name, layer, length, loop, default, next, properties, events, why.
A property is (name, from, to) or (name, [(at, value), ...]); an event is (time or "end",
method, why). A transition is (from, to, condition), the condition "trigger:name",
"int:name=value" or "bool:name=value". Methods are those of the components on the object:
"RemoveBlock" of Block, "OnFinish" of CharactersArea and Hatch, "OnFallDown" and
"OnHatchFallStart" of Hatch.
"""

from content.manifest import timing


def state(name, length, loop=False, layer=0, default=False, next_state="", properties=(), events=(),
          why=""):
    return {"name": name, "layer": layer, "length": round(length, 3), "loop": loop, "default": default,
            "next": next_state, "properties": list(properties), "events": list(events), "why": why}


FADE_IN_OUT = [(0.0, 0.0), (0.15, 1.0), (0.8, 1.0), (1.0, 0.0)]
PULSE = [(0.0, 1.0), (0.5, 0.45), (1.0, 1.0)]

FLASH = 0.6
FLASH_SPECIAL = 1.2
BLINKS = {1: 0.9, 2: 0.7, 3: 0.5, 4: 0.35}


def _block():
    # Idle holds alpha at 1: a value stays when no state animates it, so a tile whose blink
    # stops half-faded would otherwise stay half-faded.
    states = [state("idle", 1.0, loop=True, default=True, properties=[("alpha", 1.0, 1.0)])]
    for n, length in BLINKS.items():
        states.append(state(f"blink{n}", length, loop=True, properties=[("alpha", PULSE)],
                            why="a target of the monster's power: the blink quickens each turn until "
                                "the power strikes" if n == 1 else ""))
    states.append(state(
        "flash", FLASH, properties=[("alpha", 1.0, 0.0), ("scale", 1.0, 1.3)],
        events=[("end", "RemoveBlock", "")],
        why=f"a destroyed tile; like every destroy clip it outlasts the {timing.SPECIAL_WAIT:g} s "
            "wait of a special's blast"))
    states.append(state(
        "flashSpecial", FLASH_SPECIAL,
        properties=[("scale", [(0.0, 1.0), (0.25, 1.3), (0.85, 1.2), (1.0, 0.6)]),
                    ("alpha", [(0.0, 1.0), (0.85, 1.0), (1.0, 0.0)])],
        events=[("end", "RemoveBlock", "")],
        why=f"a fired special holds its cell until this ends: its blast comes {timing.SPECIAL_WAIT:g} s "
            f"after the flash starts, and a colour bomb swapped with a line special wipes "
            f"{timing.BOMB_AND_LINE_WIPE:g} s after the partner's flash starts, so the clip lasts "
            f"{FLASH_SPECIAL:g} s"))
    states.append(state("noShine", 1.0, loop=True, layer=1, default=True))
    states.append(state("blockShine", 2.4, loop=True, layer=1,
                        why="the shine sweep animates no property, so it never overrides a flash"))
    transitions = []
    for n in BLINKS:
        transitions.append(("idle", f"blink{n}", f"int:blink={n}"))
    for m in BLINKS:
        for n in BLINKS:
            if m != n:
                transitions.append((f"blink{m}", f"blink{n}", f"int:blink={n}"))
        transitions.append((f"blink{m}", "idle", "int:blink=0"))
    for source in ["idle"] + [f"blink{n}" for n in BLINKS]:
        transitions.append((source, "flash", "trigger:flash"))
    transitions.append(("*", "flashSpecial", "trigger:flashSpecial"))
    return {"name": "Block",
            "why": "A board tile. Blink changes only leave idle or blink states, so they never cut "
                   "a flash short; a flash never restarts.",
            "parameters": [("blink", "int", 0), ("flash", "trigger", None),
                           ("flashSpecial", "trigger", None)],
            "states": states, "transitions": transitions}


def _top_field():
    return {"name": "TopField", "why": "The field above the board where the characters stand.",
            "parameters": [],
            "states": [
                state("idle", 1.0, loop=True, default=True),
                state("InFieldWorking", 1.2, next_state="idle", events=[("end", "OnFinish", "")],
                      why="the pause before each wave; its end brings the wave's monster"),
            ],
            "transitions": []}


def _stage_label():
    return {"name": "StageLabel", "why": "The wave label (stage 2/5).", "parameters": [],
            "states": [
                state("hidden", 1.0, loop=True, default=True, properties=[("alpha", 0.0, 0.0)]),
                state("StageLabel", 1.8, next_state="hidden",
                      properties=[("alpha", FADE_IN_OUT), ("scale", [(0.0, 1.6), (0.15, 1.0), (1.0, 1.0)])]),
            ],
            "transitions": []}


def _descript_label():
    return {"name": "DescriptLabel", "why": "The text over the board: the start text and a move's rating.",
            "parameters": [],
            "states": [
                state("hidden", 1.0, loop=True, default=True, properties=[("alpha", 0.0, 0.0)]),
                state("ReadyGo", 1.5, next_state="hidden",
                      properties=[("alpha", FADE_IN_OUT), ("scale", [(0.0, 2.0), (0.2, 1.0), (1.0, 1.0)])]),
                state("fadeInOutResult", 1.5, next_state="hidden",
                      properties=[("alpha", FADE_IN_OUT),
                                  ("scale", [(0.0, 0.6), (0.2, 1.1), (0.3, 1.0), (1.0, 1.0)])]),
            ],
            "transitions": []}


HATCH_FALL_START = 0.5


def _hatch():
    return {"name": "Hatch",
            "why": "The battle's hatch: shut over the screen until the first monster comes, then it "
                   "slides a little and falls away.",
            "parameters": [("start", "bool", 0)],
            "states": [
                state("closed", 1.0, loop=True, default=True, properties=[("offsetY", 0.0, 0.0)]),
                state("opening", 1.4, next_state="opened",
                      properties=[("offsetY", [(0.0, 0.0), (0.25, 14.0), (HATCH_FALL_START / 1.4, 14.0),
                                               (1.0, -1400.0)])],
                      events=[(HATCH_FALL_START, "OnHatchFallStart",
                               "the fall starts after the concrete slide the battle plays 0.1 s in"),
                              (1.3, "OnFallDown", ""),
                              ("end", "OnFinish", "")]),
                state("opened", 1.0, loop=True,
                      properties=[("offsetY", -1400.0, -1400.0), ("alpha", 0.0, 0.0)]),
            ],
            "transitions": [("closed", "opening", "bool:start=true")]}


def _map_hatch():
    return {"name": "MapHatch",
            "why": "The map's hatch: out of view until a mission starts, then it drops shut.",
            "parameters": [("close", "bool", 0)],
            "states": [
                state("open", 1.0, loop=True, default=True, properties=[("offsetY", 1400.0, 1400.0)]),
                state("closing", 1.0, next_state="closed",
                      properties=[("offsetY", [(0.0, 1400.0), (0.7, 0.0), (0.8, 16.0), (0.9, 0.0),
                                               (1.0, 0.0)])],
                      events=[(0.7, "OnFallDown", "the slab lands: the close sound plays"),
                              ("end", "OnFinish", "the battle loads once the hatch has settled")]),
                state("closed", 1.0, loop=True, properties=[("offsetY", 0.0, 0.0)]),
            ],
            "transitions": [("open", "closing", "bool:close=true")]}


ANIMATORS = [_block(), _top_field(), _stage_label(), _descript_label(), _hatch(), _map_hatch()]
