/*
 * Checks the step above the drop tables, where a hero group number is turned into an equipment
 * generator and stat values of owned pieces are moved into changed ranges. The fixture fills a
 * config manager with shipped text for the shared tables and with short texts for the hero tables,
 * so expected numbers can be worked out by hand. Generators are obtained from the manager and a
 * group number, and then roll pieces or look up passive skills. The rebalance tests call
 * ValidateEquipmentStat on one piece or on a whole hero, and it changes the stats in place.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "config/ConfigTables.h"
#include "config/economy/drops/AbsCharacterGenerateEquipmentLogic.h"
#include "config/economy/drops/JsonEquipmentDropConfig.h"
#include "config/economy/equipment/EquipmentVisualConfig.h"
#include "config/economy/relics/AncientEquipmentConfig.h"
#include "config/registry/ConfigDataError.h"
#include "config/registry/ConfigManager.h"
#include "helpers/EnumNames.h"
#include "platform/engine/Random.h"
#include "support/config/ShippedTableText.h"
#include "support/core/LogCapture.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EquipmentCollectData.h"
#include "userdata/records/InventoryData.h"

namespace config {
namespace GAME_FILE_LOCAL {

// A RARE weapon of grade 1 whose active skill rows are keyed "4_1", and
// bonus stat value rows whose ranges moved: HP from [10, 20] to [100, 200],
// ATK from the point 3 to [5, 6].
constexpr const char* kHeroTable = R"({
    "weaponMainStats": {"1": {"id": 1, "grade": 1, "rarity": "RARE", "min": 10, "max": 20}},
    "weaponActiveSkills": {"1": {"id": 1, "characterId": "4_1", "grade": 1, "rarity": "RARE",
        "skillCounts": ["1=100"], "skillIds": ["7=100"], "skillLevels": ["2=100"]}},
    "bonusStatsValues": {
        "1": {"id": 1, "rarity": "RARE", "statsType": "BONUS_HP", "value": [100, 200], "oldValue": [10, 20]},
        "2": {"id": 2, "rarity": "RARE", "statsType": "BONUS_ATK", "value": [5, 6], "oldValue": [3, 3]}}})";

// Passive skills for RARE weapons only: MAGIC's chance is zero and COMMON
// has no chance row; neither has passive rows, as in the shipped tables.
constexpr const char* kPassiveHeroTable = R"({
    "weaponPassiveSkills": {"1": {"id": 1, "characterId": "1_1", "grade": 2, "rarity": "RARE",
        "skillNames": ["Rage=100"], "skillLevelsBySkillNames": ["Rage:1=100"]}},
    "weaponPassivSkillAvailability": {"1": {"id": 1, "rarity": "RARE", "rate": 10},
                                      "2": {"id": 2, "rarity": "MAGIC", "rate": 0}}})";

// The tables are mapped in the constructor, so each test starts with the same set and may replace
// one of them for itself.
class EquipmentGeneratorTest : public ::testing::Test {
protected:
    EquipmentGeneratorTest() {
        for (const char* shared : {"JsonRandomEquipmentConfig", "JsonCosmeticEquipmentDropConfig",
                                   "AncientEquipmentConfig", "EquipmentVisualConfig"}) {
            // The type is looked up by name and dereferenced at once, so these names must be
            // registered in GameTableTypes.
            configs.MapConfig(*GameTableTypes().Find(shared), test_support::ShippedTableText(shared));
        }
        configs.MapConfig<JsonEquipmentDropConfig>(kHeroTable);
        // The same text also serves as group 5's own table, which lets a test see how that table
        // is read.
        configs.MapConfig<EquipmentGenerationConfigChar5>(kHeroTable);
    }

    // Leaves the remembered value from before the rebalance at its default, which the rebalance
    // test expects to read as 0 for an untouched stat.
    static userdata::EquipmentStat Stat(StatType type, float value) {
        userdata::EquipmentStat stat;
        stat.type = type;
        stat.value = value;
        return stat;
    }

    // The text source answers nothing for any name, so a table has content only if a test or the
    // constructor mapped it.
    ConfigManager configs{GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0"};
    platform::engine::Random generator{9};
};

// Percentages are divided by 100 and keep their order, 70 becoming 0.7. The type percentage is a
// whole number, so its 25 must be divided as a float to give 0.25.
TEST_F(EquipmentGeneratorTest, PercentagesBecomeRatesInTheirOrder) {
    const auto grades = AbsCharacterGenerateEquipmentLogic::Convert(
        std::vector<GradeDropPercentage>{{EquipmentTier::ONE, 70.0f}, {EquipmentTier::TWO, 30.0f}});
    ASSERT_EQ(grades.size(), 2u);
    EXPECT_EQ(grades[0]->Grade(), EquipmentTier::ONE);
    EXPECT_FLOAT_EQ(grades[0]->DropRate(), 0.7f);
    EXPECT_FLOAT_EQ(grades[1]->DropRate(), 0.3f);
    const auto types = AbsCharacterGenerateEquipmentLogic::Convert(
        std::vector<TypeDropPercentage>{{EquipmentType::RING, 25}});
    EXPECT_FLOAT_EQ(types[0]->DropRate(), 0.25f);
}

TEST_F(EquipmentGeneratorTest, GroupFiveRollsAsGroupFour) {
    // Asking for group 5 yields a generator that reports group 4. This matters for the rows, whose
    // character key in the table is "4_1".
    const auto hero = GenerateEquipmentLogic(configs, 5);
    EXPECT_EQ(hero->CharacterGroupId(), 4);
    platform::engine::Random looks(1);
    // One entry of rate 1 per list leaves a single possible outcome, so the skill checked below
    // does not depend on the seed.
    const auto piece = hero->Generate({std::make_shared<DefaultTypeDropConfig>(EquipmentType::WEAPON, 1.0f)},
                                      {std::make_shared<DefaultRarityDropConfig>(Rarity::RARE, 1.0f)},
                                      {std::make_shared<DefaultGradeDropConfig>(EquipmentTier::ONE, 1.0f)}, "",
                                      generator, looks);
    // The id is built from group 4, the 1 after it in the key, and the skill id 7 from the row;
    // the level 2 comes from the entry "2=100".
    EXPECT_EQ(piece.skillId, "4_1_7") << "group 5's own table, read with group 4's key";
    EXPECT_EQ(piece.skillLevel, 2);
}

TEST_F(EquipmentGeneratorTest, GroupsOutsideOneToFiveHaveNoGenerator) {
    // The values next to the valid range on either side, which catches a limit that is off by one.
    for (const int32_t group : {0, 6}) {
        try {
            GenerateEquipmentLogic(configs, group);
            ADD_FAILURE() << group;
        } catch (const ConfigDataError& error) {
            EXPECT_STREQ(error.what(), "Undifnied character generate equipment logic");
        }
    }
    const auto hero = GenerateEquipmentLogic(configs, 1);
    platform::engine::Random looks(1);
    // The group is valid here; it is the recipe id that the random equipment table does not know,
    // and the lookup throws instead of returning an empty piece.
    EXPECT_THROW(hero->Generate(424242, nullptr, nullptr, generator, looks), ConfigDataError)
        << "an unknown random-equipment id";
}

TEST_F(EquipmentGeneratorTest, OnlyWeaponsOfARarityWithAPassiveChanceLookForPassiveRows) {
    // Replaces the constructor's hero table, which has no passive rows, before the generator is
    // made.
    configs.MapConfig<JsonEquipmentDropConfig>(kPassiveHeroTable);
    const auto hero = GenerateEquipmentLogic(configs, 1);
    struct Case {
        EquipmentType type;
        Rarity rarity;
        bool found;
    };
    // The three negative cases fail for different reasons: MAGIC has a chance of 0, COMMON has no
    // chance row, and a helmet is no weapon even at a rarity that does have a chance.
    for (const Case& c : {Case{EquipmentType::WEAPON, Rarity::RARE, true},
                          Case{EquipmentType::WEAPON, Rarity::MAGIC, false},
                          Case{EquipmentType::WEAPON, Rarity::COMMON, false},
                          Case{EquipmentType::HELMET, Rarity::RARE, false}}) {
        test_support::LogCapture log;
        userdata::EquipmentConfigId piece;
        piece.EquipmentType = c.type;
        // The only passive row is for grade 2, so another tier would find nothing even for the
        // RARE weapon.
        piece.Tier = EquipmentTier::TWO;
        piece.Rarity = c.rarity;
        const auto passive = hero->GetWeaponPassiveSkillConfig(userdata::EquipmentCollectData(piece, 1));
        const std::string name = helpers::EnumToString(c.type) + " " + helpers::EnumToString(c.rarity);
        ASSERT_EQ(passive.has_value(), c.found) << name;
        if (passive) {
            EXPECT_EQ(passive->SkillNameConfigs.at(0).Name, "Rage") << name;
        }
        // The pieces without a passive must not reach the row lookup at all, since a search that
        // found nothing would log an error for a perfectly normal piece.
        EXPECT_EQ(log.Count("Cannot find weapon passive skill"), 0) << name << ": nothing is missing";
    }
}

TEST_F(EquipmentGeneratorTest, TheRebalanceMovesStatsIntoTheCurrentRange) {
    struct Case {
        const char* name;
        StatType type;
        float value;
        float low, high;  // where the value ends
        float cached;     // what the stat remembers
    };
    // 12 lies at (12 - 10) / (20 - 10) = 0.2 of the old range, so it moves to 100 + 0.2 * 100 =
    // 120. 25 was never in the old range and gets a place from 0.5 to 0.55, which gives 150 to
    // 155. 150 already fits the new range and stays. The ATK row's old range [3, 3] would mean
    // dividing by zero, so 3 stays although it is outside [5, 6].
    const Case cases[] = {
        {"its place in the old range", StatType::BONUS_HP, 12, 120, 120, 12},
        {"outside the old range: a place of 0.5 to 0.55", StatType::BONUS_HP, 25, 150, 155, 25},
        {"inside the current range: untouched", StatType::BONUS_HP, 150, 150, 150, 0},
        {"an old range without width: untouched", StatType::BONUS_ATK, 3, 3, 3, 0},
        {"no row: untouched", StatType::BONUS_CRIT_CHANCE, 1, 1, 1, 0},
    };
    test_support::LogCapture log;
    for (const Case& c : cases) {
        userdata::EquipmentConfigId piece;
        piece.EquipmentType = EquipmentType::WEAPON;
        piece.Rarity = Rarity::RARE;
        piece.Stats = {Stat(c.type, c.value)};
        ValidateEquipmentStat(configs, 1, piece, generator);
        // Equal bounds demand one exact value; only the case with a drawn place leaves room.
        EXPECT_GE(piece.Stats[0].value, c.low) << c.name;
        EXPECT_LE(piece.Stats[0].value, c.high) << c.name;
        EXPECT_FLOAT_EQ(piece.Stats[0].cacheValueBeforeRebalance144, c.cached) << c.name;
        const float moved = piece.Stats[0].value;
        // After the first pass the moved value lies inside the current range, for example 120 in
        // [100, 200], and so counts as up to date. Without that rule each pass would shift the
        // value again.
        ValidateEquipmentStat(configs, 1, piece, generator);
        EXPECT_FLOAT_EQ(piece.Stats[0].value, moved) << c.name << ": a second rebalance changes nothing";
    }
    // One case has an old range without width, and it is rebalanced twice, which makes two lines.
    EXPECT_EQ(log.Count("its old range has no width"), 2);
}

TEST_F(EquipmentGeneratorTest, TheHerosRebalanceCoversEveryOwnedPiece) {
    userdata::MainCharacterData hero;
    hero.groupId = 1;
    // The inventory is handed over to the hero and must be in place before pieces are added
    // through the hero.
    hero.SetInventoryData(std::make_unique<userdata::InventoryData>());
    userdata::EquipmentConfigId piece;
    piece.EquipmentType = EquipmentType::WEAPON;
    piece.Rarity = Rarity::RARE;
    piece.Stats = {Stat(StatType::BONUS_HP, 12)};
    // Two equal pieces with HP 12 are added, and both must reach 120, so a rebalance that stopped
    // after the first would show.
    hero.GetInventoryData()->AddNewEquipment(piece);
    hero.GetInventoryData()->AddNewEquipment(piece);
    ValidateEquipmentStat(configs, hero, generator);
    for (const auto& [key, owned] : hero.GetInventoryData()->equipmentCollectDatas) {
        EXPECT_FLOAT_EQ(owned.configId.Stats[0].value, 120.0f) << key;
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace config
