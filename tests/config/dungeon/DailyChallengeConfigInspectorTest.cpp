/*
 * Checks how a base dungeon layout is stretched to the length of a daily run: its stages and stage
 * ids, its gates and the activators between stages. The fixture loads the shipped table and
 * prepares a small base layout; a test copies that base into a run object, calls the rebuild
 * methods with a stage count and reads the lists they leave. RebuildStageActivators also takes the
 * table, because the kind of an activator depends on the round before it. A sample's stage and id
 * can then be written over a place that RebuildStageList has made.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../TableFixtures.h"
#include "config/dungeon/daily/DailyChallengeConfig.h"
#include "config/dungeon/daily/DailyChallengeConfigInspector.h"
#include "support/config/ShippedTableText.h"

namespace GAME_FILE_LOCAL {

using config::StageActivatorName;

// The shipped rounds as a run plays them: orders 1, 2, 3, 5, 6 (round 4 has
// no samples); rounds 2 and 5 offer buffs.
class DailyChallengeLayoutTest : public ::testing::Test {
protected:
    DailyChallengeLayoutTest() {
        table = config_test::LoadTable<config::DailyChallengeConfig>(test_support::ShippedTableText("DailyChallengeConfig"));
        base.dungeonId = 701;
        // One challenge in the first stage and two in the second let a test tell by size alone
        // which base stage ended up at which place.
        base.stages.resize(2);
        base.stages[0].challenges.resize(1);
        base.stages[1].challenges.resize(2);
        config::GateInspector gate;
        // An id other than 0 tells a copied base gate from a default-made one, whose id is 0.
        gate.gateId = 9;
        base.gates = {gate};
    }

    // Reduces the activators to their kinds, in list order, so that a whole run compares with one
    // expected vector.
    static std::vector<StageActivatorName> Kinds(const config::DailyChallengeConfigInspector& layout) {
        std::vector<StageActivatorName> kinds;
        for (const auto& activator : layout.stageActivators) kinds.push_back(activator.stageActivatorName);
        return kinds;
    }

    std::shared_ptr<config::DailyChallengeConfig> table;
    config::DungeonConfigInspector base;
};

TEST_F(DailyChallengeLayoutTest, FiveRoundsOverTwoBaseStagesAndOneGateReuseTheGateAndNumberTheActivators) {
    config::DailyChallengeConfigInspector run(base);
    run.RebuildStageList(5);
    run.RebuildGates(5);
    // Activators and gates stand between stages, so five stages give four of each.
    run.RebuildStageActivators(5, *table);

    ASSERT_EQ(run.stages.size(), 5u);
    EXPECT_EQ(run.stages[0].challenges.size(), 1u) << "the base layout's stages come first";
    EXPECT_EQ(run.stages[1].challenges.size(), 2u);
    for (size_t i = 2; i < 5; ++i) EXPECT_TRUE(run.stages[i].challenges.empty()) << "stage " << i << " is new";
    EXPECT_EQ(run.stageIds, std::vector<int32_t>(5, 0));
    ASSERT_EQ(run.gates.size(), 4u);
    for (const auto& gate : run.gates) EXPECT_EQ(gate.gateId, 9) << "the one base gate stands at every place";
    ASSERT_EQ(run.stageActivators.size(), 4u);
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(run.stageActivators[i].stageActivatorId, i + 1);
    EXPECT_EQ(run.dungeonId, 701);
    EXPECT_EQ(base.stages.size(), 2u) << "the base layout stays as it is";
}

TEST_F(DailyChallengeLayoutTest, AnActivatorWaitsForTheBuffChoiceAfterARoundThatOffersBuffs) {
    struct Case {
        int32_t stageCount;
        std::vector<StageActivatorName> kinds;
    };
    const auto T = StageActivatorName::ChallengeTimer;
    const auto L = StageActivatorName::ChallengeLevelUp;
    // Activator i follows the i-th round played. Five stages play orders 1, 2, 3, 5, 6, so the
    // second and fourth activators follow the buff rounds 2 and 5. With seven stages the rounds
    // before an activator are 1, 2, 3, 5, 6, 6, which gives T, L, T, L, T, T.
    const std::vector<Case> cases{
        {1, {}},
        {2, {T}},
        {5, {T, L, T, L}},
        // Stages past the table keep the last round, which offers nothing.
        {7, {T, L, T, L, T, T}},
    };
    for (const Case& c : cases) {
        config::DailyChallengeConfigInspector run(base);
        run.RebuildStageActivators(c.stageCount, *table);
        EXPECT_EQ(Kinds(run), c.kinds) << c.stageCount << " stages";
    }
}

TEST_F(DailyChallengeLayoutTest, TheRebuildsKeepTheirEdges) {
    config::DailyChallengeConfigInspector run(base);
    run.RebuildStageList(0);
    EXPECT_EQ(run.stages.size(), 2u) << "no rounds leave the stages alone";
    EXPECT_TRUE(run.stageIds.empty());
    // The base brings one gate, so an empty list shows that the rebuild drops surplus gates as
    // well as adding missing ones.
    run.RebuildGates(1);
    EXPECT_TRUE(run.gates.empty()) << "one stage needs no gate";

    config::DailyChallengeConfigInspector bare;
    bare.RebuildGates(3);
    ASSERT_EQ(bare.gates.size(), 2u) << "without a base gate, empty gates";
    EXPECT_EQ(bare.gates[0].gateId, 0);
}

TEST_F(DailyChallengeLayoutTest, ASamplesStageAndIdLandOnlyAtAPlaceOfTheLayout) {
    config::DailyChallengeConfigInspector run(base);
    run.RebuildStageList(3);
    config::StageInspector sample;
    sample.challenges.resize(4);
    // Three stages have the places 0 to 2: index 3 is one past the end and -1 lies before the
    // start, and both calls must change nothing. Starting with 2 shows that the index decides the
    // place, not the order of the calls.
    for (const int32_t index : {2, 0, 3, -1}) {
        run.AddStageGoalId(index, 7000 + index);
        run.ImportStage(index, sample);
    }
    // Place 1 is not visited, so it keeps the id 0 and the two challenges of the base stage.
    EXPECT_EQ(run.stageIds, (std::vector<int32_t>{7000, 0, 7002}));
    EXPECT_EQ(run.stages[0].challenges.size(), 4u);
    EXPECT_EQ(run.stages[1].challenges.size(), 2u);
    EXPECT_EQ(run.stages[2].challenges.size(), 4u);
}

}  // namespace GAME_FILE_LOCAL
