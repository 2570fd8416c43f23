#!/usr/bin/env python3
"""Writes the shop's tables and the social and tutorial reward tables:

- data/config/ShopConfig.json (crystal, soul, stamina, special and treasure
  products, bundles with their reward groups and categories, the unlock-all
  and ore-rune offers), ShopVendorConfig.json, the three package tables
  (ShopNewLevelUpPackageConfig, ShopNewSubscribePackageConfig,
  ShopDoubleExpPackageConfig), FirstTimePurchaseConfig, PiggyBankConfig,
  FlashSaleEventConfig, ShopBlackFridayConfig, TutorialRewardConfig and
  FacebookRewardConfig.json;
- the products' names in data/i18n/English.txt and French.txt, between the
  "# Shop products" marker lines (written again on every run).

Only store (Cash) products carry a sku, "<family>_<productId>" in lower
case; the game prefixes it with the store's package name. Every bundle has
the reward group of its productId; the cards of the subscription and growth
tabs have none. The boost packs' texts are written with the resource bar's.

Run from anywhere; the committed JSON is the source of truth for the game.
"""
import json
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CONFIG = ROOT / "data/config"
I18N = ROOT / "data/i18n"
BEGIN_TEXTS = "# Shop products (written by scripts/content/shop_tables.py)"
END_TEXTS = "# End of shop products"
# Sale and event windows, as every window of the tables is written.
OPEN_WINDOW = ("2025-01-01T00:00:00", "2035-01-01T00:00:00")

# Text key -> (English, French), in the order the tables name them.
TEXTS = {}


def text(key, english, french):
    assert TEXTS.get(key, (english, french)) == (english, french), f"two texts for {key}"
    TEXTS[key] = (english, french)
    return key


def name_key(product_id, english, french):
    return text(f"SHOP_{product_id}_NAME", english, french)


def amount(number, french=False):
    return f"{number:,}".replace(",", " " if french else ",")


# How a reward reads in a description, by ItemType: (English, French) of a value.
REWARD_WORDS = {
    "Crystal": (lambda v: f"{amount(v)} Crystals", lambda v: f"{amount(v, True)} cristaux"),
    "Soul": (lambda v: f"{amount(v)} Souls", lambda v: f"{amount(v, True)} âmes"),
    "RandomEquipment": (lambda v: "a gear card", lambda v: "une carte d'équipement"),
    "RandomRune": (lambda v: "a random rune", lambda v: "une rune aléatoire"),
    "RandomPet": (lambda v: "a random pet", lambda v: "un familier aléatoire"),
    "CraftingMaterial": (lambda v: f"{v[1]} powders", lambda v: f"{v[1]} poudres"),
    "CommonHpPotion": (lambda v: f"{v} health potions", lambda v: f"{v} potions de vie"),
}


def rewards_text(rewards):
    english = ", ".join(REWARD_WORDS[kind][0](value) for kind, value in rewards)
    french = ", ".join(REWARD_WORDS[kind][1](value) for kind, value in rewards)
    return f"Holds {english}.", f"Contient {french}."


def odds_text(rarities):
    """"Odds: Common 60%, ..." from a recipe's "RARITY=percent" entries."""
    parts = [entry.split("=") for entry in rarities]
    english = ", ".join(f"{name.capitalize()} {percent}%" for name, percent in parts)
    return f"Odds: {english}", f"Chances : {english}"


def recipe_rarities(table, sheet, recipe):
    return json.loads((CONFIG / f"{table}.json").read_text(encoding="utf-8"))[sheet][str(recipe)]["rarities"]


def product(product_id, price, currency, icon, english, french, family=None, sale=0, enable=True):
    """The eight shared columns; a Cash product gets its sku from its family.
    With no English the name's text is written with another block's."""
    return {
        "productId": product_id,
        "price": price,
        "currency": currency,
        "icon": icon,
        "sale": sale,
        "enable": enable,
        "sku": f"{family}_{product_id}" if currency == "Cash" else "",
        "name": name_key(product_id, english, french) if english is not None else f"SHOP_{product_id}_NAME",
    }


def keyed(rows):
    return {str(row["productId"]): row for row in rows}


def numbered(rows):
    return {str(i): row for i, row in enumerate(rows, start=1)}


# --- ShopConfig -------------------------------------------------------------

def crystal_products():
    packs = [(101, 60, 0, 0.99), (102, 330, 30, 4.99), (103, 700, 100, 9.99), (104, 1500, 300, 19.99),
             (105, 4000, 1000, 49.99), (106, 8500, 2500, 99.99)]
    return keyed(
        dict(product(pid, price, "Cash", f"icon_crystal_{i + 1}", f"{crystal:,} Crystals",
                     f"{crystal:,} cristaux".replace(",", " "), family="crystal"), crystal=crystal, bonus=bonus)
        for i, (pid, crystal, bonus, price) in enumerate(packs))


def soul_products():
    return keyed([
        dict(product(201, 50, "Crystal", "icon_soul_1", "5,000 Souls", "5 000 âmes"), soul=5000, bonus=0),
        dict(product(202, 250, "Crystal", "icon_soul_2", "30,000 Souls", "30 000 âmes"), soul=30000, bonus=-5000),
    ])


def stamina_products():
    return keyed([
        dict(product(301, 50, "Crystal", "icon_stamina", "60 Stamina", "60 d'endurance"),
             type="Dungeon", stamina=60, bonus=0),
        dict(product(302, 40, "Crystal", "icon_arena_key", "5 Arena Keys", "5 clés d'arène"),
             type="Arena", stamina=5, bonus=0),
    ])


def special_products():
    boosts = [(401, "HpPotion", 5, 30, "5 Health Potions", "5 potions de vie"),
              (402, "BonusExpGainTicket", 3, 40, "3 EXP Tickets", "3 tickets d'EXP"),
              (403, "BonusSoulGainTicket", 3, 40, "3 Soul Tickets", "3 tickets d'âmes"),
              (404, "AutoTicket", 5, 30, "5 Auto Tickets", "5 tickets auto")]
    return keyed(dict(product(pid, price, "Crystal", f"icon_boost_{boost.lower()}", en, fr),
                      quantity=quantity, bonus=0, boosterType=boost)
                 for pid, boost, quantity, price, en, fr in boosts)


# The treasure tab: (category, sub-tab, card recipe, price of one card, English, French).
TREASURES = [
    ("WEAPON", "WEAPON", 11, 100, "Weapon", "arme"),
    ("ARMOR", "ARMOR", 12, 100, "Armour", "armure"),
    ("ACCESSORY", "ACCESSORY", 13, 100, "Accessory", "accessoire"),
    ("COSMETIC", "COSMETIC_SET", 14, 150, "Cosmetic", "cosmétique"),
    ("RUNE", "RUNE", 1, 50, "Rune", "rune"),
    ("PET", "PET", 1, 200, "Pet", "familier"),
    ("ANCIENT", "ANCIENT", 15, 300, "Relic", "relique"),
]
FREE_EQUIPMENT = [("FREE_EQUIPMENT_WEAPON", "Free Weapon", "Arme gratuite"),
                  ("FREE_EQUIPMENT_ARMOR", "Free Armour", "Armure gratuite"),
                  ("FREE_EQUIPMENT_ACCESSORY", "Free Accessory", "Accessoire gratuit")]
FREE_EQUIPMENT_RECIPE = 40


# The table whose rows a treasure category's recipes are.
RECIPE_TABLES = {"RUNE": ("RandomRuneConfig", "runes"), "PET": ("RandomPetConfig", "pets")}


def treasure(pid, category, sub_tab, price, currency, quantity, recipe, bonus, english, french):
    row = product(pid, price, currency, f"icon_treasure_{category.lower()}", english, french)
    cards = quantity + (1 if bonus > 0 else 0)
    description = text(f"SHOP_{pid}_DESC", f"Draws {cards} cards." if cards > 1 else "Draws 1 card.",
                       f"Tire {cards} cartes." if cards > 1 else "Tire 1 carte.")
    table, sheet = RECIPE_TABLES.get(category, ("JsonRandomEquipmentConfig", "equipments"))
    odds = text(f"SHOP_TREASURE_RARITY_{category}", *odds_text(recipe_rarities(table, sheet, recipe)))
    row.update(title=row["name"], description=description, equipmentCategory=category, subCategory=sub_tab,
               quantity=quantity, baseEquipmentId=recipe, bonusId=bonus, rarityDescription=odds)
    return row


def treasure_products():
    rows = []
    pid = 501
    for category, sub_tab, recipe, price, en, fr in TREASURES:
        rows.append(treasure(pid, category, sub_tab, price, "Crystal", 1, recipe, 0, f"{en} Card", f"Carte {fr}"))
        rows.append(treasure(pid + 1, category, sub_tab, price * 9, "Crystal", 10, recipe, recipe,
                             f"10 {en} Cards", f"10 cartes {fr}"))
        pid += 2
    for sub_tab, en, fr in FREE_EQUIPMENT:
        rows.append(treasure(pid, "FREE_EQUIPMENT", sub_tab, 1, "VideoPoint", 1, FREE_EQUIPMENT_RECIPE, 0, en, fr))
        pid += 1
    return keyed(rows)


CATEGORIES = [
    ("1", "MAIN", "OneProduct", ["MAIN", "RATE=100"], "Featured", "À la une"),
    ("2", "LOSE", "ThreeProduct", ["LOSE=1_1_NORMAL;1_5_NORMAL"], "Comeback offers", "Offres de retour"),
    ("3", "GLOBAL", "OneProduct", ["WORLDMAP", "GLOBAL_INTERVAL=3600"], "Special offers", "Offres spéciales"),
    ("4", "rune", "OneProduct", [], "Runes", "Runes"),
    ("5", "pet", "OneProduct", [], "Pets", "Familiers"),
    ("6", "ancient", "OneProduct", [], "Relics", "Reliques"),
    ("7", "accessory", "OneProduct", [], "Accessories", "Accessoires"),
    # The boost packs' categories: their names are written with the resource bar's texts.
    ("8", "BoostItemPack", "ThreeProduct", [], None, None),
    ("9", "BoostItemCrystalPack", "ThreeProduct", [], None, None),
    ("10", "costume", "OneProduct", [], "Costumes", "Costumes"),
]


def category_key(name):
    """SHOP_CATEGORY_ and the name in upper snake case: BoostItemPack -> BOOST_ITEM_PACK."""
    words = "".join(f"_{c}" if c.isupper() and i > 0 and name[i - 1].islower() else c for i, c in enumerate(name))
    return f"SHOP_CATEGORY_{words.upper()}"


def categories():
    return {key: {"category": name,
                  "localizeName": text(category_key(name), english, french) if english is not None
                  else category_key(name),
                  "triggers": triggers, "triggers2": [], "triggers3": [], "showType": show}
            for key, name, show, triggers, english, french in CATEGORIES}


def with_bundle_columns(row, reward_id, description, good_name, category, order, window=("", "")):
    row.update(buyCount=1, bundleRewardId=reward_id, mapTriggerFrom="", mapTriggerTo="", description=description,
               goodName=good_name, category=category, isHot=False, orderInShopPack=order,
               appendPostfixForMetric=False, height=0, positionY=0, showIconInDetailPopup=True, heightDetail=200,
               positionYDetail=0, enableBuy=True, startTime=window[0], endTime=window[1])
    return row


def bundle(pid, price, currency, english, french, good_name, category, rewards, family="bundle", sku=None,
           order=0, window=("", "")):
    """A bundle and its reward rows; with no English its name and description
    are written with another block's texts."""
    row = product(pid, price, currency, f"icon_bundle_{pid}", english, french, family=family)
    if sku is not None:
        row["sku"] = sku
    description = (text(f"SHOP_{pid}_DESC", *rewards_text(rewards)) if english is not None
                   else f"SHOP_{pid}_DESC")
    with_bundle_columns(row, pid, description, good_name, category, order, window)
    return row, [(pid, kind, value, position) for position, (kind, value) in enumerate(rewards, start=1)]


def tab_card(order, good_name):
    """A card of the subscription or growth tab: it opens its package's
    screen, so it has no price, texts or rewards of its own."""
    row = {"productId": order, "price": 0, "currency": "Crystal", "icon": "", "sale": 0, "enable": True, "sku": "",
           "name": ""}
    return with_bundle_columns(row, 0, "", good_name, [], order)


# Rewards added to shipped bundles, as (productId, position): their rows are
# numbered after all the others, so the shipped rows keep their numbers.
ADDED_REWARDS = [(1103, 4), (1104, 3), (1104, 4)]


def material(material_id, quantity):
    """A crafting-material reward: its order is the material's id."""
    return ("CraftingMaterial", (material_id, quantity))


def bundles():
    """The bundles of shopBundles and of the tab keys, and every reward group."""
    cosmetic = [(1120, "Royal Set"), (1121, "Raven Set"), (1122, "Cosmetic Weapons"), (1123, "Cosmetic Helmets"),
                (1124, "Cosmetic Armour"), (1125, "Cosmetic Wings")]
    cosmetic_fr = {1120: "Ensemble royal", 1121: "Ensemble du corbeau", 1122: "Armes cosmétiques",
                   1123: "Casques cosmétiques", 1124: "Armures cosmétiques", 1125: "Ailes cosmétiques"}
    shop = [
        bundle(1101, 0.99, "Cash", "Starter Pack", "Pack de départ", "StarterPack", ["MAIN"],
               [("Crystal", 100), ("Soul", 5000), ("RandomEquipment", 10)]),
        bundle(1102, 4.99, "Cash", "Hero Pack", "Pack du héros", "HeroPack", ["LOSE", "MAIN"],
               [("Crystal", 300), ("Soul", 20000), ("RandomEquipment", 21)]),
        bundle(1103, 9.99, "Cash", "Relic Pack", "Pack de reliques", "AncientPack", ["ancient", "GLOBAL"],
               [("Crystal", 500), ("Soul", 30000), ("RandomEquipment", 16), ("RandomEquipment", 15), material(5, 10)],
               sku="bundle_ancient_1103"),
        bundle(1104, 4.99, "Cash", "Accessory Pack", "Pack d'accessoires", "AccessoryPack", ["accessory", "GLOBAL"],
               [("RandomEquipment", 13), ("RandomEquipment", 13), ("RandomEquipment", 14), ("RandomPet", 1),
                ("Crystal", 200)], sku="bundle_plus_1104"),
        bundle(1105, 2.99, "Cash", "Rune Pack", "Pack de runes", "RunePack", ["rune"],
               [("RandomRune", 1), ("RandomRune", 2), ("Crystal", 100)]),
        bundle(1106, 2.99, "Cash", "Pet Pack", "Pack de familier", "PetPack", ["pet"],
               [("RandomPet", 1), ("Crystal", 100)]),
    ]
    for i, pid in enumerate(range(1107, 1115)):
        crystal = 200 + 100 * i
        shop.append(bundle(pid, 1.99 + i, "Cash", f"Seasonal Pack {i + 1}", f"Pack saisonnier {i + 1}",
                           f"SeasonalPack{i + 1}", [], [("Crystal", crystal), ("Soul", 10000 * (i + 1))],
                           sku=f"shopblackfriday_{pid}"))
    for pid, english in cosmetic:
        shop.append(bundle(pid, 4.99, "Cash", english, cosmetic_fr[pid], english.replace(" ", ""), ["costume"],
                           [("RandomEquipment", 14), ("Crystal", 50)]))
    # The resource bar's boost packs: their texts are written with the bar's.
    boosts = [
        bundle(1140, 0.99, "Cash", None, None, "SoulPackSmall", ["BoostItemPack"], [("Soul", 10000)]),
        bundle(1141, 2.99, "Cash", None, None, "SoulPackLarge", ["BoostItemPack"],
               [("Soul", 40000), ("SoulTicket", 1)]),
        bundle(1142, 0.99, "Cash", None, None, "CrystalPackSmall", ["BoostItemCrystalPack"], [("Crystal", 80)]),
        bundle(1143, 2.99, "Cash", None, None, "CrystalPackLarge", ["BoostItemCrystalPack"],
               [("Crystal", 300), ("ExpTicket", 1)]),
    ]
    tabs = {
        "shopLimitedTime": [bundle(1126, 200, "Crystal", "Weekend Pack", "Pack du week-end", "WeekendPack", [],
                                   [("Soul", 20000), ("RandomEquipment", 30)], order=1, window=OPEN_WINDOW)],
        "shopBeginner": [bundle(1127, 50, "Crystal", "Beginner Pack", "Pack du débutant", "BeginnerPack", [],
                                [("Soul", 5000), ("CommonHpPotion", 3)], order=1)],
        "shopEquipment": [bundle(1128, 2.99, "Cash", "Gear Pack", "Pack d'équipement", "GearPack", ["MAIN"],
                                 [("RandomEquipment", 31), ("Soul", 10000)], order=1)],
        "shopRune": [bundle(1129, 150, "Crystal", "Rune Bag", "Sac de runes", "RuneBag", [],
                            [("RandomRune", 1), ("RandomRune", 1)], order=1)],
        "shopCostume": [bundle(1130, 400, "Crystal", "Costume Pack", "Pack de costume", "CostumePack", [],
                               [("RandomEquipment", 14)], order=1)],
    }
    rewards = [reward for _, group in shop + [entry for rows in tabs.values() for entry in rows] + boosts
               for reward in group]
    # Each reward is (productId, kind, value, position).
    added = {(reward[0], reward[3]): reward for reward in rewards if (reward[0], reward[3]) in ADDED_REWARDS}
    rewards = [reward for reward in rewards if (reward[0], reward[3]) not in added]
    rewards += [added[key] for key in ADDED_REWARDS]
    reward_rows = {}
    for number, (pid, kind, value, position) in enumerate(rewards, start=1):
        if kind == "CraftingMaterial":
            position, value = value
        reward_rows[str(number)] = {"bundleRewardId": pid, "rewardType": kind, "rewardValue": value, "order": position}
    return ({str(row["productId"]): row for row, _ in shop + boosts},
            {key: {str(row["productId"]): row for row, _ in rows} for key, rows in tabs.items()},
            reward_rows)


def shop_config():
    shop_bundles, tabs, rewards = bundles()
    tabs["shopSubscription"] = keyed([tab_card(1, "SubscriptionCard"), tab_card(2, "DoubleExpCard")])
    tabs["shopGrowth"] = keyed([tab_card(1, "LevelUpCard")])
    table = {
        "shopCrystal": crystal_products(),
        "shopSoul": soul_products(),
        "shopStamina": stamina_products(),
        "shopSpecial": special_products(),
    }
    for key in ["shopLimitedTime", "shopBeginner", "shopEquipment", "shopRune", "shopCostume", "shopPet",
                "shopSubscription", "shopGrowth"]:
        table[key] = tabs.get(key, {})
    table.update({
        "shopPack": {},
        "shopTreasure": treasure_products(),
        "levelUpPackage": {},
        "subscriptionPackage": {},
        "shopBundles": shop_bundles,
        "bundleRewards": rewards,
        "bundleCategories": categories(),
        "unlockAllCharactersPackage": keyed([product(9201, 9.99, "Cash", "icon_unlock_all", "All Heroes",
                                                     "Tous les héros", family="unlockall", sale=50)]),
        "flashSaleOreRuneBundle": keyed([product(9301, 4.99, "Cash", "icon_ore_rune", "Ore Rune Bundle",
                                                 "Lot de runes de minerai", family="orerune")]),
    })
    return table


# --- The vendor -------------------------------------------------------------
# Offer ids 10001-10012 (below level 10), 10101-10104 (lv10), 10201-10206
# (lv20). Bracket rows hold numbers and texts only: no enable flag.

def vendor_offer(pid, item_type, value, price, currency, weight, english, french):
    row = product(pid, price, currency, f"icon_vendor_{item_type.lower()}", english, french)
    del row["enable"], row["sku"]
    row.update(itemType=item_type, value=value, weight=weight)
    return row


def vendor_config():
    items = [
        (10001, "Soul", 2000, 20, "Crystal", 30, "2,000 Souls", "2 000 âmes"),
        (10002, "Soul", 5000, 45, "Crystal", 20, "5,000 Souls", "5 000 âmes"),
        (10003, "CommonHpPotion", 3, 500, "Soul", 25, "3 Health Potions", "3 potions de vie"),
        (10004, "ExpTicket", 1, 1000, "Soul", 20, "EXP Ticket", "Ticket d'EXP"),
        (10005, "SoulTicket", 1, 1000, "Soul", 20, "Soul Ticket", "Ticket d'âmes"),
        (10006, "AutoTicket", 1, 1500, "Soul", 15, "Auto Ticket", "Ticket auto"),
        (10007, "RandomRune", 1, 3000, "Soul", 15, "Random Rune", "Rune aléatoire"),
        (10008, "Rune", 1, 40, "Crystal", 10, "Rune", "Rune"),
        (10009, "Equipment", 10, 5000, "Soul", 10, "Random Gear", "Équipement aléatoire"),
        (10010, "Equipment", 30, 60, "Crystal", 5, "Magic Gear", "Équipement magique"),
        (10011, "CraftingMaterial", 2, 800, "Soul", 15, "Common Powder", "Poudre commune"),
        (10012, "Stamina", 20, 30, "Crystal", 10, "20 Stamina", "20 d'endurance"),
    ]
    lv10 = [
        (10101, "Equipment", 30, 8000, "Soul", 10, "Magic Gear", "Équipement magique"),
        (10102, "RandomRune", 1, 2500, "Soul", 15, "Random Rune", "Rune aléatoire"),
        (10103, "Soul", 10000, 80, "Crystal", 20, "10,000 Souls", "10 000 âmes"),
        (10104, "CraftingMaterial", 3, 1500, "Soul", 10, "Magic Powder", "Poudre magique"),
    ]
    lv20 = [
        (10201, "Equipment", 31, 12000, "Soul", 8, "Rare Gear", "Équipement rare"),
        (10202, "Equipment", 32, 150, "Crystal", 5, "Epic Gear", "Équipement épique"),
        (10203, "RandomRune", 2, 4000, "Soul", 15, "Reforge Rune", "Rune de reforge"),
        (10204, "Soul", 20000, 150, "Crystal", 20, "20,000 Souls", "20 000 âmes"),
        (10205, "CraftingMaterial", 4, 3000, "Soul", 10, "Rare Powder", "Poudre rare"),
        (10206, "ExpTicket", 3, 2500, "Soul", 20, "3 EXP Tickets", "3 tickets d'EXP"),
    ]

    def pool(rows):
        return {str(row[0]): vendor_offer(*row) for row in rows}

    return {
        "items": pool(items),
        "lv10": pool(lv10),
        "lv20": pool(lv20),
        "refreshInfo": {"1": {"maxShopVenderRefresh": 3, "crystal": 50, "cooldown": 3600}},
    }


# --- Packages ---------------------------------------------------------------

def level_up_packages():
    products = [
        dict(product(3001, 4.99, "Cash", "icon_levelup_1", "Growth Pack", "Pack de croissance", family="levelup"),
             nameOfTableReward="levelUp3001", goodName="LevelUpPack1", level=5),
        dict(product(3002, 9.99, "Cash", "icon_levelup_2", "Great Growth Pack", "Grand pack de croissance",
                     family="levelup"), nameOfTableReward="levelUp3002", goodName="LevelUpPack2", level=15),
    ]
    return {
        "productInfos": keyed(products),
        "levelUp3001": numbered([{"level": 0, "rewardType": "Crystal", "value": 300},
                                 {"level": 0, "rewardType": "Soul", "value": 5000},
                                 {"level": 10, "rewardType": "Crystal", "value": 200},
                                 {"level": 20, "rewardType": "Soul", "value": 20000},
                                 {"level": 30, "rewardType": "RandomEquipment", "value": 32},
                                 {"level": 30, "rewardType": "Crystal", "value": 300}]),
        "levelUp3002": numbered([{"level": 0, "rewardType": "Crystal", "value": 500},
                                 {"level": 0, "rewardType": "Soul", "value": 10000},
                                 {"level": 20, "rewardType": "Crystal", "value": 400},
                                 {"level": 40, "rewardType": "RandomEquipment", "value": 33}]),
    }


def subscription_packages():
    def subscription(pid, price, english, french, day, free, video, current=False):
        return dict(product(pid, price, "Cash", f"icon_subscribe_{pid}", english, french, family="subscribe"),
                    current=current, nameOfTableReward="subscriptions", day=day, maxFreeBought=free,
                    dailyVideoTicket=video)

    return {
        "productInfos": keyed([subscription(2001, 9.99, "Monthly Pass", "Pass mensuel", 30, 0, 1, current=True),
                               subscription(2002, 4.99, "Weekly Pass", "Pass hebdomadaire", 7, 0, 0),
                               subscription(2003, 1.99, "Free Weekly Pass", "Pass hebdomadaire gratuit", 7, 3, 0)]),
        "subscriptions": numbered([
            {"productId": 2001, "rewardType": "Crystal", "instantly": 300, "perDay": 100, "dayCount": 30},
            {"productId": 2002, "rewardType": "Crystal", "instantly": 150, "perDay": 50, "dayCount": 7},
            {"productId": 2003, "rewardType": "Crystal", "instantly": 0, "perDay": 20, "dayCount": 7},
            {"productId": 2001, "rewardType": "Soul", "instantly": 5000, "perDay": 2000, "dayCount": 30},
            {"productId": 2002, "rewardType": "Soul", "instantly": 2000, "perDay": 800, "dayCount": 7},
            {"productId": 2003, "rewardType": "Soul", "instantly": 500, "perDay": 300, "dayCount": 7},
        ]),
    }


def double_exp_packages():
    packs = [(4001, 0.99, 1, 20, 1000, 0), (4002, 4.99, 7, 100, 5000, 1), (4003, 14.99, 30, 500, 20000, 3)]
    rows = []
    for pid, price, days, crystal, soul, tickets in packs:
        row = product(pid, price, "Cash", f"icon_doubleexp_{days}", f"Double EXP, {days} days" if days > 1 else
                      "Double EXP, 1 day", f"EXP double, {days} jours" if days > 1 else "EXP double, 1 jour",
                      family="doubleexp")
        del row["enable"]
        row.update(duration=days, crystal=crystal, soul=soul, expTicket=tickets, goodName=f"DoubleExp{days}")
        rows.append(row)
    return {"productInfos": keyed(rows)}


def first_top_ups():
    offers = [(5001, 1.99, 5, "NULL", 1, "First Top-up", "Première recharge"),
              (5002, 4.99, 15, "NULL", 2, "Second Top-up", "Deuxième recharge"),
              (5003, 9.99, 1, "2_1_NORMAL", 3, "Explorer's Top-up", "Recharge de l'explorateur")]
    table = {"productInfos": keyed(
        dict(product(pid, price, "Cash", f"icon_first_{pid}", en, fr, family="firsttopup"), level=level, map=node,
             order=order, nameOfTableReward=f"firstTopUp{pid}", goodName=f"FirstTopUp{order}")
        for pid, price, level, node, order, en, fr in offers)}
    rewards = {
        5001: [("Crystal", 300), ("RandomEquipment", 11), ("Soul", 10000)],
        5002: [("Crystal", 600), ("RandomEquipment", 32), ("CommonHpPotion", 5)],
        5003: [("Crystal", 1000), ("RandomEquipment", 33), ("RandomPet", 2)],
    }
    for pid, rows in rewards.items():
        table[f"firstTopUp{pid}"] = numbered([{"productId": pid, "rewardType": kind, "rewardValue": value,
                                               "order": order} for order, (kind, value) in enumerate(rows, 1)])
    return table


def piggy_banks():
    def bank(pid, kind, level, price, init, capacity):
        english = {"SOUL": "Soul Bank", "CRYSTAL": "Crystal Bank"}[kind]
        french = {"SOUL": "Tirelire d'âmes", "CRYSTAL": "Tirelire de cristaux"}[kind]
        return dict(product(pid, price, "Cash", f"icon_piggy_{kind.lower()}_{level}", f"{english} {level}",
                            f"{french} {level}", family="piggybank"),
                    goodName=f"PiggyBank{kind.capitalize()}{level}", saveMultiple=0.1, init=init, max=capacity,
                    useProductWithPurchasedCount=level - 1, lv=level, piggyBankType=kind)

    return {"soul": keyed([bank(6001, "SOUL", 1, 1.99, 0, 10000), bank(6002, "SOUL", 2, 4.99, 500, 50000)]),
            "crystal": keyed([bank(6003, "CRYSTAL", 1, 1.99, 0, 10000), bank(6004, "CRYSTAL", 2, 4.99, 500, 50000)])}


def flash_sale():
    items = [(7001, "Crystal", 500, 1, 0.2, 4.99, "500 Crystals", "500 cristaux"),
             (7002, "Soul", 50000, 1, 0.2, 4.99, "50,000 Souls", "50 000 âmes"),
             (7003, "RandomEquipment", 33, 1, 0.05, 9.99, "Legendary Gear", "Équipement légendaire"),
             (7004, "RandomRune", 2, 3, 0.1, 2.99, "3 Reforge Runes", "3 runes de reforge"),
             (7005, "RandomPet", 2, 1, 0.05, 9.99, "Random Pet", "Familier aléatoire"),
             (7006, "ExpTicket", 5, 1, 0.15, 1.99, "5 EXP Tickets", "5 tickets d'EXP"),
             (7007, "CraftingMaterial", 5, 10, 0.15, 4.99, "10 Legendary Powders", "10 poudres légendaires"),
             (7008, "Stamina", 120, 1, 0.1, 0.99, "120 Stamina", "120 d'endurance")]
    return {
        "info": {"0": {"minTimeAppear": 24, "maxTimeAppear": 48, "timeEnd": 72}},
        "conditions": {
            "1": {"id": 1, "conditionType": "SOUL_LESS_THAN", "conditionValue": 5000, "itemIdBonusRate": [7002],
                  "bonusRate": 0.1, "enable": True},
            "2": {"id": 2, "conditionType": "LEVEL_MORE_THAN", "conditionValue": 20, "itemIdBonusRate": [7003, 7005],
                  "bonusRate": 0.05, "enable": True},
        },
        "items": keyed(dict(product(pid, price, "Cash", f"icon_flash_{pid}", en, fr, family="flashsale"),
                            goodName=f"FlashSale{pid}", itemType=kind, itemValue=value, itemQuantity=quantity,
                            rate=rate)
                       for pid, kind, value, quantity, rate, price, en, fr in items),
    }


def seasonal_sale():
    items = [(8001, "Crystal", 50, "Soul", 2000, 1, [], "50 Crystals", "50 cristaux"),
             (8002, "Soul", 10000, "Crystal", 60, 1, [], "10,000 Souls", "10 000 âmes"),
             (8003, "RandomEquipment", 31, "Crystal", 120, 1, [], "Rare Gear", "Équipement rare"),
             (8004, "RandomPet", 1, "Crystal", 200, 1, [1, 2, 3], "Mystery Pet", "Familier mystère"),
             (8005, "RandomRune", 1, "Soul", 4000, 2, [], "2 Random Runes", "2 runes aléatoires"),
             (8006, "ExpTicket", 3, "VideoPoint", 1, 1, [], "3 EXP Tickets", "3 tickets d'EXP"),
             (8007, "CommonHpPotion", 5, "VideoPoint", 1, 1, [], "5 Health Potions", "5 potions de vie"),
             (8008, "CraftingMaterial", 4, "EventCoin", 30, 5, [], "5 Rare Powders", "5 poudres rares"),
             (8009, "Soul", 30000, "EventCoin", 50, 1, [], "30,000 Souls", "30 000 âmes"),
             (8010, "RandomEquipment", 32, "EventCoin", 100, 1, [], "Epic Gear", "Équipement épique")]
    rows = []
    for pid, kind, value, currency, price, quantity, random_values, en, fr in items:
        row = product(pid, price, currency, f"icon_sale_{pid}", en, fr)
        row.update(goodName=f"SeasonalSale{pid}", itemType=kind, itemValue=value, itemQuantity=quantity,
                   itemRandomValue=random_values)
        rows.append(row)
    return {"time": {"event": {"startTime": OPEN_WINDOW[0], "endTime": OPEN_WINDOW[1]}}, "items": keyed(rows)}


# --- Tutorial and social rewards --------------------------------------------

def tutorial_rewards():
    # group -> (prepared items, reward items), each (ItemType, value).
    groups = {
        0: ([], [("Crystal", 50)]),
        2: ([], [("Soul", 1000)]),
        3: ([], [("Crystal", 30)]),
        4: ([("CommonHpPotion", 3)], [("Soul", 2000)]),
        5: ([("ExpTicket", 1)], [("Crystal", 50)]),
        6: ([], [("RandomEquipment", 10)]),
        7: ([], [("RandomRune", 1), ("Crystal", 30)]),
    }
    table = {"group": {}, "prepareItems": {}, "rewardItems": {}}
    for group, (prepared, rewards) in groups.items():
        table["group"][str(group)] = {"tutorialGroup": group, "prepareItemId": 100 + group, "rewardItemId": 200 + group}
        for kind, value in prepared:
            table["prepareItems"][str(len(table["prepareItems"]) + 1)] = {"prepareItemId": 100 + group,
                                                                          "value": value, "type": kind}
        for kind, value in rewards:
            table["rewardItems"][str(len(table["rewardItems"]) + 1)] = {"rewardItemId": 200 + group,
                                                                        "value": value, "type": kind}
    return table


def social_rewards():
    return {
        "like": {"1": {"rewardType": "Soul", "value": 100}},
        "invite": {"1": {"rewardType": "Crystal", "value": 5, "maxInvite": 10}},
        "share": {"1": {"rewardType": "Crystal", "value": 5, "times": 1},
                  "2": {"rewardType": "Crystal", "value": 10, "times": 5},
                  "3": {"rewardType": "Crystal", "value": 20, "times": 10}},
        "joinUs": {"1": {"rewardType": "Crystal", "value": 10}},
        "login": {"1": {"rewardType": "Crystal", "value": 20}},
    }


# --- Writing ----------------------------------------------------------------

def write_texts():
    for language, column in (("English", 0), ("French", 1)):
        path = I18N / f"{language}.txt"
        lines = path.read_text(encoding="utf-8").split("\n")
        block = [BEGIN_TEXTS] + [f"{key} = {texts[column]}" for key, texts in TEXTS.items()] + [END_TEXTS]
        if BEGIN_TEXTS in lines:
            # In place, so the blocks around it stay where they are.
            start = lines.index(BEGIN_TEXTS)
            lines[start:lines.index(END_TEXTS, start) + 1] = block
        else:
            while lines and lines[-1] == "":
                lines.pop()
            lines += [""] + block + [""]
        path.write_text("\n".join(lines), encoding="utf-8")


def main():
    tables = {
        "ShopConfig": shop_config(),
        "ShopVendorConfig": vendor_config(),
        "ShopNewLevelUpPackageConfig": level_up_packages(),
        "ShopNewSubscribePackageConfig": subscription_packages(),
        "ShopDoubleExpPackageConfig": double_exp_packages(),
        "FirstTimePurchaseConfig": first_top_ups(),
        "PiggyBankConfig": piggy_banks(),
        "FlashSaleEventConfig": flash_sale(),
        "ShopBlackFridayConfig": seasonal_sale(),
        "TutorialRewardConfig": tutorial_rewards(),
        "FacebookRewardConfig": social_rewards(),
    }
    for name, table in tables.items():
        (CONFIG / f"{name}.json").write_text(json.dumps(table, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")
    write_texts()


if __name__ == "__main__":
    main()
