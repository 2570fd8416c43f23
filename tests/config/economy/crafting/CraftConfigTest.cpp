/*
 * Checks which crafting texts load, and how materials, recipes, salvage formulas and starting
 * rewards are then found. Bad rates or requirements stop the load with an exception, while a
 * lookup that finds nothing returns null or an empty list. Recipes can also be picked through a
 * rule object that supplies both the filter and the order. Most lookups share one table with
 * awkward rows, such as a repeated recipe id and a material stored under a key that is not its id.
 */
#include "config/economy/crafting/CraftConfig.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <type_traits>

#include "support/core/LogCapture.h"
#include "../../TableFixtures.h"
#include "config/registry/ConfigDataError.h"
#include "core/Errors.h"

namespace config {
namespace GAME_FILE_LOCAL {

using config_test::LoadTable;

// The rates are inserted as raw JSON, so the caller passes a whole array. Type and rarity are
// fixed, which gives the id Equipment_RARE quoted in the error.
std::string Formula(const char* rates) {
    return fmt::format(R"({{"extractFormulas": {{"f": {{"type": "Equipment", "rarity": "RARE", "materialRarity": {0},
        "materialQuantity": [1, 3]}}}}}})",
                       rates);
}

TEST(CraftConfigTest, SalvageRatesMustTotalExactly100) {
    struct Case {
        const char* rates;
        bool loads;
    };
    // 70 + 29 gives 99 and an empty list gives 0, so both are refused. 70.5 + 29.5 is accepted:
    // the total must be exactly 100, but the single rates may have fractions.
    const Case cases[] = {
        {R"(["COMMON=70", "MAGIC = 30"])", true},
        {R"(["COMMON=70", "MAGIC=29"])", false},
        {R"([])", false},
        {R"(["COMMON=70.5", "MAGIC=29.5"])", true},
    };
    for (const auto& c : cases) {
        if (c.loads) {
            EXPECT_NO_THROW(LoadTable<CraftConfig>(Formula(c.rates))) << c.rates;
            continue;
        }
        // Caught by hand because the message is compared as well as the type.
        try {
            LoadTable<CraftConfig>(Formula(c.rates));
            // Without this line, a load that wrongly succeeds would pass unnoticed.
            ADD_FAILURE() << c.rates << " loaded";
        } catch (const ConfigDataError& error) {
            EXPECT_STREQ(error.what(), "CraftConfig: total rate of material rarity of id 'Equipment_RARE' is not 100");
        }
    }
    // The spaces around the name and the number must be trimmed before MAGIC and 30 can be read.
    const auto table = LoadTable<CraftConfig>(Formula(R"(["COMMON=70", " MAGIC = 30 "])"));
    const auto* formula = table->GetExtractFormula(userdata::ItemType::Equipment, Rarity::RARE);
    ASSERT_NE(formula, nullptr);
    ASSERT_EQ(formula->RarityRates().size(), 2u);
    EXPECT_EQ(formula->RarityRates()[1].Rarity(), Rarity::MAGIC);
    EXPECT_EQ(formula->RarityRates()[1].Rate(), 30);
    EXPECT_EQ(formula->MaterialQuantity(), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(table->GetExtractFormula(userdata::ItemType::Equipment, Rarity::MAGIC), nullptr);
}

TEST(CraftConfigTest, AMalformedRequirementFailsTheLoad) {
    // One text without an equals sign, one with a fraction and one with an unknown rarity.
    // Quantities must be whole numbers, unlike the salvage rates above.
    for (const char* requirement : {R"("RARE3")", R"("RARE=3.5")", R"("SHINY=3")"}) {
        const std::string text =
            fmt::format(R"({{"craftRecipes": {{"r": {{"id": 1, "type": "Equipment", "requiredMaterials": [{0}]}}}}}})",
                        requirement);
        EXPECT_THROW(LoadTable<CraftConfig>(text), core::FormatError) << requirement;
    }
}

// Material 8 sits under the key x, two recipes share id 5, and recipe 6 has neither materials nor
// a craft time.
const char* const kTable = R"({
  "materials": {"7": {"id": 7, "type": "POWDER", "rarity": "RARE", "sellPriceConstant": 2.3},
                "x": {"id": 8, "type": "POWDER", "rarity": "LEGENDARY", "sellPriceConstant": 4}},
  "craftRecipes": {"a": {"id": 5, "type": "Equipment", "subType": "WEAPON", "rarity": "RARE",
                         "requiredMaterials": ["RARE = 3", "MAGIC=5"], "soulCost": 1.1, "craftTime": 600},
                   "b": {"id": 5, "type": "Rune", "subType": "TACTIC", "rarity": "MAGIC", "requiredMaterials": []},
                   "c": {"id": 6, "type": "Equipment", "subType": "RING", "rarity": "LEGENDARY"}},
  "initRewards": {"1": {"id": 1, "feature": "CRAFT", "rewardType": "CraftingMaterial", "configId": 7, "quantity": 10},
                  "2": {"id": 2, "feature": "CRAFT", "rewardType": "Soul", "configId": 2000, "quantity": 1}}
})";

TEST(CraftConfigTest, MaterialsAreFoundByTheirKeyOrByKindAndRarity) {
    const auto table = LoadTable<CraftConfig>(kTable);
    EXPECT_EQ(table->GetMaterialInfo(7)->Rarity(), Rarity::RARE);
    EXPECT_EQ(table->GetMaterialInfo(8), nullptr) << "material 8 is stored under another key";
    // This overload compares the fields of the rows, so the key x does not matter.
    EXPECT_EQ(table->GetMaterialInfo(userdata::CraftingMaterialType::POWDER, Rarity::LEGENDARY)->id, 8);
    EXPECT_EQ(table->GetMaterialInfo(userdata::CraftingMaterialType::POWDER, Rarity::ULTIMATE), nullptr);
    // The type is pinned because the value check below depends on it: 2.3 as a double is not equal
    // to 2.3f.
    static_assert(std::is_same_v<decltype(table->GetMaterialInfo(7)->SellPriceConstant()), float>);
    EXPECT_EQ(table->GetMaterialInfo(7)->SellPriceConstant(), 2.3f);
}

TEST(CraftConfigTest, RecipesAreFoundFirstInTextOrderAndParsedOnLoad) {
    const auto table = LoadTable<CraftConfig>(kTable);
    const auto* recipe = table->GetCraftRecipe(5);
    ASSERT_NE(recipe, nullptr);
    EXPECT_EQ(recipe->Type(), userdata::ItemType::Equipment) << "the first of two recipes with id 5";
    EXPECT_EQ(recipe->EquipmentType(), EquipmentType::WEAPON);
    EXPECT_EQ(recipe->SoulCost(), 1.1f);
    ASSERT_EQ(recipe->RequiredMaterials().size(), 2u);
    EXPECT_EQ(recipe->RequiredMaterials()[0].Rarity(), Rarity::RARE);
    EXPECT_EQ(recipe->RequiredMaterials()[0].Quantity(), 3);
    EXPECT_EQ(table->GetAllCraftRecipes()[1]->RuneType(), userdata::RuneType::TACTIC);
    // This is the rune recipe, and its subtype TACTIC is no equipment type. Check Type() before
    // asking for the subtype, as the wrong getter throws.
    EXPECT_THROW(table->GetAllCraftRecipes()[1]->EquipmentType(), core::FormatError);
    EXPECT_EQ(table->GetCraftRecipe(9), nullptr);
}

struct RareAndUpByTime final : IGetCraftRecipeRule {
    void SetRarityFilter(std::vector<Rarity> wanted) override { rarities = std::move(wanted); }
    // With an empty filter this accepts no recipe, so SetRarityFilter has to be called first.
    bool IsSuitable(const CraftRecipe& recipe) const override {
        return recipe.Type() == userdata::ItemType::Equipment &&
               std::find(rarities.begin(), rarities.end(), recipe.Rarity()) != rarities.end();
    }
    // Positive when b takes longer, which puts the longest craft time first.
    int Compare(const CraftRecipe& a, const CraftRecipe& b) const override { return b.craftTime - a.craftTime; }
    std::vector<Rarity> rarities;
};

TEST(CraftConfigTest, RulesPickAndOrderRecipes) {
    const auto table = LoadTable<CraftConfig>(kTable);
    RareAndUpByTime rule;
    rule.SetRarityFilter({Rarity::RARE, Rarity::LEGENDARY});
    // The rune recipe is refused for its type. Recipe 5 with a time of 600 then comes before
    // recipe 6, whose row gives no time.
    const auto picked = table->GetCraftRecipeByRule(rule);
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_EQ(picked[0]->craftTime, 600);
    EXPECT_EQ(picked[1]->id, 6);
}

TEST(CraftConfigTest, InitialRewardsOfAFeatureBecomeRewardItems) {
    const auto table = LoadTable<CraftConfig>(kTable);
    const auto craft = table->GetInitRewards(CraftConfig::Feature::CRAFT);
    ASSERT_EQ(craft.size(), 2u);
    // Index 1 is the Soul row; its configId 2000 becomes the value of the item.
    const auto item = craft[1]->ParseToItemInfo();
    EXPECT_EQ(item.type, userdata::ItemType::Soul);
    EXPECT_EQ(item.value, 2000);
    EXPECT_EQ(item.quantity, 1);
    // A feature without rewards gives an empty list and does not throw.
    EXPECT_TRUE(table->GetInitRewards(CraftConfig::Feature::SALVAGE).empty());

    CraftInitReward unknown;
    unknown.rewardType = "Gold";
    test_support::LogCapture log;
    // The same unknown type is handled in two ways: ParseToItemInfo logs it and returns Invalid,
    // while GetItemType throws.
    EXPECT_EQ(unknown.ParseToItemInfo().type, userdata::ItemType::Invalid);
    EXPECT_TRUE(log.HasError("parse item type error: Gold"));
    EXPECT_THROW(unknown.GetItemType(), core::FormatError);
}

}  // namespace
}  // namespace config
