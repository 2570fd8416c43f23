/*
 * Checks the equipment economy: table lookups, main and bonus stats, enhance and sell prices,
 * awakening, inventory slots, type categories and the guarded arithmetic under the prices. Most
 * tests load one or two small JSON tables from the constants here, build a RARE weapon and compare
 * what EquipmentTools computes with numbers worked out by hand. Type, tier and rarity choose the
 * table rows, so the weapon helpers and the row keys must agree: a RARE piece of tier ONE reads
 * the rows ending in 10. Changing a number in a shared table therefore shifts the expected values
 * of several tests.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "support/core/LogCapture.h"
#include "../../TableFixtures.h"
#include "config/economy/equipment/AwakenEquipmentConfig.h"
#include "config/economy/equipment/EquipmentConfig.h"
#include "config/economy/equipment/EquipmentTools.h"
#include "config/economy/equipment/InventoryExpandConfig.h"
#include "config/economy/equipment/PriceMath.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EquippedEquipmentData.h"
#include "userdata/records/InventoryData.h"
#include "config/registry/MissingKeyError.h"
#include "helpers/EnumNames.h"

namespace config {
namespace GAME_FILE_LOCAL {

using config_test::LoadTable;
using test_support::LogCapture;

// The gaps are deliberate test input. BONUS_LIFE_STEAL and BONUS_SOUL_GAIN have no property row,
// BONUS_HP has one whose name matches no property, and there are no rows for grade 11, for rings
// or for ULTIMATE reforging. Filling one of them in breaks the tests that expect an exception, a
// null or a logged error.
const char* const kEconomy = R"({
  "statEnhanceConstants": {"WEAPON_10": {"constantA": 1, "enhancedScale": 1, "maxLevel": 15},
                           "CHEST_ARMOR_10": {"maxLevel": 10}},
  "mainStatToSoulConstants": {"WEAPON": {"perStatToSoulConstant": 0.5}},
  "priceBases": {"WEAPON_10": {"priceBase": 20}},
  "sellPriceConstants": {"WEAPON": {"sellPriceConstant": 2}},
  "propertyNames": {"BONUS_ATK": {"propertyName": "Atk"}, "BONUS_DEF": {"propertyName": "Def"},
                    "BONUS_CRIT_CHANCE": {"propertyName": "CritChance"},
                    "BONUS_COOLDOWN_REDUCTION": {"propertyName": "BonusCooldownReduction"},
                    "BONUS_HP": {"propertyName": "Health"}},
  "reforge": {"RARE": {"maxReforge": 3}}
})";

// Only grade 10 has a row, so tier TWO stands for a grade that cannot be awakened. Row "b" differs
// from "a" in awakenMaxLevel, so that reading the wrong constant row would show as 9 instead of 5.
const char* const kAwaken = R"({
  "equipmentInfos": {"10": {"tier": 1, "expRequire": 100, "materialExp": 30, "awakenPriceConstant": 2}},
  "constant": {"a": {"awakenMaxLevel": 5, "bonusMainStat": 0.25, "bonusSubStat": 0.5, "awakenExpConst": 0.5,
                     "sellPriceConstant": 2},
               "b": {"awakenMaxLevel": 9}}
})";

TEST(EquipmentConfigTest, LookupsBuildTheirKeysFromTypeGradeAndRarity) {
    const auto table = LoadTable<EquipmentConfig>(kEconomy);
    // The key is the type name, an underscore and the number from GradeRarityNumber, which is 10
    // for RARE and tier ONE.
    EXPECT_EQ(EquipmentConfig::TypeGradeKey(EquipmentType::WEAPON, EquipmentTier::ONE, Rarity::RARE), "WEAPON_10");
    EXPECT_EQ(table->GetEquipmentEnhanceStatConstant(EquipmentType::WEAPON, EquipmentTier::ONE, Rarity::RARE).maxLevel,
              15);
    EXPECT_EQ(table->GetEquipmentSellPriceBase(EquipmentType::WEAPON, EquipmentTier::ONE, Rarity::RARE).priceBase, 20);
    EXPECT_EQ(table->GetEquipmentEnhanceStatToSoulConstant(EquipmentType::WEAPON).perStatToSoulConstant, 0.5);
    EXPECT_EQ(table->GetEquipmentSellPriceConstant(EquipmentType::WEAPON).sellPriceConstant, 2);
    EXPECT_EQ(table->GetEquipmentReforgeConstant(Rarity::RARE).maxReforge, 3);

    // Tier TWO asks for "WEAPON_11", which has no row. These lookups throw on a missing key,
    // whereas the awaken table below answers null.
    EXPECT_THROW(table->GetEquipmentEnhanceStatConstant(EquipmentType::WEAPON, EquipmentTier::TWO, Rarity::RARE),
                 MissingKeyError);
    EXPECT_THROW(table->GetEquipmentSellPriceConstant(EquipmentType::RING), MissingKeyError);
    EXPECT_THROW(table->GetEquipmentReforgeConstant(Rarity::ULTIMATE), MissingKeyError);
}

// Each rarity takes three consecutive numbers, one per tier: DAMAGED has 1 to 3, COMMON starts at
// 4, and ULTIMATE ends at 18. RARE starts at 10, so its tier TWO is 11. The numbers are part of
// the table keys, so a change to the formula would send lookups to other rows.
TEST(EquipmentConfigTest, GradeRarityNumbersRunFrom1To18) {
    struct Case {
        Rarity rarity;
        EquipmentTier tier;
        int32_t number;
    };
    const Case cases[] = {{Rarity::DAMAGED, EquipmentTier::ONE, 1},    {Rarity::DAMAGED, EquipmentTier::THREE, 3},
                          {Rarity::COMMON, EquipmentTier::ONE, 4},     {Rarity::RARE, EquipmentTier::ONE, 10},
                          {Rarity::RARE, EquipmentTier::TWO, 11},      {Rarity::LEGENDARY, EquipmentTier::THREE, 15},
                          {Rarity::ULTIMATE, EquipmentTier::THREE, 18}};
    for (const auto& c : cases) EXPECT_EQ(GradeRarityNumber(c.rarity, c.tier), c.number) << c.number;
}

TEST(EquipmentConfigTest, AStatTypeWithoutAPropertyIsLoggedOnceAndAddsNothing) {
    const auto table = LoadTable<EquipmentConfig>(kEconomy);
    LogCapture log;
    EXPECT_EQ(table->GetEquipmentStatPropertyName(StatType::BONUS_ATK)->propertyName, "Atk");
    EXPECT_EQ(table->GetEquipmentStatPropertyName(StatType::BONUS_LIFE_STEAL), nullptr);
    EXPECT_TRUE(log.HasError("Not found equipment property Name with stat type: BONUS_LIFE_STEAL"));

    // StatProperty returns a pointer to a member of EquipmentStatData, found through the name in
    // the row, so the caller can add to that field without a switch over stat types.
    EXPECT_EQ(table->StatProperty(StatType::BONUS_ATK), &EquipmentStatData::Atk);
    EXPECT_EQ(table->StatProperty(StatType::BONUS_COOLDOWN_REDUCTION), &EquipmentStatData::BonusCooldownReduction);
    // The calls are repeated to show that the null answer stays the same while the error is logged
    // just once. BONUS_SOUL_GAIN is asked for only here, so its count is not mixed with the
    // message of the lookup above.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(table->StatProperty(StatType::BONUS_SOUL_GAIN), nullptr);
        EXPECT_EQ(table->StatProperty(StatType::BONUS_HP), nullptr) << "'Health' names no property";
    }
    EXPECT_EQ(log.CountErrors("BONUS_SOUL_GAIN"), 1);
    EXPECT_EQ(log.CountErrors("'Health'"), 1);
}

TEST(AwakenEquipmentConfigTest, RarityComesFirstAndOnlyTheFirstConstantRowCounts) {
    const auto table = LoadTable<AwakenEquipmentConfig>(kAwaken);
    ASSERT_NE(table->GetAwakenEquipmentExpInfo(Rarity::RARE, EquipmentTier::ONE), nullptr);
    EXPECT_EQ(table->GetAwakenEquipmentExpInfo(Rarity::RARE, EquipmentTier::ONE)->expRequire, 100);
    // RARE and tier TWO give grade 11, which is absent, and the answer is null, so callers have to
    // check before they read a field.
    EXPECT_EQ(table->GetAwakenEquipmentExpInfo(Rarity::RARE, EquipmentTier::TWO), nullptr);
    EXPECT_EQ(table->GetAwakenEquipmentConstant()->awakenMaxLevel, 5);
    EXPECT_EQ(LoadTable<AwakenEquipmentConfig>("{}")->GetAwakenEquipmentConstant(), nullptr);
}

TEST(InventoryExpandConfigTest, MissingKeysKeepTheirDefaults) {
    struct Case {
        const char* text;
        int32_t slots, perLevel, maxLevel, crystals;
    };
    // The first row leaves out only crystalPerLevel, which shows that defaults apply key by key.
    // The last row shows that a null constant counts as a missing one and does not fail the load.
    const Case cases[] = {
        {R"({"constant": {"defaultNumOfSlot": 50, "slotIncreasePerLevel": 5, "maxExpandLevel": 4}})", 50, 5, 4, 100},
        {"{}", 30, 10, 20, 100},
        {R"({"constant": null})", 30, 10, 20, 100},
    };
    for (const auto& c : cases) {
        const auto table = LoadTable<InventoryExpandConfig>(c.text);
        const auto& info = table->constant;
        EXPECT_EQ(info.defaultNumOfSlot, c.slots) << c.text;
        EXPECT_EQ(info.slotIncreasePerLevel, c.perLevel) << c.text;
        EXPECT_EQ(info.maxExpandLevel, c.maxLevel) << c.text;
        EXPECT_EQ(info.crystalPerLevel, c.crystals) << c.text;
    }
}

// RARE and tier ONE lead to grade 10, the one grade with a row in both kEconomy and kAwaken.
// Another tier or rarity here would make the lookups throw or drop the awakening.
userdata::EquipmentConfigId Weapon(float mainStat) {
    userdata::EquipmentConfigId id;
    id.EquipmentType = EquipmentType::WEAPON;
    id.Tier = EquipmentTier::ONE;
    id.Rarity = Rarity::RARE;
    id.MainStat.type = StatType::BONUS_ATK;
    id.MainStat.value = mainStat;
    return id;
}

TEST(EquipmentToolsTest, TheMainStatGrowsWithEnhanceAndAwakenLevels) {
    const auto economy = LoadTable<EquipmentConfig>(kEconomy);
    const auto awaken = LoadTable<AwakenEquipmentConfig>(kAwaken);
    // The awakenExp column holds experience, not a level; the level is derived from it through
    // expRequire, here 100 per level.
    struct Case {
        float base;
        int32_t enhanceLevel;
        int32_t awakenExp;
        float expected;
    };
    // maxLevel 15; awaken level = exp / 100 up to 5, main bonus level / 5 × 0.25 of the base.
    const Case cases[] = {
        {37.5f, 0, 0, 37.0f},     // the fraction goes at level 0
        {37.5f, 15, 0, 75.0f},    // the top level doubles it
        {37.5f, 16, 0, 75.0f},    // levels above the top count as the top
        {37.5f, -1, 0, 0.0f},     // a negative level gives nothing
        {40.0f, 0, 250, 44.0f},   // awaken level 2: + 0.1 × 40
        {40.0f, 15, 900, 90.0f},  // awaken level capped at 5: 80 + 0.25 × 40
    };
    for (const auto& c : cases) {
        const auto stat =
            EquipmentTools::GetEquipmentMainStatFinal(Weapon(c.base), c.enhanceLevel, c.awakenExp, *economy, *awaken);
        EXPECT_EQ(stat.value, c.expected) << c.base << " at " << c.enhanceLevel << "/" << c.awakenExp;
        EXPECT_EQ(stat.type, StatType::BONUS_ATK);
    }
    // Progress keeps the fraction, but the main stat uses whole levels. With 250 experience the 40
    // point weapon above gets 2 / 5 × 0.25 × 40 = 4 extra points; counting 2.5 levels would give
    // 5.
    EXPECT_EQ(EquipmentTools::GetAwakenLvProgress(250, Rarity::RARE, EquipmentTier::ONE, *awaken), 2.5f);
    // 900 / 100 would be 9, so the cap of awakenMaxLevel 5 holds for the progress as well.
    EXPECT_EQ(EquipmentTools::GetAwakenLvProgress(900, Rarity::RARE, EquipmentTier::ONE, *awaken), 5.0f);
    EXPECT_EQ(EquipmentTools::GetAwakenLvProgress(900, Rarity::RARE, EquipmentTier::TWO, *awaken), 0.0f)
        << "no awaken row: no awakening";
}

TEST(EquipmentToolsTest, StatsSumByPropertyWithAwakenedBonusStats) {
    const auto economy = LoadTable<EquipmentConfig>(kEconomy);
    const auto awaken = LoadTable<AwakenEquipmentConfig>(kAwaken);
    LogCapture log;
    auto weapon = Weapon(40);
    userdata::EquipmentStat crit;
    crit.type = StatType::BONUS_CRIT_CHANCE;
    crit.value = 0.125f;
    userdata::EquipmentStat lifeSteal;
    lifeSteal.type = StatType::BONUS_LIFE_STEAL;
    lifeSteal.value = 0.5f;
    userdata::EquipmentStat attack;
    attack.type = StatType::BONUS_ATK;
    attack.value = 4;
    // The crit entry is there twice on purpose: both must be added to the same property, not
    // overwrite each other.
    weapon.Stats = {crit, lifeSteal, attack, crit};
    // Awaken level 2: sub stats × (1 + 0.4 × 0.5).
    const EquipmentStatData data = EquipmentTools::GetStats(weapon, 0, 200, *economy, *awaken);
    // The factor is multiplied in float and widened afterwards, as the expected value does. Doing
    // it in double would give a slightly different 4.8, which EXPECT_DOUBLE_EQ would reject.
    EXPECT_DOUBLE_EQ(data.Atk, 44.0 + static_cast<double>(4 * 1.2f)) << "main 40 + 0.1 × 40, bonus 4 × 1.2";
    // Each entry is raised by the awakening first and then summed: 2 × 0.15 = 0.3.
    EXPECT_FLOAT_EQ(static_cast<float>(data.CritChance), 2 * (0.125f * 1.2f));
    EXPECT_EQ(data.LifeSteal, 0) << "a stat type without a property row adds nothing";
    EXPECT_EQ(data.Def, 0);
}

TEST(EquipmentStatDataTest, MappingHandsEveryPropertyAsAPlusMainValue) {
    EquipmentStatData data;
    data.Def = 40;
    data.BonusHpPercentPerKill = 0.05;
    // MapDictionary has to run before GetMainValue is asked, since it fills the entries from the
    // fields as they are at that moment.
    data.MapDictionary(helpers::TransferDataParameterType::TARGET);
    EXPECT_EQ(std::get<double>(*data.GetMainValue("defPw")), 40);
    EXPECT_EQ(std::get<double>(*data.GetMainValue("bonusHpPercentPerKill")), 0.05);
    // This field was never set, yet its key is present with 0. An absent key gives an empty
    // optional instead, as the check for "bonusAtk" shows.
    EXPECT_EQ(std::get<double>(*data.GetMainValue("bonusCooldownReductionPercent")), 0);
    EXPECT_FALSE(data.GetMainValue("bonusAtk").has_value()) << "flat bonuses are not equipment properties";
    EXPECT_EQ(EquipmentStatData::FindProperty("AtkPercent"), &EquipmentStatData::AtkPercent);
    // Property names are matched with case, so the names in the propertyNames rows must be spelled
    // exactly like the members.
    EXPECT_EQ(EquipmentStatData::FindProperty("atkPercent"), nullptr);
}

}  // namespace
}  // namespace config

namespace config {
namespace GAME_FILE_LOCAL {

// The prices of a weapon with main stat 100 that enhances to level 10.
const char* const kPrices = R"({
  "statEnhanceConstants": {"WEAPON_10": {"maxLevel": 10}},
  "mainStatToSoulConstants": {"WEAPON": {"perStatToSoulConstant": 0.5}},
  "priceBases": {"WEAPON_10": {"priceBase": 20}},
  "sellPriceConstants": {"WEAPON": {"sellPriceConstant": 2}, "RING": {"sellPriceConstant": 0}},
  "propertyNames": {}, "reforge": {}
})";

// Grade 11 repeats grade 10 except for materialExp 0, which makes the number of materials a
// division by zero for tier TWO.
const char* const kPriceAwaken = R"({
  "equipmentInfos": {"10": {"tier": 1, "expRequire": 100, "materialExp": 30, "awakenPriceConstant": 5},
                     "11": {"tier": 2, "expRequire": 100, "materialExp": 0, "awakenPriceConstant": 5}},
  "constant": {"a": {"awakenMaxLevel": 5, "sellPriceConstant": 2}}
})";

// The tier picks the awaken row: ONE reads materialExp 30, TWO reads 0. The main stat of 100 over
// 10 enhance levels gives 10 points per level, which keeps the price sums whole.
userdata::EquipmentConfigId PricedWeapon(EquipmentTier tier = EquipmentTier::ONE) {
    userdata::EquipmentConfigId weapon;
    weapon.EquipmentType = EquipmentType::WEAPON;
    weapon.Tier = tier;
    weapon.Rarity = Rarity::RARE;
    weapon.MainStat = {100.0f, StatType::BONUS_ATK, 0.0f};
    return weapon;
}

TEST(EquipmentPriceTest, EnhancePricesFollowTheLevelAndTheMainStatGained) {
    const auto table = LoadTable<EquipmentConfig>(kPrices);
    const userdata::EquipmentConfigId weapon = PricedWeapon();
    struct Case {
        int32_t target;
        int32_t price;
    };
    // 20 per level plus half of the 10 points each level adds; past the
    // highest level the price stays the highest level's.
    for (const Case& c : {Case{1, 25}, Case{5, 105}, Case{10, 205}, Case{11, 205}})
        EXPECT_EQ(EquipmentTools::GetEnhanceEquipmentPrice(weapon, c.target, *table), c.price) << c.target;
    // The sum of the prices of levels 1 to 5: 25 + 45 + 65 + 85 + 105 = 325. Level 0 has nothing
    // to sum and gives 0.
    EXPECT_EQ(EquipmentTools::GetEnhanceEquipmentPriceFromLv1ToLevel(weapon, 5, *table), 325);
    EXPECT_EQ(EquipmentTools::GetEnhanceEquipmentPriceFromLv1ToLevel(weapon, 0, *table), 0);
}

TEST(EquipmentPriceTest, SellPricesAddTheEnhancementsAndTheAwakenMaterials) {
    const auto table = LoadTable<EquipmentConfig>(kPrices);
    const auto awaken = LoadTable<AwakenEquipmentConfig>(kPriceAwaken);
    const userdata::EquipmentConfigId weapon = PricedWeapon();
    // 20 + 100 × 0.5, halved.
    EXPECT_EQ(EquipmentTools::GetEquipmentSellPriceBeforeDivide(weapon, 0, 0, *table, *awaken), 70);
    // The same 70 as above, divided by the weapon's sellPriceConstant of 2.
    EXPECT_EQ(EquipmentTools::GetEquipmentSellPrice(weapon, 0, 0, *table, *awaken), 35);
    // Awaken level 2 is worth 200 / 30 = 6 materials of 100 souls, halved.
    EXPECT_EQ(EquipmentTools::GetEquipmentAwakenSoulPricePerSlot(EquipmentType::WEAPON, Rarity::RARE, EquipmentTier::ONE,
                                                                 *table, *awaken),
              100);
    // The second argument is an awaken level here, not experience as in GetStats. The material
    // count is cut to a whole number: 200 / 30 gives 6, so 6 × 100 / 2 = 300, and the remaining 20
    // experience is worth nothing. The full sell price below then halves this 300 once more
    // together with the rest.
    EXPECT_EQ(EquipmentTools::GetEquipmnetAwakenSellPrice(weapon, 2, *table, *awaken), 300);
    // Enhance level 5: 20 + 150 × 0.5 + 325 = 420, plus the 300 of the
    // awakening, halved.
    EXPECT_EQ(EquipmentTools::GetEquipmentSellPrice(weapon, 5, 2, *table, *awaken), 360);
}

TEST(EquipmentPriceTest, ZeroDivisorsGiveNoPriceInsteadOfFailing) {
    const auto table = LoadTable<EquipmentConfig>(kPrices);
    const auto awaken = LoadTable<AwakenEquipmentConfig>(kPriceAwaken);
    // No material experience for the grade: the awakening is worth nothing.
    EXPECT_EQ(EquipmentTools::GetEquipmnetAwakenSellPrice(PricedWeapon(EquipmentTier::TWO), 3, *table, *awaken), 0);
    userdata::EquipmentConfigId ring = PricedWeapon();
    // The ring has a sellPriceConstants row, but its divisor is 0, so the price comes out as 0
    // instead of dividing.
    ring.EquipmentType = EquipmentType::RING;
    EXPECT_EQ(EquipmentTools::GetEquipmentSellPrice(ring, 0, 0, *table, *awaken), 0);
}

TEST(EquipmentToolsTest, EnhanceCapAwakenExpAndMaterialExp) {
    const auto economy = LoadTable<EquipmentConfig>(kEconomy);
    const auto awaken = LoadTable<AwakenEquipmentConfig>(kAwaken);
    // The cap itself already counts as the maximum, so 14 can still be enhanced and 15 cannot.
    EXPECT_FALSE(EquipmentTools::IsMaxEnhanceLevel(14, EquipmentType::WEAPON, EquipmentTier::ONE, Rarity::RARE, *economy));
    EXPECT_TRUE(EquipmentTools::IsMaxEnhanceLevel(15, EquipmentType::WEAPON, EquipmentTier::ONE, Rarity::RARE, *economy));
    EXPECT_EQ(EquipmentTools::GetEquipmentAwakenExpLevelRequire(Rarity::RARE, EquipmentTier::ONE, *awaken), 100);
    // With no awaken row the answer is 0, so callers that divide by this requirement must check it
    // first.
    EXPECT_EQ(EquipmentTools::GetEquipmentAwakenExpLevelRequire(Rarity::RARE, EquipmentTier::TWO, *awaken), 0);
    // materialExp 30 + trunc(exp × awakenExpConst 0.5).
    EXPECT_EQ(EquipmentTools::GetEquipmentAwakenMaterialExp(0, Rarity::RARE, EquipmentTier::ONE, *awaken), 30);
    // 251 × 0.5 = 125.5 is cut to 125 before the 30 is added, which gives 155.
    EXPECT_EQ(EquipmentTools::GetEquipmentAwakenMaterialExp(251, Rarity::RARE, EquipmentTier::ONE, *awaken), 155);
    // Without a row the whole value is 0, not just the materialExp part; the 125 from the
    // experience is dropped too.
    EXPECT_EQ(EquipmentTools::GetEquipmentAwakenMaterialExp(251, Rarity::RARE, EquipmentTier::TWO, *awaken), 0);

    userdata::EquipmentCollectData piece(Weapon(40), 1);
    piece.SetAwakenExp(250);
    // Gives whole levels only: 250 experience is level 2, where GetAwakenLvProgress answers 2.5.
    EXPECT_EQ(EquipmentTools::GetAwakenLv(piece, *awaken), 2);
    piece.configId.Stats = {{1.5f, StatType::BONUS_DEF, 0}, {2, StatType::BONUS_HP, 0}};
    // Takes only the configId, which does not carry the awaken experience, so the stats come back
    // in their order and without the awaken bonus: 1.5 stays 1.5.
    const auto raw = EquipmentTools::GetEquipmentSubStatsRaw(piece.configId);
    ASSERT_EQ(raw.size(), 2u);
    EXPECT_EQ(raw[0].value, 1.5f);
    EXPECT_EQ(raw[1].type, StatType::BONUS_HP);
}

TEST(EquipmentToolsTest, InventorySlotsAndTheUnwornPiecesThatFillThem) {
    const auto table = LoadTable<InventoryExpandConfig>(
        R"({"constant": {"defaultNumOfSlot": 50, "slotIncreasePerLevel": 10, "maxExpandLevel": 5}})");
    userdata::MainCharacterData hero;
    // The hero takes ownership of both records. They must be set before the calls below, which
    // read the expand level and the worn pieces through the hero.
    hero.SetInventoryData(std::make_unique<userdata::InventoryData>());
    hero.SetEquipEquipmentData(std::make_unique<userdata::CharacterEquippedEquipmentData>());
    struct Case {
        int32_t expandLevel;
        int32_t slots;
    };
    // Slots are 50 + 10 × level with the level held between 0 and maxExpandLevel: 7 counts as 5
    // and gives 100, and -1 counts as 0 and gives 50.
    for (const Case& c : {Case{0, 50}, Case{2, 70}, Case{7, 100}, Case{-1, 50}}) {
        hero.GetInventoryData()->SetExpandLevel(c.expandLevel);
        EXPECT_EQ(EquipmentTools::GetCurrentInventorySlot(hero, *table), c.slots) << c.expandLevel;
    }
    EXPECT_EQ(EquipmentTools::GetMaxInventoryExpandLevel(*table), 5);

    // A reference to the record the hero owns, so pieces and pets added through it are seen by the
    // count below.
    userdata::InventoryData& inventory = *hero.GetInventoryData();
    for (int i = 0; i < 4; ++i) inventory.AddNewEquipment(Weapon(10));
    hero.GetCharacterEquippedEquipmentData()->EquipEquipment(EquipmentType::WEAPON, 1, SlotType::DEFAULT);
    userdata::PetCollectData& pet = inventory.AddNewPet({});
    // Piece 2 is a weapon set under "RING", which works because worn pieces are told apart by id,
    // not by type. Of the four pieces, 1 is on the hero and 2 on the pet, so two remain.
    pet.petEquippedEquipmentData.equippedEquipmentData.Set("RING", 2);
    EXPECT_EQ(EquipmentTools::GetNumOfEquipmentInInventory(hero), 2) << "worn by the hero or a pet takes no slot";
}

// The two groupings differ only for cosmetics: the category puts them all under COSMETIC, while
// the combined type splits them into weapon, armor and wing. ANCIENT_2 is in neither grouping and
// falls to UNDIFINED, unlike ANCIENT.
TEST(EquipmentToolsTest, CategoriesOfEveryType) {
    struct Case {
        EquipmentType type;
        EquipmentCategory category;
        EquipmentCombinedType combined;
    };
    using E = EquipmentType;
    using C = EquipmentCategory;
    using S = EquipmentCombinedType;
    const Case cases[] = {
        {E::WEAPON, C::WEAPON, S::WEAPON},
        {E::CHEST_ARMOR, C::ARMOR, S::ARMOR},
        {E::HELMET, C::ARMOR, S::ARMOR},
        {E::PANT, C::ARMOR, S::ARMOR},
        {E::RING, C::ACCESSORY, S::ACCESSORY},
        {E::AMULET, C::ACCESSORY, S::ACCESSORY},
        {E::COSMETIC_WEAPON, C::COSMETIC, S::COSMETIC_WEAPON},
        {E::COSMETIC_CHEST_ARMOR, C::COSMETIC, S::COSMETIC_ARMOR},
        {E::COSMETIC_HELMET, C::COSMETIC, S::COSMETIC_ARMOR},
        {E::COSMETIC_WING, C::COSMETIC, S::COSMETIC_WING},
        {E::ANCIENT, C::ANCIENT, S::ANCIENT},
        {E::ANCIENT_2, C::UNDIFINED, S::UNDIFINED},
        {E::UNDIFINED, C::UNDIFINED, S::UNDIFINED},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EquipmentTools::GetEquipmentCategory(c.type), c.category) << helpers::EnumToString(c.type);
        EXPECT_EQ(EquipmentTools::GetEquipmentCombinedType(c.type), c.combined) << helpers::EnumToString(c.type);
    }
}

TEST(PriceMathTest, TruncationClampsAndZeroDivisorsAreLogged) {
    LogCapture log;
    struct Case {
        double value;
        int32_t expected;
        bool logged;
    };
    // Converting a double outside the int32 range, or a NaN, straight to an integer is undefined
    // in C++, so those values are clamped or set to 0 and logged. The cut goes toward zero: -2.9
    // becomes -2, where rounding down would give -3.
    const Case cases[] = {
        {2.9, 2, false},
        {-2.9, -2, false},
        {3e10, std::numeric_limits<int32_t>::max(), true},
        {-3e10, std::numeric_limits<int32_t>::min(), true},
        {std::numeric_limits<double>::quiet_NaN(), 0, true},
    };
    for (const Case& c : cases) {
        // The log keeps growing over the cases, so each case compares the count before and after
        // its own call.
        const int before = static_cast<int>(log.Errors().size());
        EXPECT_EQ(PriceMath::TruncToInt32(c.value), c.expected) << c.value;
        EXPECT_EQ(static_cast<int>(log.Errors().size()) - before, c.logged ? 1 : 0) << c.value;
    }
    // The name is used only for the message, so the log tells which table value was 0. The caller
    // has to return 0 itself when the answer is true.
    EXPECT_TRUE(PriceMath::IsZeroDivisor(0, "sellPriceConstant"));
    EXPECT_TRUE(log.HasError("The divisor 'sellPriceConstant' is 0; the result is 0"));
    EXPECT_FALSE(PriceMath::IsZeroDivisor(0.5, "sellPriceConstant"));
}

}  // namespace GAME_FILE_LOCAL
}  // namespace config
