/*
 * Works through the arithmetic of pet items: enhance prices, awakening bonuses, sell prices, the
 * two-sided comparison and the strength test. The helpers build pets of one rarity and tier, so
 * their lookups land on row 7 of the small table below, and the expected numbers follow from that
 * row and the constants beside it. The results build on each other: the sell price includes the
 * enhance steps and the awaken share, and comparison and strength use main stats after
 * enhancement.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../TableFixtures.h"
#include "config/economy/equipment/AwakenEquipmentConfig.h"
#include "config/economy/pets/PetConfig.h"
#include "config/fighters/PetUtilities.h"
#include "config/registry/MissingKeyError.h"
#include "userdata/records/CompanionRecords.h"

namespace config {
namespace GAME_FILE_LOCAL {

using config_test::LoadTable;

// A magic pet of tier one is keyed 7 (tier + rarity × 3).
const char* const kPets = R"({
  "statEnhanceConstants": {"7": {"maxLevel": 20}},
  "priceBases": {"7": {"priceBase": 10}},
  "mainStatToSoulConstants": {"BONUS_ATK": {"perStatToSoulConstant": 2}, "BONUS_HP": {"perStatToSoulConstant": 0.5}},
  "sellPriceConstants": {"1": {"sellPriceConstant": 4}},
  "awakenInfos": {"7": {"expRequire": 100, "materialExp": 40, "awakenPriceConstant": 3}},
  "awakenConstant": {"a": {"bonusMainStat": 0.5, "bonusSubStat": 0.25, "awakenExpConst": 0.5, "sellPriceConstant": 2}}
})";
const char* const kAwaken = R"({"constant": {"a": {"awakenMaxLevel": 5}}})";

// Rarity and tier are fixed to match key 7. The 10 BONUS_HP is given to each pet, so one built
// with an empty main list still has a bonus stat.
userdata::PetCollectData Pet(int32_t collectId, std::vector<userdata::PetStat> main, int32_t enhance = 0,
                             int32_t awakenExp = 0) {
    userdata::PetCollectData pet;
    pet.collectID = collectId;
    pet.PetConfigId.Rarity = Rarity::MAGIC;
    pet.PetConfigId.Tier = EquipmentTier::ONE;
    pet.PetConfigId.mainStat = std::move(main);
    pet.PetConfigId.bonusStats = {{10.0f, StatType::BONUS_HP}};
    pet.enhanceLevel = enhance;
    pet.awakenExp = awakenExp;
    return pet;
}

// The standard pet of these tests, with a single main stat of 50 attack.
userdata::PetCollectData Attacker(int32_t collectId, int32_t enhance = 0, int32_t awakenExp = 0) {
    return Pet(collectId, {{50.0f, StatType::BONUS_ATK}}, enhance, awakenExp);
}

class PetItemRules : public testing::Test {
protected:
    std::shared_ptr<PetConfig> pets = LoadTable<PetConfig>(kPets);
    std::shared_ptr<AwakenEquipmentConfig> awaken = LoadTable<AwakenEquipmentConfig>(kAwaken);
};

// Main stat 50 grows to trunc(50 × (L / 20 + 1)): 52 at 1, 55 at 2, 97 at
// 19, 100 at 20; a step costs trunc(L × 10 + gain × 2).
TEST_F(PetItemRules, EnhancePricesFollowTheStatGainedAtEachStep) {
    const userdata::PetConfigId id = Attacker(1).PetConfigId;
    EXPECT_EQ(PetUtilities::GetEquipmentEnhanceMaxLevel(EquipmentTier::ONE, Rarity::MAGIC, *pets), 20);
    struct Case {
        int32_t target;
        int32_t price;
    };
    // To +1: 1 × 10 + (52 - 50) × 2 = 14. To +2: 20 + (55 - 52) × 2 = 26. To +20: 200 + (100 - 97)
    // × 2 = 206. A target of 25 is held at the maximum level 20 and costs the same.
    for (const Case& c : {Case{1, 14}, Case{2, 26}, Case{20, 206}, Case{25, 206}})
        EXPECT_EQ(PetUtilities::GetEnhanceEquipmentPrice(id, c.target, *pets), c.price) << "to +" << c.target;
    // The sum of the single steps, 14 + 26.
    EXPECT_EQ(PetUtilities::GetEnhanceEquipmentPriceFromLv1ToLevel(id, 2, *pets), 40);
    EXPECT_EQ(PetUtilities::GetEnhanceEquipmentPrice(Pet(2, {}).PetConfigId, 5, *pets), 0) << "no main stat, no price";
    // A tier without a row throws here, whereas the awaken requirement in the next test answers 0
    // for a rarity without one.
    EXPECT_THROW(PetUtilities::GetEquipmentEnhanceMaxLevel(EquipmentTier::TWO, Rarity::MAGIC, *pets), MissingKeyError);
}

TEST_F(PetItemRules, AwakeningAndSellingReadThePetTable) {
    EXPECT_EQ(PetUtilities::GetEquipmentAwakenExpLevelRequire(Rarity::MAGIC, EquipmentTier::ONE, *pets), 100);
    EXPECT_EQ(PetUtilities::GetEquipmentAwakenExpLevelRequire(Rarity::RARE, EquipmentTier::ONE, *pets), 0);
    // The bonus grows linearly up to the maximum level 5, which comes from the second table: 0.5 ×
    // 2 / 5 = 0.2, and for the sub stat 0.25 × 2 / 5 = 0.1.
    EXPECT_FLOAT_EQ(PetUtilities::GetAwakenMainStatBonus(2, *pets, *awaken), 0.2f);
    EXPECT_FLOAT_EQ(PetUtilities::GetAwakenSubStatBonus(2, *pets, *awaken), 0.1f);
    // 40 + trunc(30 × 0.5).
    EXPECT_EQ(PetUtilities::GetEquipmentAwakenMaterialExp(30, Rarity::MAGIC, EquipmentTier::ONE, *pets), 55);
    // Price base 10 × awaken price constant 3.
    EXPECT_EQ(PetUtilities::GetEquipmentAwakenSoulPricePerSlot(Rarity::MAGIC, EquipmentTier::ONE, *pets), 30);
    // q = 2 × 100 / 40 = 5 materials at 30 souls, halved.
    const userdata::PetConfigId id = Attacker(1).PetConfigId;
    EXPECT_EQ(PetUtilities::GetEquipmnetAwakenSellPrice(id, 2, *pets), 75);
    // trunc(10 + 55 × 2) + the steps to +2 (40) + the awaken share (75); then ÷ 4.
    EXPECT_EQ(PetUtilities::GetEquipmentSellPriceBeforeDivide(id, 2, 2, *pets), 235);
    // 235 / 4 = 58.75, and the fraction is dropped.
    EXPECT_EQ(PetUtilities::GetEquipmentSellPrice(id, 2, 2, *pets), 58);
    EXPECT_EQ(PetUtilities::GetEquipmentSellPriceBeforeDivide(Pet(2, {}).PetConfigId, 2, 2, *pets), 75)
        << "a pet without main stats sells for its awaken share alone";

    // A material worth no experience adds nothing to the price.
    const auto noMaterialExp = LoadTable<PetConfig>(R"({"awakenInfos": {"7": {"expRequire": 100, "awakenPriceConstant": 3}},
        "awakenConstant": {"a": {"sellPriceConstant": 2}}, "priceBases": {"7": {"priceBase": 10}}})");
    // This table leaves out materialExp, the divisor in q, so the price has to come out as 0
    // without a division by it.
    EXPECT_EQ(PetUtilities::GetEquipmnetAwakenSellPrice(id, 2, *noMaterialExp), 0);
}

TEST_F(PetItemRules, ComparingPutsTheDifferencesOnTheRight) {
    // Enhanced to +2 (55) and awakened to level 2: 55 + 0.2 × 50 and 10 × 1.1.
    const userdata::PetCollectData plain = Attacker(1);
    // 250 experience at 100 a level makes awaken level 2, with 50 left over that counts for
    // nothing.
    const userdata::PetCollectData grown = Attacker(2, 2, 250);
    const ComparerItemResult both = PetUtilities::ComparerTwoEquipment(&plain, &grown, *pets, *awaken);
    ASSERT_EQ(both.rightMainLines.size(), 1u);
    // The awaken bonus is taken from the base 50, not from the enhanced 55: 55 + 10 = 65, where
    // the other way would give 66. The difference is 65 - 50 = 15.
    EXPECT_FLOAT_EQ(both.rightMainLines[0].value, 65.0f);
    EXPECT_FLOAT_EQ(both.rightMainLines[0].comparerDiff, 15.0f);
    ASSERT_EQ(both.rightSubLines.size(), 1u);
    // Enhancing leaves the sub stat alone; only awakening raises it, from 10 to 11.
    EXPECT_FLOAT_EQ(both.rightSubLines[0].value, 11.0f);
    EXPECT_FLOAT_EQ(both.rightSubLines[0].comparerDiff, 1.0f);
    EXPECT_FLOAT_EQ(both.leftMainLines[0].comparerDiff, 0.0f) << "the left side carries no differences";

    // Without a left pet the right lines are still filled, but their difference stays 0 instead of
    // showing the whole value as a gain.
    const ComparerItemResult alone = PetUtilities::ComparerTwoEquipment(nullptr, &grown, *pets, *awaken);
    EXPECT_TRUE(alone.leftMainLines.empty());
    ASSERT_EQ(alone.rightMainLines.size(), 1u);
    EXPECT_FLOAT_EQ(alone.rightMainLines[0].comparerDiff, 0.0f);
    EXPECT_TRUE(PetUtilities::ComparerTwoEquipment(&plain, nullptr, *pets, *awaken).rightSubLines.empty());

    // A stat type the left lacks gets no difference.
    userdata::PetCollectData defender = Pet(3, {{40.0f, StatType::BONUS_DEF}});
    const ComparerItemResult mixed = PetUtilities::ComparerTwoEquipment(&plain, &defender, *pets, *awaken);
    // Attack 50 and defence 40 are not set against each other, so the result is 0 and not -10.
    EXPECT_FLOAT_EQ(mixed.rightMainLines[0].comparerDiff, 0.0f);
}

TEST_F(PetItemRules, StrengthIsTheFirstFinalMainStat) {
    const userdata::PetCollectData weak = Attacker(1);
    // Enhanced to +2, so it compares with 55 against the 50 of weak.
    const userdata::PetCollectData strong = Attacker(2, 2);
    const userdata::PetCollectData bare = Pet(3, {});
    struct Case {
        const char* name;
        const userdata::PetCollectData* current;
        const userdata::PetCollectData* target;
        bool stronger;
    };
    // Stronger means strictly greater, so a pet does not beat itself. Any target with a main stat
    // beats a missing or bare current pet, while a bare target loses to weak, its bonus stat not
    // counting.
    for (const Case& c : {Case{"against no pet", nullptr, &weak, true}, Case{"the same pet", &weak, &weak, false},
                          Case{"a higher main stat", &weak, &strong, true},
                          Case{"a lower main stat", &strong, &weak, false},
                          Case{"a target without main stats", &weak, &bare, false},
                          Case{"a current pet without main stats", &bare, &weak, true}}) {
        EXPECT_EQ(PetUtilities::IsPetStronger(c.current, c.target, *pets, *awaken), c.stronger) << c.name;
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace config
