/*
 * Checks that a skill's spawner passes its request on to the scene object spawner and hands the
 * answer back, and that a timed wait calls back once when its time is reached. The spawner test
 * uses a recording double that answers at once, and the wait test feeds time steps from a table
 * and notes the step at which the callback ran.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skills/assembly/DefaultMonsterSpawner.h"
#include "skills/assembly/KrelWaitForSeconds.h"
#include "support/core/Thrown.h"

namespace skills {
namespace GAME_FILE_LOCAL {

// Records every spawn request and answers it with a ticket.
class RecordingSceneObjectSpawner final : public SceneObjectSpawner {
public:
    struct Request {
        std::string id;
        float x;
        float y;
        SpawnSource source;
    };

    void SpawnMonster(const std::string& id, float x, float y, SpawnSource spawnSource,
                      OnSpawnSuccess onSpawnSuccess) override {
        // The request is stored before the answer is given, because the ticket is computed from
        // the count: the first request gets 40 + 1 = 41.
        requests.push_back({id, x, y, spawnSource});
        onSpawnSuccess(nullptr, 40 + static_cast<int>(requests.size()));
    }

    std::vector<Request> requests;
};

TEST(DefaultMonsterSpawnerTest, SpawnsThroughTheDungeonAsASkill) {
    RecordingSceneObjectSpawner dungeon;
    DefaultMonsterSpawner spawner(&dungeon);
    int ticket = 0;
    // The double answers inside the call, so ticket is already set when Spawn returns.
    spawner.Spawn("1002_1_3", 1.5f, -2.0f, [&](platform::engine::SceneObject*, int id) { ticket = id; });

    ASSERT_EQ(dungeon.requests.size(), 1u);
    EXPECT_EQ(dungeon.requests[0].id, "1002_1_3");
    EXPECT_FLOAT_EQ(dungeon.requests[0].x, 1.5f);
    EXPECT_FLOAT_EQ(dungeon.requests[0].y, -2.0f);
    EXPECT_EQ(dungeon.requests[0].source, SpawnSource::Skill);
    // Pins the enum's number as well as its name, so reordering the enum makes this fail.
    EXPECT_EQ(static_cast<int>(dungeon.requests[0].source), 1);
    EXPECT_EQ(ticket, 41) << "the dungeon's answer reaches the skill";
}

TEST(DefaultMonsterSpawnerTest, NeedsASpawner) {
    EXPECT_EQ(test_support::ThrownBy([] { DefaultMonsterSpawner spawner(nullptr); }),
              (test_support::Thrown{"NullReferenceError", "spawner is null"}));
}

TEST(KrelWaitForSecondsTest, CallsBackOnceWhenTheWaitIsReached) {
    struct Case {
        const char* name;
        float wait;
        std::vector<float> steps;
        // The step index (from 0) at which the callback runs.
        int calledAt;
    };
    // Steps after the expected one are there to show that no second call follows. In "passed over"
    // the sums are 0.2, 0.4 and 0.6, so 0.5 is first passed at index 2.
    const std::vector<Case> cases = {
        {"exactly reached", 0.5f, {0.25f, 0.25f, 0.25f, 1.0f}, 1},
        {"passed over", 0.5f, {0.2f, 0.2f, 0.2f, 0.2f}, 2},
        {"no wait, no time", 0.0f, {0.0f, 0.0f}, 0},
        {"never reached", 1.0f, {0.3f, 0.3f, 0.3f}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> calls;
        int step = 0;
        // The callback captures step by reference and so records the step that is running when it
        // fires. This is why step is declared outside the loop.
        KrelWaitForSeconds wait(c.wait, [&] { calls.push_back(step); });
        for (; step < static_cast<int>(c.steps.size()); ++step) wait.Update(c.steps[step]);
        if (c.calledAt < 0) {
            EXPECT_TRUE(calls.empty());
            EXPECT_FALSE(wait.IsFinished());
        } else {
            EXPECT_EQ(calls, std::vector<int>{c.calledAt});
            EXPECT_TRUE(wait.IsFinished());
        }
    }
}

}  // namespace
}  // namespace skills
