#!/usr/bin/env python3
"""Checks the localisation tables and the story dialogs of all seven languages; exits 1 on a fault.

- every file is well-formed XML with the root and elements the game's loaders read;
- every key of tools/content/texts/keys.py exists once in every language, with a text that is
  not empty and carries exactly the declared placeholders, and nothing else looks like one;
- button captions stay short; the translations are translations (accents where the language
  has them, Cyrillic in Russian, few texts left equal to English);
- every dialog has at least one line, only known speakers and sides, and text on each line;
- all languages have the same dialogs with the same speakers, sides and line counts, the
  required ones included, a dialog where each strike or new weapon opens, and no hero speaks
  before the mission where the hero joins;
- the committed files are exactly what tools/content/gen_texts.py writes.

Before judging the real files it runs the same checks on broken copies of them, so a check
that stopped seeing its fault fails here too.
"""

import os
import re
import sys
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True
TOOLS = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.join(TOOLS, "content")
if CONTENT not in sys.path:
    sys.path.insert(0, CONTENT)

import gen_texts  # noqa: E402
from checking import Faults, report  # noqa: E402

ROOT = gen_texts.ROOT
DATA_DIR = gen_texts.DATA_DIR
PLACEHOLDER = re.compile(r"\{(\d+)\}")
CYRILLIC = re.compile(r"[\u0400-\u04FF]")

# Captions drawn on buttons and small labels.
BUTTON_KEYS = ("next", "start", "close", "exit", "yes", "no", "buy", "upgrade", "go_to", "day",
               "charge_free", "not_available", "first_time_free", "task_complete", "claim",
               "equip", "equipped", "invite", "resume", "buy_wall", "watch_video",
               "early_access", "crit_message", "result_good", "result_awesome",
               "result_impressive", "result_unbelievable", "revive", "level")
BUTTON_LIMIT = 18

# Letters each language cannot do without; a table without any lost its accents somewhere.
ACCENTS = {
    "French": "éèêàçù",
    "German": "äöüß",
    "Italian": "àèéìòù",
    "Portuguese": "ãõçáéêó",
    "Spanish": "ñáéíóú¿¡",
}
# Keys whose text may be the same word in every language (names and loan words).
SAME_AS_ENGLISH_LIMIT = 0.12
RUSSIAN_LATIN_KEYS = ("m16",)

# Heroes who may speak only from the mission where they join.
JOINS = {"HUNTER": 70, "CRASHGIRL": 121, "PROFESSOR_Z": 260}


def parse_localization(text, where, faults):
    """[(key, text)] of one table, or None when it cannot be read."""
    try:
        root = ET.fromstring(text)
    except ET.ParseError as error:
        faults.add(where, "not well-formed XML: %s" % error)
        return None
    if root.tag != "Localization":
        faults.add(where, "root element is <%s>, expected <Localization>" % root.tag)
        return None
    entries = []
    for node in root:
        if node.tag != "Text":
            faults.add(where, "unexpected element <%s>" % node.tag)
            continue
        if len(node):
            faults.add(where, "key %r holds markup; texts are plain text" % node.get("key"))
        entries.append((node.get("key") or "", node.text or ""))
    return root.get("language"), entries


def check_localization(language, parsed, keys, english, where, faults):
    declared_language, entries = parsed
    if declared_language != language:
        faults.add(where, "language attribute is %r, expected %r" % (declared_language, language))
    texts = {}
    for key, text in entries:
        if key in texts:
            faults.add(where, "key %r appears twice" % key)
        texts[key] = text
    marks = {key: placeholders for key, placeholders, _ in keys}
    for key in marks:
        if key not in texts:
            faults.add(where, "missing key %r" % key)
    for key, text in texts.items():
        if key not in marks:
            faults.add(where, "key %r is not a known key" % key)
            continue
        if not text.strip():
            faults.add(where, "empty text for %r" % key)
            continue
        found = "".join(sorted(set(PLACEHOLDER.findall(text))))
        if found != marks[key]:
            faults.add(where, "%r has placeholders {%s}, expected {%s}" % (key, found, marks[key]))
        if "{" in PLACEHOLDER.sub("", text) or "}" in PLACEHOLDER.sub("", text):
            faults.add(where, "%r has a stray brace" % key)
        if key in BUTTON_KEYS and len(text) > BUTTON_LIMIT:
            faults.add(where, "%r is too long for its button (%d > %d)" % (key, len(text), BUTTON_LIMIT))
    if language in ACCENTS and not any(ch in "".join(texts.values()) for ch in ACCENTS[language]):
        faults.add(where, "no %s accents anywhere: were they lost?" % language)
    if language == "Russian":
        for key, text in texts.items():
            if key not in RUSSIAN_LATIN_KEYS and not CYRILLIC.search(text):
                faults.add(where, "%r is not written in Cyrillic" % key)
    if english is not None and language != "English":
        same = [key for key, text in texts.items() if english.get(key) == text]
        if len(same) > SAME_AS_ENGLISH_LIMIT * len(marks):
            faults.add(where, "%d texts are still the English ones" % len(same))
    return texts


def parse_dialogs(text, where, faults):
    """{id: [(speaker, side, text)]} of one dialog table, or None when it cannot be read."""
    try:
        root = ET.fromstring(text)
    except ET.ParseError as error:
        faults.add(where, "not well-formed XML: %s" % error)
        return None
    if root.tag != "DialogCollection":
        faults.add(where, "root element is <%s>, expected <DialogCollection>" % root.tag)
        return None
    wrappers = [node for node in root if node.tag == "Dialogs"]
    if len(wrappers) != 1:
        faults.add(where, "expected one <Dialogs> element, found %d" % len(wrappers))
        return None
    dialogs = {}
    for node in wrappers[0]:
        if node.tag != "Dialog":
            faults.add(where, "unexpected element <%s> in <Dialogs>" % node.tag)
            continue
        raw_id = node.get("id") or ""
        if not raw_id.isdigit():
            faults.add(where, "dialog id %r is not a whole number" % raw_id)
            continue
        dialog_id = int(raw_id)
        if dialog_id in dialogs:
            faults.add(where, "dialog %d appears twice" % dialog_id)
        lines = []
        for line in node:
            if line.tag != "Actor":
                faults.add(where, "dialog %d holds <%s>, expected <Actor>" % (dialog_id, line.tag))
                continue
            lines.append((line.get("name"), line.get("side"), line.text or ""))
        dialogs[dialog_id] = lines
    return dialogs


def check_dialogs(dialogs, speakers, sides, where, faults):
    for dialog_id, lines in sorted(dialogs.items()):
        if not (1 <= dialog_id <= 260 or dialog_id == 777):
            faults.add(where, "dialog %d belongs to no mission" % dialog_id)
        if not lines:
            faults.add(where, "dialog %d has no line" % dialog_id)
        for number, (speaker, side, text) in enumerate(lines, 1):
            here = "dialog %d line %d" % (dialog_id, number)
            if speaker not in speakers:
                faults.add(where, "%s: unknown speaker %r" % (here, speaker))
            if side not in sides:
                faults.add(where, "%s: unknown side %r" % (here, side))
            if not text.strip():
                faults.add(where, "%s: no text" % here)
            joins = JOINS.get(speaker)
            if joins is not None and dialog_id < joins:
                faults.add(where, "%s: %s speaks before mission %d" % (here, speaker, joins))


def compare_dialogs(all_dialogs, required, faults):
    """Same dialogs, speakers, sides and line counts in every language; required ones present."""
    reference_language, reference = next(iter(all_dialogs.items()))
    for dialog_id in required:
        for language, dialogs in all_dialogs.items():
            if dialog_id not in dialogs:
                faults.add(language, "required dialog %d is missing" % dialog_id)
    for language, dialogs in all_dialogs.items():
        if set(dialogs) != set(reference):
            faults.add(language, "dialog ids %s differ from %s's" %
                       (sorted(set(dialogs) ^ set(reference)), reference_language))
        for dialog_id in set(dialogs) & set(reference):
            shape = [(speaker, side) for speaker, side, _ in dialogs[dialog_id]]
            expected = [(speaker, side) for speaker, side, _ in reference[dialog_id]]
            if shape != expected:
                faults.add(language, "dialog %d has other speakers, sides or line count than %s's"
                           % (dialog_id, reference_language))


def placed_dialog_missions():
    """Missions where a strike or a new weapon opens, from their tables when they exist."""
    story = gen_texts.load_module("story")
    return sorted(set(gen_texts.placed_missions(story).values()))


def judge(sources, keys, speakers, sides, required, faults):
    """sources: {language: (localisation xml text, dialog xml text)}."""
    english = None
    all_dialogs = {}
    for language, (table_text, dialog_text) in sources.items():
        where = "localization/%s.xml" % language
        parsed = parse_localization(table_text, where, faults)
        if parsed is not None:
            texts = check_localization(language, parsed, keys, english, where, faults)
            if language == "English":
                english = texts
        where = "DialogCollection%s.xml" % language
        dialogs = parse_dialogs(dialog_text, where, faults)
        if dialogs is not None:
            check_dialogs(dialogs, speakers, sides, where, faults)
            all_dialogs[language] = dialogs
    if all_dialogs:
        compare_dialogs(all_dialogs, required, faults)


def read_sources():
    sources = {}
    for language, _ in gen_texts.LANGUAGES:
        parts = []
        for path in (os.path.join(DATA_DIR, "localization", language + ".xml"),
                     os.path.join(DATA_DIR, "DialogCollection" + language + ".xml")):
            try:
                with open(path, encoding="utf-8") as handle:
                    parts.append(handle.read())
            except (OSError, UnicodeDecodeError) as error:
                parts.append("")
                print("check_texts: cannot read %s: %s" % (path, error), file=sys.stderr)
        sources[language] = tuple(parts)
    return sources


def self_test(sources, context):
    """Each broken copy must be refused; returns the descriptions of faults not seen."""
    english_table, english_dialogs = sources["English"]

    def set_text(table, key, text):
        pattern = re.compile(r'(<Text key="%s">)[^<]*(</Text>)' % re.escape(key))
        assert pattern.search(table), "self-test: no key %r" % key
        return pattern.sub(lambda m: m.group(1) + text + m.group(2), table, count=1)

    def first(pattern, replacement):
        return lambda text: re.sub(pattern, replacement, text, count=1, flags=re.S)

    table_breaks = [
        ("a key dropped", first(r'  <Text key="data_error">[^\n]*\n', ""), "missing key"),
        ("a placeholder lost", lambda t: set_text(t, "level", "Level"), "placeholders"),
        ("an extra placeholder", lambda t: set_text(t, "not_enough_money_msg", "No {1}!"),
         "placeholders"),
        ("a stray brace", lambda t: set_text(t, "not_enough_money_msg", "No {money}!"),
         "stray brace"),
        ("an empty text", lambda t: set_text(t, "close", ""), "empty text"),
        ("a duplicate key", first(r'<Text key="close">', '<Text key="next">'), "appears twice"),
        ("broken XML", first(r"</Localization>", "</Localisation>"), "not well-formed"),
        ("a long button", lambda t: set_text(t, "buy", "Buy this wonderful thing"), "too long"),
    ]
    dialog_breaks = [
        ("an unknown speaker", first(r'<Actor name="[A-Z_]+"', '<Actor name="BENNY"'),
         "unknown speaker"),
        ("an unknown side", first(r'side="[a-z]+"', 'side="middle"'), "unknown side"),
        ("a dialog without lines", first(r'(<Dialog id="777">).*?(</Dialog>)', r"\1\2"),
         "has no line"),
        ("a required dialog dropped", first(r'    <Dialog id="70">.*?</Dialog>\n', ""),
         "required dialog 70"),
        ("a line dropped", first(r'(<Dialog id="1">\n)      <Actor[^\n]*\n', r"\1"),
         "line count"),
        ("a hero speaking too early",
         first(r'(<Dialog id="1">\n      <Actor name=")[A-Z_]+"', r'\1HUNTER"'), "speaks before"),
    ]
    missed = []
    cases = [(name, "English", (fn(english_table), english_dialogs), expected)
             for name, fn, expected in table_breaks]
    cases += [(name, "English", (english_table, fn(english_dialogs)), expected)
              for name, fn, expected in dialog_breaks]
    cases.append(("an untranslated Russian table", "Russian",
                  (english_table.replace('language="English"', 'language="Russian"'),
                   sources["Russian"][1]), "Cyrillic"))
    for name, language, broken, expected in cases:
        copy = dict(sources)
        copy[language] = broken
        faults = Faults()
        judge(copy, *context, faults)
        if not any(expected in item for item in faults):
            missed.append(name)
    return missed


def main():
    keys_module = gen_texts.load_module("keys")
    story = gen_texts.load_module("story")
    keys = keys_module.all_keys()
    required = sorted(set(story.REQUIRED_DIALOGS) | set(placed_dialog_missions()))
    context = (keys, story.SPEAKERS, story.SIDES, required)
    sources = read_sources()
    faults = Faults()

    if all(all(parts) for parts in sources.values()):
        for name in self_test(sources, context):
            faults.add("self-test", "a copy with %s passed the checks" % name)

    judge(sources, *context, faults)

    try:
        stale = gen_texts.stale_files(gen_texts.build())
    except gen_texts.TextError as error:
        faults.add("tools/content/gen_texts.py", str(error))
        stale = []
    for path in stale:
        faults.add(os.path.relpath(path, ROOT),
                   "differs from what tools/content/gen_texts.py writes; run it and commit")

    if report(faults, "check_texts: ", "check_texts: {count} fault(s)", None, sys.stderr):
        return 1
    print("check_texts: %d keys and %d dialogs in %d languages are consistent"
          % (len(keys), len(parse_dialogs(sources["English"][1], "", Faults()) or {}),
             len(sources)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
