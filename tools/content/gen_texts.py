#!/usr/bin/env python3
"""Writes the localisation tables and the story dialogs of every language.

    python3 tools/content/gen_texts.py           write data/localization/<Language>.xml and
                                                  data/DialogCollection<Language>.xml
    python3 tools/content/gen_texts.py --check   write nothing; exit 1 if a file is stale

Sources: tools/content/texts/keys.py (the keys and their placeholders), story.py (dialogs,
speakers and sides) and one module per language (english.py ...). The output depends only on
those and, for the placement of the strike and weapon dialogs, on the missions where rank 1
opens in data/PowerStrikeCollection.xml and data/WeaponCollection.xml.
"""

import importlib.util
import os
import re
import sys
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True

from checking import differs  # noqa: E402  (this folder is on the path: it holds the script)

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
TEXTS_DIR = os.path.join(ROOT, "tools", "content", "texts")
DATA_DIR = os.path.join(ROOT, "data")
STRIKE_TABLE = os.path.join(DATA_DIR, "PowerStrikeCollection.xml")
WEAPON_TABLE = os.path.join(DATA_DIR, "WeaponCollection.xml")

# Language name (as the game names its tables) -> module in tools/content/texts.
LANGUAGES = [
    ("English", "english"),
    ("French", "french"),
    ("German", "german"),
    ("Italian", "italian"),
    ("Portuguese", "portuguese"),
    ("Russian", "russian"),
    ("Spanish", "spanish"),
]

PLACEHOLDER = re.compile(r"\{(\d+)\}")


class TextError(Exception):
    """A fault in the design tables; the message names the language and the key or dialog."""


def load_module(name):
    path = os.path.join(TEXTS_DIR, name + ".py")
    if not os.path.exists(path):
        raise TextError("missing design table %s" % os.path.relpath(path, ROOT))
    spec = importlib.util.spec_from_file_location("texts_" + name, path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def placeholders_of(text):
    return "".join(sorted(set(PLACEHOLDER.findall(text))))


def rank_one_missions(path, element, defaults):
    """OpenAtMission of rank 1 of each named record of a table, for the names in defaults;
    the defaults stand when the table does not exist yet."""
    missions = dict(defaults)
    if not os.path.exists(path):
        return missions
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as error:
        raise TextError("%s is not well-formed: %s" % (path, error))
    for record in root.iter(element):
        name = (record.get("name") or "").lower()
        if name not in missions:
            continue
        for rank in record.iter("Rank"):
            if rank.get("id") == "1":
                value = (rank.findtext("OpenAtMission") or "").strip()
                if not value.isdigit():
                    raise TextError("%s: %s rank 1 has no whole OpenAtMission" % (path, name))
                missions[name] = int(value)
                break
    return missions


def placed_missions(story):
    """Mission of each dialog keyed by a strike or weapon name: where that thing opens."""
    missions = rank_one_missions(STRIKE_TABLE, "PowerStrike", story.STRIKE_DEFAULT_MISSIONS)
    missions.update(rank_one_missions(WEAPON_TABLE, "Weapon", story.WEAPON_DEFAULT_MISSIONS))
    return missions


def check_language(language, module, keys, story):
    texts = getattr(module, "TEXTS", None)
    dialogs = getattr(module, "DIALOGS", None)
    if not isinstance(texts, dict) or not isinstance(dialogs, dict):
        raise TextError("%s: the module needs TEXTS and DIALOGS dictionaries" % language)
    known = {key for key, _, _ in keys}
    for key, marks, _ in keys:
        if key not in texts:
            raise TextError("%s: no text for key %r" % (language, key))
        text = texts[key]
        if not isinstance(text, str) or not text.strip():
            raise TextError("%s: empty text for key %r" % (language, key))
        if placeholders_of(text) != marks:
            raise TextError("%s: key %r has placeholders {%s}, expected {%s}"
                            % (language, key, placeholders_of(text), marks))
    extra = sorted(set(texts) - known)
    if extra:
        raise TextError("%s: keys not in keys.py: %s" % (language, ", ".join(extra)))
    for dialog_id, lines in story.STORY.items():
        words = dialogs.get(dialog_id)
        if words is None:
            raise TextError("%s: no words for dialog %r" % (language, dialog_id))
        if len(words) != len(lines):
            raise TextError("%s: dialog %r has %d texts for %d lines"
                            % (language, dialog_id, len(words), len(lines)))
        for index, text in enumerate(words):
            if not isinstance(text, str) or not text.strip():
                raise TextError("%s: dialog %r line %d is empty" % (language, dialog_id, index + 1))
    extra = [str(dialog_id) for dialog_id in dialogs if dialog_id not in story.STORY]
    if extra:
        raise TextError("%s: dialogs not in story.py: %s" % (language, ", ".join(extra)))


def escape(text, attribute=False):
    text = text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    if attribute:
        text = text.replace('"', "&quot;")
    return text


def localization_xml(language, module, keys):
    out = ['<?xml version="1.0" encoding="utf-8"?>',
           '<Localization language="%s">' % escape(language, True)]
    for key, _, _ in keys:
        out.append('  <Text key="%s">%s</Text>' % (escape(key, True), escape(module.TEXTS[key])))
    out.append("</Localization>")
    return ("\n".join(out) + "\n").encode("utf-8")


def resolve_dialogs(module, story, missions):
    """Mission id -> list of (speaker, side, text). A strike or weapon dialog that lands on a
    mission with a dialog already is appended to it, since a mission shows one dialog."""
    resolved = {}
    numeric = [key for key in story.STORY if isinstance(key, int)]
    symbolic = [key for key in story.STORY if not isinstance(key, int)]
    for key in numeric + symbolic:
        dialog_id = key if isinstance(key, int) else missions[key]
        lines = [(speaker, side, text)
                 for (speaker, side), text in zip(story.STORY[key], module.DIALOGS[key])]
        resolved.setdefault(dialog_id, []).extend(lines)
    return resolved


def dialog_xml(module, story, missions):
    out = ['<?xml version="1.0" encoding="utf-8"?>', "<DialogCollection>", "  <Dialogs>"]
    dialogs = resolve_dialogs(module, story, missions)
    for dialog_id in sorted(dialogs):
        out.append('    <Dialog id="%d">' % dialog_id)
        for speaker, side, text in dialogs[dialog_id]:
            out.append('      <Actor name="%s" side="%s">%s</Actor>' % (speaker, side, escape(text)))
        out.append("    </Dialog>")
    out += ["  </Dialogs>", "</DialogCollection>"]
    return ("\n".join(out) + "\n").encode("utf-8")


def build():
    """Every output file as {path: bytes}; raises TextError on a fault in the sources."""
    keys_module = load_module("keys")
    story = load_module("story")
    keys = keys_module.all_keys()
    seen = set()
    for key, marks, _ in keys:
        if key in seen:
            raise TextError("keys.py lists %r twice" % key)
        seen.add(key)
    missions = placed_missions(story)
    files = {}
    for language, module_name in LANGUAGES:
        module = load_module(module_name)
        check_language(language, module, keys, story)
        files[os.path.join(DATA_DIR, "localization", language + ".xml")] = \
            localization_xml(language, module, keys)
        files[os.path.join(DATA_DIR, "DialogCollection" + language + ".xml")] = \
            dialog_xml(module, story, missions)
    return files


def stale_files(files):
    return [path for path, content in sorted(files.items()) if differs(path, content)]


def main(argv):
    try:
        files = build()
    except TextError as error:
        print("gen_texts: %s" % error, file=sys.stderr)
        return 1
    if "--check" in argv:
        stale = stale_files(files)
        for path in stale:
            print("gen_texts: %s differs from its sources; run tools/content/gen_texts.py"
                  % os.path.relpath(path, ROOT), file=sys.stderr)
        return 1 if stale else 0
    for path, content in sorted(files.items()):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as handle:
            handle.write(content)
    print("gen_texts: wrote %d files" % len(files))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
