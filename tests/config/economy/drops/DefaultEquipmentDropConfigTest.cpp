/*
 * Checks how the equipment drop configuration picks one of three tables, hero, cosmetic or
 * ancient, from the type of the piece. The fixture builds it from three short JSON texts whose
 * numbers differ, so a returned value shows which table it was read from. Besides results, the
 * tests watch three side effects: the error lines logged on a miss, the number of draws taken from
 * the random generator, and the memory allocations made by a lookup. Draws matter because an extra
 * one would shift later rolls from the same generator, and allocations because the bonus stat
 * lists are meant to reuse room kept per thread.
 */
#include "config/economy/drops/DefaultEquipmentDropConfig.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "../../TableFixtures.h"
#include "config/economy/drops/JsonEquipmentDropConfig.h"
#include "config/economy/relics/AncientEquipmentConfig.h"
#include "config/registry/ConfigDataError.h"
#include "platform/engine/Random.h"
#include "platform/memory/ThreadSpares.h"
#include "support/core/AllocationCounter.h"
#include "support/core/LogCapture.h"

namespace config {
namespace GAME_FILE_LOCAL {

using config_test::LoadTable;

// Row 2 of the bonus stat types is marked unavailable and must never be offered. The rune slot
// rates are 1.0, so every try hits and the weapon's 3 tries give 3 slots. The ANCIENT rune row is
// there to show that it counts for the maximum but not for the roll.
constexpr const char* kHero = R"({
    "weaponMainStats": {"1": {"id": 1, "grade": 2, "rarity": "RARE", "min": 10, "max": 13}},
    "accessoryMainStats": {"1": {"id": 1, "grade": 2, "rarity": "RARE", "min": 30, "max": 33}},
    "bonusStatsQuantities": {"1": {"rarity": "RARE", "quantity": [1, 2]}},
    "bonusStatsTypes": {
        "1": {"equipmentType": "WEAPON", "statsType": "BONUS_CRIT_CHANCE", "availability": true},
        "2": {"equipmentType": "WEAPON", "statsType": "BONUS_ATK_PERCENT", "availability": false},
        "3": {"equipmentType": "WEAPON", "statsType": "BONUS_HP", "availability": true}},
    "runeSlotAvailability": {
        "1": {"equipmentType": "WEAPON", "rarity": "RARE", "rateEachTryTime": 1.0, "tryCount": 3},
        "2": {"equipmentType": "ANCIENT", "rarity": "RARE", "rateEachTryTime": 1.0, "tryCount": 2}}})";
// The quantity [4, 4] differs from the hero table's [1, 2] for the same rarity, which tells the
// two tables apart. There are no passive skill rows here.
constexpr const char* kCosmetic = R"({
    "wingsMainStats": {"1": {"id": 1, "grade": 2, "rarity": "RARE", "min": 50, "max": 51}},
    "bonusStatsQuantities": {"1": {"rarity": "RARE", "quantity": [4, 4]}},
    "weaponActiveSkills": {"1": {"id": 1, "characterId": "1_1", "grade": 2, "rarity": "RARE",
        "skillCounts": ["1=100"], "skillIds": ["5=100"], "skillLevels": ["1=100"]}}})";
// Without a bonus stat quantity row, a relic's count lookup must miss and not fall back to the
// hero table.
constexpr const char* kAncient = R"({
    "ancientMainStats": {"1": {"id": 1, "grade": 2, "rarity": "RARE", "min": 70, "max": 71}}})";

// GoogleTest makes a new fixture per test, so draws taken in one test do not move the generator of
// another.
class DefaultEquipmentDropConfigTest : public ::testing::Test {
protected:
    DefaultEquipmentDropConfig config{LoadTable<JsonEquipmentDropConfig>(kHero),
                                      LoadTable<JsonCosmeticEquipmentDropConfig>(kCosmetic),
                                      LoadTable<AncientEquipmentConfig>(kAncient)};
    platform::engine::Random generator{4};
};

TEST_F(DefaultEquipmentDropConfigTest, MainStatsComeFromTheListOfTheType) {
    struct Case {
        EquipmentType type;
        StatType stat;
        float low;
    };
    // The low ends 10, 30, 50 and 70 occur once each among the main stat rows, so the value alone
    // proves which list answered.
    for (const Case& c : {Case{EquipmentType::WEAPON, StatType::BONUS_ATK, 10}, Case{EquipmentType::AMULET, StatType::BONUS_HP, 30},
                          Case{EquipmentType::COSMETIC_WING, StatType::BONUS_HP, 50},
                          Case{EquipmentType::ANCIENT, StatType::BONUS_ATK, 70}}) {
        StatsConfig stats;
        ASSERT_TRUE(config.FindMainStatsConfigOf(c.type, EquipmentTier::TWO, Rarity::RARE, stats)) << static_cast<int>(c.type);
        EXPECT_EQ(stats.Type, c.stat);
        EXPECT_FLOAT_EQ(stats.Range[0], c.low);
    }
    test_support::LogCapture log;
    StatsConfig stats;
    // The hero table has no main stat list for armour. That is an ordinary miss, logged and
    // answered with false, while a type with no rule at all throws, as the next step shows.
    EXPECT_FALSE(config.FindMainStatsConfigOf(EquipmentType::HELMET, EquipmentTier::TWO, Rarity::RARE, stats));
    EXPECT_TRUE(log.HasError("Cannot find main stat for equipment type 'HELMET' grade 'TWO' rarity 'RARE'"));
    try {
        config.FindMainStatsConfigOf(EquipmentType::UNDIFINED, EquipmentTier::TWO, Rarity::RARE, stats);
        ADD_FAILURE();
    } catch (const ConfigDataError& error) {
        EXPECT_STREQ(error.what(), "Not support equipment of type UNDIFINED");
    }
}

// The weapon takes one draw per try. The other types must leave the generator where it was, even
// the relic, whose row would allow 2 tries.
TEST_F(DefaultEquipmentDropConfigTest, RuneSlotsDrawOnlyForTheBasicTypes) {
    struct Case {
        EquipmentType type;
        int32_t slots;
        int32_t draws;
        int32_t most;
        const char* logged;  // an error line, or null
    };
    const Case cases[] = {
        {EquipmentType::WEAPON, 3, 3, 3, nullptr},
        {EquipmentType::COSMETIC_WING, 0, 0, 0, nullptr},
        {EquipmentType::ANCIENT, 0, 0, 2, nullptr},
        {EquipmentType::RING, 0, 0, 0, "Not found rune slot count for equipment of type 'RING' rarity 'RARE'"},
        {EquipmentType::UNDIFINED, 0, 0, 0,
         "Missing logic to find rune slot count for equipment of type 'UNDIFINED' rarity 'RARE'"},
    };
    for (const Case& c : cases) {
        test_support::LogCapture log;
        // This copy marks the generator's state before the call. Moved on by the expected number
        // of draws, it must yield the same next value as the generator the call used.
        platform::engine::Random before = generator;
        EXPECT_EQ(config.GetRuneSlotCount(c.type, Rarity::RARE, generator), c.slots) << static_cast<int>(c.type);
        for (int32_t i = 0; i < c.draws; ++i) before.NextUInt();
        // The generator is peeked at through a temporary copy, so the comparison itself takes no
        // draw from it and the next case starts from an undisturbed state.
        EXPECT_EQ(before.NextUInt(), platform::engine::Random(generator).NextUInt()) << static_cast<int>(c.type);
        // The maximum is the row's tryCount, 3 for the weapon and 2 for the relic, although the
        // relic's roll above gave 0.
        EXPECT_EQ(config.GetMaxRuneSlotCount(c.type, Rarity::RARE), c.most) << static_cast<int>(c.type);
        if (c.logged) {
            EXPECT_TRUE(log.HasError(c.logged));
        }
    }
}

// Every drop of a battle rolls its bonus stats from these: once a drop has
// handed its list back, the next one's lists take the room it left.
TEST_F(DefaultEquipmentDropConfigTest, BonusStatTypesAreTheAvailableRowsInTheRoomAnEndedDropLeft) {
    std::vector<StatType> first = config.FindAvailableStatTypesForBonusStats(EquipmentType::WEAPON);
    // The types come in row order, with the unavailable BONUS_ATK_PERCENT of row 2 skipped.
    EXPECT_EQ(first, (std::vector<StatType>{StatType::BONUS_CRIT_CHANCE, StatType::BONUS_HP}));
    platform::memory::GiveBackList(first);
    // Counting starts after the list has been handed back, so the figure covers the second lookup
    // alone.
    const size_t before = testsupport::AllocationCount();
    const std::vector<StatType> next = config.FindAvailableStatTypesForBonusStats(EquipmentType::WEAPON);
    EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
    EXPECT_EQ(next, (std::vector<StatType>{StatType::BONUS_CRIT_CHANCE, StatType::BONUS_HP}));
}

// A battle's load makes the lists of its first roll ready on the thread the
// battle runs on, whose spares hold none yet.
TEST_F(DefaultEquipmentDropConfigTest, APreparedThreadsFirstBonusStatTypesTakeTheRoomMadeAtTheLoad) {
    // A new thread is needed because spares belong to a thread: on the test's own thread an
    // earlier lookup might already have left room. The join follows at once, so the captured
    // locals and the fixture outlive the thread's work.
    std::thread([&] {
        config.PrepareBonusStatsRolls();
        // Read after the preparation, which may allocate; only the lookup that follows must not.
        const size_t before = testsupport::AllocationCount();
        std::vector<StatType> types = config.FindAvailableStatTypesForBonusStats(EquipmentType::WEAPON);
        EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
        EXPECT_EQ(types, (std::vector<StatType>{StatType::BONUS_CRIT_CHANCE, StatType::BONUS_HP}));
    }).join();
}

TEST_F(DefaultEquipmentDropConfigTest, LookupsReadTheTableOfTheSubTypeAndLogTheirMisses) {
    // One capture spans the whole test, so each count of 1 below also says that none of the other
    // lookups logged that message.
    test_support::LogCapture log;
    std::array<int32_t, 2> count{};
    ASSERT_TRUE(config.FindBonusStatsCount(EquipmentType::COSMETIC_WING, Rarity::RARE, count));
    EXPECT_EQ(count, (std::array<int32_t, 2>{4, 4}));
    // A ring has no table of its own and reads the hero table's quantity [1, 2].
    ASSERT_TRUE(config.FindBonusStatsCount(EquipmentType::RING, Rarity::RARE, count));
    EXPECT_EQ(count, (std::array<int32_t, 2>{1, 2}));
    // The ancient table holds no quantity rows, so this is the one lookup of the three that logs a
    // miss.
    EXPECT_FALSE(config.FindBonusStatsCount(EquipmentType::ANCIENT, Rarity::RARE, count));
    EXPECT_EQ(log.Count("Cannot find bonus stats count for rarity of RARE"), 1);

    // A ring is no weapon, so the answer is null together with an error line that names the type.
    EXPECT_EQ(config.FindWeaponActiveSkill(1, 1, EquipmentType::RING, EquipmentTier::TWO, Rarity::RARE), nullptr);
    EXPECT_EQ(log.Count("Cannot find weapon active skill for equipment of type RING"), 1);
    const WeaponActiveSkillConfig* active =
        config.FindWeaponActiveSkill(1, 1, EquipmentType::COSMETIC_WEAPON, EquipmentTier::TWO, Rarity::RARE);
    ASSERT_NE(active, nullptr);
    ASSERT_EQ(active->SkillIdConfigs.size(), 1u);
    EXPECT_EQ(active->SkillIdConfigs[0].Id, 5) << "the cosmetic table's row";
    // The text "5=100" means id 5 at 100 percent, decoded to a rate of 1.0.
    EXPECT_FLOAT_EQ(active->SkillIdConfigs[0].Rate, 1.0f);
    ASSERT_EQ(active->SkillLevelsBySkillIdConfigs.size(), 1u);
    EXPECT_EQ(active->SkillLevelsBySkillIdConfigs[0].SkillId, 5);
    // Asking again must return the same pointer without allocating, so callers get the row decoded
    // earlier and not a new copy.
    const size_t before = testsupport::AllocationCount();
    EXPECT_EQ(config.FindWeaponActiveSkill(1, 1, EquipmentType::COSMETIC_WEAPON, EquipmentTier::TWO, Rarity::RARE), active)
        << "the table's own decoded row";
    EXPECT_EQ(testsupport::AllocationCount() - before, 0u);

    WeaponPassiveSkillConfig passive;
    // The cosmetic table has no passive skill rows, so even a cosmetic weapon finds none.
    EXPECT_FALSE(
        config.FindWeaponPassiveSkill(1, 1, EquipmentType::COSMETIC_WEAPON, EquipmentTier::TWO, Rarity::RARE, passive));
    AncientActiveSkillConfig ancient;
    EXPECT_FALSE(config.FindAncientActiveSkill(EquipmentType::WEAPON, EquipmentTier::TWO, Rarity::RARE, ancient));
    EXPECT_EQ(log.Count("Cannot find ancient active skill for equipment of type WEAPON"), 1);
    StatsConfig stats;
    // None of the three texts contains bonus stat value rows, so a type that is offered for a
    // piece can still lack a range.
    EXPECT_FALSE(config.FindStatsConfigOfBonusStats(EquipmentType::RING, StatType::BONUS_HP, Rarity::RARE, stats));
    EXPECT_EQ(log.Count("Cannot find stats config of bonus stats for stats type 'BONUS_HP' rarity 'RARE'"), 1);
    // No chance row means no passive skill, not an error.
    EXPECT_FALSE(config.IsPassiveSkillAvailableForWeaponOf(Rarity::RARE, generator)) << "no row";
}

}  // namespace GAME_FILE_LOCAL
}  // namespace config
