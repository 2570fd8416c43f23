/*
 * Builds stage parts through a DungeonPartRegistry that RegisterStageParts has filled, looking
 * each one up by its full class name and configuring it with string cookies. The parameterised
 * suite makes one part per table row and compares its description text, so a name bound to the
 * wrong part or cookies read in the wrong order show up as a text mismatch. The second suite
 * registers with empty services and shows that a missing one is reported when a part that needs it
 * is made, not at registration.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/SeededDraws.h"
#include "config/dungeon/daily/DailyChallengeConfig.h"
#include "config/dungeon/definition/ShortNameMapping.h"
#include "dungeon/factory/DungeonPartRegistry.h"
#include "dungeon/stage/Described.h"
#include "dungeon/stage/OnSelectChallengeBuffCompletedSignal.h"
#include "dungeon/stage/RegisterStageParts.h"
#include "dungeon/stage/StageTestDoubles.h"

namespace GAME_FILE_LOCAL {

using dungeon_test::ErrorMessageOf;
using Cookies = std::vector<std::string>;

// The round is enabled and has a sample because a round lacking either is not played, and its
// delay would then not reach the activators.
std::shared_ptr<const config::DailyChallengeConfig> OneRoundOf(float delay) {
    auto daily = std::make_shared<config::DailyChallengeConfig>();
    config::DailyChallengeConfig::Round round;
    round.order = 1;
    round.enabled = true;
    round.samples = {1};
    round.delayChangeRound = delay;
    daily->rounds.Set("1", round);
    return daily;
}

struct RegisteredCase {
    // Used as the GoogleTest case name, so it has to be unique in the table and consist of ASCII
    // letters and digits.
    const char* name;
    // "goal", "condition", "trigger" or "activator".
    const char* family;
    // The key passed to the registry. The rows compute it from the short name with the config
    // helpers, so the test covers the agreement between those helpers and the registered names.
    std::string className;
    // Positional arguments of the part, still as text; left empty for parts that take none.
    Cookies cookies;
    std::string description;
};

class RegisterStagePartsTest : public ::testing::TestWithParam<RegisteredCase> {};

TEST_P(RegisterStagePartsTest, BuildsEachPartByItsFullNameFromItsCookies) {
    const RegisteredCase& c = GetParam();
    stage_test::StageWorld world;
    // The draws and the signal are passed on by address, so they are declared before the registry
    // and outlive it.
    battle::SeededDraws draws;
    dungeon::OnSelectChallengeBuffCompletedSignal picked;
    dungeon::DungeonPartRegistry registry;
    // The delay of 7 comes back as "duration: 7" in the two challenge rows. Their cookie "1" is a
    // stage order that selects the round, not a duration.
    dungeon::RegisterStageParts(registry, {&draws, OneRoundOf(7.0f), &picked});
    const std::string family = c.family;
    std::string description;
    if (family == "goal") {
        description = dungeon::DescriptionOf(*registry.MakeGoal(c.className, world.environment, c.cookies));
    } else if (family == "condition") {
        description = dungeon::DescriptionOf(*registry.MakeLosingCondition(c.className, world.environment, c.cookies));
    } else if (family == "trigger") {
        description = dungeon::DescriptionOf(*registry.MakeTrigger(c.className, world.environment, c.cookies));
    } else {
        // Whatever is not one of the three families above ends up here, so a mistyped family in a
        // row asks for an activator under that class name.
        description = dungeon::DescriptionOf(*registry.MakeStageActivator(c.className, world.environment, c.cookies));
    }
    EXPECT_EQ(description, c.description);
}

// Texts are compared exactly, including the newline and tabs in the trigger rows. Some cookies
// don't appear in the text: WaitForSeconds gets "2", "0", "0" and prints just the 2, so this table
// does not check how the trailing ones are read.
INSTANTIATE_TEST_SUITE_P(
    Names, RegisterStagePartsTest,
    ::testing::Values(
        RegisteredCase{"KillAllEnemy", "goal", config::GoalClassName("KillAllEnemy"), {"4"}, "KillAllEnemyGoal: enemyCount: 4"},
        RegisteredCase{"KillAllEnemy2", "goal", config::GoalClassName("KillAllEnemy2"), {}, "KillAllEnemyGoal2"},
        RegisteredCase{"KillSpecificTypeOfEnemy", "goal", config::GoalClassName("KillSpecificTypeOfEnemy"),
                       {"Normal", "2"}, "KillSpecificTypeOfEnemyGoal: monsterType: Normal, killCountRequirement: 2"},
        RegisteredCase{"KillEnemyOfSpecificId", "goal", config::GoalClassName("KillEnemyOfSpecificId"), {"1_2_3", "2"},
                       "KillEnemyOfSpecificIdGoal: enemyId: 1_2_3, enemyCount: 2"},
        RegisteredCase{"CountdownTimer", "condition", config::LosingConditionClassName("CountdownTimer"), {"90"},
                       "CountdownTimerLosingCondition: seconds: 90"},
        RegisteredCase{"HeroDead", "condition", config::LosingConditionClassName("HeroDead"), {}, "HeroDeadLosingCondition"},
        RegisteredCase{"WaitForSeconds", "trigger", config::TriggerClassName("WaitForSeconds"), {"2", "0", "0"},
                       "WaitForSecondsTrigger: \n\t\t\t\t\tWaitTimeInSeconds: 2"},
        RegisteredCase{"WaitForDistance", "trigger", config::TriggerClassName("WaitForDistance"), {"3", "1", "0", "0"},
                       "WaitForDistanceTrigger: \n\t\t\t\t\tWaitForDistanceTrigger: 3"},
        RegisteredCase{"SpawnOverTime", "trigger", config::TriggerClassName("SpawnOverTime"),
                       {"1_1_1", "1", "2", "3", "4", "5", "0", "0"},
                       "SpawnOverTimeTrigger: \n\t\t\t\t\tmonsterId: 1_1_1, monsterCount: 1, spawnInterval: 2, "
                       "spawnCount: 3, spawnX: 4, spawnY: 5"},
        RegisteredCase{"HeroPosition", "activator", config::StageActivatorClassName("HeroPosition"), {"22"},
                       "HeroPositionStageActivator: activationX: 22"},
        RegisteredCase{"ChallengeTimer", "activator", config::TemplateStageActivatorClassName("ChallengeTimer"), {"1"},
                       "ChallengeTimerStageActivator: duration: 7"},
        RegisteredCase{"ChallengeLevelUp", "activator", config::TemplateStageActivatorClassName("ChallengeLevelUp"), {"1"},
                       "ChallengeLevelUpStageActivator: duration: 7"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RegisterStagePartsServicesTest, APartWhoseServiceIsMissingFailsToBuild) {
    stage_test::StageWorld world;
    dungeon::DungeonPartRegistry registry;
    // The empty braces leave the service pointers null, and registering must still succeed.
    dungeon::RegisterStageParts(registry, {});
    EXPECT_EQ(ErrorMessageOf([&] {
                  registry.MakeTrigger(config::TriggerClassName("WaitForSeconds"), world.environment, {"1", "0", "0"});
              }),
              "battleRandom is null");
    // Both the signal and the daily config are absent here; the signal is the one that is
    // reported.
    EXPECT_EQ(ErrorMessageOf([&] {
                  registry.MakeStageActivator(config::TemplateStageActivatorClassName("ChallengeLevelUp"),
                                              world.environment, {"1"});
              }),
              "onSelectChallengeBuffCompletedSignal is null");
    // This trigger uses none of the services, so it builds, and "accepted" stands for no error.
    EXPECT_EQ(ErrorMessageOf([&] {
                  registry.MakeTrigger(config::TriggerClassName("WaitForDistance"), world.environment, {"1", "0", "0", "0"});
              }),
              "accepted");
    // A newly made stage has no parts yet, so its text is just the heading.
    auto stage = registry.MakeStage(world.environment);
    EXPECT_EQ(stage->ToString(), "DefaultStage:");
}

}  // namespace GAME_FILE_LOCAL
