"""Records of the four game-data tables, derived from the design tables."""

from . import design, rules
from .boards import make_board


def nice_price(value: float) -> int:
    """Round a price to a figure a shop would show."""
    if value < 1000:
        step = 10
    elif value < 5000:
        step = 50
    elif value < 20000:
        step = 100
    else:
        step = 500
    return max(step, int(round(value / step)) * step)


def mission_gold(mission: int) -> float:
    """Gold that a first clear of the day missions around a mission pays on average."""
    near = [m for m in range(mission - 4, mission + 5)
            if 1 <= m <= rules.MISSION_COUNT and design.play_mode(m) == "NORMAL"]
    return sum(_kill_gold(m) for m in near) / len(near)


def _kill_gold(mission: int) -> int:
    joined = [h for h in rules.HEROES if rules.HERO_JOIN_MISSION[h] <= mission]
    rate = rules.loot_rates(joined)[0]
    total = 0
    for enemy in design.mission_plan(mission)["enemies"]:
        health = rules.monster_parameters(enemy["rank"], enemy["type"])[0]
        total += int(rate * health / 100)
    return total


# ---------------------------------------------------------------- opening schedule

def opening_schedule():
    """Opening mission of every weapon rank, each announcement on a mission of its own.

    Returns {(weapon, rank): mission} for all 80 weapon ranks. The starting weapons' rank 1
    is owned from the hero's arrival and opens at that mission without an announcement.
    """
    taken = {rules.WALLS[r][4] for r in rules.WALLS}
    taken.add(rules.SURVIVAL_OPENS_AT)
    taken.update(m for s, m in design.STRIKE_OPENS.items() if s != "MINIGUN")
    wanted = []
    for hero, hand, weapons, first, last, _factor in design.WEAPON_LINES:
        tiers = design.TIERS_PER_WEAPON * (len(weapons) - 1) + 4
        for w, (weapon, _crit) in enumerate(weapons):
            for rank in range(1, 6):
                tier = design.TIERS_PER_WEAPON * w + rank - 1
                mission = first + (last - first) * tier / tiers
                wanted.append((mission, weapon, rank))
    schedule = {}
    for mission, weapon, rank in sorted(wanted, key=lambda t: (t[0], t[1], t[2])):
        if rank == 1 and weapon in rules.STARTING_WEAPONS:
            owner = dict(rules.WEAPONS)[weapon]
            schedule[(weapon, rank)] = rules.HERO_JOIN_MISSION[owner]
            continue
        m = max(2, int(round(mission)))
        if rank > 1:
            m = max(m, schedule[(weapon, rank - 1)] + 1)
        while m in taken:
            m += 1
        if m > rules.MISSION_COUNT:
            raise ValueError(f"{weapon} rank {rank} opens after the last mission")
        taken.add(m)
        schedule[(weapon, rank)] = m
    return schedule


def nominal_damage(mission: int) -> float:
    """Damage per block that lets a hero keep up with a mission's ordinary monster."""
    health = rules.monster_parameters(design.mission_rank(min(mission, rules.MISSION_COUNT)),
                                      "BASIC")[0]
    return health / design.DAMAGE_DIVISOR


def weapon_records():
    schedule = opening_schedule()
    line_of = {}
    for line in design.WEAPON_LINES:
        for w, (weapon, crit) in enumerate(line[2]):
            line_of[weapon] = (line, w, crit)
    records = []
    for weapon, owner in rules.WEAPONS:
        (hero, hand, weapons, first, last, factor), w, crit = line_of[weapon]
        tiers = design.TIERS_PER_WEAPON * (len(weapons) - 1) + 4
        spacing = (last - first) / tiers
        ranks = []
        for rank in range(1, 6):
            opens = schedule[(weapon, rank)]
            damage = round(nominal_damage(opens + spacing) * factor)
            if rank < 5:
                price = nice_price(design.WEAPON_PRICE_MISSIONS * mission_gold(max(opens, 2)))
                early = round(design.WEAPON_EARLY_CASH[0] + design.WEAPON_EARLY_CASH[1] * opens)
            else:
                price = round(design.WEAPON_RANK5_CASH[0] + design.WEAPON_RANK5_CASH[1] * opens)
                early = price + 20
            ranks.append(dict(id=rank, damage=damage, crit=crit + rank - 1, price=price,
                              early=early, opens=opens))
        records.append(dict(name=weapon, owner=owner, name_info=WEAPON_INFO[weapon][0],
                            description_info=WEAPON_INFO[weapon][1], ranks=ranks))
    return records


WEAPON_INFO = {
    "RIFLE": ("Rifle", "An old hunting rifle: one careful shot at a time."),
    "MOSSBERG": ("Mossberg", "A pump shotgun that stops a walker in its tracks."),
    "SHOTGUN": ("Shotgun", "Double barrels, double trouble."),
    "M16": ("M16", "An assault rifle for the long nights."),
    "AK74": ("AK-74", "The top gun: a burst that clears the road."),
    "BOW": ("Bow", "A silent hunting bow."),
    "ADVANCED_BOW": ("Advanced bow", "A compound bow with a heavier draw."),
    "CROSSBOW": ("Crossbow", "Bolts that pierce a skull at any range."),
    "ADVANCED_CROSSBOW": ("Advanced crossbow", "A crossbow with a steel limb."),
    "AUTOCROSSBOW": ("Autocrossbow", "The top crossbow: three bolts in one volley."),
    "KNIFE_MELEE": ("Knife", "A kitchen knife for close work."),
    "KNIFE_RANGE": ("Throwing knife", "Knives thrown from a safe distance."),
    "SHURIKEN": ("Shuriken", "Spinning stars that never miss."),
    "AXE": ("Throwing axe", "The top throw: a heavy axe."),
    "CHAINSAW": ("Chainsaw", "Loud, hungry and very close."),
    "KATANA": ("Katana", "The top blade: one cut, one less zombie."),
}


def strike_records():
    records = []
    for name in rules.STRIKE_CHAIN:
        spec = design.STRIKES[name]
        opens = design.STRIKE_OPENS[name]
        ranks = []
        for i in range(5):
            ranks.append(dict(
                id=i + 1,
                damage=spec.get("damage", (0,) * 5)[i],
                heal=spec.get("heal", (0,) * 5)[i],
                invulnerable="TRUE" if spec.get("invulnerable", (False,) * 5)[i] else "FALSE",
                moves=spec.get("moves", (0,) * 5)[i],
                price=spec["price"][i],
                charge=spec["charge"][i],
                early=spec["early"][i],
                # upgrades are not gated by mission: every rank opens with the strike
                opens=opens,
            ))
        records.append(dict(name=name, name_info=STRIKE_INFO[name][0],
                            description_info=STRIKE_INFO[name][1], ranks=ranks))
    return records


STRIKE_INFO = {
    "MINIGUN": ("Minigun", "The bus rolls in and hoses the monster down."),
    "MEDKIT": ("Medkit", "Heals the hero; from rank 3 it also puts on a shield."),
    "FLAMETHROWER": ("Flamethrower", "Burns the monster; ends a freeze. Useless on the burned."),
    "ICETHROWER": ("Icethrower", "Freezes the monster for a few moves. Useless on the prehistoric."),
    "LAUNCHER": ("Launcher", "Three missiles from the roof of the bus."),
}


def level_records():
    levels = []
    plan = design.survival_plan()
    plan["tiles"] = make_board(0, design.board_plan(0))
    levels.append(plan)
    for mission in range(1, rules.MISSION_COUNT + 1):
        plan = design.mission_plan(mission)
        plan["tiles"] = make_board(mission, design.board_plan(mission))
        levels.append(plan)
    return levels


MONSTER_INFO = {
    "BASIC": ("Walker", "An ordinary walker, slow and hungry."),
    "BULLY": ("Bully", "Hits harder when his gauge is full."),
    "BURNED": ("Burned", "Already burnt: fire does nothing, ice hurts twice."),
    "BUTCHER": ("Butcher", "Throws meat from afar."),
    "COAL_MINER": ("Coal miner", "Turns blocks into stone."),
    "COOK": ("Cook", "Smears slime over the board."),
    "COP": ("Cop", "Shoots from a distance."),
    "DIVER": ("Diver", "Chains blocks to the board."),
    "FARMER": ("Farmer", "The first of them all."),
    "FISHERMAN": ("Fisherman", "Blows up when he reaches you."),
    "FORESTER": ("Forester", "Chains the board with his rope."),
    "GAS_WORKER": ("Gas worker", "Leaks slime over the board."),
    "GOVERNER": ("Governer", "Heals himself at the people's cost."),
    "KAMIKAZE": ("Kamikaze", "Runs at you and explodes."),
    "LAB_ASSISTANT": ("Lab assistant", "Patches himself up."),
    "MARINE": ("Marine", "Shoots and chains."),
    "PIZZA_BOY": ("Pizza boy", "Delivers chains instead of pizza."),
    "PREHISTORIC": ("Prehistoric", "Out of the ice: ice does nothing, fire hurts more."),
    "PROFESSOR": ("Professor", "The mind behind it all; shoots once he is close."),
    "SINGER": ("Singer", "Her song heals her."),
    "SKELETON": ("Skeleton", "Turns blocks into bone-hard stone."),
    "SKIER": ("Skier", "Chains the board as he slides in."),
    "SOLDIER": ("Soldier", "Hits harder when his gauge is full."),
    "SPITTLE": ("Spittle", "Spits slime from afar."),
    "STUDENT": ("Student", "Chains blocks together."),
    "WOMAN": ("Woman", "Heals herself."),
}


def survival_records():
    records = []
    count = len(design.SURVIVAL_LINE)
    for index, kind in enumerate(design.SURVIVAL_LINE, start=1):
        if index == count:
            kind_type = "BOSS"
        elif index % 10 == 0:
            kind_type = "BOSS"
        elif index % 5 == 0:
            kind_type = "MIDDLE"
        else:
            kind_type = "BASIC"
        power = design.KIND[kind][2]
        colour = design.KIND[kind][3] if power != "NONE" else "NONE"
        bump = {"BASIC": 0, "MIDDLE": 1, "BOSS": 2}[kind_type]
        records.append(dict(
            name=kind, prefab=design.KIND[kind][4], name_info=MONSTER_INFO[kind][0],
            description_info=MONSTER_INFO[kind][1], type=kind_type, power=power,
            blocks=0 if power == "NONE" else 2 + bump,
            colour=colour, gauge=0 if power == "NONE" else 16 - bump))
    return records
