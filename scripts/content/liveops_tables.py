#!/usr/bin/env python3
"""Writes the quest, login, event and service tables:

- data/config/DailyQuestConfig.json, JsonAchievementConfig.json,
  CampaignConfig.json, DailyLoginConfig.json, EventConfig.json,
  EventLoginConfig.json, EventShopConfig.json, EventWarConfig.json,
  EventDemonInvasionConfig.json, XmasEventConfig.json,
  FirstAnniversaryEventConfig.json, DoublePackageValueEventConfig.json,
  GiftCodeRewardConfig.json, KeyConfig.json, LoadingTipConfig.json,
  AskForRateConfig.json, AskForSaveConfig.json, InterstitialAdsConfig.json
  and FeatureUnlockConfig.json;
- their texts in data/i18n/English.txt and French.txt, between the
  "# Live-ops texts" marker lines (written again on every run).

A quest's progress rule is one properties string of five tokens,
"g=<metric> c=<cookie;...> gt=<target> i=<initial> t=<tag>". Event windows are ISO
8601 UTC without blanks; master quests alone use "dd/MM/yyyy".

Run from anywhere; the committed JSON is the source of truth for the game.
"""
import json
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CONFIG = ROOT / "data/config"
I18N = ROOT / "data/i18n"
BEGIN_TEXTS = "# Live-ops texts (written by scripts/content/liveops_tables.py)"
END_TEXTS = "# End of live-ops texts"
# The shipped live events run three weeks around the content's June 2026 dates.
EVENT_WINDOW = ("2026-05-25T00:00:00", "2026-06-15T00:00:00")
CLOSED_WINDOW = ("2024-12-20T00:00:00", "2024-12-31T00:00:00")

# key -> English text, in the order they are made.
TEXTS = {}

# English -> French, for every text the tables name; numbers are filled in
# by the patterns below.
FRENCH = {
    "Dungeon runner": "Coureur de donjons", "Monster hunter": "Chasseur de monstres", "Big spender": "Dépensier",
    "Blacksmith": "Forgeron", "Sponsored": "Sponsorisé", "Crystal spender": "Dépensier de cristaux",
    "Root cause": "À la racine", "Practice makes perfect": "C'est en forgeant", "Gladiator": "Gladiateur",
    "Raider": "Pillard", "Scrap dealer": "Ferrailleur", "Soul collector": "Collecteur d'âmes",
    "Defeat the Rootmother": "Vaincre la Mère-Racine", "Enter a raid": "Entrer dans un raid",
    "Watch 1 video": "Regarder 1 vidéo", "Win a dungeon": "Gagner un donjon",
    "Rootmother slayer": "Tueur de Mère-Racine", "Rootmother nemesis": "Fléau de la Mère-Racine",
    "Giant slayer": "Tueur de géants", "Explorer": "Explorateur", "Pathfinder": "Éclaireur",
    "Veteran explorer": "Explorateur aguerri", "Perfectionist": "Perfectionniste", "Rune smith": "Graveur de runes",
    "Master smith": "Maître forgeron", "Legendary craftsman": "Artisan légendaire", "Lucky find": "Trouvaille",
    "Tower climber": "Grimpeur de tour", "Slayer": "Tueur", "Exterminator": "Exterminateur",
    "Never give up": "Ne jamais abandonner", "Mighty": "Puissant", "Ironclad": "Cuirassé", "Colossus": "Colosse",
    "Soul hoarder": "Amasseur d'âmes", "Master of arts": "Maître des arts", "Reforged": "Reforgé",
    "Check in": "Se connecter", "Draw a card": "Tirer une carte", "Train a mastery": "Entraîner une maîtrise",
    "Reach Gold III": "Atteindre Or III", "Defeat a raid boss": "Vaincre un boss de raid",
    "Demon pass": "Passe démoniaque", "Slay monsters": "Tuer des monstres", "Slay bosses": "Tuer des boss", "Climb the tower": "Gravir la tour", "Win arena duels": "Gagner des duels d'arène",
    "{0} points each": "{0} points chacun", "{0} points every two floors": "{0} points tous les deux étages",
    "Spend {0}": "Dépenser {0}",
    "Dash through an enemy's attack to avoid it.": "Foncez à travers l'attaque d'un ennemi pour l'éviter.",
    "Enhance your weapon in the forge to hit harder.": "Améliorez votre arme à la forge pour frapper plus fort.",
    "Runes add power, arcane or tactic bonuses to skills.":
        "Les runes ajoutent des bonus de puissance, d'arcane ou de tactique aux compétences.",
    "Clear a node with all kills to earn three stars.":
        "Terminez un niveau en tuant tout pour gagner trois étoiles.",
    "Stars open the star chests of each map.": "Les étoiles ouvrent les coffres de chaque carte.",
    "Daily quests renew every day at midnight.": "Les quêtes du jour se renouvellent chaque jour à minuit.",
    "Pets fight beside you and grow with their level.":
        "Les familiers combattent à vos côtés et grandissent avec leur niveau.",
    "Salvage unused equipment for crafting materials.":
        "Recyclez l'équipement inutilisé en matériaux d'artisanat.",
    # Achievements.
    "Defeat the Rootmother on Normal": "Vaincre la Mère-racine en Normal",
    "Defeat the Rootmother on Hard": "Vaincre la Mère-racine en Difficile",
    "Defeat the Giant on Normal": "Vaincre le Géant en Normal",
    "Win the first node of map 1 on Normal": "Gagner le premier nœud de la carte 1 en Normal",
    "Win the first node of map 2 on Normal": "Gagner le premier nœud de la carte 2 en Normal",
    "Win the first node of map 1 on Hard": "Gagner le premier nœud de la carte 1 en Difficile",
    "Win a node of map 1 on Normal with every node at three stars":
        "Gagner un nœud de la carte 1 en Normal, tous les nœuds à trois étoiles",
    "Raise a power rune to its last level": "Monter une rune de puissance à son dernier niveau",
    "Enhance a legendary weapon to its last level": "Améliorer une arme légendaire à son dernier niveau",
    "Craft a legendary piece of equipment": "Fabriquer un équipement légendaire",
    "Obtain a legendary piece of equipment": "Obtenir un équipement légendaire",
    "Win tower floor 10": "Gagner l'étage 10 de la tour", "Fall in battle 10 times": "Tomber au combat 10 fois",
    "Raise your highest attack by 500": "Augmenter votre meilleure attaque de 500",
    "Raise your highest defence by 300": "Augmenter votre meilleure défense de 300",
    "Raise your highest HP by 10,000": "Augmenter vos meilleurs PV de 10 000",
    "Hold 100,000 souls": "Posséder 100 000 âmes",
    "Reach a total mastery level of 10": "Atteindre un niveau de maîtrise total de 10",
    "Reforge equipment 5 times": "Reforger un équipement 5 fois",
    # The seven-day campaign's screen.
    "Day {0}": "Jour {0}",
    "Opens in {0:02}:{1:02}:{2:02}": "Ouvre dans {0:02}:{1:02}:{2:02}",
    "Opens in {0}d {1:02}:{2:02}:{3:02}": "Ouvre dans {0} j {1:02}:{2:02}:{3:02}",
    "The campaign has ended": "La campagne est terminée",
    "Ends in {0:02}:{1:02}:{2:02}": "Se termine dans {0:02}:{1:02}:{2:02}",
    "Ends in {0}d {1:02}:{2:02}:{3:02}": "Se termine dans {0} j {1:02}:{2:02}:{3:02}",
    "This reward was already claimed": "Cette récompense a déjà été réclamée",
    "Take this pet as your final reward? The choice cannot be undone.":
        "Prendre ce familier comme récompense finale ? Ce choix est définitif.",
    "Choose again": "Choisir encore", "Choose": "Choisir", "Received": "Reçu",
    # Anniversary quests.
    "Kill monsters: {0}/{1}": "Tuer des monstres : {0}/{1}", "Spend souls: {0}/{1}": "Dépenser des âmes : {0}/{1}",
    # Features.
    "Missions": "Missions", "Daily login": "Connexion du jour", "First top-up": "Premier achat",
    "Level-up package": "Pack de niveau", "Hot deal": "Bonne affaire", "Subscription": "Abonnement",
    "Notifications": "Notifications", "Gift code": "Code cadeau", "Cross promotion": "Promotion croisée",
    "Combat tutorial": "Tutoriel de combat", "Hub tutorial": "Tutoriel du camp", "Switch hero": "Changer de héros",
    "Mastery": "Maîtrise", "Piggy bank": "Tirelire", "Duel arena": "Arène de duel", "Reforge keep": "Garde de reforge",
    "Rune packages": "Packs de runes", "Ancient packages": "Packs d'anciens", "Pet packages": "Packs de familiers",
    "Flash sale": "Vente flash", "Offer pop-ups": "Offres surgissantes", "Seven-day campaign": "Campagne de sept jours",
    "Double exp package": "Pack double expérience", "Crafting": "Artisanat", "Card shop": "Boutique de cartes",
    "Vendor": "Marchand", "Gallery": "Galerie", "Pets": "Familiers", "Runes": "Runes", "Achievements": "Succès",
    "Store": "Magasin", "Tower": "Tour", "Arena": "Arène", "Raid": "Raid", "Daily challenge": "Défi du jour",
    "War event": "Événement de guerre", "Login event": "Événement de connexion", "Event shop": "Boutique d'événement",
    "Demon invasion": "Invasion démoniaque", "Accessory packages": "Packs d'accessoires", "Community": "Communauté",
    "Unlock all heroes": "Tous les héros", "Ore rune bundle": "Lot de runes de minerai",
    "Seasonal sale": "Soldes saisonnières",
}

FRENCH_PATTERNS = [
    ("Win {n} dungeons", "Gagner {n} donjons"), ("Kill {n} monsters", "Tuer {n} monstres"),
    ("Spend {n} souls", "Dépenser {n} âmes"), ("Spend {n} crystals", "Dépenser {n} cristaux"),
    ("Enhance equipment {n} times", "Améliorer l'équipement {n} fois"), ("Enhance {n} times", "Améliorer {n} fois"),
    ("Upgrade skills {n} times", "Améliorer les compétences {n} fois"),
    ("Defeat {n} monsters", "Vaincre {n} monstres"),
    ("Enter the arena {n} times", "Entrer dans l'arène {n} fois"), ("Salvage {n} items", "Recycler {n} objets"),
    ("Gain {n} souls", "Gagner {n} âmes"), ("Reach level {n}", "Atteindre le niveau {n}"),
    ("Clear node {n}", "Terminer le niveau {n}"), ("Clear tower floor {n}", "Terminer l'étage {n} de la tour"),
    ("Collect {n} stars", "Obtenir {n} étoiles"), ("Draw {n} cards", "Tirer {n} cartes"),
    ("Claim {n} rewards", "Réclamer {n} récompenses"),
    ("Claim {n} campaign rewards", "Réclamer {n} récompenses de campagne"),
    ("Request {n}", "Demande {n}"), ("Request pack {n}", "Pack de demande {n}"),
    ("{n} war tokens", "{n} jetons de guerre"),
]


def french(english):
    if english in FRENCH:
        return FRENCH[english]
    for pattern, translation in FRENCH_PATTERNS:
        head, tail = pattern.split("{n}")
        if english.startswith(head) and english.endswith(tail) and len(english) > len(head) + len(tail):
            number = english[len(head):len(english) - len(tail)]
            if all(c.isdigit() or c in ",-" for c in number):
                return translation.replace("{n}", number.replace(",", " "))
    raise KeyError(f"no French text for '{english}'")


def text(key, english):
    assert TEXTS.get(key, english) == english, f"two texts for {key}"
    TEXTS[key] = english
    return key


def rule(metric, target, cookies=(), tag="daily", initial=0):
    return f"g={metric} c={';'.join(cookies)} gt={target} i={initial} t={tag}"


def window(opening=EVENT_WINDOW, **extra):
    return {"startTime": opening[0], "endTime": opening[1], **extra}


def by_id(rows, prefix=""):
    return {f"{prefix}{row['id']}": row for row in rows}


# --- Daily quests, achievements, campaign, login -------------------------------

def daily_quests():
    # (metric, target, cookies, reward type, value, name, description)
    quests = [
        (1, 3, (), "Crystal", 20, "Dungeon runner", "Win {0} dungeons"),
        (4, 30, (), "Soul", 1000, "Monster hunter", "Kill {0} monsters"),
        (10, 2000, (), "Crystal", 30, "Big spender", "Spend {0} souls"),
        (3, 3, (), "Soul", 2000, "Blacksmith", "Enhance equipment {0} times"),
        (9, 1, (), "Crystal", 20, "Sponsored", "Watch {0} video"),
        (11, 50, (), "Soul", 1500, "Crystal spender", "Spend {0} crystals"),
        (12, 1, ("4005",), "Crystal", 40, "Root cause", "Defeat the Rootmother"),
        (2, 3, (), "Soul", 2000, "Practice makes perfect", "Upgrade skills {0} times"),
        (14, 2, (), "Crystal", 30, "Gladiator", "Enter the arena {0} times"),
        (15, 1, (), "Soul", 3000, "Raider", "Enter a raid"),
        (17, 5, (), "Crystal", 25, "Scrap dealer", "Salvage {0} items"),
        (0, 10000, (), "Soul", 2500, "Soul collector", "Gain {0} souls"),
    ]
    rows = []
    for quest_id, (metric, target, cookies, reward, value, name, desc) in enumerate(quests, start=1):
        rows.append({
            "id": quest_id,
            "localizationName": text(f"QUEST_{quest_id}_NAME", name),
            "localizationDescription": text(f"QUEST_{quest_id}_DESC", desc.replace("{0}", str(target))),
            "properties": [rule(metric, target, cookies)],
            "rewardType": reward,
            "enable": True,
            "notRandom": quest_id in (1, 2),
            "order": quest_id,
            "rewardValue": value,
        })
    masters = [
        {"id": 1, "questCount": 4, "rewardType": "Crystal", "rewardValue": 50, "from": "", "to": ""},
        {"id": 2, "questCount": 6, "rewardType": "Crystal", "rewardValue": 100, "from": "", "to": ""},
        {"id": 3, "questCount": 6, "rewardType": "Crystal", "rewardValue": 100, "from": "01/01/2025",
         "to": "31/12/2034"},
    ]
    return {
        "quests": by_id(rows),
        "masterQuests": by_id(masters),
        "properties": {},
        "metrics": {str(i): {"id": i, "propertyGroup": i} for i in range(20)},
    }


def achievements():
    # (icon, metric, target, cookies, name, description, reward): the icon
    # shows the kind of feat, the metric is the rule engine's counter.
    rows = [
        (0, 0, 1, ("4005", "NORMAL"), "Rootmother slayer", "Defeat the Rootmother on Normal", 100),
        (0, 0, 1, ("4005", "HARD"), "Rootmother nemesis", "Defeat the Rootmother on Hard", 200),
        (0, 0, 1, ("75004", "NORMAL"), "Giant slayer", "Defeat the Giant on Normal", 150),
        (1, 3, 1, ("1", "NORMAL"), "Explorer", "Win the first node of map 1 on Normal", 50),
        (1, 3, 1, ("2", "NORMAL"), "Pathfinder", "Win the first node of map 2 on Normal", 100),
        (1, 3, 1, ("1", "HARD"), "Veteran explorer", "Win the first node of map 1 on Hard", 150),
        (2, 7, 1, ("1", "NORMAL"), "Perfectionist", "Win a node of map 1 on Normal with every node at three stars",
         300),
        (3, 1, 1, ("power",), "Rune smith", "Raise a power rune to its last level", 100),
        (4, 5, 1, ("legendary", "weapon"), "Master smith", "Enhance a legendary weapon to its last level", 300),
        (5, 15, 1, ("LEGENDARY",), "Legendary craftsman", "Craft a legendary piece of equipment", 200),
        (6, 16, 1, ("Equipment", "LEGENDARY"), "Lucky find", "Obtain a legendary piece of equipment", 150),
        (7, 12, 1, ("10",), "Tower climber", "Win tower floor 10", 150),
        (8, 6, 100, (), "Slayer", "Defeat 100 monsters", 50),
        (8, 6, 1000, (), "Exterminator", "Defeat 1,000 monsters", 150),
        (9, 2, 10, (), "Never give up", "Fall in battle 10 times", 50),
        (10, 8, 500, (), "Mighty", "Raise your highest attack by 500", 100),
        (11, 9, 300, (), "Ironclad", "Raise your highest defence by 300", 100),
        (12, 10, 10000, (), "Colossus", "Raise your highest HP by 10,000", 100),
        (13, 11, 100000, (), "Soul hoarder", "Hold 100,000 souls", 200),
        (14, 13, 10, (), "Master of arts", "Reach a total mastery level of 10", 150),
        (15, 14, 5, (), "Reforged", "Reforge equipment 5 times", 100),
    ]
    table = {}
    for achievement_id, (icon, metric, target, cookies, name, description, reward) in enumerate(rows, start=1):
        table[str(achievement_id)] = {
            "id": achievement_id,
            "name": name,
            "explaination": description,
            "localizationName": text(f"ACH_{achievement_id}_NAME", name),
            "localizationDescription": text(f"ACH_{achievement_id}_DESC", description),
            "properties": [rule(metric, target, cookies, "achievement")],
            "rewardType": "Crystal",
            "icon": f"icon_achievement_{icon}",
            "order": achievement_id,
            "rewardValue": reward,
        }
    return {
        "achievements": table,
        "properties": {},
        "metrics": {str(i): {"id": i, "propertyGroup": i} for i in range(17)},
    }


CAMPAIGN_SCREEN_TEXTS = {
    "CAMPAIGN_TITLE": "Seven-day campaign",
    "CAMPAIGN_TAB": "Day {0}",
    "CAMPAIGN_TAB_TIME_UNLOCK_SHORT": "Opens in {0:02}:{1:02}:{2:02}",
    "CAMPAIGN_TAB_TIME_UNLOCK_LONG": "Opens in {0}d {1:02}:{2:02}:{3:02}",
    "CAMPAIGN_TIME_REMAIN_END": "The campaign has ended",
    "CAMPAIGN_TIME_REMAIN_SHORT": "Ends in {0:02}:{1:02}:{2:02}",
    "CAMPAIGN_TIME_REMAIN_LONG": "Ends in {0}d {1:02}:{2:02}:{3:02}",
    "CAMPAIGN_ALREADY_CLAIMED": "This reward was already claimed",
    "CAMPAIGN_CONFIRM_FINAL_REWARD": "Take this pet as your final reward? The choice cannot be undone.",
    "CAMPAIGN_CHOOSE_AGAIN": "Choose again",
    "CAMPAIGN_MASTER_CHOOSE": "Choose",
    "CAMPAIGN_MASTER_RECEIVED": "Received",
}


def campaign():
    for key, english in CAMPAIGN_SCREEN_TEXTS.items():
        text(key, english)
    # Each day opens with a check-in, then two (metric, target, cookies, name).
    days = {
        1: [(1, 1, ("1", "3", "NORMAL"), "Clear node 1-3"), (2, 1, (), "Draw a card")],
        2: [(1, 1, ("1", "5", "NORMAL"), "Clear node 1-5"), (3, 5, (), "Enhance 5 times")],
        3: [(4, 1, (), "Train a mastery"), (7, 10, (), "Reach level 10")],
        4: [(5, 1, ("GOLD", "THREE"), "Reach Gold III"), (2, 10, (), "Draw 10 cards")],
        5: [(6, 1, ("5",), "Clear tower floor 5"), (8, 30, (), "Collect 30 stars")],
        6: [(9, 1, ("NORMAL",), "Defeat a raid boss"), (1, 1, ("1", "10", "NORMAL"), "Clear node 1-10")],
        7: [(7, 15, (), "Reach level 15"), (8, 60, (), "Collect 60 stars")],
    }
    rewards = [("Crystal", 20, 1), ("Soul", 2000, 1)]
    quests = {}
    for day, entries in days.items():
        # The check-in counts the days logged in, today's login included; its
        # text is the same every day.
        check_in = {"metric": 0, "name": f"Check in on {day} day{'s' if day > 1 else ''}", "title": "Check in",
                    "rule": rule(0, day, (), "campaign", initial=1)}
        rows = [check_in] + [{"metric": metric, "name": name, "title": name,
                              "rule": rule(metric, target, cookies, "campaign")}
                             for metric, target, cookies, name in entries]
        for order, row in enumerate(rows, start=1):
            quest_id = day * 100 + order
            reward_type, value, quantity = rewards[order % 2]
            quests[str(quest_id)] = {
                "id": quest_id, "day": day, "order": order, "enable": True, "name": row["name"],
                "icon": f"icon_campaign_{row['metric']}",
                "localizationName": text(f"CAMPAIGN_{quest_id}_NAME", row["title"]),
                "localizationDesc": text(f"CAMPAIGN_{quest_id}_DESC", row["title"]),
                "properties": [row["rule"]],
                "rewardType": [reward_type], "rewardValue": [value], "rewardQuantity": [quantity],
                "offset": [0.0, 0.0], "scale": 1.0,
            }
    masters = {}
    for order, (claims, pet) in enumerate(((7, 1), (14, 2), (21, 3)), start=1):
        quest_id = 900 + order
        name = f"Claim {claims} rewards"
        masters[str(quest_id)] = {
            "id": quest_id, "day": 7, "order": order, "enable": True, "name": name,
            "icon": "icon_campaign_master",
            "localizationName": text(f"CAMPAIGN_{quest_id}_NAME", name),
            "localizationDesc": text(f"CAMPAIGN_{quest_id}_DESC", f"Claim {claims} campaign rewards"),
            "properties": [rule(10, claims, (), "campaign")],
            "rewardType": ["RandomPet"], "rewardValue": [pet], "rewardQuantity": [1],
            # The pets are small fliers placed for standing beside a hero: the
            # preview brings them to the middle of its box at four times
            # their size.
            "offset": [-1.0, -1.0], "scale": 4.0,
        }
    return {
        "constants": {"0": {"durationByDay": 7}},
        "masterQuests": masters,
        "quests": quests,
        "metrics": {str(i): {"id": i, "propertyGroup": i, "lifetime": 1} for i in range(11)},
    }


def login_gifts(scale):
    """Days 1-28; the weekend tiles 7 and 21 give crystals, 14 and 28 recipe 31.
    An amount (souls, crystals, potions, tickets) stands in configId with quantity 1;
    a card or a material names its id in configId and counts in quantity."""
    cycle = [("Soul", 1000, 1), ("CommonHpPotion", 3, 1), ("ExpTicket", 1, 1), ("RandomEquipment", 10, 1),
             ("SoulTicket", 1, 1), ("CraftingMaterial", 2, 5), ("RandomEquipment", 30, 1), ("CraftingMaterial", 3, 3)]
    gifts = {}
    weekdays = 0
    for day in range(1, 29):
        if day % 14 == 7:
            reward_type, config_id, quantity = "Crystal", 50 * scale, 1
        elif day % 14 == 0:
            reward_type, config_id, quantity = "RandomEquipment", 31, 1
        else:
            reward_type, config_id, quantity = cycle[weekdays % len(cycle)]
            weekdays += 1
            if reward_type in ("Soul", "CommonHpPotion"):
                config_id *= scale
        gifts[str(day)] = {"day": day, "rewardType": reward_type, "configId": config_id, "quantity": quantity}
    return gifts


def daily_login():
    return {
        "lv1": login_gifts(1),
        "lv20": login_gifts(2),
        "dailyReward": {
            "1": {"watchCount": 1, "rewardType": "VideoTicket", "configId": 1, "quantity": 1},
            "2": {"watchCount": 2, "rewardType": "Crystal", "configId": 50, "quantity": 1},
            "3": {"watchCount": 3, "rewardType": "RandomRune", "configId": 1, "quantity": 1},
        },
    }


# --- Live events ------------------------------------------------------------------

def event_config():
    request = [(1, 1, "Win a dungeon"), (4, 100, "Kill {0} monsters"), (10, 5000, "Spend {0} souls")]
    quests = {}
    for quest_id, (metric, target, desc) in enumerate(request, start=1):
        quests[str(quest_id)] = {
            "id": quest_id,
            "localizationName": text(f"REQUEST_QUEST_{quest_id}_NAME", f"Request {quest_id}"),
            "localizationDescription": text(f"REQUEST_QUEST_{quest_id}_DESC", desc.replace("{0}", str(target))),
            "properties": [rule(metric, target, (), "request")],
            "rewardType": "Crystal", "enable": True, "notRandom": True,
            "order": quest_id, "rewardValue": 20,
        }
    packs = {}
    for index, (price, reward, value, quantity) in enumerate(
            ((20, "RandomEquipment", 10, 1), (120, "RandomRune", 2, 1), (200, "RandomPet", 1, 1)), start=1):
        pid = 9500 + index
        packs[str(pid)] = {
            "productId": pid, "goodName": text(f"SHOP_{pid}_GOOD", f"Request pack {index}"),
            "itemType": reward, "itemValue": value, "itemQuantity": quantity, "buyCount": 3,
            "currency": "EventCoin", "price": price, "sku": "", "name": text(f"SHOP_{pid}_TITLE", f"Request pack {index}"),
            "icon": f"icon_request_pack_{index}", "sale": 0, "enable": True,
        }

    def milestones(amounts, key):
        infos = {}
        rewards = {}
        for index, amount in enumerate(amounts, start=1):
            infos[str(index)] = {"productId": index, "price": amount, "name": text(key, "Spend {0}")}
            # A currency's amount is its value.
            rewards[str(index)] = {"productId": index, "orderBy": 1, "goodName": "Crystal",
                                   "itemType": "Crystal", "itemValue": 10 * index, "itemQuantity": 1}
            rewards[f"{index}b"] = {"productId": index, "orderBy": 2, "goodName": "Soul",
                                    "itemType": "Soul", "itemValue": 1000 * index, "itemQuantity": 1}
        return infos, rewards

    crystal_infos, crystal_rewards = milestones((100, 500, 1000), "EVENT_SPEND_CRYSTAL")
    soul_infos, soul_rewards = milestones((10000, 50000, 100000), "EVENT_SPEND_SOUL")
    return {
        "events": {"1": {"eventCode": "DailyLogin", "isEnable": True, "currentId": 1}},
        "doravRequestQuests": quests,
        "doravRequestMetrics": {str(m): {"id": m, "propertyGroup": m} for m in (1, 4, 10)},
        "doravRequestPacks": packs,
        "moreThanCrystalInfos": crystal_infos,
        "moreThanCrystalRewards": crystal_rewards,
        "moreThanSoulInfos": soul_infos,
        "moreThanSoulRewards": soul_rewards,
    }


def event_login():
    # (kind, value, quantity): a currency's or a stack's amount is its value.
    rewards = [("Soul", 2000, 1), ("CommonHpPotion", 3, 1), ("RandomEquipment", 10, 1), ("Crystal", 30, 1),
               ("SoulTicket", 2, 1), ("RandomRune", 1, 1), ("Crystal", 100, 1)]
    return {
        "time": {"login": window()},
        "rewards": {f"_{day}": {"day": day, "rewardType": kind, "highlight": day == 7, "value": value,
                                "quantity": quantity}
                    for day, (kind, value, quantity) in enumerate(rewards, start=1)},
    }


def event_shop():
    products = {}
    for pid, price, tokens, english in ((9001, 0.99, 100, "100 war tokens"), (9002, 4.99, 600, "600 war tokens")):
        products[f"_{pid}"] = {
            "productId": pid, "price": price, "currency": "Cash", "icon": f"icon_wartoken_{pid}", "sale": 0,
            "enable": True, "sku": f"eventshop_{pid}", "name": text(f"SHOP_{pid}_TITLE", english),
            "token": tokens, "bonus": 0,
        }
    return {"time": {"token": window()}, "shopToken": products}


def event_war():
    # A currency's amount is its value; items and cards name their row.
    milestones = [(1, 0, "Soul", 1000, 1), (2, 50, "Crystal", 30, 1), (3, 100, "RandomEquipment", 10, 1),
                  (4, 200, "RandomPet", 1, 1)]
    return {
        "time": {"war": window(id="1")},
        "rewards": {f"_{rid}": {"id": rid, "token": token, "rewardType": kind, "value": value, "quantity": quantity}
                    for rid, token, kind, value, quantity in milestones},
    }


def demon_invasion():
    rewards = {}
    for tier in range(1, 31):
        rewards[str(tier)] = {
            "id": tier, "token": tier * 10,
            "rewardTypeFree": "Soul", "configIdFree": 500 * tier, "quantityFree": 1,
            "rewardTypeDemon": "Crystal" if tier % 5 else "RandomEquipment",
            "configIdDemon": 10 if tier % 5 else 30, "quantityDemon": 1,
        }
    # A currency's amount is its configId.
    gifts = {str(day): {"day": day, "rewardTypeFree": "Soul", "configIdFree": 1000, "quantityFree": 1,
                        "rewardTypeDemon": "Crystal", "configIdDemon": 20, "quantityDemon": 1}
             for day in range(1, 8)}
    ranks = {}
    for rank_id, (seconds, name, soul, token) in enumerate(
            ((200, "S", 5000, 50), (400, "A", 3000, 30), (600, "B", 2000, 20), (900, "C", 1000, 10),
             (9999, "D", 500, 5)), start=1):
        ranks[str(rank_id)] = {"id": rank_id, "time": seconds, "name": name, "soul": soul, "token": token}
    return {
        "time": {"challenge": window(id="1"), "dailyLogin": window(id="1"), "event": window(id="1")},
        "rewards": rewards,
        "gifts": gifts,
        "ranks": ranks,
        "shop": {"1": {"productId": 9101, "price": 9.99, "currency": "Cash", "icon": "icon_demon_pass", "sale": 0,
                       "enable": True, "sku": "demonpass_9101", "name": text("SHOP_9101_TITLE", "Demon pass")}},
    }


def seasonal_login(scale):
    return {str(day): {"day": day, "rewardType": "Crystal" if day % 7 == 0 else "Soul",
                       "configId": (20 if day % 7 == 0 else 1000) * scale, "quantity": 1, "highlight": day % 7 == 0}
            for day in range(1, 8)}


def xmas_event():
    # A currency's amount is its configId.
    online = {str(order): {"order": order, "timeInMinutes": minutes, "rewardType": "Soul", "configId": 500 * order,
                           "quantity": 1}
              for order, minutes in enumerate((5, 15, 30, 60), start=1)}
    quests = [(1, "KILL_MONSTER", "Adventure", "NORMAL", 1, 0.0), (2, "KILL_MONSTER", "Adventure", "HARD", 2, 0.1),
              (3, "KILL_BOSS", "Adventure", "NORMAL", 10, 0.0), (4, "KILL_MONSTER", "BloodyTower", "NORMAL", 10, 0.5),
              (5, "WIN", "Arena", "NORMAL", 20, 10.0)]
    war_desc = {str(did): {"id": did, "name": text(f"XMAS_WAR_{did}_NAME", name), "pointDesc": desc, "point": points}
                for did, name, desc, points in
                ((1, "Slay monsters", "XMAS_WAR_POINT_EACH", 1), (2, "Slay bosses", "XMAS_WAR_POINT_EACH", 10),
                 (3, "Climb the tower", "XMAS_WAR_POINT_TOWER", 10), (4, "Win arena duels", "XMAS_WAR_POINT_EACH", 20))}
    text("XMAS_WAR_POINT_EACH", "{0} points each")
    text("XMAS_WAR_POINT_TOWER", "{0} points every two floors")
    return {
        "time": {"login": window(CLOSED_WINDOW), "online": window(CLOSED_WINDOW), "war": window(CLOSED_WINDOW)},
        "warQuests": {str(qid): {"id": qid, "actionType": action, "mode": mode, "difficulty": difficulty,
                                 "basePoint": points, "bonusFactor": bonus}
                      for qid, action, mode, difficulty, points, bonus in quests},
        "warDesc": war_desc,
        "warMilestones": {str(mid): {"id": mid, "point": points, "rewardType": "Crystal", "configId": 10 * mid,
                                     "quantity": 1}
                          for mid, points in enumerate((50, 150, 300), start=1)},
        "loginRewards_Lv1": seasonal_login(1),
        "onlineRewards_Lv1": online,
        "loginRewards_Lv20": seasonal_login(2),
    }


def first_anniversary():
    # (kind, require X, require A, reward X, reward random by id, require random by id)
    quests = [
        ("KILL_MONSTER", 30.0, 1.0, 5.0, False, False), ("KILL_MONSTER", 10.0, 1.0, 1.0, True, True),
        ("KILL_MONSTER", 60.0, 1.0, 10.0, False, False),
        ("PLAY_ADVENTURE", 1.0, 1.0, 5.0, False, False), ("PLAY_ADVENTURE", 3.0, 1.0, 1.0, True, False),
        ("PLAY_ADVENTURE", 1.0, 4.0, 1.0, True, True),
        ("SPEND_SOUL", 2000.0, 1.0, 5.0, False, False), ("SPEND_SOUL", 500.0, 1.0, 1.0, True, True),
        ("SPEND_CRYSTAL", 50.0, 1.0, 5.0, False, False), ("SPEND_CRYSTAL", 100.0, 1.0, 1.0, True, False),
        ("UPGRADE_EQUIPMENT", 3.0, 1.0, 5.0, False, False), ("UPGRADE_EQUIPMENT", 1.0, 3.0, 1.0, True, True),
        ("OPEN_CARD", 1.0, 1.0, 5.0, False, False), ("OPEN_CARD", 2.0, 1.0, 1.0, True, False),
        ("FIGHT_ARENA", 1.0, 1.0, 5.0, False, False), ("FIGHT_ARENA", 3.0, 1.0, 1.0, True, False),
        ("PLAY_TOWER", 1.0, 1.0, 5.0, False, False), ("PLAY_TOWER", 1.0, 5.0, 1.0, True, True),
    ]
    # These kinds' texts are written here and described first; the other
    # kinds' texts are written with the seasonal events' screens.
    described = {"KILL_MONSTER": "Kill monsters: {0}/{1}", "SPEND_SOUL": "Spend souls: {0}/{1}"}
    for kind, english in described.items():
        text(f"ANNIVERSARY_{kind}_DESC", english)
    kinds = list(described) + [kind for kind in dict.fromkeys(kind for kind, *_ in quests) if kind not in described]
    return {
        "questInfo": {str(i): {"questType": kind, "questRequireConstantX": require_x,
                               "questRequireConstantA": require_a, "questRewardConstantX": reward_x,
                               "questRewardConstantA": 1.0, "questRewardConstantB": 2.0,
                               "rewardRandomById": reward_random, "requireRandomById": require_random}
                      for i, (kind, require_x, require_a, reward_x, reward_random, require_random)
                      in enumerate(quests, start=1)},
        "milestoneInfo": {str(i): {"id": i, "questCount": count, "rewardType": "Crystal", "rewardValue": 20 * i}
                          for i, count in enumerate((6, 12, 18), start=1)},
        "questDesc": {str(i): {"questType": kind, "descLocalize": f"ANNIVERSARY_{kind}_DESC"}
                      for i, kind in enumerate(kinds, start=1)},
        "loginRewards_Lv1": seasonal_login(1),
        "time": {"login": window(CLOSED_WINDOW), "quest": window(CLOSED_WINDOW)},
        "loginRewards_Lv20": seasonal_login(2),
    }


def double_package_value():
    return {
        "config": {"1": {"mode": "Weekly"}},
        "info": {"1": {"id": 1, "startTime": EVENT_WINDOW[0], "endTime": EVENT_WINDOW[1]}},
        "weekly": {"1": {"id": 1, "startTime": "Monday", "endTime": "Friday"}},
    }


# --- Rewards and services ---------------------------------------------------------

def gift_code_rewards():
    rows = [(1, "Soul", 0, 500), (1, "RandomEquipment", 12, 3), (2, "Crystal", 0, 100), (2, "CommonHpPotion", 0, 5),
            (3, "RandomRune", 1, 1)]
    return {"rewards": {str(i): {"rewardId": rid, "itemType": kind, "itemId": item, "quantity": quantity}
                        for i, (rid, kind, item, quantity) in enumerate(rows, start=1)}}


def keys():
    return {"keys": {
        "s": {"id": 0, "name": "Stamina", "max": 60, "intervalInSeconds": 300, "enableDailyMode": False},
        "v": {"id": 1, "name": "VideoPoint", "max": 5, "intervalInSeconds": 0, "enableDailyMode": True},
        "a": {"id": 2, "name": "ArenaKey", "max": 5, "intervalInSeconds": 1800, "enableDailyMode": False},
    }}


def loading_tips():
    tips = [
        "Dash through an enemy's attack to avoid it.",
        "Enhance your weapon in the forge to hit harder.",
        "Runes add power, arcane or tactic bonuses to skills.",
        "Clear a node with all kills to earn three stars.",
        "Stars open the star chests of each map.",
        "Daily quests renew every day at midnight.",
        "Pets fight beside you and grow with their level.",
        "Salvage unused equipment for crafting materials.",
    ]
    return {"tips": {str(i): {"localize": text(f"LOADING_TIP_{i}", tip)} for i, tip in enumerate(tips, start=1)}}


FEATURE_TITLES = {
    "Mission": "Missions", "DailyLogin": "Daily login", "FirstTopUp": "First top-up",
    "LevelUpPackage": "Level-up package", "HotDeal": "Hot deal", "SubscribePackage": "Subscription",
    "Notification": "Notifications", "GiftCode": "Gift code", "CrossPromotion": "Cross promotion",
    "CombatTut": "Combat tutorial", "HubTut": "Hub tutorial", "SwitchCharacter": "Switch hero",
    "Mastery": "Mastery", "PiggyBank": "Piggy bank", "DuelArena": "Duel arena", "ReforgeKeep": "Reforge keep",
    "RunePackages": "Rune packages", "AncientPackages": "Ancient packages", "PetPackages": "Pet packages",
    "FlashSaleEvent": "Flash sale", "EnablePopupPackage": "Offer pop-ups", "SevenDaysCampaign": "Seven-day campaign",
    "DoubleExpPackage": "Double exp package", "Crafting": "Crafting", "CardShop": "Card shop", "Vendor": "Vendor",
    "Gallery": "Gallery", "Pet": "Pets", "Rune": "Runes", "Achivement": "Achievements", "Store": "Store",
    "Tower": "Tower", "Arena": "Arena", "Raid": "Raid", "DailyChallenge": "Daily challenge", "EventWar": "War event",
    "EventLogin": "Login event", "EventShop": "Event shop", "DemonInvasion": "Demon invasion",
    "AccessoryPackages": "Accessory packages", "Community": "Community", "UnlockAllCharactersPackage": "Unlock all heroes",
    "FlashSaleOreRuneBundle": "Ore rune bundle", "ShopBlackFriday": "Seasonal sale",
}

# (feature, level[, node key]): the level the hero must reach and the node
# it must have won.
FEATURES = [
    ("Mission", 3), ("DailyLogin", 2), ("Notification", 1), ("GiftCode", 5), ("CombatTut", 1), ("HubTut", 1),
    ("SwitchCharacter", 15), ("Mastery", 12), ("PiggyBank", 6), ("DuelArena", 14, "1_10_NORMAL"),
    ("Arena", 14, "1_10_NORMAL"),
    ("ReforgeKeep", 20), ("Crafting", 10), ("CardShop", 4), ("Vendor", 8), ("Gallery", 9), ("Pet", 11),
    ("Rune", 7), ("Achivement", 3), ("Store", 4), ("Tower", 8, "1_5_NORMAL"), ("Raid", 18, "2_5_NORMAL"),
    ("DailyChallenge", 10, "1_8_NORMAL"), ("SevenDaysCampaign", 2), ("FirstTopUp", 5), ("LevelUpPackage", 5),
    ("SubscribePackage", 6), ("HotDeal", 6), ("DoubleExpPackage", 10), ("FlashSaleEvent", 12),
    ("EnablePopupPackage", 6), ("EventWar", 10), ("EventLogin", 3), ("EventShop", 10), ("DemonInvasion", 10),
    ("RunePackages", 12), ("AncientPackages", 12), ("PetPackages", 12), ("AccessoryPackages", 12),
    ("Community", 5), ("UnlockAllCharactersPackage", 15), ("FlashSaleOreRuneBundle", 20), ("ShopBlackFriday", 10),
    ("CrossPromotion", 1),
]


# Switching hero waits for any of the account's heroes to reach the level.
BY_HIGHEST_LEVEL = {"SwitchCharacter"}
# The tower announces its opening with a notice of its own.
OWN_UNLOCK_NOTICE = {"Tower"}


def feature_unlocks(known):
    rows = {}
    for entry in FEATURES:
        name, level = entry[0], entry[1]
        if name not in known:
            continue
        by_highest = name in BY_HIGHEST_LEVEL
        rows[str(len(rows) + 1)] = {
            "featureName": name, "enable": name != "CrossPromotion", "levelRequire": 0 if by_highest else level,
            "highestLevelRequire": level if by_highest else 0, "dungeonRequire": entry[2] if len(entry) > 2 else "NULL",
            "enableNotify": level > 1 and name not in OWN_UNLOCK_NOTICE, "icon": f"icon_feature_{name.lower()}",
            "localizeFeatureName": text(f"FEATURE_{name.upper()}_NAME", FEATURE_TITLES[name]),
        }
    return {"features": rows}


def feature_names():
    """The FeatureName members, read from the game's own enum."""
    header = (ROOT / "src/helpers/FeatureName.h").read_text(encoding="utf-8")
    body = header[header.index("enum class FeatureName"):]
    body = body[body.index("{") + 1:body.index("}")]
    return {line.split("=")[0].strip() for line in body.splitlines() if "=" in line}


# --- Writing ------------------------------------------------------------------------

def text_files():
    """Each language file's new content: a missing French text stops the run
    before any file is written."""
    files = {}
    for language, translate in (("English", lambda english: english), ("French", french)):
        path = I18N / f"{language}.txt"
        lines = path.read_text(encoding="utf-8").split("\n")
        block = [BEGIN_TEXTS] + [f"{key} = {translate(english)}" for key, english in TEXTS.items()] + [END_TEXTS]
        if BEGIN_TEXTS in lines:
            # In place, so the other scripts' blocks keep theirs.
            start = lines.index(BEGIN_TEXTS)
            lines[start:lines.index(END_TEXTS, start) + 1] = block
        else:
            while lines and lines[-1] == "":
                lines.pop()
            lines += [""] + block + [""]
        files[path] = "\n".join(lines)
    return files


def main():
    tables = {
        "DailyQuestConfig": daily_quests(),
        "JsonAchievementConfig": achievements(),
        "CampaignConfig": campaign(),
        "DailyLoginConfig": daily_login(),
        "EventConfig": event_config(),
        "EventLoginConfig": event_login(),
        "EventShopConfig": event_shop(),
        "EventWarConfig": event_war(),
        "EventDemonInvasionConfig": demon_invasion(),
        "XmasEventConfig": xmas_event(),
        "FirstAnniversaryEventConfig": first_anniversary(),
        "DoublePackageValueEventConfig": double_package_value(),
        "GiftCodeRewardConfig": gift_code_rewards(),
        "KeyConfig": keys(),
        "LoadingTipConfig": loading_tips(),
        "AskForRateConfig": {"info": {"1": {"sessionTimeMinutes": 30.0, "cooldownMinutes": 1440.0}}},
        "AskForSaveConfig": {"info": {"1": {"sessionTimeMinutes": 20.0, "cooldownMinutes": 720.0, "reward": 20}}},
        "InterstitialAdsConfig": {"config": {"countdown": 3, "cooldown": 300, "countryBlackList": [],
                                             "countryWhiteList": [], "rate": 0.5,
                                             "timeRequireToEnableWhenRetryDungeon": 900.0, "levelRange": [5, 60]}},
        "FeatureUnlockConfig": feature_unlocks(feature_names()),
    }
    files = {CONFIG / f"{name}.json": json.dumps(table, indent=1, ensure_ascii=False) + "\n"
             for name, table in tables.items()}
    files.update(text_files())
    for path, content in files.items():
        path.write_text(content, encoding="utf-8")


if __name__ == "__main__":
    main()
