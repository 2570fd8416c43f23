/*
 * Runs the content rules of the shop tables and collects what breaks them as texts in one Findings
 * list. Each public check casts the IConfig it is given to its own table type, walks the rows, and
 * adds a finding that starts with the place of the row where there is one. Ids of items are handed
 * to ExpectItemExists, which finds the owning table through the ConfigManager, so a check may read
 * other tables than its own. The checks change no table, and a finding does not stop the rows
 * after it from being looked at.
 */
#include "config/shop/check/ShopContentRules.h"

#include <set>

#include "config/economy/roster/CharacterSelectionConfig.h"
#include "config/shop/FirebaseRemoteConfigUtils.h"
#include "config/shop/FirstTimePurchaseConfig.h"
#include "config/shop/FlashSaleEventConfig.h"
#include "config/shop/PiggyBankConfig.h"
#include "config/shop/ShopBlackFridayConfig.h"
#include "config/shop/ShopConfig.h"
#include "config/shop/ShopDoubleExpPackageConfig.h"
#include "config/shop/ShopNewLevelUpPackageConfig.h"
#include "config/shop/ShopNewSubscribePackageConfig.h"
#include "config/shop/ShopUtils.h"
#include "config/shop/ShopVendorConfig.h"
#include "config/shop/check/ItemReferences.h"
#include "config/shop/check/StoreCatalogue.h"
#include "helpers/DateTimeText.h"
#include "helpers/EnumParseUtils.h"
#include "platform/cloud/RemoteConfig.h"

namespace config {
namespace {

using helpers::EnumParseUtils;

// An empty text passes as a window side that is not given; only a text that is present has to
// parse.
void ExpectWindowText(Findings& findings, const std::string& where, const char* column, const std::string& text) {
    if (!text.empty() && !helpers::DateTimeText::TryParseGeneral(text)) {
        findings.push_back(fmt::format("{0}: the {1} '{2}' is not a date and time", where, column, text));
    }
}

// Serves all the dictionaries that share the bundle row type; `dictionary` only names the place.
// One row can give several findings, since no rule here ends the row early: a missing reward
// group, two unreadable times and an unknown category make four.
void CheckBundles(const ShopConfig& shop, const std::string& dictionary, const OrderedMap<BundlePackageProductInfo>& rows,
                  Findings& findings) {
    for (const auto& [key, bundle] : rows) {
        const std::string where = fmt::format("{0} row '{1}'", dictionary, key);
        // The reward group is found by productId and not by the row key, so the finding names
        // both.
        if (shop.GetBundlePackageRewardInfos(bundle.productId).empty()) {
            findings.push_back(fmt::format("{0}: bundle {1} has no reward group", where, bundle.productId));
        }
        ExpectWindowText(findings, where, "startTime", bundle.startTime);
        ExpectWindowText(findings, where, "endTime", bundle.endTime);
        for (const auto& category : bundle.category) {
            if (!shop.categoryIds.Contains(category)) {
                findings.push_back(fmt::format("{0}: the bundle category '{1}' does not exist", where, category));
            }
        }
    }
}

// The random-equipment, random-rune or random-pet id a treasure card draws.
void ExpectTreasureRecipe(Findings& findings, const std::string& where, const ShopTreasureProductInfo& card,
                          int32_t recipe, ConfigManager& configs) {
    // The card's category decides which table the recipe id belongs to. Whatever is neither RUNE
    // nor PET, FREE_EQUIPMENT included, is looked up as random equipment.
    const ShopTreastureType category = card.GetCategory();
    const userdata::ItemType kind = category == ShopTreastureType::RUNE  ? userdata::ItemType::RandomRune
                                    : category == ShopTreastureType::PET ? userdata::ItemType::RandomPet
                                                                         : userdata::ItemType::RandomEquipment;
    ExpectItemExists(findings, where, kind, recipe, configs);
}

// A bundle id that another table names must be a bundle of the shop.
void ExpectBundle(const ShopConfig& shop, Findings& findings, const std::string& where, int32_t productId) {
    // Only shopBundles is searched: an id that stands in another bundle dictionary alone, such as
    // shopPet, still gives the finding.
    if (!FindFirst(shop.shopBundles, [&](const auto& bundle) { return bundle.productId == productId; })) {
        findings.push_back(fmt::format("{0}: bundle {1} does not exist", where, productId));
    }
}

}  // namespace

// `table` must be a ShopConfig, because the static_cast below is not checked at run time. The
// other checks here have the same precondition for their own table type.
void CheckShop(const IConfig& table, ConfigManager& configs, Findings& findings) {
    auto& shop = static_cast<const ShopConfig&>(table);
    // The catalogue spans many tables, so it is checked from this one place; running it from
    // another table's check as well would list the same findings twice.
    CheckStoreCatalogue(StoreCatalogue(configs), findings);
    // The results of the getters in these rows are dropped: they are called only to make the row's
    // names parse.
    ExpectRows(findings, "shopStamina", shop.shopStamina, [](const auto& row) { row.StaminaType(); });
    ExpectRows(findings, "shopSpecial", shop.shopSpecial, [](const auto& row) { row.GetBoostItemType(); });
    ExpectRows(findings, "shopPack", shop.shopPack, [](const auto& row) { row.GetPackageCode(); });
    ExpectRows(findings, "shopTreasure", shop.shopTreasure, [&](const std::string& where, const auto& row) {
        row.GetSubCategory();
        ExpectTreasureRecipe(findings, where, row, row.baseEquipmentId, configs);
        // A bonusId of 0 or less counts as no bonus and is not looked up, while baseEquipmentId is
        // looked up whatever its value.
        if (row.bonusId > 0) ExpectTreasureRecipe(findings, where, row, row.bonusId, configs);
        // A free draw is paid with one video, and the card shows that price.
        if (row.GetCategory() == ShopTreastureType::FREE_EQUIPMENT && row.price != 1)
            findings.push_back(fmt::format("{0}: a free draw costs one video, not {1}", where, row.price));
    });
    ExpectRows(findings, "bundleCategories", shop.bundleCategories, [](const auto& row) {
        // An empty showType is allowed; any other text has to name a BundleCategoryType member.
        if (!row.showType.empty()) EnumParseUtils::ParseStrict<BundleCategoryType>(row.showType);
    });
    // Pointers let the seven dictionaries go through one loop without copying them; they stay
    // valid because `shop` outlives the array.
    const std::pair<const char*, const OrderedMap<BundlePackageProductInfo>*> bundleKeys[] = {
        {"shopBundles", &shop.shopBundles},     {"shopLimitedTime", &shop.shopLimitedTime},
        {"shopBeginner", &shop.shopBeginner},   {"shopEquipment", &shop.shopEquipment},
        {"shopRune", &shop.shopRune},           {"shopCostume", &shop.shopCostume},
        {"shopPet", &shop.shopPet}};
    for (const auto& [dictionary, rows] : bundleKeys) CheckBundles(shop, dictionary, *rows, findings);
    // The subscription tab's rows pick its cards by product id: the
    // subscription's (1) and the double-experience packages' (2); the
    // growth tab's rows are all the level-up packages' card.
    for (const auto& [key, row] : shop.shopSubscription) {
        if (row.productId != 1 && row.productId != 2)
            findings.push_back(fmt::format("shopSubscription row '{0}': product {1} is neither the subscription (1) nor "
                                           "the double-experience packages (2)",
                                           key, row.productId));
    }
    for (const auto& [key, reward] : shop.bundleRewards) {
        const std::string where = fmt::format("bundleRewards row '{0}'", key);
        // A crafting material keeps its id in `order`, the other kinds in rewardValue. A
        // CraftingMaterial row with order 3 and rewardValue 50 is looked up as material 3; a
        // RandomPet row with the same numbers is looked up as pet 50.
        const bool material = reward.rewardType == "CraftingMaterial";
        ExpectItemExists(findings, where, reward.rewardType, material ? reward.order : reward.rewardValue, configs);
    }
    ExpectRows(findings, "levelUpPackage", shop.levelUpPackage, [](const auto& row) { row.RewardType(); });
    for (const auto& [key, reward] : shop.subscriptionPackage) {
        // The id passed is 0, so for kinds without ids this tests the type name alone.
        ExpectItemExists(findings, fmt::format("subscriptionPackage row '{0}'", key), reward.rewardType, 0, configs);
    }
    // Rules between two tables: the hero selection names bundles by product id, and they are
    // tested here because the shop is at hand. Without that table both loops are skipped.
    if (auto heroes = configs.GetConfig<CharacterSelectionConfig>()) {
        for (const auto& [key, init] : heroes->characterInit) {
            for (const int32_t productId : init.productIdsFromShopBundle) {
                ExpectBundle(shop, findings, fmt::format("CharacterSelectionConfig characterInit '{0}'", key), productId);
            }
        }
        // The selection dresses a hero not owned in one of its demo bundles'
        // random equipment: a bundle without any would show a bare hero.
        for (const auto& [key, init] : heroes->characterInitDemo) {
            for (const int32_t productId : init.productIdsFromShopBundle) {
                const auto& rewards = shop.GetBundlePackageRewardInfos(productId);
                // none_of is also true for an empty list, so a bundle without any rewards gets
                // this finding too.
                if (std::none_of(rewards.begin(), rewards.end(), [](const BundlePackageRewardInfo* reward) {
                        return reward->GetItemType() == userdata::ItemType::RandomEquipment;
                    }))
                    findings.push_back(fmt::format(
                        "CharacterSelectionConfig characterInitDemo '{0}': bundle {1} gives no random equipment", key,
                        productId));
            }
        }
    }
}

// Walks the pools by level instead of the raw dictionary, so the bracket offers are tested as well
// as `items`. The place therefore names the bracket's lowest level and the product id, not a row
// key.
void CheckVendor(const IConfig& table, ConfigManager& configs, Findings& findings) {
    auto& vendor = static_cast<const ShopVendorConfig&>(table);
    for (const auto& [level, pool] : vendor.Pools()) {
        for (const auto& offer : pool) {
            const std::string where = fmt::format("the pool from level {0}, offer {1}", level, offer.productId);
            // GetCurrency and GetItemType throw on an unknown name, which ends the lambda: with a
            // bad currency the item id of that offer is not looked up.
            Expect(findings, where, [&] {
                offer.GetCurrency();
                const userdata::ItemType type = offer.GetItemType();
                // An equipment offer is generated from a random-equipment id, a
                // rune offer from a random-rune id.
                const userdata::ItemType named = type == userdata::ItemType::Equipment ? userdata::ItemType::RandomEquipment
                                                 : type == userdata::ItemType::Rune   ? userdata::ItemType::RandomRune
                                                                                      : type;
                // An Equipment offer with value 12 is looked up as random equipment 12. A type
                // that is not mapped goes through as it is, so a CraftingMaterial offer with value
                // 5 needs material 5.
                ExpectItemExists(findings, where, named, offer.value, configs);
            });
            // Weight and price need no parsed name, so they are tested outside the lambda. A
            // weight of 0 already gives a finding.
            if (offer.weight <= 0) findings.push_back(fmt::format("{0}: a weight of {1} is never drawn", where, offer.weight));
            // A price of 0 passes; only values below it are reported.
            if (offer.price < 0) findings.push_back(fmt::format("{0}: the price is negative", where));
        }
    }
}

// Tests the item of each reward row, table by table. The reward tables come with a name but their
// rows have no key, so a row is named by its position.
void CheckLevelUpPackages(const IConfig& table, ConfigManager& configs, Findings& findings) {
    auto& packages = static_cast<const ShopNewLevelUpPackageConfig&>(table);
    for (const auto& [name, rows] : packages.RewardTables()) {
        // Positions are counted from 1 in the text: index 0 is reported as row 1.
        for (size_t i = 0; i < rows.size(); ++i) {
            ExpectItemExists(findings, fmt::format("reward table '{0}' row {1}", name, i + 1), rows[i].rewardType,
                             rows[i].value, configs);
        }
    }
}

// Works like CheckLevelUpPackages but passes 0 as the id, so a kind with ids would be looked up as
// id 0 and the other kinds are tested by name only.
void CheckSubscriptions(const IConfig& table, ConfigManager& configs, Findings& findings) {
    auto& packages = static_cast<const ShopNewSubscribePackageConfig&>(table);
    for (const auto& [name, rows] : packages.RewardTables()) {
        for (size_t i = 0; i < rows.size(); ++i) {
            ExpectItemExists(findings, fmt::format("reward table '{0}' row {1}", name, i + 1), rows[i].rewardType, 0,
                             configs);
        }
    }
}

// Needs no second table; the unnamed ConfigManager parameter keeps the signature equal to that of
// the other checks.
void CheckDoubleExpPackages(const IConfig& table, ConfigManager&, Findings& findings) {
    auto& packages = static_cast<const ShopDoubleExpPackageConfig&>(table);
    for (const auto& [key, package] : packages.productInfos) {
        // A duration of 1 is the least that passes; 0 and negative values are reported.
        if (package.duration <= 0) findings.push_back(fmt::format("productInfos row '{0}': it lasts no day", key));
    }
}

// Unlike the subscription rows, these carry an id in rewardValue, and it is passed on for the
// lookup.
void CheckFirstTopUps(const IConfig& table, ConfigManager& configs, Findings& findings) {
    auto& offers = static_cast<const FirstTimePurchaseConfig&>(table);
    for (const auto& [name, rows] : offers.RewardTables()) {
        for (size_t i = 0; i < rows.size(); ++i) {
            ExpectItemExists(findings, fmt::format("reward table '{0}' row {1}", name, i + 1), rows[i].rewardType,
                             rows[i].rewardValue, configs);
        }
    }
}

// Makes sure that a bank stands in the dictionary of its own type.
void CheckPiggyBanks(const IConfig& table, ConfigManager&, Findings& findings) {
    auto& banks = static_cast<const PiggyBankConfig&>(table);
    // Pairs the dictionary name used in findings with the type its rows must have; the loop picks
    // the rows by that same type, so the two must agree.
    const std::pair<const char*, userdata::PiggyBankType> sheets[] = {{"soul", userdata::PiggyBankType::SOUL},
                                                                       {"crystal", userdata::PiggyBankType::CRYSTAL}};
    for (const auto& [dictionary, type] : sheets) {
        const auto& rows = type == userdata::PiggyBankType::SOUL ? banks.soul : banks.crystal;
        // The init captures give the lambda copies of the structured bindings, which could not be
        // captured directly before C++20.
        ExpectRows(findings, dictionary, rows, [&, type = type, dictionary = dictionary](const std::string& where, const PiggyBankItem& bank) {
            // A row of type SOUL in the crystal dictionary is reported as a SOUL bank in the
            // crystal banks.
            if (bank.GetPiggyBankType() != type) {
                findings.push_back(fmt::format("{0}: a {1} bank in the {2} banks", where, bank.piggyBankType, dictionary));
            }
        });
    }
}

// The items are walked before the conditions, because the conditions refer to product ids that
// this first pass collects.
void CheckFlashSale(const IConfig& table, ConfigManager& configs, Findings& findings) {
    auto& sale = static_cast<const FlashSaleEventConfig&>(table);
    constexpr int kLeastDrawable = 6;
    int drawable = 0;
    std::set<int32_t> itemIds;
    for (const auto& [key, item] : sale.items) {
        // Only a rate above 0 counts as drawable. With seven items of which two have rate 0,
        // drawable ends at 5, below the least of 6, and gives one finding.
        if (item.rate > 0) ++drawable;
        // Items with rate 0 are collected too, so a condition may name one without a finding. A
        // product id given twice is held once.
        itemIds.insert(item.productId);
        ExpectItemExists(findings, fmt::format("items row '{0}'", key), item.itemType, item.itemValue, configs);
    }
    if (drawable < kLeastDrawable) {
        findings.push_back(fmt::format("only {0} items can be drawn (rate above 0); a flash sale draws from at least {1}",
                                       drawable, kLeastDrawable));
    }
    ExpectRows(findings, "conditions", sale.conditions, [&](const std::string& where, const auto& condition) {
        // An unknown condition type throws here, before the item ids of that row are looked at.
        EnumParseUtils::ParseStrict<FlashSaleRateUpConditionType>(condition.conditionType);
        for (const int32_t id : condition.itemIdBonusRate) {
            if (!itemIds.contains(id)) findings.push_back(fmt::format("{0}: item {1} does not exist", where, id));
        }
    });
    // A null result is the only thing tested; the contents of the row are not looked at here.
    if (!sale.GetFlashSaleTimeInfo()) findings.push_back("info has no row: a flash sale never appears");
}

// Tests the items, the time windows of the table and the window in the remote defaults, in that
// order.
void CheckSeasonalSale(const IConfig& table, ConfigManager& configs, Findings& findings) {
    auto& sale = static_cast<const ShopBlackFridayConfig&>(table);
    ExpectRows(findings, "items", sale.items, [&](const std::string& where, const auto& item) {
        item.GetCurrency();
        // A random pet draws from the list in itemRandomValue, so its itemValue is not tested; the
        // other kinds have a single id in itemValue.
        if (item.GetItemType() != userdata::ItemType::RandomPet) {
            ExpectItemExists(findings, where, item.GetItemType(), item.itemValue, configs);
            // Leaves the lambda for this row only; the remaining items are still tested.
            return;
        }
        // With an empty list the loop below has nothing to test, so the lack of pets needs a
        // finding of its own.
        if (item.itemRandomValue.empty()) findings.push_back(where + ": a random pet needs itemRandomValue");
        for (const int32_t pet : item.itemRandomValue) {
            ExpectItemExists(findings, where, userdata::ItemType::RandomPet, pet, configs);
        }
    });
    ExpectRows(findings, "time", sale.time, [](const auto& window) {
        window.GetStartTime();
        window.GetEndTime();
    });
    // Uses a RemoteConfig made on the spot and filled from Defaults() alone, so the result depends
    // on the defaults and not on values the running program may hold. The two getters are called
    // only to make their texts parse.
    Expect(findings, "the shipped remote window", [] {
        platform::cloud::RemoteConfig shipped;
        shipped.SetDefaults(FirebaseRemoteConfigUtils::Defaults());
        ShopBlackFridayConfig::GetEventStartTime(shipped);
        ShopBlackFridayConfig::GetEventEndTime(shipped);
    });
}

}  // namespace config
