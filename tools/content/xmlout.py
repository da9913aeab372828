"""Fixed-format XML text of the four tables: two-space indents, LF line ends, no timestamps."""

from xml.sax.saxutils import escape, quoteattr

HEADER = '<?xml version="1.0" encoding="utf-8"?>\n'


def number(value) -> str:
    """A decimal in invariant form, without a needless fraction ("15", "12.5")."""
    if float(value).is_integer():
        return str(int(value))
    return f"{value:.3f}".rstrip("0")


def _el(name, value) -> str:
    return f"<{name}>{escape(str(value))}</{name}>"


def level_collection(levels) -> str:
    out = [HEADER, "<LevelCollection>\n", "  <Levels>\n"]
    for level in levels:
        out.append(f'    <Level id="{level["id"]}" playmode="{level["mode"]}">\n')
        out.append(f'      {_el("FieldTexture", level["background"])}\n')
        out.append(f'      {_el("IsNight", "TRUE" if level["night"] else "FALSE")}\n')
        out.append(f'      {_el("MusicTheme", level["music"])}\n')
        if level["enemies"]:
            out.append("      <Enemies>\n")
            for e in level["enemies"]:
                out.append("        <Enemy>")
                out.append(_el("Name", e["name"]) + _el("PrefabName", e["prefab"]))
                out.append(_el("Rank", e["rank"]) + _el("Type", e["type"]))
                out.append(_el("MonsterPower", e["power"]) + _el("PowerBlocksNum", e["blocks"]))
                out.append(_el("MonsterBlock", e["colour"]))
                out.append(_el("BlockMaxValue", number(e["gauge"])))
                out.append("</Enemy>\n")
            out.append("      </Enemies>\n")
        else:
            out.append("      <Enemies />\n")
        out.append("      <Tiles>\n")
        for x, y, cell in level["tiles"]:
            out.append("        <Tile>" + _el("Type", cell.colour) + _el("SpecialType", cell.special)
                       + _el("ClosedType", cell.cover) + _el("Position", f"{x},{y}") + "</Tile>\n")
        out.append("      </Tiles>\n")
        out.append("    </Level>\n")
    out.append("  </Levels>\n</LevelCollection>\n")
    return "".join(out)


def monster_collection(monsters) -> str:
    out = [HEADER, "<MonsterCollection>\n", "  <Monsters>\n"]
    for m in monsters:
        out.append(f'    <Monster name={quoteattr(m["name"])}>\n')
        for tag, key in (("PrefabName", "prefab"), ("NameInfo", "name_info"),
                         ("DescriptionInfo", "description_info"), ("Type", "type"),
                         ("MonsterPower", "power"), ("PowerBlocksNum", "blocks"),
                         ("MonsterBlock", "colour")):
            out.append(f"      {_el(tag, m[key])}\n")
        out.append(f'      {_el("BlockMaxValue", number(m["gauge"]))}\n')
        out.append("    </Monster>\n")
    out.append("  </Monsters>\n</MonsterCollection>\n")
    return "".join(out)


def weapon_collection(weapons) -> str:
    out = [HEADER, "<WeaponCollection>\n", "  <Weapons>\n"]
    for w in weapons:
        out.append(f'    <Weapon name={quoteattr(w["name"])} owner={quoteattr(w["owner"])}>\n')
        out.append(f'      {_el("NameInfo", w["name_info"])}\n')
        out.append(f'      {_el("DescriptionInfo", w["description_info"])}\n')
        out.append("      <Ranks>\n")
        for r in w["ranks"]:
            out.append(f'        <Rank id="{r["id"]}">' + _el("Damage", number(r["damage"]))
                       + _el("Crit", number(r["crit"])) + _el("Price", number(r["price"]))
                       + _el("EarlyAccess", number(r["early"])) + _el("OpenAtMission", r["opens"])
                       + "</Rank>\n")
        out.append("      </Ranks>\n")
        out.append("    </Weapon>\n")
    out.append("  </Weapons>\n</WeaponCollection>\n")
    return "".join(out)


def power_strike_collection(strikes) -> str:
    out = [HEADER, "<PowerStrikeCollection>\n", "  <PowerStrikes>\n"]
    for s in strikes:
        out.append(f'    <PowerStrike name={quoteattr(s["name"])}>\n')
        out.append(f'      {_el("NameInfo", s["name_info"])}\n')
        out.append(f'      {_el("DescriptionInfo", s["description_info"])}\n')
        out.append("      <Ranks>\n")
        for r in s["ranks"]:
            out.append(f'        <Rank id="{r["id"]}">' + _el("Damage", number(r["damage"]))
                       + _el("HealthRestore", number(r["heal"]))
                       + _el("Invulnarable", r["invulnerable"]) + _el("Moves", r["moves"])
                       + _el("Price", number(r["price"])) + _el("BuyForMission", number(r["charge"]))
                       + _el("EarlyAccess", number(r["early"])) + _el("OpenAtMission", r["opens"])
                       + "</Rank>\n")
        out.append("      </Ranks>\n")
        out.append("    </PowerStrike>\n")
    out.append("  </PowerStrikes>\n</PowerStrikeCollection>\n")
    return "".join(out)
