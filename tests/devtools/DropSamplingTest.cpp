/*
 * Checks drop sampling against a scripted roll, so that the counts in the report can be worked out
 * by hand. The sampling asks the roll for one piece per drop, passes the generator on, and tallies
 * the returned pieces into its report. The roll alternates by its own counter and takes only the
 * HP stat values from the generator, so a seed changes those values but no count. It also notes
 * the hero ids it is given, which a test reads back through the shared pointer.
 */
#include "devtools/DropSampling.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/Random.h"
#include "support/core/LogCapture.h"

namespace GAME_FILE_LOCAL {

// Hands out a RARE weapon of grade 2 with the primary skill "1_1_7" at level
// 3 and two unsorted HP and ATK bonus stats, then a COMMON ring without
// skills, in turn; draws one number a piece.
class AlternatingRoll final : public config::EquipmentDropLogic {
public:
    userdata::EquipmentConfigId Drop(const config::CharacterId& hero, const config::GradeDropConfigs&,
                                     const config::RarityDropConfigs&, const config::TypeDropConfigs&,
                                     const std::string&, const std::vector<int32_t>*,
                                     platform::engine::Random& generator) override {
        // Packs the three ids into one number to compare: group 1, sub 1 and id 1 give 100 + 10 +
        // 1 = 111.
        heroes.push_back(hero.groupId * 100 + hero.subId * 10 + hero.id);
        userdata::EquipmentConfigId piece;
        // The old value of the counter decides: rolls 0 and 2 are weapons and roll 1 is a ring, so
        // three drops give two weapons and one ring.
        const bool weapon = (rolls++ % 2) == 0;
        piece.EquipmentType = weapon ? config::EquipmentType::WEAPON : config::EquipmentType::RING;
        piece.Tier = config::EquipmentTier::TWO;
        piece.Rarity = weapon ? config::Rarity::RARE : config::Rarity::COMMON;
        if (weapon) {
            piece.AddActiveSkill("1_1_7", 3);
            userdata::EquipmentStat hp;
            hp.type = config::StatType::BONUS_HP;
            // Drawn only for a weapon and once for each, as both HP entries below are copies of
            // this stat.
            hp.value = generator.Value();
            userdata::EquipmentStat atk;
            atk.type = config::StatType::BONUS_ATK;
            // The same HP stat stands on both sides of ATK, so merging would shorten the list and
            // sorting would move ATK from index 1.
            piece.Stats = {hp, atk, hp};
        }
        return piece;
    }
    int rolls = 0;
    std::vector<int> heroes;
};

devtools::DropSampling Sampling(int32_t count, std::shared_ptr<AlternatingRoll> roll) {
    // The drop tables can stay empty because AlternatingRoll ignores them.
    return devtools::DropSampling(count, {}, {}, {}, "equipment", std::move(roll));
}

TEST(DropSamplingTest, NoRollsReportZeroAndEmptyMaps) {
    test_support::LogCapture log;
    auto sampling = Sampling(0, std::make_shared<AlternatingRoll>());
    platform::engine::Random generator(1);
    sampling.DoSample(generator);
    // With nothing counted, the report still prints its lines, with empty maps and lists in them.
    sampling.GetReport().ShowReportToConsole();
    EXPECT_EQ(log.Count("Drop count: 0"), 1);
    EXPECT_EQ(log.Count("Grade: {}"), 1);
    EXPECT_EQ(log.Count("SkillLevel: {}\n{}"), 1);
    EXPECT_EQ(log.Count("Bonus stat types: []"), 1);
}

TEST(DropSamplingTest, PiecesAreCountedAsTheRollReturnsThem) {
    const auto roll = std::make_shared<AlternatingRoll>();
    auto sampling = Sampling(3, roll);
    platform::engine::Random generator(5);
    sampling.DoSample(generator);
    const auto& report = sampling.GetReport();
    EXPECT_EQ(roll->heroes, (std::vector<int>{111, 111, 111}));
    EXPECT_EQ(report.dropCount, 3);
    EXPECT_EQ(*report.gradeReport.countByGrade.Find("TWO"), 3);
    EXPECT_EQ(*report.rarityReport.countByRarity.Find("RARE"), 2);
    EXPECT_EQ(*report.skillIdReport.countBySkillId.Find("1_1_7"), 2);
    EXPECT_EQ(*report.skillIdReport.countBySkillId.Find(""), 1) << "a piece without a skill counts under the empty id";
    EXPECT_EQ(*report.skillLevelReport.report.Find("1_1_7")->Find("3"), 2);
    EXPECT_EQ(*report.bonusStatReport.countByStatType.Find("BONUS_HP"), 4) << "unmerged: two HP stats a weapon";
    EXPECT_EQ(*report.equipmentHasSkillReport.countByRarity.Find("COMMON"), 0) << "a rolled rarity without skills";
    EXPECT_EQ(*report.equipmentHasSkillReport.countByRarity.Find("RARE"), 2);
    // One list per piece, including an empty one for the ring, so the list count equals the drop
    // count.
    ASSERT_EQ(report.bonusStatTypesReport.bonusStatsList.size(), 3u);
    EXPECT_EQ(report.bonusStatTypesReport.bonusStatsList[0].size(), 3u) << "neither merged nor sorted";
    EXPECT_EQ(report.bonusStatTypesReport.bonusStatsList[0][1].type, config::StatType::BONUS_ATK);
}

TEST(DropSamplingTest, OneSeedGivesOneReport) {
    const auto lines = [](int32_t seed) {
        // A fresh roll and generator on each call keep the counter and the random state from
        // carrying over, so the seed is the only difference between calls.
        auto sampling = Sampling(4, std::make_shared<AlternatingRoll>());
        platform::engine::Random generator(seed);
        sampling.DoSample(generator);
        return sampling.GetReport().Lines();
    };
    EXPECT_EQ(lines(8), lines(8));
    // Seeds 8 and 9 both give two weapons and two rings, so only lines that show stat values can
    // differ.
    EXPECT_NE(lines(8), lines(9)) << "the stat values differ";
    EXPECT_EQ(lines(8)[0], "Drop count: 4");
}

}  // namespace GAME_FILE_LOCAL
