#!/usr/bin/env python3
"""Economy and difficulty model of the shipped tables.

A model player climbs missions 1 to 260 once each, in order. Before each mission it buys
just what it needs (the purchase that lowers the mission's danger most per coin, until the
danger is at most TARGET), then fights with the hero that suits the mission best and
collects the loot, experience, rank-up gold, first-clear cash and achievement rewards the
game pays. The curve it prints is the gold and cash earned so far against what the
missions needed so far: where "need" passes "earned" the player could not go on without
replaying missions.

    python3 tools/economy.py            print the curve, one line per 10 missions
    python3 tools/economy.py --all      one line per mission

The battle estimate is deliberately plain: 4.5 blocks per move, no combo bank, every
charged-up strike fired once per mission. Danger is the damage the hero takes divided by
what it can take (health plus medkit); a limit mission's danger is the moves the kill needs
divided by a safe share of the limit.
"""

import math
import os
import sys
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True
TOOLS = os.path.dirname(os.path.abspath(__file__))
if TOOLS not in sys.path:
    sys.path.insert(0, TOOLS)

from content import rules  # noqa: E402

DATA_DIR = os.path.join(os.path.dirname(TOOLS), "data")

BLOCKS_PER_MOVE = 4.5
TARGET = 0.85           # the model buys until the danger is at most this
LIMIT_SAFE_MOVES = 16   # of 22 moves, or of 90 s at about 5 s a move
CASH_IN_GOLD = 200      # how the model weighs a coin of cash against gold
RADIATION_PER_MOVE = 40


# ------------------------------------------------------------------ tables

def load_tables(data_dir=DATA_DIR):
    levels = {}
    for level in ET.parse(os.path.join(data_dir, "LevelCollection.xml")).getroot().iter("Level"):
        enemies = []
        for e in level.iter("Enemy"):
            enemies.append(dict(name=e.findtext("Name"), rank=int(e.findtext("Rank")),
                                type=e.findtext("Type"), power=e.findtext("MonsterPower")))
        levels[int(level.get("id"))] = dict(mode=level.get("playmode"), enemies=enemies)
    weapons = {}
    for w in ET.parse(os.path.join(data_dir, "WeaponCollection.xml")).getroot().iter("Weapon"):
        ranks = {}
        for r in w.iter("Rank"):
            ranks[int(r.get("id"))] = dict(damage=float(r.findtext("Damage")),
                                           crit=float(r.findtext("Crit")),
                                           price=float(r.findtext("Price")),
                                           opens=int(r.findtext("OpenAtMission")))
        weapons[w.get("name")] = dict(owner=w.get("owner"), ranks=ranks)
    strikes = {}
    for s in ET.parse(os.path.join(data_dir, "PowerStrikeCollection.xml")).getroot().iter("PowerStrike"):
        ranks = {}
        for r in s.iter("Rank"):
            ranks[int(r.get("id"))] = dict(damage=float(r.findtext("Damage")),
                                           heal=float(r.findtext("HealthRestore")),
                                           shield=r.findtext("Invulnarable") == "TRUE",
                                           moves=int(r.findtext("Moves")),
                                           price=float(r.findtext("Price")),
                                           charge=float(r.findtext("BuyForMission")),
                                           opens=int(r.findtext("OpenAtMission")))
        strikes[s.get("name")] = ranks
    monsters = []
    for m in ET.parse(os.path.join(data_dir, "MonsterCollection.xml")).getroot().iter("Monster"):
        monsters.append(dict(name=m.get("name"), type=m.findtext("Type"),
                             power=m.findtext("MonsterPower")))
    return levels, weapons, strikes, monsters


# ------------------------------------------------------------------ player

class Player:
    def __init__(self):
        self.gold = 600
        self.cash = 0
        self.joined = ["BOB"]
        self.weapon_rank = {w: 1 for w in rules.STARTING_WEAPONS}
        self.exp = {h: 0 for h in rules.HEROES}
        self.rank = {h: 1 for h in rules.HEROES}
        self.hp_rank = {h: 1 for h in rules.HEROES}
        self.strike_rank = {"MINIGUN": 1}
        self.wall_rank = 0
        self.spare_wall = False
        self.charged = set()
        self.kills = 0
        self.weapon_kills = {}
        self.done_achievements = set()
        self.earned_gold = 600
        self.earned_cash = 0
        self.spent_gold = 0
        self.spent_cash = 0

    def copy(self):
        other = Player.__new__(Player)
        for key, value in self.__dict__.items():
            if isinstance(value, dict):
                value = dict(value)
            elif isinstance(value, (list, set)):
                value = type(value)(value)
            other.__dict__[key] = value
        return other

    def reward(self, key, cash):
        if key not in self.done_achievements:
            self.done_achievements.add(key)
            self.cash += cash
            self.earned_cash += cash


def best_weapon(player, weapons, hero, names):
    best = None
    for name in names:
        rank = player.weapon_rank.get(name, 0)
        if rank and weapons[name]["owner"] == hero:
            r = weapons[name]["ranks"][rank]
            n = rules.crit_divisor(r["crit"])
            value = r["damage"] * (1 + (1 / n if n else 0))
            if best is None or value > best[0]:
                best = (value, name)
    return best


def hero_damage(player, weapons, hero):
    """Damage per move of the hero's best weapons: (at range, at close quarters, weapon)."""
    if hero == "CRASHGIRL":
        ranged = best_weapon(player, weapons, hero,
                             [w for w, o in rules.WEAPONS if o == hero and w not in rules.CRASHGIRL_MELEE])
        melee = best_weapon(player, weapons, hero, rules.CRASHGIRL_MELEE)
        return ranged[0] * BLOCKS_PER_MOVE, melee[0] * BLOCKS_PER_MOVE, ranged[1]
    value, name = best_weapon(player, weapons, hero, [w for w, o in rules.WEAPONS if o == hero])
    return value * BLOCKS_PER_MOVE, value * BLOCKS_PER_MOVE, name


def moves_to_kill(health, far, near):
    steps = rules.MONSTER_TOTAL_STEPS - 1
    if health <= far * steps:
        return max(1, math.ceil(health / far))
    return steps + math.ceil((health - far * steps) / near)


def fight(player, weapons, strikes, mission, level, hero):
    """Danger of a mission for a hero with the player's loadout, and the kills it makes."""
    far, near, weapon = hero_damage(player, weapons, hero)
    health_max = rules.hero_health(player.hp_rank[hero], hero)
    uses = {name: 1 + (name in player.charged) for name in player.strike_rank}
    strike = {name: strikes[name][rank] for name, rank in player.strike_rank.items()}
    enemies = level["enemies"]
    if level["mode"] in ("TIME_LIMIT", "MOVE_LIMIT"):
        e = enemies[0]
        health = rules.monster_parameters(e["rank"], e["type"])[0]
        health -= strike["MINIGUN"]["damage"] * uses["MINIGUN"]
        moves = moves_to_kill(max(health, 1), far, near) if health > 0 else 0
        budget = LIMIT_SAFE_MOVES + (3 * uses["MEDKIT"] if "MEDKIT" in strike else 0)
        return moves / budget, [e], weapon
    taken = 0.0
    kills = []
    last = len(enemies) - 1
    for index, e in enumerate(enemies):
        health, melee, ranged = rules.monster_parameters(e["rank"], e["type"])
        if 1 <= mission <= 3:
            # the first missions' monsters start at 80 % health; survival's at full
            health = health * 0.8
        if e["power"] == "HEAL":
            health *= 1.15
        if e["power"] == "DAMAGE":
            melee *= 1.3
        frozen = 0
        if index == last:
            for name in ("MINIGUN", "FLAMETHROWER", "ICETHROWER", "LAUNCHER"):
                if name not in strike:
                    continue
                damage = strike[name]["damage"] * uses[name]
                if name == "FLAMETHROWER":
                    damage *= {"BURNED": 0, "PREHISTORIC": 1.5}.get(e["name"], 1)
                if name == "ICETHROWER":
                    damage *= {"BURNED": 2, "PREHISTORIC": 0}.get(e["name"], 1)
                    if e["name"] != "PREHISTORIC":
                        frozen = strike[name]["moves"] * uses[name]
                health -= damage
        if health <= 0:
            kills.append(e)
            continue
        moves = moves_to_kill(health, far, near)
        walked = moves - 1
        if e["name"] in rules.BLAST_KINDS and walked >= rules.MONSTER_TOTAL_STEPS:
            taken += melee * 10
            continue
        hits = max(0, walked - (rules.MONSTER_TOTAL_STEPS - 1) - frozen)
        if index == last and "MEDKIT" in strike and strike["MEDKIT"]["shield"]:
            hits = max(0, hits - 3)
        damage = hits * melee
        if e["type"] == "BOSS" and e["name"] in rules.RANGED_KINDS:
            shots = min(walked, rules.MONSTER_TOTAL_STEPS - 1)
            if e["name"] == "PROFESSOR":
                shots = max(0, shots - 4)
            damage += shots * ranged
        if e["name"] == "PROFESSOR":
            # radiation: 10 health a second from his sixth step on, about 4 s a move
            damage += max(0, walked - 5) * RADIATION_PER_MOVE
        if player.spare_wall and player.wall_rank:
            damage -= min(hits * melee, rules.WALLS[player.wall_rank][0])
        taken += damage
        kills.append(e)
    heal = strike["MEDKIT"]["heal"] * uses["MEDKIT"] if "MEDKIT" in strike else 0
    return taken / (health_max + heal), kills, weapon


# ------------------------------------------------------------------ shopping

def purchases(player, weapons, strikes, mission, hero, normal):
    """Every purchase open at a mission: (gold, cash, label, apply)."""
    out = []
    for name, w in weapons.items():
        if w["owner"] != hero:
            continue
        rank = player.weapon_rank.get(name, 0)
        if rank < 5 and w["ranks"][rank + 1]["opens"] <= mission:
            price = w["ranks"][rank + 1]["price"]
            cost = (0, price) if rank + 1 == 5 else (price, 0)
            out.append((cost[0], cost[1], f"{name.lower()} {rank + 1}",
                        lambda p, n=name: p.weapon_rank.__setitem__(n, p.weapon_rank.get(n, 0) + 1)))
    hp = player.hp_rank[hero]
    if hp < min(player.rank[hero], 50):
        out.append((rules.hero_health_price(hp + 1), 0, f"{hero.lower()} health {hp + 1}",
                    lambda p: p.hp_rank.__setitem__(hero, p.hp_rank[hero] + 1)))
    for name, rank in player.strike_rank.items():
        if rank < 5:
            price = strikes[name][rank + 1]["price"]
            cost = (0, price) if rank + 1 == 5 else (price, 0)
            out.append((cost[0], cost[1], f"{name.lower()} {rank + 1}",
                        lambda p, n=name: p.strike_rank.__setitem__(n, p.strike_rank[n] + 1)))
        if name not in player.charged and rank:
            out.append((strikes[name][rank]["charge"], 0, f"{name.lower()} charge",
                        lambda p, n=name: p.charged.add(n)))
    if player.wall_rank < 5 and rules.WALLS[player.wall_rank + 1][4] <= mission + 1:
        n = player.wall_rank + 1
        cost = (0, rules.WALLS[n][2]) if n == 5 else (rules.WALLS[n][2], 0)
        out.append((cost[0], cost[1], f"wall {n}", lambda p: setattr(p, "wall_rank", p.wall_rank + 1)))
    if normal and player.wall_rank and not player.spare_wall:
        out.append((rules.WALLS[player.wall_rank][5], 0, "spare wall",
                    lambda p: setattr(p, "spare_wall", True)))
    return out


def shop(player, weapons, strikes, mission, level, hero):
    """Buy, one purchase at a time, what lowers the danger most per coin."""
    bought = []
    normal = level["mode"] == "NORMAL"
    danger = fight(player, weapons, strikes, mission, level, hero)[0]
    while danger > TARGET:
        best = None
        for gold, cash, label, apply in purchases(player, weapons, strikes, mission, hero, normal):
            if gold > player.gold or cash > player.cash:
                continue
            trial = player.copy()
            apply(trial)
            gain = danger - fight(trial, weapons, strikes, mission, level, hero)[0]
            if gain <= 1e-9:
                continue
            value = gain / (gold + CASH_IN_GOLD * cash + 1)
            if best is None or value > best[0]:
                best = (value, gold, cash, label, apply)
        if best is None:
            break
        _value, gold, cash, label, apply = best
        apply(player)
        player.gold -= int(gold)
        player.cash -= int(cash)
        player.spent_gold += int(gold)
        player.spent_cash += int(cash)
        bought.append(label)
        danger = fight(player, weapons, strikes, mission, level, hero)[0]
        after_purchase_rewards(player)
    return danger, bought


def after_purchase_rewards(player):
    if player.wall_rank >= 1:
        player.reward("BUILDER_I", 20)
    if player.wall_rank >= 3:
        player.reward("BUILDER_II", 35)
    if player.wall_rank >= 5:
        player.reward("BUILDER_III", 50)
    for name, key, cash in (("MINIGUN", "TERMINATOR", 20), ("MEDKIT", "DOCTOR", 20),
                            ("FLAMETHROWER", "FIREMAN", 35), ("ICETHROWER", "SUBZERO", 50),
                            ("LAUNCHER", "BOMBERMAN", 50)):
        if player.strike_rank.get(name, 0) >= 2:
            player.reward(key, cash)
    if any(r == 5 for r in player.weapon_rank.values()):
        player.reward("GUN_LOVER", 50)
    if len(player.weapon_rank) >= 16:
        player.reward("COLLECTIONER", 50)


WEAPON_GROUP = {
    "RIFLE": "SUPPORT_SPECIALIST", "MOSSBERG": "SUPPORT_SPECIALIST", "SHOTGUN": "SUPPORT_SPECIALIST",
    "M16": "STORM_TROOPER", "AK74": "STORM_TROOPER", "BOW": "ARCHER", "ADVANCED_BOW": "ARCHER",
    "CROSSBOW": "CRUSADER", "ADVANCED_CROSSBOW": "CRUSADER", "AUTOCROSSBOW": "CRUSADER",
    "KNIFE_RANGE": "NINJA", "SHURIKEN": "NINJA", "AXE": "NINJA",
}


# ------------------------------------------------------------------ the climb

def climb(tables=None):
    """Play missions 1..260 once each. Returns one row per mission."""
    levels, weapons, strikes, monsters = tables or load_tables()
    player = Player()
    rows = []
    survival = {}
    for mission in range(1, rules.MISSION_COUNT + 1):
        level = levels[mission]
        for hero, joins in rules.HERO_JOIN_MISSION.items():
            if joins == mission and hero not in player.joined:
                player.joined.append(hero)
                player.reward("HEY_HUNTER" if hero == "HUNTER" else "MY_NAME_IS_JADE", 50)
        for name, ranks in strikes.items():
            if name not in player.strike_rank and ranks[1]["opens"] <= mission:
                player.strike_rank[name] = 1
        if len(player.strike_rank) == 5:
            player.reward("KILL_MACHINE", 50)
        hero = min(player.joined,
                   key=lambda h: fight(player, weapons, strikes, mission, level, h)[0])
        danger_before = fight(player, weapons, strikes, mission, level, hero)[0]
        danger, bought = shop(player, weapons, strikes, mission, level, hero)
        _d, kills, weapon = fight(player, weapons, strikes, mission, level, hero)
        won = danger <= 1.0
        gold_rate, exp_rate = rules.loot_rates(player.joined)
        gold = exp = cash = 0
        if level["mode"] in ("TIME_LIMIT", "MOVE_LIMIT"):
            cash = rules.LIMIT_FIRST_CLEAR_CASH if kills else 0
            for e in kills:
                exp += int(exp_rate * rules.monster_parameters(e["rank"], e["type"])[0] / 100)
        else:
            for e in kills:
                health = rules.monster_parameters(e["rank"], e["type"])[0]
                gold += int(gold_rate * health / 100)
                exp += int(exp_rate * health / 100)
            if danger <= 0:
                gold += gold // 2
        player.exp[hero] += exp
        new_rank = rules.rank_by_experience(player.exp[hero])
        if new_rank > player.rank[hero]:
            player.rank[hero] = new_rank
            gold += 100 * new_rank
            if new_rank == 50:
                player.reward("UPGRADED", 50)
        player.kills += len(kills)
        for goal, cash_reward, key in ((100, 20, "ZK_I"), (500, 35, "ZK_II"), (2500, 50, "ZK_III")):
            if player.kills >= goal:
                player.reward(key, cash_reward)
        group = WEAPON_GROUP.get(weapon)
        if group:
            player.weapon_kills[group] = player.weapon_kills.get(group, 0) + len(kills)
            for goal, cash_reward, tier in ((50, 20, "I"), (100, 35, "II"), (300, 50, "III")):
                if player.weapon_kills[group] >= goal:
                    player.reward(group + tier, cash_reward)
        if level["mode"] == "NORMAL":
            for e in kills:
                if e["name"] in rules.STORY_KILL_KINDS:
                    player.reward("STORY_" + e["name"], 50)
        player.gold += gold
        player.cash += cash
        player.earned_gold += gold
        player.earned_cash += cash
        player.spare_wall = False
        player.charged = set()
        if mission in (rules.SURVIVAL_OPENS_AT, rules.MISSION_COUNT):
            survival[mission] = survival_waves(player, weapons, strikes, monsters,
                                               mission == rules.MISSION_COUNT)
        far, near, _w = hero_damage(player, weapons, hero)
        rows.append(dict(mission=mission, mode=level["mode"], hero=hero, won=won,
                         danger_before=danger_before, danger=danger, bought=bought,
                         earned_gold=player.earned_gold, need_gold=player.spent_gold,
                         earned_cash=player.earned_cash, need_cash=player.spent_cash,
                         gold=player.gold, cash=player.cash, hero_rank=player.rank[hero],
                         hp_rank=player.hp_rank[hero], damage=far / BLOCKS_PER_MOVE,
                         weapon=weapon))
    return rows, survival


def first_loss_without_shopping(tables=None):
    """The first mission that a player who never buys anything cannot win (None: none)."""
    levels, weapons, strikes, _monsters = tables or load_tables()
    player = Player()
    for mission in range(1, rules.MISSION_COUNT + 1):
        for hero, joins in rules.HERO_JOIN_MISSION.items():
            if joins == mission and hero not in player.joined:
                player.joined.append(hero)
        for name, ranks in strikes.items():
            if name not in player.strike_rank and ranks[1]["opens"] <= mission:
                player.strike_rank[name] = 1
        level = levels[mission]
        if min(fight(player, weapons, strikes, mission, level, h)[0] for h in player.joined) > 1.0:
            return mission
    return None


def survival_waves(player, weapons, strikes, monsters, after_last_mission):
    """Waves the player's best hero lasts in a survival run: the line in order, one rank more
    each wave, health carried from wave to wave, each strike fired once every three waves."""
    cycle = len(monsters) if after_last_mission else len(monsters) - 1
    best = 0
    for hero in player.joined:
        left = rules.hero_health(player.hp_rank[hero], hero)
        waves = 0
        while left > 0 and waves < 1300:
            m = monsters[waves % cycle]
            level = dict(mode="SURVIVAL", enemies=[dict(name=m["name"], type=m["type"],
                                                        power=m["power"], rank=waves % 50 + 1)])
            trial = player.copy()
            if waves % 3:
                trial.strike_rank = {}
            danger = fight(trial, weapons, strikes, 0, level, hero)[0]
            full = rules.hero_health(player.hp_rank[hero], hero)
            left -= danger * full
            if left > 0:
                waves += 1
        best = max(best, waves)
    return best


def print_curve(rows, every=10):
    """Columns: the hero the model fights with, its rank, health rank, damage per block and
    ranged weapon; the mission's danger after shopping; gold and cash earned so far and
    needed so far; the wallet after the mission and what the next ten missions need."""
    print("mission mode       hero      rank hp  dmg/block weapon             danger  "
          "gold earned   gold need gold wallet next 10 need  cash earned cash need")
    for index, row in enumerate(rows):
        if every > 1 and row["mission"] % every and row["mission"] != 1 and row["won"]:
            continue
        ahead = rows[min(index + 10, len(rows) - 1)]["need_gold"] - row["need_gold"]
        print(f'{row["mission"]:7d} {row["mode"]:<10} {row["hero"]:<9} {row["hero_rank"]:4d} '
              f'{row["hp_rank"]:3d} {row["damage"]:9.0f} {row["weapon"]:<18} {row["danger"]:6.2f} '
              f'{row["earned_gold"]:12d} {row["need_gold"]:11d} {row["gold"]:11d} {ahead:12d} '
              f'{row["earned_cash"]:12d} {row["need_cash"]:9d}{"" if row["won"] else "  LOST"}')


def main(argv):
    rows, survival = climb()
    print_curve(rows, every=1 if "--all" in argv else 10)
    print(f"a player who never buys anything loses first at mission {first_loss_without_shopping()}")
    for mission, waves in sorted(survival.items()):
        print(f"survival after mission {mission}: the model player's best hero lasts {waves} waves")
    lost = [r["mission"] for r in rows if not r["won"]]
    if lost:
        print("missions the model player cannot win: " + ", ".join(map(str, lost)))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
