/*
 * Loads the pet tables from JSON text and checks their lookups: skills and price sheets, stat rows
 * for generation, looks, and random pet rows. Each test loads its own table, so the tests share
 * nothing but constant text. Much of the checking concerns what a lookup answers when there is no
 * row, since this differs between methods: a null pointer, an empty list or blank row, or an
 * exception, in some cases with a logged error. The rows are mostly written out of order on
 * purpose, so that an ordered answer can come only from the table's own sorting.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/core/LogCapture.h"
#include "../../TableFixtures.h"
#include "config/economy/pets/PetBasicStats.h"
#include "config/economy/pets/PetConfig.h"
#include "config/economy/pets/PetGenerationConfig.h"
#include "config/economy/pets/PetVisualConfig.h"
#include "config/economy/pets/RandomPetConfig.h"
#include "config/registry/ConfigDataError.h"
#include "config/registry/MissingKeyError.h"
#include "core/Errors.h"

namespace config {
namespace GAME_FILE_LOCAL {

using config_test::LoadTable;
using test_support::LogCapture;

// Writes one skill row as a JSON member, keyed by group, sub and number: (1001, 1, 3, true) gives
// the key "1001_1_3". The number also serves as the priority. Double braces are fmt's way of
// writing a single one, while {0} to {3} take the arguments.
std::string Skill(int group, int sub, int number, bool active) {
    return fmt::format(R"("{0}_{1}_{2}": {{"groupId": {0}, "subId": {1}, "skillId": {2}, "isActiveSkill": {3},
        "priority": {2}, "skillDescLocalize": "[BUFF_WARCRY_DESC_FORMAT]"}})",
                       group, sub, number, active ? "true" : "false");
}

// Skill numbers come in the order 3, 2, 1, and the sell price entry "2" stands before "1", so that
// taking rows as listed would give wrong answers in the tests below. Group 75014 is there to show
// that lookups stay within one group.
const std::string kPets =
    fmt::format(R"({{
  "basic": {{"1001_1": {{"id": 1, "groupId": 1001, "name": "Qirathna", "MovSpd": 3}}}},
  "skillStats": {{{0}, {1}, {2}, {3}}},
  "statEnhanceConstants": {{"15": {{"maxLevel": 25}}}},
  "priceBases": {{"15": {{"priceBase": 240}}}},
  "mainStatToSoulConstants": {{"BONUS_HP": {{"perStatToSoulConstant": 0.5}}}},
  "sellPriceConstants": {{"2": {{"sellPriceConstant": 9}}, "1": {{"sellPriceConstant": 2}}}},
  "awakenInfos": {{"15": {{"expRequire": 500}}}},
  "awakenConstant": {{"x": {{"awakenMaxLevel": 5}}, "y": {{"awakenMaxLevel": 7}}}}
}})",
                Skill(1001, 1, 3, true), Skill(1001, 1, 2, false), Skill(1001, 1, 1, true), Skill(75014, 1, 1, true));

TEST(PetConfigTest, SkillsListActivesThenPassivesByAscendingNumber) {
    const auto table = LoadTable<PetConfig>(kPets);
    // Skills 1 and 3 are active and 2 is passive, so 2 comes last although its number is lower
    // than 3.
    EXPECT_EQ(table->ListAllActiveAndPassiveSkills(1001, 1),
              (std::vector<std::string>{"1001_1_1", "1001_1_3", "1001_1_2"}));
    EXPECT_EQ(table->ListAllSkillsBy(1001, 1, false), (std::vector<std::string>{"1001_1_2"}));
    struct PlaceCase {
        const char* key;
        std::optional<std::size_t> index;
        bool active;
    };
    // The index is a position in the combined list above, so the passive skill has index 2 and not
    // 0. Keys are matched as text: "1001_1_02" isn't read as number 2. A key of another group, or
    // one without a skill number, has no place either.
    for (const PlaceCase& want : {PlaceCase{"1001_1_1", 0, true}, PlaceCase{"1001_1_3", 1, true},
                                  PlaceCase{"1001_1_2", 2, false}, PlaceCase{"1001_1_02", std::nullopt, false},
                                  PlaceCase{"75014_1_1", std::nullopt, false}, PlaceCase{"1001_1", std::nullopt, false}}) {
        const auto place = table->FindSkillPlace(1001, 1, want.key);
        // Whether there is a place at all is settled first. For keys without one the loop moves
        // on, and the active value in those cases is never read.
        ASSERT_EQ(place.has_value(), want.index.has_value()) << want.key;
        if (!place) continue;
        EXPECT_EQ(place->index, *want.index) << want.key;
        EXPECT_EQ(place->isActiveSkill, want.active) << want.key;
    }
    std::vector<int32_t> numbers;
    // This list ignores the active flag and goes by number alone, giving 1, 2, 3 where the
    // combined list gives 1, 3, 2.
    for (const auto* row : table->GetAllSkillStatses(1001, 1)) numbers.push_back(row->skillId);
    EXPECT_EQ(numbers, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(table->GetSkillStats(75014, 1, 1)->priority, 1);
    // Lookup by numbers answers a missing skill with null, so callers have to check. Lookup by id,
    // below, throws instead.
    EXPECT_EQ(table->GetSkillStats(75014, 1, 2), nullptr);
    EXPECT_EQ(table->FindSkillStatsById("1001_1_3").skillDescLocalize, PetSkillStats::BUFF_WARCRY);
    // Written out as try and catch because the message is checked as well as the type. Without the
    // ADD_FAILURE a call that returned normally would pass unnoticed.
    try {
        table->FindSkillStatsById("1001_1_9");
        ADD_FAILURE() << "a missing skill was found";
    } catch (const ConfigDataError& error) {
        EXPECT_STREQ(error.what(), "Not found skill of id '1001_1_9'");
    }
}

// The awaken lookup takes rarity then tier, the price and enhance lookups tier then rarity, yet
// all three must arrive at the key "15" for LEGENDARY and THREE.
TEST(PetConfigTest, SheetsAreKeyedByTheGradeRarityNumberWhateverTheArgumentOrder) {
    const auto table = LoadTable<PetConfig>(kPets);
    EXPECT_EQ(table->GetAwakenEquipmentExpInfo(Rarity::LEGENDARY, EquipmentTier::THREE)->expRequire, 500);
    EXPECT_EQ(table->GetEquipmentSellPriceBase(EquipmentTier::THREE, Rarity::LEGENDARY).priceBase, 240);
    EXPECT_EQ(table->GetEquipmentEnhanceStatConstant(EquipmentTier::THREE, Rarity::LEGENDARY).maxLevel, 25);
    EXPECT_EQ(table->GetEquipmentEnhanceStatToSoulConstant(StatType::BONUS_HP).perStatToSoulConstant, 0.5);
    EXPECT_EQ(table->GetEquipmentSellPriceConstant().sellPriceConstant, 2) << "only the entry \"1\"";
    EXPECT_EQ(table->GetAwakenEquipmentConstant()->awakenMaxLevel, 5) << "the first entry";
    // A missing awaken row is null, while a missing price base or soul constant throws
    // MissingKeyError, so only the first needs a check by the caller.
    EXPECT_EQ(table->GetAwakenEquipmentExpInfo(Rarity::RARE, EquipmentTier::THREE), nullptr);
    EXPECT_THROW(table->GetEquipmentSellPriceBase(EquipmentTier::ONE, Rarity::LEGENDARY), MissingKeyError);
    EXPECT_THROW(table->GetEquipmentEnhanceStatToSoulConstant(StatType::BONUS_ATK), MissingKeyError);
    // An empty object loads without complaint and the lack of entry "1" surfaces only at the
    // lookup. The temporary table lives until the end of the full expression, long enough for the
    // call.
    EXPECT_THROW(LoadTable<PetConfig>("{}")->GetEquipmentSellPriceConstant(), MissingKeyError);
}

// The row sets little more than its ids, name and MovSpd, so the other values checked here are the
// defaults a pet row starts with.
TEST(PetConfigTest, BasicRowsHaveThePetDefaults) {
    const auto table = LoadTable<PetConfig>(kPets);
    const PetBasicStats* row = table->FindHeroAdvanceStats(1001, 1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->MovSpd, 3);
    EXPECT_FALSE(row->beatable);
    // This is 0.05 as a float, widened to double. A plain 0.05 would not compare equal, and the
    // same holds for offsetZ below.
    EXPECT_EQ(row->CritChance, 0.05000000074505806);
    EXPECT_EQ(row->CritDamage, 1.5);
    EXPECT_EQ(row->DamageAmplification, 1.0);
    EXPECT_TRUE(row->movable);
    EXPECT_EQ(row->offsetZ, -0.10000000149011612);
    EXPECT_EQ(table->FindHeroAdvanceStats(1001, 2), nullptr);
    // The flag was never in the JSON, so the copy must carry over the pet row's own value.
    EXPECT_FALSE(row->Clone()->beatable) << "a copy stays a pet row";
}

// Main, bonus and share rows are all listed against stat-type order. RARE has two bonus quantity
// rows, to show which one counts, and has no share rows, which serves the tests for missing rows.
const char* const kGeneration = R"({
  "mainStatValues": {"1": {"id": 1, "grade": 2, "rarity": "RARE", "value": [10, 13], "statType": "BONUS_HP"},
                     "2": {"id": 2, "grade": 2, "rarity": "RARE", "value": [5, 7], "statType": "BONUS_ATK"},
                     "3": {"id": 3, "grade": 1, "rarity": "RARE", "value": [1, 2], "statType": "BONUS_ATK"}},
  "bonusStatsQuantities": {"1": {"id": 1, "rarity": "RARE", "quantity": [1, 2]},
                           "2": {"id": 2, "rarity": "RARE", "quantity": [7, 8]}},
  "bonusStatsValues": {"1": {"id": 1, "rarity": "RARE", "statsType": "BONUS_CRIT_CHANCE", "value": [0.01, 0.02]},
                       "2": {"id": 2, "rarity": "RARE", "statsType": "BONUS_ATK_PERCENT", "value": [0.02, 0.04]}},
  "shareStatsInfos": {"1": {"id": 1, "shareStatType": "SHARE_HP", "alwayHas": true, "nameLocalize": "SHARE_HP_NAME"},
                      "2": {"id": 2, "shareStatType": "SHARE_PVP_DMG", "alwayHas": false},
                      "3": {"id": 3, "shareStatType": "SHARE_ATK", "alwayHas": true}},
  "shareStatsQuantities": {"1": {"id": 1, "rarity": "LEGENDARY", "quantity": [2, 3]}},
  "shareStatsValues": {"1": {"id": 1, "rarity": "LEGENDARY", "shareStatsType": "SHARE_PVP_DMG", "value": [0.1, 0.2]},
                       "2": {"id": 2, "rarity": "LEGENDARY", "shareStatsType": "SHARE_DEF", "value": [0.1, 0.2]}}
})";

TEST(PetGenerationConfigTest, IndexesListRowsByRarityInStatTypeOrder) {
    const auto table = LoadTable<PetGenerationConfig>(kGeneration);
    // Row 3 is RARE too but of grade 1, so two of the three rows remain.
    const auto& mains = table->FindMainStatses(Rarity::RARE, EquipmentTier::TWO);
    ASSERT_EQ(mains.size(), 2u);
    EXPECT_EQ(mains[0]->StatType(), StatType::BONUS_ATK);
    EXPECT_EQ(mains[1]->StatType(), StatType::BONUS_HP);
    const auto& bonuses = table->FindBonusStatValues(Rarity::RARE);
    ASSERT_EQ(bonuses.size(), 2u);
    EXPECT_EQ(bonuses[0]->StatType(), StatType::BONUS_ATK_PERCENT);
    const auto& shares = table->FindShareStatValues(Rarity::LEGENDARY);
    ASSERT_EQ(shares.size(), 2u);
    EXPECT_EQ(shares[0]->ShareStatType(), userdata::ShareStatType::SHARE_DEF);
    // SHARE_PVP_DMG is left out because its flag is false, and SHARE_ATK comes before SHARE_HP
    // although it is listed after it.
    EXPECT_EQ(table->GetShareStatAlwayHas(), (std::vector<userdata::ShareStatType>{userdata::ShareStatType::SHARE_ATK,
                                                                                   userdata::ShareStatType::SHARE_HP}));
    // The second RARE row, [7, 8], is neither merged with the first nor put in its place.
    EXPECT_EQ(table->FindBonusStatQuantity(Rarity::RARE).quantity, (std::vector<int32_t>{1, 2})) << "the first row";
    EXPECT_EQ(table->GetShareStatInfo(userdata::ShareStatType::SHARE_HP)->nameLocalize, "SHARE_HP_NAME");
    // A kind without an info row is answered with null.
    EXPECT_EQ(table->GetShareStatInfo(userdata::ShareStatType::SHARE_BOSS_DMG), nullptr);
}

TEST(PetGenerationConfigTest, MissingRowsAreLoggedAndAnsweredEmpty) {
    const auto table = LoadTable<PetGenerationConfig>(kGeneration);
    struct Case {
        const char* name;
        // Holds the lookup as a callable, so that it runs inside the loop, after that case's log
        // capture has been set up.
        std::function<bool()> empty;
        const char* logged;
    };
    const Case cases[] = {
        {"main stats", [&] { return table->FindMainStatses(Rarity::COMMON, EquipmentTier::ONE).empty(); },
         "Not found main stat for rarity: COMMON ONE"},
        {"bonus quantity", [&] { return table->FindBonusStatQuantity(Rarity::MAGIC).quantity.empty(); },
         "Not found bonus stat quantity for :MAGIC"},
        {"bonus values", [&] { return table->FindBonusStatValues(Rarity::MAGIC).empty(); },
         "Not found bonus stat for rarity: MAGIC"},
        {"share quantity", [&] { return table->FindShareStatQuantity(Rarity::RARE).quantity.empty(); },
         "Not found share stat quantity for rarity: RARE"},
        {"share values", [&] { return table->FindShareStatValues(Rarity::RARE).empty(); },
         "Not found share stat for ratity: RARE"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        EXPECT_TRUE(c.empty()) << c.name;
        // Compares the whole list of errors, so a case fails if its lookup logs a second message
        // or a differently worded one. The texts have to match letter for letter.
        EXPECT_EQ(log.Errors(), std::vector<std::string>{c.logged}) << c.name;
    }
}

// A bad rarity stops the whole table from loading, whereas a stat type that isn't known lets the
// row load and read as BONUS_ATK.
TEST(PetGenerationConfigTest, AnUnknownRarityFailsTheLoadButAnUnknownStatTypeDoesNot) {
    EXPECT_THROW(LoadTable<PetGenerationConfig>(
                     R"({"shareStatsValues": {"1": {"rarity": "EPIC", "shareStatsType": "SHARE_ATK"}}})"),
                 core::FormatError);
    LogCapture log;
    const auto table = LoadTable<PetGenerationConfig>(
        R"({"mainStatValues": {"1": {"grade": 1, "rarity": "RARE", "statType": "BONUS_STRENGTH"}}})");
    EXPECT_EQ(table->FindMainStatses(Rarity::RARE, EquipmentTier::ONE)[0]->StatType(), StatType::BONUS_ATK);
}

// Looks 4 and 9 share group 1001 and sub 2, to show which one a lookup by those ids returns. Look
// 9 has no category.
const char* const kLooks = R"({"pets": {
  "1": {"visualId": 1, "groupId": 1001, "subId": 1, "rarity": "MAGIC", "visualFolderParent": "Characters/Group_1001/1/",
        "prefabPath": "1001_1_Prefab", "visualCategory": ["pet_basic"]},
  "4": {"visualId": 4, "groupId": 1001, "subId": 2, "rarity": "RARE", "visualCategory": ["pet_basic", "pet_event"]},
  "9": {"visualId": 9, "groupId": 1001, "subId": 2, "rarity": "RARE", "visualCategory": []}
}})";

TEST(PetVisualConfigTest, LooksAreFiledUnderEachOfTheirCategories) {
    const auto table = LoadTable<PetVisualConfig>(kLooks);
    // Look 9 is RARE but has no category, so only look 4 is counted here. Asking without a
    // category, two lines down, gives both.
    EXPECT_EQ(table->GetPetVisualAvailableInfosForRarity(Rarity::RARE, "pet_basic").size(), 1u);
    EXPECT_EQ(table->GetPetVisualAvailableInfosForRarity(Rarity::RARE, "pet_event")[0]->visualId, 4);
    EXPECT_EQ(table->GetPetVisualAvailableInfosForRarity(Rarity::RARE).size(), 2u) << "uncategorised looks too";
    LogCapture log;
    // MAGIC does have a look, but only under pet_basic, so the pair of rarity and category is what
    // counts as missing.
    EXPECT_TRUE(table->GetPetVisualAvailableInfosForRarity(Rarity::MAGIC, "pet_event").empty());
    EXPECT_TRUE(log.HasError("Not found visual for rarity: MAGIC"));

    // The folder text already ends in a slash, and the prefab name follows it directly.
    EXPECT_EQ(table->GetPetVisualAvailableInfo(1).GetPath(), "Characters/Group_1001/1/1001_1_Prefab");
    // An unknown id gives a blank row instead of null, so a caller has to recognise it by its
    // visualId of 0.
    const auto unknown = table->GetPetVisualAvailableInfo(7);
    EXPECT_EQ(unknown.visualId, 0);
    EXPECT_TRUE(unknown.icon.empty());
    EXPECT_TRUE(unknown.visualCategory.empty());
    // Both 4 and 9 match, and the one listed first is returned.
    EXPECT_EQ(table->GetPetVisualAvailableInfoFromId(1001, 2).visualId, 4);
    EXPECT_EQ(table->GetPetVisualAvailableInfoFromId(75014, 1).groupId, 0);
}

// The row keeps entries such as "LEGENDARY=30" as they were written, and the getters give them as
// typed values, here LEGENDARY and 30.
TEST(RandomPetConfigTest, RowsKeepTheirListsAsText) {
    const auto table = LoadTable<RandomPetConfig>(R"({"pets": {"2": {"id": 2, "grades": ["1=50", "2=50"],
        "rarities": ["RARE=70", "LEGENDARY=30"], "visualCategory": "pet_basic"}}})");
    // The table itself answers a missing id with null.
    EXPECT_EQ(table->GetRandomPet(3), nullptr);
    const auto* pet = table->GetRandomPet(2);
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->rarities[1], "LEGENDARY=30");
    const auto rarities = pet->GetRarityDropPercentages();
    EXPECT_EQ(rarities[1].Rarity(), Rarity::LEGENDARY);
    EXPECT_EQ(rarities[1].Percentage(), 30.0f);
    // In the grades the part before the equals sign is a number, so "2=50" means grade TWO.
    EXPECT_EQ(pet->GetTierDropPercentages()[1].Grade(), EquipmentTier::TWO);
}

}  // namespace
}  // namespace config
