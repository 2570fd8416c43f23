/*
 * Runs a summoning skill in a simulated battle and checks when its summons appear, how many may
 * live at once and how many random draws its intervals cost. Each test builds a BroodBattle, whose
 * constructor fills the config and the one spawn frame before Keeper casts the skill. The timing
 * tests then step the clock and compare the recorded summons with the skill's own counters and the
 * log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/damage/HealthComponent.h"
#include "core/ecs/Entity.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/monsters/Monster4007/Monster4007Skill1.h"
#include "support/skills/SpawnerBattle.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using Brood = Monster4007::Monster4007Skill1;
using testing::SeriesFields;
using testing::SeriesFrame;
using testing::SpawnerBattle;

// A brood keeper whose one spawn frame at 0 s starts `count` summons at
// once; the cast lasts 10 s.
class BroodBattle : public SpawnerBattle {
public:
    explicit BroodBattle(const std::string& extras, int32_t count = 3)
        : SpawnerBattle([](const Dependencies& d) { return std::make_shared<Brood>(d); }) {
        config->extras = extras;
        config->duration = 10.0f;
        SeriesFields fields;
        fields.count = count;
        frames.push_back(SeriesFrame(0.0f, fields));
    }
    // The downcast holds because the constructor's factory makes a Brood.
    Brood& Keeper() { return static_cast<Brood&>(Cast()); }
    void Kill(core::Entity& monster) { monster.GetComponent<battle::HealthComponent>()->SetCurHealth(0.0f); }
    int Logged(const std::string& what) const {
        return static_cast<int>(skills.log->Starting("fighter 900 " + what).size());
    }
};

TEST(Monster4007Skill1Test, SummonsComeOneAnIntervalApartUpToTheCapAndAFallenOneMakesRoom) {
    // maxMonster 2, three summons configured, intervals 1 then 2.
    BroodBattle battle(R"({"maxMonster": 2, "spawnIntervals": [1, 2]})");
    Brood& keeper = battle.Keeper();
    EXPECT_FLOAT_EQ(keeper.SpawnTime(), 1.0f);
    std::vector<float> times = battle.StepRecordingSummons(5.0f);
    ASSERT_EQ(times.size(), 2u) << "the third waits for room";
    // The intervals add up: 1, then 1 + 2 = 3. The tolerance of 0.041 leaves room for two 0.02 s
    // updates.
    EXPECT_NEAR(times[0], 1.0f, 0.041f);
    EXPECT_NEAR(times[1], 3.0f, 0.041f) << "2 s after the first";
    EXPECT_EQ(keeper.SpawnedCount(), 2);
    EXPECT_EQ(battle.Logged("PlayAnimation Skill1"), 2);
    EXPECT_EQ(battle.Logged("QueueAnimation Idle"), 2);

    // The fall is noticed in the next update, at 5.02 s. The list has just two intervals, so the
    // third wait is again its last one, 2 s, which gives 7.02.
    battle.Kill(*battle.summoned.front());
    battle.Step();
    EXPECT_EQ(keeper.SpawnedCount(), 1);
    EXPECT_NEAR(keeper.SpawnTime(), 5.02f + 2.0f, 0.041f) << "the interval restarts from the fall";
    times = battle.StepRecordingSummons(9.0f);
    ASSERT_EQ(times.size(), 1u);
    EXPECT_NEAR(times[0], 7.02f, 0.041f);
    battle.StepRecordingSummons(10.0f);
    EXPECT_EQ(battle.summoned.size(), 3u) << "the frame's three are used up";
}

TEST(Monster4007Skill1Test, WithoutAListEachIntervalIsOneDrawInTheRange) {
    struct Case {
        const char* name;
        const char* extras;
        int drawsAtConstruction;
    };
    const std::vector<Case> cases = {
        {"drawn", R"({"maxMonster": 1, "minInterval": 0.5, "maxInterval": 1.5})", 1},
        {"listed: no draw", R"({"maxMonster": 1, "spawnIntervals": [0.5]})", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With a count of 1 a single interval is needed, hence at most one draw. The listed 0.5
        // also lies within 0.5 to 1.5, so both cases share the bounds below.
        BroodBattle battle(c.extras, 1);
        Brood& keeper = battle.Keeper();
        EXPECT_EQ(battle.skills.environment.Draws().Draws(), c.drawsAtConstruction);
        EXPECT_GE(keeper.SpawnTime(), 0.5f);
        EXPECT_LE(keeper.SpawnTime(), 1.5f);
    }
}

TEST(Monster4007Skill1Test, AKeeperWithNoRoomSummonsNothing) {
    BroodBattle battle("");
    battle.Keeper();
    EXPECT_TRUE(battle.StepRecordingSummons(3.0f).empty()) << "maxMonster defaults to 0";
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
