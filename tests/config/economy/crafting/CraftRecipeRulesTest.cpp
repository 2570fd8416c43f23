/*
 * Checks which recipe ids the craft tabs list and in what order, using one small recipe table
 * built from JSON text. Both tests go through the Listed helper, which puts a rarity filter on a
 * rule, hands the rule to the table and reduces the recipes it gets back to their ids. The first
 * test fixes the order per tab under a common filter, the second varies the filter. Expected lists
 * compare ids in sequence, so a wrong order fails as surely as a wrong recipe.
 */
#include "config/economy/crafting/CraftRecipeRules.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../TableFixtures.h"

namespace config {
namespace GAME_FILE_LOCAL {

// Recipes of every tab, in an order none of the tabs lists them in.
const char* const kRecipes = R"({"craftRecipes": {
  "1": {"id": 1, "type": "Equipment", "subType": "WEAPON", "rarity": "MAGIC"},
  "2": {"id": 2, "type": "Equipment", "subType": "PANT", "rarity": "ULTIMATE"},
  "3": {"id": 3, "type": "Equipment", "subType": "WEAPON", "rarity": "LEGENDARY"},
  "4": {"id": 4, "type": "Equipment", "subType": "CHEST_ARMOR", "rarity": "RARE"},
  "5": {"id": 5, "type": "Equipment", "subType": "HELMET", "rarity": "LEGENDARY"},
  "6": {"id": 6, "type": "Equipment", "subType": "CHEST_ARMOR", "rarity": "LEGENDARY"},
  "7": {"id": 7, "type": "Rune", "subType": "OFFENSE", "rarity": "RARE"},
  "8": {"id": 8, "type": "Rune", "subType": "TACTIC", "rarity": "MAGIC"},
  "9": {"id": 9, "type": "Equipment", "subType": "ANCIENT", "rarity": "ULTIMATE"},
  "10": {"id": 10, "type": "Equipment", "subType": "ANCIENT_2", "rarity": "RARE"},
  "11": {"id": 11, "type": "Equipment", "subType": "ANCIENT", "rarity": "LEGENDARY"},
  "12": {"id": 12, "type": "Equipment", "subType": "AMULET", "rarity": "LEGENDARY"},
  "13": {"id": 13, "type": "Equipment", "subType": "RING", "rarity": "MAGIC"},
  "14": {"id": 14, "type": "Equipment", "subType": "RING", "rarity": "LEGENDARY"},
  "15": {"id": 15, "type": "Equipment", "subType": "WEAPON", "rarity": "COMMON"}}})";

// COMMON is absent on purpose: recipe 15, a common weapon, must then stay out of the weapon and
// equipment lists.
const std::vector<Rarity> kDefaultFilter = {Rarity::ULTIMATE, Rarity::LEGENDARY, Rarity::RARE, Rarity::MAGIC};

// The filter is stored in the rule and replaces what an earlier call set, so one rule object can
// be reused with different filters, as the second test does.
std::vector<int32_t> Listed(const CraftConfig& table, IGetCraftRecipeRule& rule, std::vector<Rarity> filter) {
    rule.SetRarityFilter(std::move(filter));
    std::vector<int32_t> ids;
    for (const CraftRecipe* recipe : table.GetCraftRecipeByRule(rule)) ids.push_back(recipe->Id());
    return ids;
}

TEST(CraftRecipeRulesTest, EachTabListsItsRecipesInItsOrder) {
    const auto table = config_test::LoadTable<CraftConfig>(kRecipes);
    struct Case {
        const char* tab;
        std::shared_ptr<IGetCraftRecipeRule> rule;
        std::vector<int32_t> ids;
    };
    // The pant, recipe 2, is ULTIMATE yet comes last among the armour, because the type order
    // outranks rarity. The equipment list is the weapon list {3, 1} followed by the armour list
    // {6, 4, 5, 2}. Accessories put rings before amulets, so the MAGIC ring 13 precedes the
    // LEGENDARY amulet 12.
    const Case cases[] = {
        // Rarity, highest first; the common weapon is outside the filter.
        {"weapon", std::make_shared<GetWeaponCraftRecipeRule>(), {3, 1}},
        // Chest armour, helmet, pant; within a type the highest rarity first.
        {"armor", std::make_shared<GetArmorCraftRecipeRule>(), {6, 4, 5, 2}},
        // The highest recipe id first.
        {"rune", std::make_shared<GetRuneCraftRecipeRule>(), {8, 7}},
        // The ultimate relic is left out although the filter holds ULTIMATE.
        {"ancient", std::make_shared<GetAncientCraftRecipeRule>(), {11, 10}},
        {"equipment", std::make_shared<GetEquipmentCraftRecipeRule>(), {3, 1, 6, 4, 5, 2}},
        {"accessory", std::make_shared<GetAccessoryCraftRecipeRule>(), {14, 13, 12}},
    };
    for (const Case& c : cases) EXPECT_EQ(Listed(*table, *c.rule, kDefaultFilter), c.ids) << c.tab;
}

TEST(CraftRecipeRulesTest, TheFilterNarrowsTheListsAndAnEmptyOneListsNothing) {
    const auto table = config_test::LoadTable<CraftConfig>(kRecipes);
    GetEquipmentCraftRecipeRule equipment;
    // Recipes 11, 12 and 14 are LEGENDARY too, but relics and accessories are not part of the
    // equipment tab.
    EXPECT_EQ(Listed(*table, equipment, {Rarity::LEGENDARY}), (std::vector<int32_t>{3, 6, 5}));
    EXPECT_EQ(Listed(*table, equipment, {Rarity::COMMON}), (std::vector<int32_t>{15}));
    EXPECT_TRUE(Listed(*table, equipment, {}).empty());
    // Recipe 9 is an ULTIMATE relic and matches the filter, so only the rule itself can keep it
    // out.
    GetAncientCraftRecipeRule ancient;
    EXPECT_TRUE(Listed(*table, ancient, {Rarity::ULTIMATE}).empty());
}

}  // namespace GAME_FILE_LOCAL
}  // namespace config
