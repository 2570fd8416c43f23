/*
 * Checks crafting prices, material needs, timers, predicted item ranges and the crafted results
 * against small hand-written tables with easily worked numbers. The fixture maps the tables into a
 * config manager, then builds one CraftUtils from the configs and the hero's equipment logic.
 * Tests turn a recipe id into a CraftableItem through Recipe() and pass it to CraftUtils, or to
 * the crafting logic that it returns. Changing a number in a table changes the expected values
 * worked out from it further down.
 */
#include "features/crafting/CraftUtils.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/ConfigTables.h"
#include "config/economy/crafting/CraftConfig.h"
#include "config/economy/drops/AbsCharacterGenerateEquipmentLogic.h"
#include "config/economy/drops/JsonEquipmentDropConfig.h"
#include "config/economy/equipment/AwakenEquipmentConfig.h"
#include "config/economy/equipment/EquipmentConfig.h"
#include "config/registry/ConfigManager.h"
#include "features/crafting/ItemCraftingLogic.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/Random.h"
#include "support/config/ManualClockScope.h"
#include "support/config/ShippedTableText.h"
#include "support/core/LogCapture.h"
#include "userdata/records/InventoryData.h"

namespace GAME_FILE_LOCAL {

using config::EquipmentTier;
using config::EquipmentType;
using config::Rarity;
using features::CraftableItem;
using features::CraftUtils;

// Hero group 1's table: rare weapons of every grade with attack [10, 21] at
// grade two, one or two active skills and a passive one; rare chest armour
// of attack [4, 6] without skills.
const char* const kHeroTable = R"({
  "weaponMainStats": {
    "1": {"id": 1, "grade": 1, "rarity": "RARE", "min": 5, "max": 6},
    "2": {"id": 2, "grade": 2, "rarity": "RARE", "min": 10, "max": 21},
    "3": {"id": 3, "grade": 3, "rarity": "RARE", "min": 30, "max": 31}},
  "chestArmorMainStats": {"1": {"id": 1, "grade": 2, "rarity": "RARE", "min": 4, "max": 6}},
  "bonusStatsQuantities": {"1": {"id": 1, "rarity": "RARE", "quantity": [1, 3]},
                           "2": {"id": 2, "rarity": "LEGENDARY", "quantity": [2, 2]}},
  "weaponActiveSkills": {"1": {"id": 1, "characterId": "1_1", "grade": 2, "rarity": "RARE",
      "skillCounts": ["1=50", "2=50"], "skillIds": ["7=100"], "skillLevels": ["2=100"]}},
  "weaponPassiveSkills": {"1": {"id": 1, "characterId": "1_1", "grade": 2, "rarity": "RARE",
      "skillNames": ["Rage=100"], "skillLevelsBySkillNames": ["Rage:1=100"]}},
  "weaponPassivSkillAvailability": {"1": {"id": 1, "rarity": "RARE", "rate": 10}},
  "runeSlotAvailability": {"1": {"equipmentType": "WEAPON", "rarity": "RARE", "rateEachTryTime": 0.5, "tryCount": 2}}
})";

// Grade-two rare reference prices: a weapon 100 + 2 per attack point, chest
// armour 40 + 1 per point.
const char* const kEquipment = R"({
  "statEnhanceConstants": {"WEAPON_11": {"maxLevel": 10}, "CHEST_ARMOR_11": {"maxLevel": 10}},
  "mainStatToSoulConstants": {"WEAPON": {"perStatToSoulConstant": 2}, "CHEST_ARMOR": {"perStatToSoulConstant": 1}},
  "priceBases": {"WEAPON_11": {"priceBase": 100}, "CHEST_ARMOR_11": {"priceBase": 40}},
  "sellPriceConstants": {"WEAPON": {"sellPriceConstant": 2}}
})";
const char* const kAwaken = R"({"constant": {"a": {"awakenMaxLevel": 5, "sellPriceConstant": 2}}})";

// Each recipe serves a purpose: 1 has mixed materials, a zero quantity and spaces around one
// equals sign; 2 is free; 3 is a rune asking for nothing positive; 4 makes an ancient piece; 5 is
// a magic ring used for the filter rule. Powder exists only in rare, so a magic sell price has no
// row to come from.
const char* const kCrafting = R"({
  "materials": {"31": {"id": 31, "type": "POWDER", "rarity": "RARE", "sellPriceConstant": 4}},
  "craftRecipes": {
    "1": {"id": 1, "type": "Equipment", "subType": "WEAPON", "rarity": "RARE",
          "requiredMaterials": ["MAGIC=2", "RARE = 3", "COMMON=0"], "soulCost": 3, "craftTime": 60},
    "2": {"id": 2, "type": "Equipment", "subType": "CHEST_ARMOR", "rarity": "RARE", "soulCost": 0},
    "3": {"id": 3, "type": "Rune", "subType": "OFFENSE", "rarity": "RARE", "soulCost": 5,
          "requiredMaterials": ["COMMON=0"]},
    "4": {"id": 4, "type": "Equipment", "subType": "ANCIENT", "rarity": "RARE", "soulCost": 1},
    "5": {"id": 5, "type": "Equipment", "subType": "RING", "rarity": "MAGIC", "soulCost": 1}}
})";

// Holds a private config manager, so the tables belong to one test at a time and nothing global
// has to be reset.
class CraftUtilsTest : public ::testing::Test {
protected:
    CraftUtilsTest() {
        // These four tables use their shipped text, while the ones whose numbers the tests assert
        // are written out above.
        for (const char* shared : {"JsonRandomEquipmentConfig", "JsonCosmeticEquipmentDropConfig",
                                   "AncientEquipmentConfig", "EquipmentVisualConfig"}) {
            configs->MapConfig(*config::GameTableTypes().Find(shared), test_support::ShippedTableText(shared));
        }
        configs->MapConfig<config::JsonEquipmentDropConfig>(kHeroTable);
        configs->MapConfig<config::EquipmentConfig>(kEquipment);
        configs->MapConfig<config::AwakenEquipmentConfig>(kAwaken);
        configs->MapConfig<config::CraftConfig>(kCrafting);
        // Must follow the mappings, because the configs are fetched and the hero logic is built
        // right here. The 1 selects hero group 1, the group that kHeroTable describes.
        utils.emplace(configs->GetConfig<config::CraftConfig>(), configs->GetConfig<config::EquipmentConfig>(),
                      configs->GetConfig<config::AwakenEquipmentConfig>(), config::GenerateEquipmentLogic(*configs, 1));
    }

    // The id must be in kCrafting, since the recipe pointer is dereferenced unchecked. The visual
    // id matters only to tests that look at the crafted piece, so the others take the default.
    CraftableItem Recipe(int32_t id, int32_t visualId = 3) const {
        return CraftableItem::Of(*utils->GetConfig().GetCraftRecipe(id), visualId);
    }

    // The loader finds no text for any name, so a table is present only if the constructor mapped
    // it. Declared before utils, the manager is also destroyed after it.
    std::shared_ptr<config::ConfigManager> configs = std::make_shared<config::ConfigManager>(
        config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
    // Made once the tables are in.
    std::optional<CraftUtils> utils;
};

// The craft price is the reference price divided by the recipe's soulCost, with fractions dropped.
// Despite its name, soulCost in the table is a divisor and not an amount.
TEST_F(CraftUtilsTest, PricesDivideTheGradeTwoReferencePriceAtTheMiddleOfTheMainStat) {
    // Attack 15.5 (whole 15) makes 130; over 3, 43.
    EXPECT_EQ(utils->GetCraftCost(Recipe(1)), 43);
    // The crafting logic must quote the same cost as CraftUtils, so that the two ways of asking
    // cannot drift apart.
    EXPECT_EQ(utils->GetCraftingLogic(Recipe(1))->GetSoulCost(), 43);
    // Zero is handled as free before it can act as a divisor.
    EXPECT_EQ(utils->GetCraftCost(Recipe(2)), 0) << "a soul cost of 0 is free";
    // A rune is priced as chest armour of its rarity: 45 over 5.
    EXPECT_EQ(utils->GetCraftCost(Recipe(3)), 9);
    // Rare chest armour does have a price, so the 0 comes from the -1 alone.
    EXPECT_EQ(utils->GetPrice(EquipmentType::CHEST_ARMOR, Rarity::RARE, -1), 0);
    test_support::LogCapture log;
    EXPECT_EQ(utils->GetPrice(EquipmentType::HELMET, Rarity::RARE, 2), 0) << "no main-stat row, no price";

    // The rare powder sells as chest armour over 4: 11 each, in 64 bits.
    EXPECT_EQ(utils->GetMaterialSellPrice(Rarity::RARE, 3), 33);
    // The price is cut to a whole number per piece before it is multiplied: 45 / 4 gives 11, and
    // 11 * 300000000 = 3300000000. Multiplying first would give 3375000000, a difference that the
    // small case of 3 pieces cannot show, as both ways give 33. The result is also beyond the
    // 32-bit maximum of 2147483647.
    EXPECT_EQ(utils->GetMaterialSellPrice(Rarity::RARE, 300000000), 3300000000LL);
    EXPECT_EQ(utils->GetMaterialSellPrice(Rarity::MAGIC, 3), 0) << "no magic powder in the table";
}

TEST_F(CraftUtilsTest, RequiredMaterialsAreThePositiveOnesHighestRarityFirst) {
    // The table lists MAGIC, RARE, COMMON. The result puts RARE first and drops COMMON for its
    // quantity of 0, and "RARE = 3" is read as 3 despite the spaces.
    const auto materials = utils->GetCraftingLogic(Recipe(1))->GetRequiredMaterials();
    ASSERT_EQ(materials.size(), 2u);
    EXPECT_EQ(materials[0].rarity, Rarity::RARE);
    EXPECT_EQ(materials[0].quantity(), 3);
    EXPECT_EQ(materials[1].rarity, Rarity::MAGIC);
    EXPECT_EQ(materials[1].quantity(), 2);
    // A requirement names a kind and an amount, not a stored stack, so its collect id stays 0.
    EXPECT_EQ(materials[1].collectID, 0);

    userdata::InventoryData inventory;
    // Recipe 3 asks only for zero common powder, so its list is empty and even an empty inventory
    // is enough.
    EXPECT_TRUE(utils->IsEnoughMaterials(Recipe(3), inventory)) << "nothing of positive quantity is asked";
    inventory.AddMaterial(userdata::CraftingMaterialType::POWDER, Rarity::RARE, 3, userdata::RewardReason{});
    inventory.AddMaterial(userdata::CraftingMaterialType::POWDER, Rarity::MAGIC, 1, userdata::RewardReason{});
    // Rare is met with 3 of 3, but magic has 1 of 2: one short material is enough to refuse. The
    // next piece raises magic to 2, so an exact match counts as enough.
    EXPECT_FALSE(utils->IsEnoughMaterials(Recipe(1), inventory));
    inventory.AddMaterial(userdata::CraftingMaterialType::POWDER, Rarity::MAGIC, 1, userdata::RewardReason{});
    EXPECT_TRUE(utils->IsEnoughMaterials(Recipe(1), inventory));
}

TEST_F(CraftUtilsTest, RemainingTimeCountsDownToZeroAndNeverBelow) {
    // The clock has to be fixed before the progress is made, because the progress takes its start
    // time from it.
    test_support::ManualClockScope clock("2026-01-01T00:00:00");
    const userdata::CraftItemProgress progress{1, 3, helpers::TimeUtils::CurrentTimeInSecond()};
    const config::CraftRecipe& recipe = *utils->GetConfig().GetCraftRecipe(1);
    struct Case {
        const char* now;
        int32_t left;
    };
    // Recipe 1 takes 60 seconds. After 45 there are 15 left, at 60 exactly 0, and after an hour
    // the raw difference of -3540 is held at 0.
    for (const Case& c : {Case{"2026-01-01T00:00:00", 60}, Case{"2026-01-01T00:00:45", 15},
                          Case{"2026-01-01T00:01:00", 0}, Case{"2026-01-01T01:00:00", 0}}) {
        clock.Set(c.now);
        EXPECT_EQ(CraftUtils::GetRemaingTime(progress, recipe), c.left) << c.now;
    }
}

TEST_F(CraftUtilsTest, PredictionsComeFromTheHerosTables) {
    EXPECT_EQ(utils->GetSubStatCountRange(EquipmentType::WEAPON, Rarity::RARE), (std::vector<int32_t>{1, 3}));
    // A range whose ends are equal, [2, 2], comes back as the single value 2, while [1, 3] keeps
    // both ends. Callers must therefore not assume two elements.
    EXPECT_EQ(utils->GetSubStatCountRange(EquipmentType::WEAPON, Rarity::LEGENDARY), (std::vector<int32_t>{2}));
    // The maximum is the tryCount of 2, as if each try succeeded; the 0.5 rate does not lower it.
    EXPECT_EQ(utils->GetMaxSocket(EquipmentType::WEAPON, Rarity::RARE), 2);
    const auto mainStat = utils->GetMainStat(EquipmentType::WEAPON, Rarity::RARE, EquipmentTier::TWO);
    ASSERT_TRUE(mainStat.has_value());
    // 21 is the upper end of the grade-two row. Grades one and three would give 6 and 31, so a
    // wrong grade shows at once.
    EXPECT_FLOAT_EQ(mainStat->Range[1], 21);

    // One or two active skills and a passive one: two or three skills.
    const auto weaponRecipe = Recipe(1);
    // The recipe is kept in a named variable because the reference points into its variant; taken
    // from a temporary, it would dangle.
    const auto& weapon = std::get<userdata::EquipmentCollectData>(weaponRecipe.item);
    EXPECT_EQ(utils->GetSkillCountRange(weapon), (std::vector<int32_t>{2, 3}));
    test_support::LogCapture log;
    const auto armourRecipe = Recipe(2);
    const auto& armour = std::get<userdata::EquipmentCollectData>(armourRecipe.item);
    // Without skill rows the range is the single value 0, not an empty list.
    EXPECT_EQ(utils->GetSkillCountRange(armour), (std::vector<int32_t>{0}));
}

TEST_F(CraftUtilsTest, TabsAndItemTypesOutsideCraftingAreRefused) {
    struct Case {
        ui::CraftingTabType tab;
        const char* message;
    };
    // Salvage is a real tab that has no recipe rule, and 9 is no named tab at all. The message
    // shows the name where there is one and the bare number otherwise.
    for (const Case& c : {Case{ui::CraftingTabType::Salvage, "unsupport craft type: Salvage"},
                          Case{static_cast<ui::CraftingTabType>(9), "unsupport craft type: 9"}}) {
        try {
            CraftUtils::GetCraftRecipeRule(c.tab, {Rarity::RARE});
            // Reached only when nothing was thrown, so a silent return counts as a failure as
            // well.
            ADD_FAILURE() << c.message;
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    ASSERT_NE(CraftUtils::GetCraftRecipeRule(ui::CraftingTabType::CraftAccessory, {Rarity::MAGIC}), nullptr);
    // Recipe 5 is a magic ring, so it has to pass both the accessory tab's type check and the
    // magic rarity filter.
    EXPECT_TRUE(CraftUtils::GetCraftRecipeRule(ui::CraftingTabType::CraftAccessory, {Rarity::MAGIC})
                    ->IsSuitable(*utils->GetConfig().GetCraftRecipe(5)))
        << "the filter is set";

    CraftableItem gold = Recipe(1);
    // Only the type is changed; the entry still holds a weapon. The exception therefore shows that
    // the logic is chosen by the type field and not by what the variant contains.
    gold.type = userdata::ItemType::Soul;
    try {
        utils->GetCraftingLogic(gold);
        ADD_FAILURE() << "a soul recipe made a logic";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "unsupport: Soul");
    }
}

TEST_F(CraftUtilsTest, CraftingMakesThePieceOrRuneOfTheEntry) {
    // A fixed seed makes the rolled parts repeat from run to run, though the checks below cover
    // only what the recipe itself decides.
    platform::engine::Random generator(5);
    test_support::LogCapture log;
    // std::get throws if the craft made the wrong alternative, so this line also checks that an
    // equipment recipe gives equipment.
    const auto piece = std::get<userdata::EquipmentCollectData>(utils->GetCraftingLogic(Recipe(1, 7))->Craft(generator));
    // Crafting alone gives the piece no collect id of its own.
    EXPECT_EQ(piece.collectID, 0);
    EXPECT_EQ(piece.configId.EquipmentType, EquipmentType::WEAPON);
    EXPECT_EQ(piece.configId.Rarity, Rarity::RARE);
    // Visual id 7 differs from the helper's default of 3, which shows that the chosen look is
    // carried through to the piece.
    EXPECT_EQ(piece.configId.visualId, 7);

    const auto relic = std::get<userdata::EquipmentCollectData>(utils->GetCraftingLogic(Recipe(4, 4))->Craft(generator));
    EXPECT_EQ(relic.configId.EquipmentType, EquipmentType::ANCIENT);
    // The category joins the ancient type with the visual id 4. It is optional, and value_or turns
    // a missing one into a plain mismatch instead of an exception.
    EXPECT_EQ(relic.configId.GetVisualCategory().value_or(""), "ancient_4");

    const auto rune = std::get<userdata::Rune>(utils->GetCraftingLogic(Recipe(3))->Craft(generator));
    EXPECT_EQ(rune.type, userdata::RuneType::OFFENSE);
    EXPECT_EQ(rune.rarity, userdata::RuneRarity::RARE);
    // One craft yields a stack of exactly one rune, with type and rarity taken from the recipe.
    EXPECT_EQ(rune.count(), 1);
}

}  // namespace GAME_FILE_LOCAL
