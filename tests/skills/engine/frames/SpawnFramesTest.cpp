/*
 * Casts a skill that holds one spawn-monster frame, steps the summoner through it, and checks
 * when, where and how the monsters come out. Params carries the frame's settings, CastSpawn puts
 * the frame at time 0 and casts, and FrameTestWorld::Step then drives the skill. Spawn requests
 * and the set-up calls on monsters end up as text lines in the shared world.log, so expectations
 * compare strings, their order included. A test that needs monster objects installs a factory on
 * world.monsterSpawner before stepping; the others look at the requests alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/scene/SceneObject.h"
#include "skills/engine/events/EventFrame.h"
#include "support/core/LogCapture.h"
#include "support/skills/FrameTestWorld.h"
#include "support/skills/RecordingSummonedMonster.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using testing::FrameTestWorld;

// Map from -10 to 10, ground at 0; the summoner stands at (1, 2).
class SpawnFramesTest : public ::testing::Test {
protected:
    // The defaults ask for one monster at the caster's position: zero amplitude with density 1
    // leaves a single candidate point, so a test sets just the fields it is about.
    struct Params {
        int32_t count = 1;
        // Seconds between two spawns; zero or less makes the whole count due at the delay.
        float interval = 1.0f;
        float xAmplitude = 0.0f;
        // Number of evenly spaced candidates across the amplitude, both ends included: amplitude 4
        // with density 3 gives -2, 0 and 2 around the base point.
        int32_t xDensity = 1;
        float yAmplitude = 0.0f;
        int32_t yDensity = 1;
        Vector2 offset{};
        CoordinateOrigin origin = CoordinateOrigin::CasterPosition;
        // Narrows the map on both sides: with 2, x may not go beyond 8 on this map.
        float padding = 0.0f;
        OnSpawnMovementType movement = OnSpawnMovementType::Idle;
        float delay = 0.0f;
        float suicideAfter = 0.0f;
    };

    // The literals 0.25, 0.5 and 3 are the jump settings. They return unchanged in the "QueueJump
    // 2 0.25 0.5 3" lines of the jump cases, so changing them here means changing those lines too.
    static std::unique_ptr<EventFrame> SpawnFrame(float frame, const Params& p) {
        return EventFrame::OfSpawnMonster(frame, std::string("slime"), p.count, p.interval, p.xAmplitude, p.xDensity,
                                          p.yAmplitude, p.yDensity, p.offset, p.origin, p.padding, p.movement, 0.25f,
                                          0.5f, 3.0f, std::shared_ptr<const ObjectTemplate>(), p.delay,
                                          p.suicideAfter);
    }
    // The frame sits at time 0, so it fires in the first Step after this call and not during the
    // cast. The default 10 s outlast the longest schedule below, 12 updates of 0.25 s.
    void CastSpawn(const Params& p, float skillDuration = 10.0f) {
        auto skill = world.MakeSkill(skillDuration);
        skill->AddEventFrame(SpawnFrame(0.0f, p));
        world.Cast(*summoner, skill);
    }
    // Monsters get objects, placed as the dungeon would at (x, -5).
    void MakeMonsterObjects() {
        // The factory ignores the requested height and uses -5, so a test can tell whether the
        // frame moved the monster afterwards. Names count up from "monster 1", and since the
        // recorder logs under that name its lines start with "monster monster 1".
        world.monsterSpawner.MakeMonstersWith([this](const std::string&, float x, float) {
            auto& monster = world.scene.CreateObject("monster " + std::to_string(++made));
            monster.GetTransform().SetPosition({x, -5.0f, 0.0f});
            monster.AddComponent<testing::RecordingSummonedMonster>(monster.Name(), world.log);
            return &monster;
        });
    }
    // Lines are written when a monster is asked for, before any object is handed back, so this
    // counts requests even while callbacks are held.
    std::vector<std::string> Spawns() const { return world.log->Starting("spawn"); }

    // Must stay declared before summoner, whose initializer calls into it; members are initialized
    // in declaration order.
    FrameTestWorld world;
    std::shared_ptr<testing::RecordingFighter> summoner = world.AddFighter(1, "monsters", {1, 2, 0});
    int made = 0;
};

struct ScheduleCase {
    const char* name;
    int32_t count;
    float delay;
    float interval;
    float dt;
    // Expected number of spawns in each update; its length also decides how many updates the test
    // runs.
    std::vector<int> spawnsPerUpdate;
};

class SpawnScheduleTest : public SpawnFramesTest, public ::testing::WithParamInterface<ScheduleCase> {};

TEST_P(SpawnScheduleTest, SpawnsAtTheDelayAndThenEveryInterval) {
    const ScheduleCase& c = GetParam();
    Params p;
    p.count = c.count;
    p.delay = c.delay;
    p.interval = c.interval;
    CastSpawn(p);

    std::vector<int> spawns;
    for (std::size_t update = 0; update < c.spawnsPerUpdate.size(); ++update) {
        // Cleared before every step so that the count below covers this update alone and not the
        // sum so far.
        world.log->Clear();
        FrameTestWorld::Step(*summoner, c.dt);
        spawns.push_back(static_cast<int>(Spawns().size()));
    }

    EXPECT_EQ(spawns, c.spawnsPerUpdate);
}

// With delay 0.5, interval 1 and steps of 0.25, spawns fall due at 0.5, 1.5 and 2.5 s, which are
// updates 2, 6 and 10. One step of 3 s passes all three times, so all three must come out together
// instead of one per update.
INSTANTIATE_TEST_SUITE_P(
    Schedules, SpawnScheduleTest,
    ::testing::Values(
        ScheduleCase{"ThreeEverySecondAfterHalfOne", 3, 0.5f, 1.0f, 0.25f, {0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0}},
        ScheduleCase{"AllDueInOneLongStep", 3, 0.5f, 1.0f, 3.0f, {3, 0}},
        ScheduleCase{"NoDelaySpawnsInTheFiringUpdate", 2, 0.0f, 0.5f, 0.25f, {1, 1, 0, 0}},
        ScheduleCase{"NoMonsters", 0, 0.0f, 1.0f, 0.25f, {0, 0, 0}},
        ScheduleCase{"NoIntervalSpawnsAllAtTheDelay", 3, 0.25f, 0.0f, 0.25f, {3, 0, 0}},
        ScheduleCase{"NegativeIntervalSpawnsAllAtTheDelay", 2, 0.5f, -1.0f, 0.25f, {0, 2, 0}}),
    [](const auto& info) { return info.param.name; });

struct PlaceCase {
    const char* name;
    CoordinateOrigin origin;
    Vector2 offset;
    Direction facing;
    float padding;
    // The complete log line, with the coordinates as the log prints them: -1 and not -1.0.
    std::string spawn;
};

class SpawnPlaceTest : public SpawnFramesTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(SpawnPlaceTest, PlacesAtTheBasePointWithDensityOne) {
    const PlaceCase& c = GetParam();
    // Facing is set before the cast because the caster-relative offset is mirrored by it.
    summoner->Face(c.facing);
    Params p;
    p.origin = c.origin;
    p.offset = c.offset;
    p.padding = c.padding;
    CastSpawn(p);

    FrameTestWorld::Step(*summoner, 0.02f);

    EXPECT_EQ(Spawns(), std::vector<std::string>{c.spawn});
}

// From the caster at (1, 2), offset 2 goes against the facing: 1 - 2 = -1 when facing right, 1 + 2
// = 3 when facing left. World and map-centre origins ignore the facing. In the padded case x = 15
// is pulled back to 10 - 2 = 8.
INSTANTIATE_TEST_SUITE_P(
    Places, SpawnPlaceTest,
    ::testing::Values(
        PlaceCase{"BehindACasterFacingRight", CoordinateOrigin::CasterPosition, {2, 0}, Direction::Right, 0,
                  "spawn slime at -1 2"},
        PlaceCase{"BehindACasterFacingLeft", CoordinateOrigin::CasterPosition, {2, 0}, Direction::Left, 0,
                  "spawn slime at 3 2"},
        PlaceCase{"HeightIsNotMirrored", CoordinateOrigin::CasterPosition, {0, 1.5f}, Direction::Right, 0,
                  "spawn slime at 1 3.5"},
        PlaceCase{"WorldPositionAsGiven", CoordinateOrigin::WorldPosition, {4, 1}, Direction::Right, 0,
                  "spawn slime at 4 1"},
        PlaceCase{"MapCentreOnTheGround", CoordinateOrigin::MapCenterPosition, {2, 1}, Direction::Left, 0,
                  "spawn slime at 2 1"},
        PlaceCase{"LeftoverProjectileOriginIsTheWorldOrigin", CoordinateOrigin::ProjectilePostion, {2, 1},
                  Direction::Left, 0, "spawn slime at 0 0"},
        PlaceCase{"KeptInsideThePaddedBounds", CoordinateOrigin::WorldPosition, {15, 0}, Direction::Left, 2,
                  "spawn slime at 8 0"}),
    [](const auto& info) { return info.param.name; });

TEST_F(SpawnFramesTest, DrawsOneCandidatePerAxisFromTheBattleGenerator) {
    Params p;
    p.xDensity = 3;
    p.xAmplitude = 4.0f;
    p.yDensity = 5;
    p.yAmplitude = 2.0f;
    CastSpawn(p);

    FrameTestWorld::Step(*summoner, 0.02f);

    // A second generator with the world's seed replays the draws, so x has to be drawn before y
    // here as it is in the frame.
    testing::SeededBattleRandom expected(0);
    // Base 1 minus half the amplitude, plus the index times 4 / (3 - 1) = 2: candidates -1, 1 and
    // 3. For y the step is 2 / (5 - 1) = 0.5, from 1 up to 3.
    const float x = 1.0f - 2.0f + 2.0f * static_cast<float>(expected.RandomRangeInteger(0, 3));
    const float y = 2.0f - 1.0f + 0.5f * static_cast<float>(expected.RandomRangeInteger(0, 5));
    EXPECT_EQ(Spawns(), std::vector<std::string>{fmt::format("spawn slime at {0} {1}", x, y)});
    EXPECT_EQ(world.environment.Draws().Draws(), 2);
}

TEST_F(SpawnFramesTest, IdleMonsterIsSetUpWhereItWasPlaced) {
    MakeMonsterObjects();
    Params p;
    p.suicideAfter = 5.0f;
    CastSpawn(p);

    FrameTestWorld::Step(*summoner, 0.02f);

    EXPECT_EQ(world.log->Starting("monster"),
              (std::vector<std::string>{"monster monster 1 MarkSpawnedByOtherFighter",
                                        "monster monster 1 SetSuicideCountdown 5"}));
    // The factory left the object at height -5, so y = 2 shows that the set-up moved it.
    EXPECT_EQ(world.scene.FindRoot("monster 1")->GetTransform().Position(), (Vector3{1, 2, 0}))
        << "its height set to the drawn one";
}

// A jumping monster appears at the base point's x and jumps to its drawn x.
struct JumpCase {
    const char* name;
    int drawnIndex;  // of the three candidates -2, 0, 2 around x = 1
    // 0 leaves the facing to the landing side; 1 makes the recorder report that direction whatever
    // it was told.
    int forcedFacing;
    std::vector<std::string> setUp;
};

class SpawnJumpTest : public SpawnFramesTest, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(SpawnJumpTest, TurnsTowardItsLandingAndJumps) {
    const JumpCase& c = GetParam();
    world.monsterSpawner.MakeMonstersWith([&](const std::string&, float x, float) {
        auto& monster = world.scene.CreateObject("jumper");
        monster.GetTransform().SetPosition({x, 0.0f, 0.0f});
        monster.AddComponent<testing::RecordingSummonedMonster>("jumper", world.log, c.forcedFacing);
        return &monster;
    });
    // A battle seed whose first draw picks the wanted candidate.
    int32_t seed = 0;
    while (testing::SeededBattleRandom(seed).RandomRangeInteger(0, 3) != c.drawnIndex) ++seed;
    // Has to replace the world's generator before the step, since the frame draws its landing
    // there.
    world.environment.Draws() = testing::SeededBattleRandom(seed);
    Params p;
    p.movement = OnSpawnMovementType::Jump;
    p.xDensity = 3;
    p.xAmplitude = 4.0f;
    p.suicideAfter = 0.0f;
    CastSpawn(p);

    FrameTestWorld::Step(*summoner, 0.02f);

    // The request names the base x of 1, not the landing x; the drawn point shows up in the jump
    // alone.
    EXPECT_EQ(Spawns(), std::vector<std::string>{"spawn slime at 1 2"});
    EXPECT_EQ(world.log->Starting("monster jumper"), c.setUp);
}

// Index 0 lands at 1 - 2 = -1 and index 2 at 1 + 2 = 3, so both jumps cover a distance of 2 and
// differ in direction. In the forced case the monster is still told to face -1, but its movement
// direction follows the facing it ends up with. A countdown of 0 is passed on as well.
INSTANTIATE_TEST_SUITE_P(
    Jumps, SpawnJumpTest,
    ::testing::Values(JumpCase{"LandingOnTheLeftFacesLeft", 0, 0,
                               {"monster jumper UpdateDirection -1", "monster jumper SetMovementDirection -1",
                                "monster jumper QueueJump 2 0.25 0.5 3", "monster jumper MarkSpawnedByOtherFighter",
                                "monster jumper SetSuicideCountdown 0"}},
                      JumpCase{"LandingOnTheRightFacesRight", 2, 0,
                               {"monster jumper UpdateDirection 1", "monster jumper SetMovementDirection 1",
                                "monster jumper QueueJump 2 0.25 0.5 3", "monster jumper MarkSpawnedByOtherFighter",
                                "monster jumper SetSuicideCountdown 0"}},
                      JumpCase{"ForcedFacingWins", 0, 1,
                               {"monster jumper UpdateDirection -1", "monster jumper SetMovementDirection 1",
                                "monster jumper QueueJump 2 0.25 0.5 3", "monster jumper MarkSpawnedByOtherFighter",
                                "monster jumper SetSuicideCountdown 0"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(SpawnFramesTest, InterruptionDropsPendingSpawnsButSetsUpMonstersAlreadyAskedFor) {
    MakeMonsterObjects();
    // Holds the finished monster back, so that the skill can be interrupted between the request
    // and its answer.
    world.monsterSpawner.HoldCallbacks(true);
    Params p;
    p.count = 3;
    p.interval = 1.0f;
    CastSpawn(p);
    FrameTestWorld::Step(*summoner, 0.25f);
    ASSERT_EQ(Spawns().size(), 1u);

    summoner->InterruptSkill("cast");
    // Twelve steps of 0.25 s cover 3 s, well past the times at which the second and third monster
    // would have been due.
    FrameTestWorld::Step(*summoner, 0.25f, 12);
    // The answer arrives after the skill has gone; the monster must still be set up, or it would
    // stay in the scene unmarked.
    world.monsterSpawner.CallBack();

    EXPECT_EQ(Spawns().size(), 1u);
    EXPECT_EQ(world.log->Starting("monster monster 1 MarkSpawnedByOtherFighter").size(), 1u);
}

TEST_F(SpawnFramesTest, MonsterObjectWithoutItsSetUpPartIsReported) {
    world.monsterSpawner.MakeMonstersWith([this](const std::string&, float, float) {
        return &world.scene.CreateObject("bare monster");
    });
    CastSpawn(Params{});

    // Capture starts after the cast and before the step, because the frame fires, and the message
    // is logged, in the step.
    test_support::LogCapture captured;
    FrameTestWorld::Step(*summoner, 0.02f);

    EXPECT_NE(captured.Text().find(
                  "Summoned monster 'slime' cannot be set up: its object has no summoned-monster part"),
              std::string::npos);
}

}  // namespace
}  // namespace skills
