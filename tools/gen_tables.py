#!/usr/bin/env python3
"""Writes every configuration table of the game to assets/Jsons/ (Python 3 standard library only).

    python3 tools/gen_tables.py            # rewrite the tables
    python3 tools/gen_tables.py --check    # fail if the committed tables differ from what this writes

The output is committed, so a fresh checkout needs no generation step. Every table, the hand-written
ones included (quests, the tutorial script, the shops, texts), comes from this one file so that ids
that refer to one another stay in step; change the data here, never in the JSON.

How the curves were chosen
--------------------------
The final mission is 2000. The tutorial's last marker fires after a rebirth beyond mission 1700, so
the table reaches well past it; 2000 is a boss mission and a multiple of 50 (the mission strip looks
up the boss of the next multiple of 50), and mission numbers stay inside the four digits the
analytics names carry. The table also holds the four tutorial fights -3..0.

Everything is designed around one reference player: an active tapper (about 3 shots a second) who
spends every coin on the hero and carries a typical set of pets and skills for that stage.

* Hero attack (PlayerAttackInfo, 300 levels): +3 a level up to level 10; from level 10 every level
  that is a multiple of 5 multiplies the attack by 1.5 (the hero screen shows "x1.5" there) and the
  four levels after it each add a quarter of the new block's start, so every five levels triple the
  attack (about x1.25 a level, 10^28 at level 300).
* Level prices (costCoin) are 5 x the attack x 1.011^level: prices outgrow the attack slowly, so each
  level is a little dearer in missions than the one before.
* Expected hero level at mission m: L(m) = 1 + m/6.5 + 6(1 - e^(-m/30)), fast at first, then about
  one level every six or seven missions; level 300 is reached near the end.
* Coins (rewardCoin) pay for that pace: a mission pays the price of level L(m) times L'(m), so the
  reference player levels exactly at the expected rate; a boss pays three missions' worth.
* Hit points (blood) make a normal mission last 6 s for the reference player:
  blood = 3 shots/s x attack(L(m)) x 6 s x P(m), where P(m) = 10^(2.3 (m/2000)^0.6) is the power the
  pets and skills are expected to add by then (x1.4 at mission 20, x10 at 500, x200 at 2000). Bosses
  (every tenth mission) hold 2 x that, 12 s of the 30 s boss clock. A player who falls behind the
  expected pets and skills meets a boss wall and reborns for diamonds, and each rebirth's pet
  upgrades move the wall out.
* Before the first rebirth mission 10's boss is gentle (its first boss) and mission 20's boss is far
  out of reach in its 15 s, so every player meets the guided first rebirth there.
* Rebirth diamonds (rewardDiamond) grow as 5 + 2 m^1.2 (78 at mission 20, 500 at 100, 18K at 2000);
  pet levels cost 10 x 1.062^(level-1) diamonds (about 62K diamonds for one pet from 1 to 100), so
  pets keep growing over many lives.
* Pets scale with the hero: a pet hits for the hero's attack times its attack ratio
  (base + growth per level + a bonus every tenth level); a rarity-3 pet at level 100 is worth about 50
  hero shots a second, six of them about a hundred times a bare hero, which is the P(m) the last
  missions expect together with the skills.
* Checked with a rough simulation (3 shots a second, every coin on the hero, each rebirth's diamonds
  on pet levels, no skills): the first life ends at the mission-20 wall, the next lives reach about
  missions 180, 400, 570, 790, 920 ...; six rarity-3 pets near level 90 clear mission 2000 in about
  the sixteenth life, while a set of weaker pets stalls in the 1700s without skills.
"""

import json
import math
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
OUT = os.path.join(ROOT, "assets", "Jsons")

LAST_MISSION = 2000
MAX_HERO_LEVEL = 300
PET_MAX_LEVEL = 100
BOSS_HP_FACTOR = 2.0
NORMAL_SECONDS = 6.0
SHOTS_PER_SECOND = 3.0


# ---------------------------------------------------------------------------------------------
# Hero
# ---------------------------------------------------------------------------------------------

def hero_attacks():
    """attack[L] for L = 1..MAX_HERO_LEVEL, exact integers."""
    attack = {1: 10}
    for level in range(1, MAX_HERO_LEVEL):
        a = attack[level]
        if level < 10:
            attack[level + 1] = a + 3
        elif level % 5 == 0:
            attack[level + 1] = a * 3 // 2
        else:
            block_start = level - (level - 1) % 5
            attack[level + 1] = a + (attack[block_start] + 2) // 4
    return attack


ATTACK = hero_attacks()


def level_cost(level):
    return int(round(5 * ATTACK[level] * 1.011 ** level))


def log_at_level(values_log, level):
    """Linear interpolation of a per-level log10 curve at a fractional level."""
    level = max(1.0, min(float(MAX_HERO_LEVEL), level))
    lo = int(math.floor(level))
    hi = min(lo + 1, MAX_HERO_LEVEL)
    t = level - lo
    return values_log[lo] * (1 - t) + values_log[hi] * t


LOG_ATTACK = {l: math.log10(a) for l, a in ATTACK.items()}
LOG_COST = {l: math.log10(level_cost(l)) for l in ATTACK}


def expected_level(m):
    return min(float(MAX_HERO_LEVEL), 1 + m / 6.5 + 6 * (1 - math.exp(-m / 30.0)))


def expected_level_slope(m):
    if expected_level(m) >= MAX_HERO_LEVEL:
        return 1 / 6.5
    return 1 / 6.5 + 0.2 * math.exp(-m / 30.0)


def pet_power(m):
    return 10 ** (2.3 * (m / float(LAST_MISSION)) ** 0.6)


def big(x):
    """A positive float as a decimal digit string (at least "1")."""
    if x < 1:
        return "1"
    if x < 1e15:
        return str(int(round(x)))
    exponent = int(math.floor(math.log10(x)))
    mantissa = x / 10 ** exponent
    digits = int(round(mantissa * 1e14))
    return str(digits * 10 ** (exponent - 14))


# ---------------------------------------------------------------------------------------------
# Zombies
# ---------------------------------------------------------------------------------------------

# (id, name, first mission, weight, speed)
NORMAL_ZOMBIES = [
    (1, "Shambler", 1, 1, 1.0), (2, "Mossback", 3, 2, 0.8), (3, "Clodhopper", 7, 1, 1.2),
    (4, "Gravel Gus", 14, 3, 0.6), (5, "Rotter", 25, 1, 1.1), (6, "Sprinter", 40, 1, 1.5),
    (7, "Lanky Lou", 60, 2, 0.9), (8, "Crate Carrier", 90, 3, 0.7), (9, "Barrel Belly", 130, 4, 0.6),
    (10, "Scarecrow", 180, 2, 1.0), (11, "Digger", 250, 2, 1.3), (12, "Moldy Max", 350, 3, 0.8),
]
# (id, name, first boss mission, speed)
BOSS_ZOMBIES = [
    (21, "Gravelord", 10, 0.5), (22, "Rot King", 40, 0.45), (23, "Mire Hulk", 100, 0.4),
    (24, "Thorn Tyrant", 200, 0.5), (25, "Compost Colossus", 400, 0.35),
]
HORMONE_ZOMBIE = 31
KIDNAP_ZOMBIE = 32


def enemy_rows():
    rows = []
    for zid, name, _, weight, speed in NORMAL_ZOMBIES:
        rows.append(enemy_row(zid, name, 1, speed, weight, "", "Prefabs/Eff/EnemyDie"))
    for zid, name, _, speed in BOSS_ZOMBIES:
        rows.append(enemy_row(zid, name, 2, speed, 1, "boss%02d" % zid, "Prefabs/Eff/BossDie"))
    rows.append(enemy_row(HORMONE_ZOMBIE, "Potion Carrier", 3, 0.8, 1, "", "Prefabs/Eff/EnemyDie"))
    rows.append(enemy_row(KIDNAP_ZOMBIE, "Pet Snatcher", 3, 1.2, 1, "", "Prefabs/Eff/EnemyDie"))
    return rows


def enemy_row(zid, name, enemy_type, speed, weight, progress_sprite, died_effect):
    return {
        "id": zid, "name": name, "enemyType": enemy_type, "speed": speed, "bloodWeight": str(weight),
        "prefabName": "Prefabs/Enemy/Enemy%02d" % zid, "atlasName": "Atlas/Enemy",
        "spriteName": "enemy%02d" % zid, "newUnlockPrefabName": "Prefabs/EnemyShow/Enemy%02d" % zid,
        "progressSpriteName": progress_sprite, "diedEffectName": died_effect,
    }


def boss_for(m):
    met = [b for b in BOSS_ZOMBIES if b[2] <= m]
    return met[(m // 10 - 1) % len(met)][0]


def wave_for(m):
    """Zombie kinds and counts of normal mission m: the newest two or three kinds met so far."""
    met = [z[0] for z in NORMAL_ZOMBIES if z[2] <= m]
    total = min(3 + m // 40 + m % 3, 11)
    kinds = met[-3:] if len(met) >= 3 else met
    if len(kinds) == 3 and m % 2 == 0:
        kinds = [kinds[0], kinds[2]]
    counts = [total // len(kinds)] * len(kinds)
    for i in range(total - sum(counts)):
        counts[i] += 1
    return kinds, counts


# ---------------------------------------------------------------------------------------------
# Missions
# ---------------------------------------------------------------------------------------------

def mission_blood(m):
    level = expected_level(m)
    log_hp = (math.log10(SHOTS_PER_SECOND * NORMAL_SECONDS) + log_at_level(LOG_ATTACK, level)
              + math.log10(pet_power(m)))
    hp = 10 ** log_hp
    if m % 10 == 0:
        hp *= BOSS_HP_FACTOR
    return hp


def mission_coins(m):
    level = expected_level(m)
    coins = 10 ** log_at_level(LOG_COST, level) * expected_level_slope(m)
    if m % 10 == 0:
        coins *= 3
    return coins


def reborn_diamonds(m):
    return 5 + 2 * max(m, 0) ** 1.2


def reborn_cooldown(m):
    if m <= 0:
        return 0
    for limit, seconds in ((60, 300), (200, 1200), (500, 3600), (1000, 7200)):
        if m < limit:
            return seconds
    return 14400


TUTORIAL_MISSIONS = [
    # mission, blood, kinds, counts
    (-3, 4000, [1], [3]),
    (-2, 8000, [1, 2], [3, 1]),
    (-1, 12000, [1, 2, 3], [2, 2, 2]),
    (0, 30000, [21], [1]),
]


def mission_rows():
    rows = []
    for m, blood, kinds, counts in TUTORIAL_MISSIONS:
        rows.append({"mission": m, "blood": str(blood), "rebornCd": 0, "rewardCoin": "0",
                     "rewardDiamond": str(int(round(reborn_diamonds(m)))), "rewardBullet": 0,
                     "enemyIds": kinds, "enemyCounts": counts})
    for m in range(1, LAST_MISSION + 1):
        if m % 10 == 0:
            kinds, counts = [boss_for(m)], [1]
        else:
            kinds, counts = wave_for(m)
        beans = min(5 + m // 50, 25) * (2 if m % 10 == 0 else 1)
        rows.append({"mission": m, "blood": big(mission_blood(m)), "rebornCd": reborn_cooldown(m),
                     "rewardCoin": big(mission_coins(m)), "rewardDiamond": str(int(round(reborn_diamonds(m)))),
                     "rewardBullet": beans, "enemyIds": kinds, "enemyCounts": counts})
    return rows


def game_config():
    return [{
        "petMaxLevel": PET_MAX_LEVEL,
        "addCoinRate1": 1.0, "addCoinRate2": 2.0, "addCoinRate3": 3.0,
        "addCoinDurtaion": 1800, "speedupDuration": 600, "speedupRate": 1,
        "maxRebornCount": 5,
        "playerAutoAttackSpeed1": 2, "playerAutoAttackSpeed2": 3, "playerAutoAttackSpeed3": 3,
        "playerAutoAttackSpeed4": 4,
        # The first boss is gentle before the first rebirth; mission 20's boss cannot be beaten in
        # its 15 s, which leads every player into the guided first rebirth.
        "BeforeRebornMission1": 20, "BeforeRebornBlood1": big(mission_blood(20) * 60),
        "BeforeRebornMission2": 10, "BeforeRebornBlood2": big(mission_blood(10) * 0.5),
    }]


# ---------------------------------------------------------------------------------------------
# Pets
# ---------------------------------------------------------------------------------------------

PET_NAMES = [
    "Sprig", "Pea Pup", "Bramble", "Thistle", "Clover", "Fern", "Moss Mite", "Reedling", "Sorrel",
    "Nettle", "Briar", "Tansy", "Yarrow", "Sage", "Basil", "Minty", "Chive", "Dill", "Fennel", "Lupin",
    "Poppy", "Aster", "Iris", "Lotus", "Orchid", "Dahlia", "Peony", "Camellia", "Magnolia", "Juniper",
]
PET_STARS = {
    1: 0, 2: 0, 3: 0, 4: 0, 5: 0, 7: 0,
    6: 1, 8: 1, 10: 1, 11: 1, 12: 1, 13: 1, 14: 1, 15: 1, 16: 1, 17: 1,
    9: 2, 18: 2, 19: 2, 21: 2, 22: 2, 23: 2, 25: 2,
    20: 3, 24: 3, 26: 3, 27: 3, 28: 3, 29: 3, 30: 3,
}
STAR_STATS = {  # base ratio, growth per level, factor of the tenth-level bonuses
    0: (0.30, 0.030, 1.0), 1: (0.50, 0.045, 1.5), 2: (0.80, 0.065, 2.2), 3: (1.20, 0.090, 3.0),
}
TENTH_LEVEL_BONUS = [0.3, 0.5, 0.7, 0.9, 1.2, 1.5, 1.8, 2.2, 2.6, 3.0]
STAR_PRICE = {0: 150, 1: 450, 2: 1400, 3: 3800}
STAR_EXCHANGE = {0: 30, 1: 90, 2: 280, 3: 760}
PET_PATHS = ["petArc01", "petArc02", "petArc03", "petLob01", "petLob02", "petSwirl01"]
# Pet skills only add to the fight's bonus totals, so taking a pet off undoes them exactly.
PET_SKILLS = [  # type, base values of the three skills (scaled by rarity), note, shown as percent
    ("PetDamagePlus", (0.05, 0.05, 0.10), "Pet damage +{}"),
    ("GlobalDamagePlus", (0.03, 0.03, 0.06), "All damage +{}"),
    ("PlayerDamagePlus", (0.05, 0.05, 0.10), "Hero damage +{}"),
    ("PetAttackSpeedPlus", (0.04, 0.04, 0.08), "Pet attack speed +{}"),
    ("CriticalChancePlus", (0.01, 0.01, 0.02), "Red bean chance +{}"),
    ("CriticalDamagePlus", (0.05, 0.05, 0.10), "Red bean damage +{}"),
    ("CoinRewardPlus", (0.05, 0.05, 0.10), "Coins +{}"),
    ("DiamondRewardPlus", (0.03, 0.03, 0.06), "Diamonds +{}"),
    ("CoinCostSubPlus", (0.005, 0.005, 0.01), "Upgrade prices -{}"),
    ("SkillDurationPlus", (0.03, 0.03, 0.06), "Skill duration +{}"),
    ("SkillCDSubPlus", (0.005, 0.005, 0.01), "Skill cooldown -{}"),
    ("DamageOverTime", (0.2, 0.2, 0.4), "Thorns deal {} x attack each second"),
]
STAR_SKILL_FACTOR = {0: 1.0, 1: 1.5, 2: 2.0, 3: 3.0}
STAR_UNLOCK_LEVELS = {0: (10, 30, 60), 1: (10, 30, 60), 2: (8, 25, 50), 3: (5, 20, 40)}

STARTER_PET = 1
TUTORIAL_PETS = [6, 8, 9, 20, 24, 26]
FIRST_TRIAL_PET, SECOND_TRIAL_PET = 12, 15
DAILY_PET, WHEEL_FIRST_PRIZE_PET, AD_STORE_PET, QUEST_PET = 18, 19, 29, 30
SOURCES = {
    STARTER_PET: "A gift of the old gardener",
    DAILY_PET: "Login reward of the seventh day",
    WHEEL_FIRST_PRIZE_PET: "First prize of the lucky wheel",
    AD_STORE_PET: "The gold box of the ad store",
    QUEST_PET: "Reward of the pet collector quest",
}
STORE_PETS = [p for p in range(2, 31) if p not in SOURCES]


def pet_ratio(star, level):
    base, growth, bonus = STAR_STATS[star]
    return base + growth * (level - 1) + bonus * sum(TENTH_LEVEL_BONUS[: level // 10])


def fmt_value(value, percent):
    if percent:
        return "%g%%" % round(value * 100, 2)
    return "%g" % round(value, 3)


def pet_rows():
    rows = []
    top_ratio = pet_ratio(3, PET_MAX_LEVEL)
    for pid in range(1, 31):
        star = PET_STARS[pid]
        base, growth, bonus = STAR_STATS[star]
        attack_type = (pid - 1) % 8 + 1
        damage_type = [0, 1, 2, 3, 0, 2, 1, 3][(pid * 3) % 8]
        speed_of_attack = round(0.8 + 0.1 * (pid % 5), 2)
        if attack_type in (1, 4):
            paths = [PET_PATHS[(pid + i) % len(PET_PATHS)] for i in range(1 + pid % 3)]
        else:
            paths = []
        count_or_distance = {1: 1 + pid % 3, 2: 2, 3: 2, 4: 3, 5: 45, 6: 1, 7: 45, 8: 1}[attack_type]
        skill_type, skill_values, note = PET_SKILLS[(pid - 1) % len(PET_SKILLS)]
        percent = skill_type != "DamageOverTime"
        values = [round(v * STAR_SKILL_FACTOR[star], 4) for v in skill_values]
        unlocks = STAR_UNLOCK_LEVELS[star]
        row = {
            "id": pid, "name": PET_NAMES[pid - 1], "star": star, "starCount": str(STAR_EXCHANGE[star]),
            "prefabName": "Prefabs/Pet/Pet%02d" % pid, "atlasName": "Atlas/Pet", "spriteName": "pet%02d" % pid,
            "newUnlockPrefabName": "Prefabs/PetShow/Pet%02d" % pid,
            "bulletShowPrefabName": "Prefabs/PetShot/PetShot%02d" % pid,
            "damageType": damage_type, "attackType": attack_type, "paths": paths,
            "countOrDistance": count_or_distance,
            "bulletPrefabName": "Prefabs/PetBullet/PetBullet%02d" % pid,
            "hitEffectName": "Prefabs/PetHit/PetHit%02d" % pid,
            "speed": 12 + pid % 4 * 2, "acceleration": 10 + pid % 3 * 10,
            "baseAttack": base, "attackSpeed": speed_of_attack, "baseGrownAttack": growth,
            "superGrownAttack": [round(b * bonus, 3) for b in TENTH_LEVEL_BONUS],
            "skillAtlasName": "Atlas/PetSkill",
        }
        icon = "petskill_" + skill_type
        for n in (1, 2, 3):
            row["skillUnlockLevel%d" % n] = unlocks[n - 1]
            row["skillType%d" % n] = skill_type
            row["skillValue%d" % n] = values[n - 1]
            row["skillNote%d" % n] = note.format(fmt_value(values[n - 1], percent)) + " (Lv.%d)" % unlocks[n - 1]
            if n == 1:
                row["skillUnlockSpriteName"] = icon
            row["skillUnlockSpriteName%d" % n] = "%s_%d" % (icon, n)
            row["skillLockSpriteName%d" % n] = "%s_%d_lock" % (icon, n)
        row["PWRPercentValue"] = round(pet_ratio(star, PET_MAX_LEVEL) * speed_of_attack / (top_ratio * 1.2), 2)
        row["ATKPercentValue"] = round(min(1.0, base / 1.2), 2)
        row["SPDPercentValue"] = round(speed_of_attack / 1.2, 2)
        row["sourceDes"] = SOURCES.get(pid, "Sold in the star store")
        row["detailDes"] = "%s is a rarity-%d garden pet. %s" % (
            PET_NAMES[pid - 1], star,
            ["It lobs seeds along a curve.", "Its thorns pierce every zombie in a row.",
             "It spits a sharp seed at the front zombie.", "It showers seeds on several zombies.",
             "It strikes every zombie in reach.", "It snipes the front zombie.",
             "Roots burst under the zombies in reach.", "It quakes the whole field."][attack_type - 1])
        rows.append(row)
    return rows


def pet_upgrade_rows():
    return [{"level": l, "cost": str(int(round(10 * 1.062 ** (l - 1))))} for l in range(1, PET_MAX_LEVEL + 1)]


def pet_group_rows():
    return [
        {"id": 1, "petIds": [2, 3, 4, 5], "type": "PetDamagePlus", "value": 0.05},
        {"id": 2, "petIds": [10, 11, 12, 13], "type": "PetAttackSpeedPlus", "value": 0.05},
        {"id": 3, "petIds": [21, 22, 23, 25], "type": "GlobalDamagePlus", "value": 0.05},
        {"id": 4, "petIds": [24, 26, 27, 28], "type": "CriticalDamagePlus", "value": 0.1},
    ]


def pet_lock_rows():
    costs = {4: 300, 5: 800, 6: 2000}
    return [{"id": s, "bLock": s in costs, "unlockCost": costs.get(s, 0)} for s in range(1, 7)]


def store_rows():
    rows = []
    for i, pid in enumerate(STORE_PETS):
        star = PET_STARS[pid]
        rows.append({"id": i + 1, "petId": pid, "starCost": str(STAR_PRICE[star] + 50 * (pid % 4))})
    return rows


# ---------------------------------------------------------------------------------------------
# Hero forms, beans, backgrounds, boxes, bestiary
# ---------------------------------------------------------------------------------------------

HERO_FORMS = [  # id, name, unlock level, bestiary stars
    (1, "Sprout", 1, 20), (2, "Budling", 20, 40), (3, "Bloom", 50, 60), (4, "Sunflare", 90, 100),
    (5, "Thorn Warden", 140, 150), (6, "Elder Oak", 200, 200), (7, "World Tree", 260, 300),
]


def player_info_rows():
    return [{"id": i, "name": n, "unlockLevel": lv, "prefabName": "Prefabs/Player/Player%02d" % i,
             "atlasName": "Atlas/Player", "spriteName": "player%02d" % i,
             "newUnlockPrefabName": "Prefabs/PlayerShow/Player%02d" % i, "unlockStarCost": stars}
            for i, n, lv, stars in HERO_FORMS]


def player_attack_rows():
    return [{"level": l, "attack": str(ATTACK[l]), "costCoin": str(level_cost(l))} for l in range(1, MAX_HERO_LEVEL + 1)]


def bullet_rows():
    return [
        {"id": 1, "attack": "1", "atlasName": "Atlas/Bullet", "spriteName": "bean_green", "frameSpriteName": "flame_green"},
        {"id": 2, "attack": "2", "atlasName": "Atlas/Bullet", "spriteName": "bean_red", "frameSpriteName": "flame_red"},
    ]


def bg_rows():
    starts = [1, 51, 151, 301, 501, 801, 1201, 1601]
    return [{"id": i + 1, "unlockMission": m, "path": "Textures/BG/bg%02d" % (i + 1)} for i, m in enumerate(starts)]


def drop_box_rows():
    # Coins: that many hero upgrades; stars: a fixed count; diamonds: that share of the last rebirth's.
    return [
        {"id": 1, "rewardType": "coin", "rewardCount": 1.0, "weight": 40, "enemyId": 0},
        {"id": 2, "rewardType": "coin", "rewardCount": 2.5, "weight": 20, "enemyId": 0},
        {"id": 3, "rewardType": "star", "rewardCount": 5, "weight": 15, "enemyId": 0},
        {"id": 4, "rewardType": "star", "rewardCount": 15, "weight": 5, "enemyId": 0},
        {"id": 5, "rewardType": "diamond", "rewardCount": 0.2, "weight": 15, "enemyId": 0},
        {"id": 6, "rewardType": "diamond", "rewardCount": 0.5, "weight": 5, "enemyId": 0},
    ]


def chart_enemy_rows():
    rows = [{"id": z[0], "unlockStarCost": 10 + 2 * i} for i, z in enumerate(NORMAL_ZOMBIES)]
    rows += [{"id": b[0], "unlockStarCost": 50 + 20 * i} for i, b in enumerate(BOSS_ZOMBIES)]
    rows += [{"id": HORMONE_ZOMBIE, "unlockStarCost": 40}, {"id": KIDNAP_ZOMBIE, "unlockStarCost": 40}]
    return rows


def daily_rows():
    days = [("star", 50), ("star", 80), ("star", 100), ("star", 120), ("star", 150), ("star", 200), ("pet", DAILY_PET)]
    return [{"id": i + 1, "rewardType": t, "rewardCount": c} for i, (t, c) in enumerate(days)]


# ---------------------------------------------------------------------------------------------
# Skills
# ---------------------------------------------------------------------------------------------

# Only effects that have their own sound ("<type>Sound") are learnable skills.
SKILLS = [
    # id, name, type, maxLevel, instant, cooldown, duration, growthType, base, growth, sprite, note
    (1, "Flower Blast", "Damage", 10, True, 30, 0, 2, 20, 5, "skill_damage", "A flower hits the front zombie for ## x your attack"),
    (2, "Bean Shower", "FillBullet", 10, True, 40, 0, 2, 15, 3, "skill_fillbullet", "Drops ## beans on the field"),
    (3, "Red Fortune", "CriticalChancePlus", 10, False, 60, 15, 2, 0.10, 0.02, "skill_critchance", "Red bean chance +##% for a while"),
    (4, "Red Fury", "CriticalDamagePlus", 10, False, 60, 15, 2, 0.5, 0.1, "skill_critdamage", "Red beans hit +##% harder for a while"),
    (5, "Pet Frenzy", "PetAttackSpeedPlus", 10, False, 60, 15, 2, 0.5, 0.1, "skill_petspeed", "Pets attack +##% faster for a while"),
    (6, "Golden Touch", "CoinRewardPlus", 10, False, 90, 20, 2, 0.5, 0.1, "skill_coins", "Coins +##% for a while"),
    (7, "Time Freeze", "AddTime", 5, False, 90, 5, 2, 5, 1, "skill_addtime", "Freezes the zombies and the boss clock for ## s"),
    (8, "Coin Shower", "RewardCoin", 10, True, 60, 0, 2, 0.5, 0.1, "skill_rewardcoin", "Drops ## coins"),
    (9, "Thorn Aura", "DamageOverTime", 10, False, 60, 20, 2, 3, 0.5, "skill_thorns", "Thorns deal ## x your attack every second"),
    (10, "Quick Sprout", "FillIntervalPlus", 5, False, 60, 20, 2, 1.5, 0.1, "skill_fillinterval", "Beans sprout ## s sooner for a while"),
    (11, "Seed Missile", "Blood", 10, True, 90, 0, 2, 0.05, 0.01, "skill_missile", "Takes ##% of the mission's hit points"),
    (12, "Haste", "SpeedUp", 5, False, 90, 10, 1, 1, 2, "skill_speedup", "Doubles the game speed for a while"),
    (13, "Twin Sprouts", "Replication", 10, False, 90, 15, 2, 2, 0.2, "skill_twins", "Two clones fire for ## x damage in all"),
]
SKILL_SLOT_MISSIONS = [12, 30, 60, 100, 160, 240]


def skill_rows():
    return [{"id": i, "name": n, "maxLevel": mx, "instant": inst, "cooldown": cd, "duration": du, "type": t,
             "growthType": g, "baseValue": b, "growthValue": gv, "atlasName": "Atlas/Skill", "spriteName": sp,
             "note": note}
            for i, n, t, mx, inst, cd, du, g, b, gv, sp, note in SKILLS]


def skill_cost_rows():
    rows = []
    for slot, mission in enumerate(SKILL_SLOT_MISSIONS):
        learn_cost = big(3 * mission_coins(mission - mission % 10 + 1)) if slot else "10"
        upgrade_missions = [mission + 10 * (k + 1) for k in range(10)]
        upgrade_costs = [big(2 * mission_coins(um + 1)) for um in upgrade_missions]
        rows.append({"id": slot + 1, "learnCost": learn_cost, "learnMission": mission,
                     "upgradeCosts": upgrade_costs, "upgradeMissions": upgrade_missions})
    return rows


# ---------------------------------------------------------------------------------------------
# Quests
# ---------------------------------------------------------------------------------------------

def quest_rows():
    rows = []
    daily = [
        ("Zombie Sweep", "Defeat zombies today", "KillEnemy", "150", "star", "15"),
        ("Boss Hunt", "Defeat bosses today", "KillBoss", "3", "star", "20"),
        ("Pet Training", "Upgrade pets today", "PetUpgrade", "3", "diamond", "30"),
        ("Today's Boss", "Defeat today's boss: ", "TodayKillMaxBoss", "1", "star", "20"),
        ("Marked Zombies", "Defeat zombies of today's kind: ", "TodayKillRandomEnemy", "20", "star", "15"),
        ("Box Opener", "Open an ad-store box today", "TodayOpenAdBox", "1", "diamond", "50"),
        ("Lucky Spins", "Spin the lucky wheel today", "TodayRotateWheel", "2", "star", "10"),
        ("Daily Rebirth", "Reborn once today", "Reborn", "1", "diamond", "50"),
    ]
    for i, (name, des, trig, target, rtype, rval) in enumerate(daily):
        rows.append({"id": i + 1, "name": name, "des": des, "questType": 1, "triggerType": trig,
                     "triggerValue1": target, "triggerValue2": "1", "rewardType": rtype, "rewardValue": rval})
    rows.append({"id": 9, "name": "Daily Champion", "des": "Complete the other daily quests", "questType": 1,
                 "triggerType": "CompleteAllDaily", "triggerValue1": "4", "triggerValue2": "1",
                 "rewardType": "star", "rewardValue": "50"})

    chains = [
        ("KillEnemy", "Zombie Hunter", "Defeat {} zombies",
         [100, 500, 1000, 2500, 5000, 10000, 25000, 50000, 100000, 250000], "star",
         [10, 15, 20, 30, 40, 50, 70, 90, 120, 150]),
        ("KillBoss", "Boss Breaker", "Defeat {} bosses", [5, 10, 25, 50, 100, 200, 400], "star",
         [20, 30, 40, 60, 80, 120, 160]),
        ("Reborn", "Time Traveller", "Reborn {} times", [1, 3, 5, 10, 20, 35, 50], "diamond",
         [50, 100, 200, 400, 800, 1500, 2500]),
        ("GetCoin", "Coin Collector", "Gain {} coins in all",
         [10 ** 3, 10 ** 5, 10 ** 7, 10 ** 9, 10 ** 12, 10 ** 15, 10 ** 18, 10 ** 21, 10 ** 24, 10 ** 27], "star",
         [10, 20, 30, 40, 60, 80, 100, 130, 160, 200]),
        ("GetDiamond", "Sun Catcher", "Gain {} diamonds in all", [100, 500, 2000, 5000, 20000, 50000, 100000, 250000],
         "star", [20, 30, 40, 60, 80, 100, 150, 200]),
        ("MaxMission", "Trailblazer", "Reach mission {}",
         [10, 20, 50, 100, 150, 200, 300, 400, 500, 750, 1000, 1500, 2000], "diamond",
         [20, 40, 80, 150, 200, 300, 500, 700, 1000, 1500, 2500, 4000, 8000]),
        ("MaxPlayerLevel", "Green Thumb", "Raise the hero to level {}", [10, 20, 30, 50, 75, 100, 150, 200, 250, 300],
         "star", [10, 20, 30, 40, 60, 80, 100, 150, 200, 300]),
        ("GetPet", "Pet Collector", "Own {} pets", [2, 3, 5, 8, 10, 15, 20, 25, 30], "star",
         [20, 30, 50, 80, None, 150, 200, 250, 300]),
        ("MaxPetLevel", "Pet Trainer", "Raise a pet to level {}", [10, 20, 30, 40, 50, 60, 70, 80, 90, 100], "diamond",
         [30, 60, 100, 150, 200, 300, 400, 500, 700, 1000]),
        ("TotalPetAttack", "Pack Power", "Reach a total pet DPS of {}", [1, 5, 10, 25, 50, 100, 200, 300], "diamond",
         [20, 50, 100, 200, 300, 500, 800, 1200]),
    ]
    qid = 100
    for trig, name, des, targets, rtype, rewards in chains:
        for k, (target, reward) in enumerate(zip(targets, rewards)):
            qid += 1
            reward_type, reward_value = (rtype, str(reward)) if reward is not None else ("pet", str(QUEST_PET))
            rows.append({"id": qid, "name": "%s %d" % (name, k + 1), "des": des.format(target), "questType": 2,
                         "triggerType": trig, "triggerValue1": str(target), "triggerValue2": str(k + 1),
                         "rewardType": reward_type, "rewardValue": reward_value})
        qid = (qid // 100 + 1) * 100
    # Pets at a level: the chain runs by level (triggerValue2), then by the number of pets.
    pet_level = [(2, 10), (4, 10), (6, 10), (2, 30), (4, 30), (6, 30), (3, 50), (6, 50), (3, 80), (6, 80), (6, 100)]
    for k, (count, level) in enumerate(pet_level):
        qid += 1
        rows.append({"id": qid, "name": "Pet Squad %d" % (k + 1), "des": "Have %d pets at level %d" % (count, level),
                     "questType": 2, "triggerType": "PetLevel", "triggerValue1": str(count),
                     "triggerValue2": str(level), "rewardType": "diamond", "rewardValue": str(50 * (k + 1))})
    return rows


# ---------------------------------------------------------------------------------------------
# The tutorial script (GuideInfo)
# ---------------------------------------------------------------------------------------------

GARDENER = ("Old Gardener", 1, "gardener")
SPROUT = ("Sprout", 2, "sprout")

# guide id -> list of steps; a step is a dict of the row fields it sets (the rest default).
GUIDES = {
    34: [  # the tutorial fights begin
        dict(trigger=("missionBegin", -3), who=GARDENER, talk="Zombies are marching on the garden! Our strongest pets will hold them off."),
        dict(who=SPROUT, talk="I'll spit beans at them too. Watch me!"),
    ],
    30: [  # the last tutorial fight is lost on purpose
        dict(trigger=("dying", 0), who=SPROUT, talk="Oh no... there are too many of them!", end_op="plantDead"),
    ],
    31: [
        dict(trigger=("deadBlack", 0), who=GARDENER, talk="Don't give up, little sprout. A seed can always grow again, stronger than before.", end_op="reborn"),
    ],
    1: [  # first real mission
        dict(trigger=("gameStart", 0), who=GARDENER, talk="Welcome back to the garden! Tap the beans on the field to feed your sprout.", overlay="clickToSpawnBean", resume=True),
        dict(who=SPROUT, talk="Every bean I eat becomes a shot. Keep tapping!"),
    ],
    2: [
        dict(trigger=("firstLessBean40", 0), who=GARDENER, talk="Running low on beans? Tap anywhere on the field and a new bean sprouts.", overlay="clickToSpawnBean"),
    ],
    3: [
        dict(trigger=("missionEnd", 3), who=GARDENER, talk="You earned coins! Let's make your sprout stronger.", unlock=["UnlockPlayer", "UnlockPlayerUpgrade"], overlay="clickPlayer"),
        dict(who=GARDENER, talk="Tap the upgrade button to raise your attack.", overlay="upgradePlayer"),
        dict(who=SPROUT, talk="I feel stronger already! Let's close this and fight on.", overlay="clickClosePlayer"),
    ],
    9: [
        dict(trigger=("missionEnd", 5), who=GARDENER, talk="A little friend wants to join you!", op="rewardPet", unlock=["UnlockPet"]),
        dict(who=GARDENER, talk="Open the pet screen to meet it.", overlay="clickPet"),
        dict(who=GARDENER, talk="Tap an open place beside the hero.", overlay="clickPetUpNew"),
        dict(who=GARDENER, talk="Now choose your new pet for that place.", overlay="clickPetSelectNew"),
        dict(who=SPROUT, talk="Pets fight by my side on their own. Thank you!"),
    ],
    4: [
        dict(trigger=("missionBegin", 8), who=GARDENER, talk="Red beans hit twice as hard. Grab them quickly!", op="spawn6RedBean", unlock=["UnlockRedBean"]),
    ],
    5: [
        dict(trigger=("missionBegin", 15), who=GARDENER, talk="You are ready to learn a skill. Open the hero screen.", unlock=["UnlockSkill"], overlay="clickPlayer"),
        dict(who=GARDENER, talk="Tap Learn and spin the reels for a new skill.", overlay="clickLeanSkill", delay=8),
        dict(who=GARDENER, talk="Close the hero screen and try your new skill.", overlay="clickClosePlayer"),
        dict(who=SPROUT, talk="Tap the skill button to fire it!", overlay="clickSkill"),
    ],
    7: [  # the guided first rebirth
        dict(trigger=("firstFailAfterMission20", 0), who=GARDENER, talk="That boss is too strong for now. Let's travel back in time and grow stronger!", unlock=["UnlockReborn"], overlay="clickFirstTimeTravel"),
        dict(who=GARDENER, talk="Travelling back takes you to mission 1 and pays you diamonds.", overlay="clickReborn", part_end=True),
        dict(trigger=("rebornIng", 1), who=SPROUT, talk="Whoa, everything is spinning!", end_op="PlayRebornHideAni"),
    ],
    8: [
        # The flag is set on the first step: this guide's trigger never comes again, so a guide left
        # half-way must not keep the game from treating the first rebirth as done.
        dict(trigger=("rebornEnd", 1), who=GARDENER, talk="Welcome back! Diamonds make your pets stronger.", unlock=["GuidedReborn"], overlay="clickPet"),
        dict(who=GARDENER, talk="Tap the upgrade button of your pet.", overlay="clickPetUpgradeNew_1"),
        dict(who=GARDENER, talk="Once more!", overlay="clickPetUpgradeNew_2"),
        dict(who=SPROUT, talk="Now we will get much further this time."),
    ],
    33: [  # the one free speed-up
        dict(trigger=("rebornEnd", 2), who=GARDENER, talk="Here is a gift: a free speed-up for the garden.", overlay="clickOpenAdSpeedup"),
        dict(who=GARDENER, talk="Tap the speed-up. This one is free!", overlay="clickWatchAdSpeedup"),
    ],
    13: [
        dict(trigger=("rebornedMissionBegin", 8), who=GARDENER, talk="Quests are open! Finish them for stars and diamonds, and check the daily ones every day.", unlock=["UnlockQuest"]),
    ],
    11: [
        dict(trigger=("rebornedMissionBegin", 12), who=GARDENER, talk="The lucky wheel is ready. Your first spin is free!", unlock=["UnlockWheel", "UnlockShop"], overlay="clickWheel"),
        dict(who=GARDENER, talk="Spin the wheel!", overlay="clickRotateWheel"),
        dict(who=SPROUT, talk="A new pet! I'll come back for a free spin every day."),
    ],
    12: [
        dict(trigger=("rebornedMissionBegin", 20), who=GARDENER, talk="The ad store has a free iron box for you.", unlock=["UnlockAdStore"], overlay="clickWheel"),
        dict(who=GARDENER, talk="Open the box!", overlay="clickAdStore"),
        dict(who=SPROUT, talk="Watching videos fills the boxes with more pets and stars."),
    ],
    15: [
        dict(trigger=("guideChart", 0), who=GARDENER, talk="Every zombie you meet joins the bestiary, and each entry pays stars.", overlay="openExtraBtn"),
        dict(who=GARDENER, talk="Open the bestiary.", overlay="clickChart"),
        dict(who=SPROUT, talk="So many zombies... and so many stars to collect!", unlock=["GuidedChart"]),
    ],
    16: [
        dict(trigger=("firstChangePlayerDisplay", 0), who=SPROUT, talk="Look, I grew into a new form!", overlay="clickPlayerLight"),
    ],
    17: [
        dict(trigger=("rebornEndAfter400", 0), who=GARDENER, talk="You travelled past mission 400. The zombies ahead are fiercer; keep your pets strong.", unlock=["rebornEndAfter400"]),
    ],
    18: [
        dict(trigger=("rebornEndAfter1700", 0), who=GARDENER, talk="Beyond mission 1700 lies the heart of the horde. Only the strongest garden gets through.", unlock=["rebornEndAfter1700"]),
    ],
}
GUIDE_OVERLAYS = {
    "sliderToFight", "clickToSpawnBean", "clickPlayer", "upgradePlayer", "clickLeanSkill", "clickClosePlayer",
    "clickSkill", "clickPlayerLight", "clickReborn", "clickPet", "switchPet", "upgradePet", "clickWheel",
    "clickRotateWheel", "clickAdStore", "clickReduceReborn", "clickOpenAdSpeedup", "clickWatchAdSpeedup",
    "openExtraBtn", "clickChart", "clickFirstTimeTravel", "clickPetUpNew", "clickPetSelectNew",
    "clickPetUpgradeNew_1", "clickPetUpgradeNew_2",
}


def guide_rows():
    rows = []
    for gid, steps in GUIDES.items():
        for n, s in enumerate(steps, start=1):
            who = s["who"]
            trigger_type, trigger_value = s.get("trigger", ("", 0))
            overlay = s.get("overlay", "")
            assert not overlay or overlay in GUIDE_OVERLAYS, overlay
            rows.append({
                "id": gid, "triggerType": trigger_type, "triggerValue": trigger_value, "stepId": n,
                "isEnd": n == len(steps), "isPartEnd": s.get("part_end", False),
                "canResume": n == 1 and s.get("resume", False), "canCompleteStepId": 0, "posId": who[1],
                "name": who[0], "talkContent": s["talk"], "showGuideName": overlay,
                "unlockFunctions": s.get("unlock", []), "operationName": s.get("op", ""),
                "guideEndOperation": s.get("end_op", ""), "delayTime": s.get("delay", 0),
                "atlasName": "Atlas/Guide", "spriteName": who[2],
            })
    return rows


# ---------------------------------------------------------------------------------------------
# Shops
# ---------------------------------------------------------------------------------------------

def wheel_rows():
    slots = [  # id, weight, type, count, unlock spins, pet pool
        (1, 30, "star", "10", 0, []), (2, 20, "star", "30", 0, []), (3, 8, "pet", "2", 0, [2, 3, 4, 5, 7]),
        (4, 12, "star", "50", 3, []), (5, 6, "star", "100", 10, []), (6, 5, "pet", "10", 5, [10, 11, 12, 13, 14]),
        (7, 3, "star", "200", 20, []), (8, 2, "pet", "21", 30, [21, 22, 23]),
        (9, 0, "pet", str(WHEEL_FIRST_PRIZE_PET), 0, []),
    ]
    return [{"id": i, "weight": w, "rewardType": t, "rewardCount": c, "starCount": c if t == "star" else "0",
             "unlockRotateCount": u, "petPool": pool} for i, w, t, c, u, pool in slots]


def ad_store_rows():
    boxes = [  # id, first fixed, (type, count) entries, videos, box rest, video rest, name
        (1, True, [("pet", 10), ("star", 50), ("pet", 11), ("pet", 13)], 3, 3600, 60, "iron"),
        (2, False, [("pet", 16), ("star", 100), ("pet", 17), ("pet", 21)], 5, 7200, 120, "silver"),
        (3, True, [("pet", AD_STORE_PET), ("star", 200), ("pet", 25), ("pet", 27)], 8, 14400, 180, "gold"),
    ]
    rows = []
    for bid, first_fix, entries, videos, rest, watch_rest, name in boxes:
        rows.append({"id": bid, "firstFix": first_fix, "rewardTypes": [t for t, _ in entries],
                     "rewardCounts": [c for _, c in entries], "weights": [1.0] * len(entries),
                     "starCounts": [c if t == "star" else 0 for t, c in entries], "videoCount": videos,
                     "adRewardCd": rest, "adWatchCD": watch_rest, "atlasName": "Atlas/AdStore",
                     "coinSpriteName": "box_%s_coin" % name, "spriteName": "box_%s" % name,
                     "borderSpriteName": "box_%s_border" % name, "bCanWatchVideoGet": True})
    return rows


# ---------------------------------------------------------------------------------------------
# Sounds and texts
# ---------------------------------------------------------------------------------------------

SOUND_TYPES = (
    "BGMain MainPop MainPopClose LvUp PopCongrats BtnClose BoxDrop UiPop Achievement FlowerHit PowerfulHit GrowUp "
    "Btnpress Zombieappear1 Zombieappear2 Zombieappear3 Zombieappear4 Zombieappear5 Zombieappear6 Bossappear1 "
    "Bossappear2 Bossappear3 BossDied1 BossDied2 BossDied3 Pet01Hit Pet02Hit Pet03Hit Pet04Hit Pet05Hit Pet06Hit "
    "Pet07Hit Pet08Hit Pet09Hit Pet10Hit Pet11Hit Pet12Hit Pet13Hit Pet14Hit Pet15Hit FillBulletSound BloodSound "
    "PetAttackSpeedPlusSound CriticalChancePlusSound CriticalDamagePlusSound CoinRewardPlusSound AddTimeSound "
    "RewardCoinSound DamageOverTimeSound FillIntervalPlusSound DamageSound SpeedUpSound Slotduration Slotget "
    "DropCoin ReplicationSound Pet16Hit Pet17Hit Pet18Hit Pet19Hit Pet20Hit Pet21Hit Pet22Hit Pet23Hit Pet24Hit "
    "Pet25Hit Pet26Hit Pet27Hit Pet28Hit Pet29Hit Pet30Hit boxdrop candown canup hormonedrop hormoneuse reborn help"
).split()


def sound_rows():
    return [{"enumName": name, "filePath": "Sounds/" + name, "delayTime": 0} for name in SOUND_TYPES]


def ui_language_rows():
    texts = [("ui_claim", "Claim", "领取"), ("ui_claimed", "Claimed", "已领取"), ("ui_spin", "SPIN", "转动"),
             ("ui_max", "MAX", "满级"), ("ui_mission", "Mission", "关卡"), ("ui_need_stars", "Need more stars.", "星星不足。")]
    return [{"id": i, "en": en, "cn": cn} for i, en, cn in texts]


def language_rows():
    texts = [("boss_coming", "The boss is coming!", "首领来了！"), ("new_zombie", "NEW ZOMBIE", "新僵尸"),
             ("new_plant", "NEW PLANT", "新植物"), ("play_to_unlock", "Play game to unlock", "继续游戏解锁")]
    return [{"id": i, "en": en, "cn": cn} for i, en, cn in texts]


# ---------------------------------------------------------------------------------------------
# Output
# ---------------------------------------------------------------------------------------------

TABLES = {
    "GameConfig": game_config,
    "GameConfigForEndless": lambda: [{"showEndlessConditon": 10, "showEndlessFlagTime": 30,
                                      "showEndlessContinueTime": 30, "endlessCDTime": 600,
                                      "endlessCreatBulletInterval": 0.2}],
    "GameConfigForHormone": lambda: [{"hormoneMissionInterval": 10, "hormoneCDTime": 1800,
                                      "hormoneEnemyID": HORMONE_ZOMBIE, "bloodRateForHormone": 3}],
    "GameConfigForKidnap": lambda: [{"kidnapEnemyID": KIDNAP_ZOMBIE, "kidnapEnemyFirstShowMission": 95,
                                     "firstSpawnKidnapTime": 600, "secondSpawnKidnapTime": 1800,
                                     "bloodRateForKidnap": 2, "petOnSaleTime": 3600, "petUseTempTime": 900,
                                     "firstUsePetID": FIRST_TRIAL_PET, "secondUsePetID": SECOND_TRIAL_PET}],
    "BulletInfo": bullet_rows,
    "EnemyInfo": enemy_rows,
    "MissionInfo": mission_rows,
    "PlayerAttackInfo": player_attack_rows,
    "PetInfo": pet_rows,
    "PetUpgradeInfo": pet_upgrade_rows,
    "PetGroupInfo": pet_group_rows,
    "PetLockPosInfo": pet_lock_rows,
    "PlayerInfo": player_info_rows,
    "DropBoxInfo": drop_box_rows,
    "DailyInfo": daily_rows,
    "ChartEnemyInfo": chart_enemy_rows,
    "BGInfo": bg_rows,
    "SkillInfo": skill_rows,
    "SkillCostInfo": skill_cost_rows,
    "QuestInfo": quest_rows,
    "GuideInfo": guide_rows,
    "StoreInfo": store_rows,
    "WheelRewardInfo": wheel_rows,
    "AdStoreInfo": ad_store_rows,
    "SoundInfo": sound_rows,
    "UILanguageInfo": ui_language_rows,
    "LanguageInfo": language_rows,
}


def render(rows):
    """One row per line, so that a change to the data shows as a readable diff."""
    lines = [json.dumps(row, ensure_ascii=False, separators=(",", ":")) for row in rows]
    return '{"data":[\n' + ",\n".join(lines) + "\n]}\n"


def main(argv):
    check = "--check" in argv
    stale = []
    os.makedirs(OUT, exist_ok=True)
    for name, build in TABLES.items():
        text = render(build())
        path = os.path.join(OUT, name + ".json")
        if check:
            try:
                with open(path, encoding="utf-8") as f:
                    if f.read() != text:
                        stale.append(name)
            except FileNotFoundError:
                stale.append(name)
        else:
            with open(path, "w", encoding="utf-8", newline="\n") as f:
                f.write(text)
    if check and stale:
        print("stale tables (run tools/gen_tables.py): " + ", ".join(stale), file=sys.stderr)
        return 1
    if not check:
        print("wrote %d tables to %s" % (len(TABLES), os.path.relpath(OUT, ROOT)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
