/*
 * Pins how mastery experience turns into levels, progress and totals. The fixture tests load a
 * small JSON table, fill per-mastery entries of a user record, and read back what MasteryUtils
 * computes from record and table together. Experience is what levels are derived from:
 * ValidateMasteryData folds a level stored in an entry into it, and SetTotalMasteryLevel writes
 * experience too. The last test needs no table and checks the sorted entry list and the experience
 * arithmetic on their own.
 */
#include "config/fighters/MasteryUtils.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

#include "config/economy/progression/MasteryConfig.h"
#include "config/TableFixtures.h"
#include "userdata/MasteryDataRules.h"

namespace config {
namespace GAME_FILE_LOCAL {

// Mastery 1: level 1 needs 2 COMMON runes (1000), level 2 two MAGIC runes
// (5000), level 3 one RARE rune (12500). Mastery 2 (disabled) has level 1 of
// 1000; mastery 3 has no rows.
const char* const kMasteries = R"({
  "masteryInfo": {"1": {"id": 1, "statType": "BONUS_ATK", "enable": true, "order": 1},
                  "2": {"id": 2, "statType": "BONUS_DEF", "enable": false, "order": 2},
                  "3": {"id": 3, "statType": "BONUS_HP", "enable": true, "order": 3}},
  "mastery1": {"0": {"level": 0, "runeRarity": "COMMON"},
               "1": {"level": 1, "runeRequire": 2, "runeRarity": "COMMON", "stat": 10},
               "2": {"level": 2, "runeRequire": 2, "runeRarity": "MAGIC", "stat": 20},
               "3": {"level": 3, "runeRequire": 1, "runeRarity": "RARE", "stat": 30}},
  "mastery2": {"0": {"level": 0, "runeRarity": "COMMON"}, "1": {"level": 1, "runeRequire": 2, "runeRarity": "COMMON", "stat": 5}}
})";

class MasteryUtilsTest : public testing::Test {
protected:
    // Throws on an unknown id, so a mistyped id ends the test with an exception and callers can
    // use the reference without a null check.
    const MasteryInfo& Info(int32_t id) const {
        for (const MasteryInfo* info : table->GetMasteryInfos())
            if (info->id == id) return *info;
        throw std::logic_error("no mastery");
    }
    std::shared_ptr<MasteryConfig> table = config_test::LoadTable<MasteryConfig>(kMasteries);
};

TEST_F(MasteryUtilsTest, ProgressWalksTheRowsAndStopsAtTheHighestLevel) {
    struct Case {
        int32_t exp;
        float progress;
        int32_t level;
    };
    // Thresholds add up: 1000, then 1000 + 5000 = 6000, then 18500. The fraction is the share of
    // the next step alone, so 3500 gives 1 + 2500 / 5000 = 1.5 and 12250 gives 2 + 6250 / 12500 =
    // 2.5. The largest int32 shows that progress is capped at 3.
    const Case cases[] = {
        {0, 0.0f, 0},      {500, 0.5f, 0},     {1000, 1.0f, 1},    {3500, 1.5f, 1},
        {6000, 2.0f, 2},   {12250, 2.5f, 2},   {18500, 3.0f, 3},   {std::numeric_limits<int32_t>::max(), 3.0f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exp);
        EXPECT_FLOAT_EQ(MasteryUtils::GetMasteryLvProgress(c.exp, Info(1), *table), c.progress);
        userdata::MasteryData data;
        // The lookup creates the entry in the empty record and returns it by reference, so the
        // assignment lands in data.
        userdata::GetMasteryLevelData(data, 1).exp = c.exp;
        EXPECT_EQ(MasteryUtils::GetMasteryLevel(Info(1), data, *table), c.level);
        EXPECT_EQ(MasteryUtils::IsMaxLevel(c.level, Info(1), *table), c.level == 3);
    }
    // A mastery without rows stays at level 0 whatever its experience.
    EXPECT_EQ(MasteryUtils::GetMasteryMaxLevel(Info(3), *table), 0);
    EXPECT_FLOAT_EQ(MasteryUtils::GetMasteryLvProgress(99999, Info(3), *table), 0.0f);
    // With a maximum of 0, level 0 already counts as the highest.
    EXPECT_TRUE(MasteryUtils::IsMaxLevel(0, Info(3), *table));
}

TEST_F(MasteryUtilsTest, TheTotalCountsDisabledMasteriesToo) {
    userdata::MasteryData data;
    userdata::GetMasteryLevelData(data, 1).exp = 6000;  // level 2
    userdata::GetMasteryLevelData(data, 2).exp = 1000;  // level 1, disabled
    // 2 from mastery 1 plus 1 from mastery 2; mastery 3 adds nothing.
    EXPECT_EQ(MasteryUtils::GetTotalMasteryLevel(data, *table), 3);
    EXPECT_EQ(MasteryUtils::GetTotalMasteryLevel(userdata::MasteryData{}, *table), 0);
}

TEST_F(MasteryUtilsTest, TheMigrationTurnsLevelsIntoExperienceOnce) {
    userdata::MasteryData data;
    // The fields are id, experience, level, and the ids start out of order. Level 3 of mastery 1
    // is worth 18500, which joins the 250 already there; level 1 of mastery 2 becomes 1000.
    data.masteryLevelDatas = {{2, 0, 1}, {1, 250, 3}};
    MasteryUtils::ValidateMasteryData(data, *table);
    const std::vector<std::vector<int32_t>> expected = {{1, 250 + 18500, 0}, {2, 1000, 0}, {3, 0, 0}};
    auto rows = [&data] {
        std::vector<std::vector<int32_t>> rows;
        for (const auto& entry : data.masteryLevelDatas) rows.push_back({entry.masteryId, entry.exp, entry.level});
        return rows;
    };
    EXPECT_EQ(rows(), expected) << "every mastery gets an entry, sorted by id";
    // Repeating is harmless because the first run left level at 0 in each entry; a level still
    // standing would add its 18500 again.
    MasteryUtils::ValidateMasteryData(data, *table);
    EXPECT_EQ(rows(), expected) << "a second run changes nothing";
}

TEST_F(MasteryUtilsTest, AUniformTotalGivesEachMasteryTheSameLevel) {
    userdata::MasteryData data;
    userdata::GetMasteryLevelData(data, 1).exp = 99;
    // 7 over 3 masteries: level 2 each, rows beyond a mastery's own ignored.
    MasteryUtils::SetTotalMasteryLevel(7, data, *table);
    // The 99 is replaced, not added to: 7 / 3 truncates to 2, and level 2 costs 1000 + 5000.
    EXPECT_EQ(userdata::GetMasteryLevelData(data, 1).exp, 6000);
    EXPECT_EQ(userdata::GetMasteryLevelData(data, 2).exp, 1000);
    EXPECT_EQ(userdata::GetMasteryLevelData(data, 3).exp, 0);
    // Reads back 2 + 1 + 0, so the total falls short of the 7 asked for when masteries run out of
    // rows.
    EXPECT_EQ(MasteryUtils::GetTotalMasteryLevel(data, *table), 3);
}

TEST(MasteryRecordTest, ReadingAMasteryLeavesASortedEntryAndExperienceSaturates) {
    userdata::MasteryData data;
    data.masteryLevelDatas = {{5, 10, 0}, {1, 20, 0}};
    userdata::MasteryLevelData& added = userdata::GetMasteryLevelData(data, 3);
    EXPECT_EQ(added.masteryId, 3);
    EXPECT_EQ(added.exp, 0);
    std::vector<int32_t> ids;
    for (const auto& entry : data.masteryLevelDatas) ids.push_back(entry.masteryId);
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 3, 5}));
    userdata::MasteryLevelData& first = userdata::GetMasteryLevelData(data, 1);
    // 20 plus the int32 maximum would overflow, so the sum has to stop at the maximum.
    userdata::AddExp(first, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(first.exp, std::numeric_limits<int32_t>::max());
    userdata::ResetExp(first);
    EXPECT_EQ(first.exp, 0);
    // Only the lookup of id 3 added an entry; id 1 was found in place, and resetting its
    // experience did not remove it.
    EXPECT_EQ(data.masteryLevelDatas.size(), 3u);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace config
