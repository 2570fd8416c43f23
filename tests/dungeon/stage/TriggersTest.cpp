/*
 * Drives three dungeon stage triggers by hand: a test passes text cookies, steps time with Update
 * and reads IsFinished and UnfinishedReason. The spawner double records requests, so the test
 * decides when a monster is built, by calling the request's success callback with a ticket, and
 * when it dies, by calling Kill. Random positions and waits come from SeededDraws, so the drawn
 * sets repeat from run to run. The last tests pin the cookie checks and the description texts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "battle/SeededDraws.h"
#include "dungeon/stage/SpawnOverTimeTrigger.h"
#include "dungeon/stage/StageTestDoubles.h"
#include "dungeon/stage/WaitForDistanceTrigger.h"
#include "dungeon/stage/WaitForSecondsTrigger.h"
#include "support/core/LogCapture.h"

namespace GAME_FILE_LOCAL {

using dungeon::SpawnOverTimeTrigger;
using dungeon::WaitForDistanceTrigger;
using dungeon::WaitForSecondsTrigger;
using dungeon_test::ErrorMessageOf;
using Cookies = std::vector<std::string>;

// Holds one spawn trigger that is ready for its first Update. Its eight cookies are, in order, the
// monster id, the monsters per batch, the seconds between batches, the number of batches, x, y,
// and the amplitude and density of the band that x is drawn from.
struct SpawnTriggerWorld : stage_test::StageWorld {
    explicit SpawnTriggerWorld(const Cookies& cookies) {
        trigger.SetEnv(environment);
        trigger.SetCookies(cookies);
    }
    // Builds the request's monster with the next ticket.
    int32_t Build(std::size_t request) {
        // at() throws for a request that has not been made, so building too early fails here.
        // Tickets count up from 101, which lets a test foretell the ticket of the next build.
        spawner.requests.at(request).onSpawnSuccess(nullptr, ++lastTicket);
        return lastTicket;
    }

    // Declared before the trigger, which is given its address: members are destroyed in reverse
    // order, so the draws outlive it. The fixed seed gives each new world the same sequence.
    battle::SeededDraws draws{7};
    SpawnOverTimeTrigger trigger{&draws};
    int32_t lastTicket = 100;
};

TEST(SpawnOverTimeTriggerTest, SpawnsItsBatchesAndFinishesWhenAllItsMonstersAreBuiltAndDead) {
    SpawnTriggerWorld world({"1_2_3", "2", "3", "2", "10", "1.5", "0", "0"});
    world.trigger.Update(0.02f, 1);
    ASSERT_EQ(world.spawner.requests.size(), 2u) << "the first batch comes with the first update";
    for (const auto& request : world.spawner.requests) {
        EXPECT_EQ(request.id, "1_2_3");
        EXPECT_EQ(request.x, 10.0f);
        EXPECT_EQ(request.y, 1.5f);
        EXPECT_EQ(request.source, skills::SpawnSource::Dungeon_System);
    }
    EXPECT_EQ(world.trigger.UnfinishedReason(), "Spawn not completed");
    // 2.5 seconds fall short of the interval of 3. The next 0.5 completes it, and the second batch
    // of 2 brings the requests to 4.
    world.trigger.Update(2.5f, 1);
    EXPECT_EQ(world.spawner.requests.size(), 2u);
    world.trigger.Update(0.5f, 1);
    ASSERT_EQ(world.spawner.requests.size(), 4u) << "3 seconds after the first batch";
    world.trigger.Update(10.0f, 1);
    EXPECT_EQ(world.spawner.requests.size(), 4u) << "two batches only";

    const int32_t first = world.Build(0);
    const int32_t second = world.Build(1);
    const int32_t third = world.Build(2);
    // Four requests were made and three have answered, which is the 4 against 3 in the reason.
    world.trigger.Update(0.02f, 1);
    EXPECT_EQ(world.trigger.UnfinishedReason(), "monsterCountSoFar 4 != monsterSpawnIds.Count 3, monster id 1_2_3");
    const int32_t fourth = world.Build(3);

    // Its own monsters die in any order; a summoned monster and a monster of
    // another trigger do not count.
    world.Kill(third);
    world.Kill(first);
    world.Kill(999);
    // The monster id is the one this trigger spawns, but ticket 777 was not given to it. Matching
    // deaths by id alone would count this one; the tally has to stay at 2 of 4.
    world.Kill(777, "1_2_3", true);
    world.trigger.Update(0.02f, 1);
    world.trigger.Update(0.02f, 1);
    EXPECT_FALSE(world.trigger.IsFinished());
    EXPECT_EQ(world.trigger.UnfinishedReason(), "monsterCountSoFar != deadMonsters.Count");
    world.Kill(fourth);
    world.Kill(second);
    EXPECT_FALSE(world.trigger.IsFinished()) << "deaths are seen at the next update";
    world.trigger.Update(0.02f, 1);
    EXPECT_TRUE(world.trigger.IsFinished());
    EXPECT_EQ(world.trigger.UnfinishedReason(), "Unknown");
}

TEST(SpawnOverTimeTriggerTest, AMonsterBuiltAfterItsTriggerIsGoneIsIgnored) {
    stage_test::StageWorld world;
    battle::SeededDraws draws;
    auto trigger = std::make_unique<SpawnOverTimeTrigger>(&draws);
    trigger->SetEnv(world.environment);
    trigger->SetCookies({"1_1_1", "1", "1", "1", "0", "0", "0", "0"});
    trigger->Update(0.02f, 1);
    // Copied out of the request so that it can be called after the trigger it reports to is
    // destroyed.
    const auto built = world.spawner.requests.at(0).onSpawnSuccess;
    trigger.reset();
    // The battle may finish loading a monster after the dungeon is gone.
    EXPECT_NO_THROW(built(nullptr, 5));
}

TEST(SpawnOverTimeTriggerTest, AMonsterDeadBeforeItsSpawnAnswersCountsOnceItDoes) {
    SpawnTriggerWorld world({"1_1_1", "2", "1", "1", "0", "0", "0", "0"});
    world.trigger.Update(0.02f, 1);
    ASSERT_EQ(world.spawner.requests.size(), 2u);
    const int32_t first = world.Build(0);
    world.Kill(first);
    world.Kill(first + 1);  // the second monster, dead before its answer
    world.trigger.Update(0.02f, 1);
    EXPECT_EQ(world.trigger.UnfinishedReason(), "monsterCountSoFar 2 != monsterSpawnIds.Count 1, monster id 1_1_1");
    // The late answer brings ticket 102, whose death was already noted. The next update then has
    // two tickets and two deaths, and the trigger finishes.
    EXPECT_EQ(world.Build(1), first + 1);
    world.trigger.Update(0.02f, 1);
    EXPECT_TRUE(world.trigger.IsFinished());
}

// One band of x positions around 10. The positions start half the amplitude below 10 and step by
// amplitude / density, with the upper end left out: amplitude 4 and density 4 give 8, 9, 10 and 11
// but not 12, and amplitude 2 with density 1 gives just 9.
struct SpawnXCase {
    const char* name;
    const char* amplitude;
    const char* density;
    std::set<float> xs;
    // Whether the spawns take battle draws.
    bool draws;
};

class SpawnXTest : public ::testing::TestWithParam<SpawnXCase> {};

TEST_P(SpawnXTest, DrawsEachMonstersXFromTheBand) {
    const SpawnXCase& c = GetParam();
    test_support::LogCapture logs;
    // Two batches of 40 make 80 requests, enough for the seeded draws to reach each of the four
    // positions of the widest case.
    SpawnTriggerWorld world({"1_1_1", "40", "1", "2", "10", "0", c.amplitude, c.density});
    // The count is compared as a difference, so draws taken while the trigger was set up would not
    // matter. One draw per monster gives 80.
    const int32_t drawsBefore = world.draws.Count();
    world.trigger.Update(0.02f, 1);
    world.trigger.Update(1.0f, 1);
    std::set<float> xs;
    for (const auto& request : world.spawner.requests) xs.insert(request.x);
    EXPECT_EQ(xs, c.xs);
    EXPECT_EQ(world.draws.Count() - drawsBefore, c.draws ? 80 : 0);
    // The expected log count follows the trigger's own predicate, so this checks that the two
    // agree, and that 80 spawns still log a single line.
    const bool noCandidate =
        !dungeon::SpawnOverTimeTrigger::HasSpawnXCandidates(std::stof(c.amplitude), std::stoi(c.density));
    EXPECT_EQ(logs.Count("gives no spawn x"), noCandidate ? 1 : 0) << "logged once for all its spawns";
}

INSTANTIATE_TEST_SUITE_P(Cases, SpawnXTest,
                         ::testing::Values(SpawnXCase{"FourAroundTen", "4", "4", {8.0f, 9.0f, 10.0f, 11.0f}, true},
                                           SpawnXCase{"NoBand", "0", "5", {10.0f}, false},
                                           SpawnXCase{"ABandWithoutPositions", "2", "0", {10.0f}, false},
                                           SpawnXCase{"OnePosition", "2", "1", {9.0f}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SpawnOverTimeTriggerTest, OneSeedDrawsTheSamePositions) {
    const auto positions = [] {
        // Each call builds a new world and so restarts the seed. Reusing one world would go on
        // with the sequence and give other positions.
        SpawnTriggerWorld world({"1_1_1", "20", "1", "1", "10", "0", "4", "8"});
        world.trigger.Update(0.02f, 1);
        std::vector<float> xs;
        for (const auto& request : world.spawner.requests) xs.push_back(request.x);
        return xs;
    };
    const std::vector<float> first = positions();
    EXPECT_EQ(first, positions());
    // Without this, a trigger that put all its monsters on one x would pass the comparison above.
    EXPECT_GT(std::set<float>(first.begin(), first.end()).size(), 1u);
}

TEST(WaitForDistanceTriggerTest, FinishesOnceTheHeroReachesThePointLessTheRadiusAndStaysFinished) {
    stage_test::StageWorld world;
    WaitForDistanceTrigger trigger;
    trigger.SetEnv(world.environment);
    // The first cookie is the radius and the second the x of the point, so the hero has to reach
    // 20 - 2 = 18.
    trigger.SetCookies({"2", "20", "5", "1"});
    EXPECT_EQ(trigger.UnfinishedReason(), "Hero is too far");
    // y and z match the point here, so x alone, 0.1 short, keeps the trigger waiting.
    world.hero.position = {17.9f, 5.0f, 1.0f};
    trigger.Update(0.2f, 1);
    EXPECT_FALSE(trigger.IsFinished());
    // No Update follows this move: IsFinished looks at the hero itself, and it keeps a positive
    // answer after the hero has gone back to 0.
    world.hero.position = {18.0f, -40.0f, 0.0f};
    EXPECT_TRUE(trigger.IsFinished()) << "only the horizontal position counts";
    world.hero.position = {0.0f, 0.0f, 0.0f};
    trigger.Update(0.2f, 1);
    EXPECT_TRUE(trigger.IsFinished());
}

TEST(WaitForDistanceTriggerTest, UpdatesCheckTheHeroEveryTenthOfASecond) {
    stage_test::StageWorld world;
    WaitForDistanceTrigger trigger(1.0f);
    trigger.SetEnv(world.environment);
    world.hero.position = {5.0f, 0.0f, 0.0f};
    // Radius 1 around x 0 from the constructor; the check latches at the
    // first update whose cooldown runs out.
    trigger.Update(0.05f, 1);
    // IsFinished makes its own check, so the hero is moved out of reach before asking. At -5 he is
    // short of 0 - 1 = -1, while 5 is past it; a true answer can then come only from an earlier
    // Update.
    world.hero.position = {-5.0f, 0.0f, 0.0f};
    EXPECT_FALSE(trigger.IsFinished());
    world.hero.position = {5.0f, 0.0f, 0.0f};
    // The two steps of 0.05 add up to the tenth of a second, so this update makes the check while
    // the hero stands at 5.
    trigger.Update(0.05f, 1);
    world.hero.position = {-5.0f, 0.0f, 0.0f};
    EXPECT_TRUE(trigger.IsFinished()) << "the second update ran the check";
}

// One set of wait cookies: base, amplitude and density. The candidates spread evenly over the band
// with both ends included, so base 5, amplitude 2 and density 5 give 4, 4.5, 5, 5.5 and 6. Without
// usable candidates the wait is the base.
struct WaitCase {
    const char* name;
    Cookies cookies;
    std::set<float> waits;
    bool logged;
};

class WaitDrawTest : public ::testing::TestWithParam<WaitCase> {};

TEST_P(WaitDrawTest, DrawsTheWaitOnceFromItsCandidates) {
    const WaitCase& c = GetParam();
    test_support::LogCapture logs;
    battle::SeededDraws draws(3);
    std::set<float> waits;
    // The 60 triggers share one source, so each takes the next draw of the sequence. A new source
    // per round would repeat the same wait 60 times.
    for (int i = 0; i < 60; ++i) {
        WaitForSecondsTrigger trigger(&draws);
        trigger.SetCookies(c.cookies);
        waits.insert(trigger.WaitTimeInSeconds());
    }
    EXPECT_EQ(waits, c.waits);
    // Checks whether the message appears and not how often, since each of the 60 triggers reads
    // the cookies again.
    EXPECT_EQ(logs.Count("give no wait to draw") > 0, c.logged);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WaitDrawTest,
    ::testing::Values(WaitCase{"BaseOnly", {"5", "0", "0"}, {5.0f}, false},
                      WaitCase{"AmplitudeOneDensityThree", {"5", "1", "3"}, {4.5f, 5.0f, 5.5f}, false},
                      WaitCase{"AmplitudeTwoDensityFive", {"5", "2", "5"}, {4.0f, 4.5f, 5.0f, 5.5f, 6.0f}, false},
                      WaitCase{"AmplitudeOneDensityOne", {"5", "1", "1"}, {5.0f}, false},
                      WaitCase{"NoAmplitudeDensityThree", {"5", "0", "3"}, {5.0f}, false},
                      WaitCase{"NoCandidates", {"5", "2", "0"}, {5.0f}, true},
                      WaitCase{"OneCandidateOfAWideBand", {"5", "3", "1"}, {5.0f}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WaitForSecondsTriggerTest, FinishesAtTheFirstUpdateThatTakesTheWaitBelowZero) {
    battle::SeededDraws draws;
    WaitForSecondsTrigger trigger(&draws);
    trigger.SetCookies({"5", "0", "0"});
    // 5 - 2.5 - 2.5 is exactly 0 in binary floating point, so this reaches the boundary itself: 0
    // left still counts as waiting, and the next 0.02 ends it.
    trigger.Update(2.5f, 1);
    trigger.Update(2.5f, 1);
    EXPECT_FALSE(trigger.IsFinished()) << "exactly 0 left";
    EXPECT_EQ(trigger.UnfinishedReason(), "Wait time 0 is >= 0");
    trigger.Update(0.02f, 1);
    EXPECT_TRUE(trigger.IsFinished());
    trigger.Update(1.0f, 1);
    EXPECT_EQ(trigger.WaitTimeInSeconds(), -0.02f) << "stops counting once below 0";
}

TEST(TriggerCookiesTest, MissingOrMalformedCookiesFail) {
    battle::SeededDraws draws;
    stage_test::StageWorld world;
    const auto spawn = [&](const Cookies& cookies) {
        return ErrorMessageOf([&] {
            SpawnOverTimeTrigger trigger(&draws);
            trigger.SetEnv(world.environment);
            trigger.SetCookies(cookies);
        });
    };
    // The number in the message is a zero-based index: seven cookies fill 0 to 6, so cookie 7, the
    // density, is the one reported.
    EXPECT_EQ(spawn({"1_1_1", "1", "1", "1", "0", "0", "0"}), "Cookie 7 is missing (7 given)");
    EXPECT_EQ(spawn({"1_1_1", "one", "1", "1", "0", "0", "0", "0"}), "Input string was not in a correct format: 'one'");
    EXPECT_EQ(ErrorMessageOf([] {
                  WaitForDistanceTrigger().SetCookies({"1", "2", "3"});
              }),
              "Cookie 3 is missing (3 given)");
    // The density of a wait is read as a whole number, so 2.5 is refused and not cut to 2.
    EXPECT_EQ(ErrorMessageOf([&] {
                  WaitForSecondsTrigger(&draws).SetCookies({"1", "0", "2.5"});
              }),
              "Input string was not in a correct format: '2.5'");
    // A null source fails in the constructor, before there are any cookies to read.
    EXPECT_EQ(ErrorMessageOf([] { SpawnOverTimeTrigger trigger(nullptr); }), "battleRandom is null");
    EXPECT_EQ(ErrorMessageOf([] { WaitForSecondsTrigger trigger(nullptr); }), "battleRandom is null");
    // Without an environment there is no hero to measure, and IsFinished reports that by an error
    // and not by false.
    EXPECT_EQ(ErrorMessageOf([] { (void)WaitForDistanceTrigger().IsFinished(); }), "ch is null");
}

TEST(TriggerDescriptionTest, NameTheirClassAndParameters) {
    battle::SeededDraws draws;
    stage_test::StageWorld world;
    SpawnOverTimeTrigger spawn(&draws);
    spawn.SetEnv(world.environment);
    spawn.SetCookies({"1_2_3", "2", "3", "2", "10", "1.5", "0", "0"});
    // The texts are compared whole, line break and tabs included. The band's amplitude and density
    // are not part of the description.
    EXPECT_EQ(spawn.ToString(),
              "SpawnOverTimeTrigger: \n\t\t\t\t\tmonsterId: 1_2_3, monsterCount: 2, spawnInterval: 3, spawnCount: 2, "
              "spawnX: 10, spawnY: 1.5");
    WaitForDistanceTrigger distance(2.5f);
    EXPECT_EQ(distance.ToString(), "WaitForDistanceTrigger: \n\t\t\t\t\tWaitForDistanceTrigger: 2.5");
    WaitForSecondsTrigger wait(&draws);
    wait.SetCookies({"4", "0", "0"});
    EXPECT_EQ(wait.ToString(), "WaitForSecondsTrigger: \n\t\t\t\t\tWaitTimeInSeconds: 4");
}

}  // namespace GAME_FILE_LOCAL
