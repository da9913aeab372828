#!/usr/bin/env python3
"""Writes data/AssetManifest.xml from the design tables in tools/content/manifest/.

    python3 tools/content/gen_manifest.py          write the file
    python3 tools/content/gen_manifest.py --check  exit 1 when the committed file differs

The output is deterministic: the same tables give the same bytes on every machine. The reason
for every timing the game relies on is written beside it as an XML comment.
"""

import os
import sys

sys.dont_write_bytecode = True
TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
if TOOLS not in sys.path:
    sys.path.insert(0, TOOLS)

from content.checking import differs  # noqa: E402
from content.manifest import actors, animators, pictures, sounds, sprites  # noqa: E402

DATA_DIR = os.path.join(os.path.dirname(TOOLS), "data")
PATH = os.path.join(DATA_DIR, "AssetManifest.xml")


def number(value) -> str:
    """Seconds and keys in invariant form with at least one decimal ("1.0", "0.35", "-1400.0")."""
    text = f"{float(value):.3f}".rstrip("0")
    return text + "0" if text.endswith(".") else text


def attr(value) -> str:
    text = str(value)
    for plain, escaped in (("&", "&amp;"), ("<", "&lt;"), (">", "&gt;"), ('"', "&quot;")):
        text = text.replace(plain, escaped)
    return f'"{text}"'


def comment(text, indent) -> str:
    if "--" in text or text.endswith("-"):
        raise ValueError(f"not allowed in an XML comment: {text!r}")
    return f"{' ' * indent}<!-- {text} -->\n"


def flag(value) -> str:
    return "true" if value else "false"


def _sprites(out):
    for title, entries in sprites.GROUPS:
        out.append("\n" + comment(title, 2))
        for name, shape, colour, accent, width, height, caption in entries:
            line = (f"  <Sprite name={attr(name)} shape={attr(shape)} color={attr(colour)} "
                    f"accent={attr(accent)} width=\"{width}\" height=\"{height}\"")
            if caption:
                line += f" caption={attr(caption)}"
            out.append(line + "/>\n")


def _pictures(out):
    out.append("\n" + comment("Backgrounds, screens and dialog portraits.", 2))
    for path, top, bottom, caption in pictures.PICTURES:
        line = f"  <Picture path={attr(path)} top={attr(top)} bottom={attr(bottom)}"
        if caption:
            line += f" caption={attr(caption)}"
        out.append(line + "/>\n")


def _clips(out):
    for title, entries in sounds.GROUPS:
        out.append("\n" + comment(title, 2))
        for name, kind, length, why in entries:
            if why:
                out.append(comment(why, 2))
            out.append(f"  <Clip name={attr(name)} kind=\"{kind}\" length=\"{number(length)}\"/>\n")


def _actors(out):
    for title, entries in actors.GROUPS:
        out.append("\n" + comment(title, 2))
        for actor in entries:
            out.append(f"  <Actor template={attr(actor['template'])} figure={attr(actor['figure'])} "
                       f"shape={attr(actors.SHAPES[actor['figure']])} "
                       f"color={attr(actor['color'])} accent={attr(actor['accent'])} "
                       f"width=\"{actor['width']}\" height=\"{actor['height']}\">\n")
            for skin in actor["skins"]:
                out.append(f"    <Skin name={attr(skin)}/>\n")
            for anim in actor["animations"]:
                if anim["why"]:
                    out.append(comment(anim["why"], 4))
                head = (f"    <Animation name={attr(anim['name'])} duration=\"{number(anim['duration'])}\" "
                        f"loop=\"{flag(anim['loop'])}\"")
                if not anim["events"]:
                    out.append(head + "/>\n")
                    continue
                out.append(head + ">\n")
                for event in anim["events"]:
                    if event["why"]:
                        out.append(comment(event["why"], 6))
                    out.append(f"      <Event name={attr(event['name'])} "
                               f"time=\"{number(event['time'])}\"/>\n")
                out.append("    </Animation>\n")
            out.append("  </Actor>\n")


def _property(prop) -> str:
    if len(prop) == 2:
        name, keys = prop
        inner = "".join(f"<Key at=\"{number(at)}\" value=\"{number(value)}\"/>" for at, value in keys)
        return f"      <Property name={attr(name)}>{inner}</Property>\n"
    name, start, end = prop
    return f"      <Property name={attr(name)} from=\"{number(start)}\" to=\"{number(end)}\"/>\n"


def _condition(text) -> str:
    kind, _, rest = text.partition(":")
    if kind not in ("trigger", "int", "bool"):
        raise ValueError(f"unknown condition {text!r}")
    return f"{kind}={attr(rest)}"


def _animators(out):
    out.append("\n" + comment("Animation controllers of tiles and screen elements.", 2))
    for animator in animators.ANIMATORS:
        out.append(comment(animator["why"], 2))
        out.append(f"  <Animator name={attr(animator['name'])}>\n")
        for name, kind, default in animator["parameters"]:
            line = f"    <Parameter name={attr(name)} type=\"{kind}\""
            if kind == "bool":
                line += f" default=\"{flag(default)}\""
            elif kind == "int":
                line += f" default=\"{default}\""
            out.append(line + "/>\n")
        for st in animator["states"]:
            if st["why"]:
                out.append(comment(st["why"], 4))
            line = (f"    <State name={attr(st['name'])} layer=\"{st['layer']}\" "
                    f"length=\"{number(st['length'])}\" loop=\"{flag(st['loop'])}\"")
            if st["default"]:
                line += " default=\"true\""
            if st["next"]:
                line += f" next={attr(st['next'])}"
            if not st["properties"] and not st["events"]:
                out.append(line + "/>\n")
                continue
            out.append(line + ">\n")
            for prop in st["properties"]:
                out.append(_property(prop))
            for time, method, why in st["events"]:
                if why:
                    out.append(comment(why, 6))
                when = "end" if time == "end" else number(time)
                out.append(f"      <Event time=\"{when}\" method={attr(method)}/>\n")
            out.append("    </State>\n")
        for source, target, condition in animator["transitions"]:
            out.append(f"    <Transition from={attr(source)} to={attr(target)} {_condition(condition)}/>\n")
        out.append("  </Animator>\n")


def render() -> str:
    out = ['<?xml version="1.0" encoding="utf-8"?>\n',
           comment("Generated by tools/content/gen_manifest.py from the tables in tools/content/manifest/; "
                   "edit those and regenerate.", 0),
           "<AssetManifest>\n"]
    _sprites(out)
    _pictures(out)
    _clips(out)
    _actors(out)
    _animators(out)
    out.append("</AssetManifest>\n")
    return "".join(out)


def main(argv):
    data = render().encode("utf-8")
    if "--check" in argv:
        if differs(PATH, data):
            print("data/AssetManifest.xml differs from its tables: run tools/content/gen_manifest.py")
            return 1
        return 0
    with open(PATH, "wb") as f:
        f.write(data)
    print(f"wrote {os.path.relpath(PATH, os.path.dirname(TOOLS))} ({len(data)} bytes)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
