/*
 * Fills the registry that turns the class names in dungeon definitions into stage parts. Each
 * registration ties a concrete class to a full name looked up from its short one, along with the
 * services its constructor needs.
 */
#include "dungeon/stage/RegisterStageParts.h"

#include "config/dungeon/definition/ShortNameMapping.h"
#include "dungeon/factory/DungeonPartRegistry.h"
#include "dungeon/stage/DefaultChallenge.h"
#include "dungeon/stage/DefaultStage.h"
#include "dungeon/stage/Goals.h"
#include "dungeon/stage/LosingConditions.h"
#include "dungeon/stage/SpawnOverTimeTrigger.h"
#include "dungeon/stage/StageActivators.h"
#include "dungeon/stage/WaitForDistanceTrigger.h"
#include "dungeon/stage/WaitForSecondsTrigger.h"

namespace dungeon {

void RegisterStageParts(DungeonPartRegistry& registry, const StagePartServices& services) {
    registry.SetStageMaker([](Environment& environment) { return std::make_unique<DefaultStage>(&environment); });
    // The challenge takes ownership of both triggers, start first and main second; both are the
    // same type, so the compiler would not notice a swap.
    registry.SetChallengeMaker([](std::unique_ptr<Trigger> start, std::unique_ptr<Trigger> main) {
        return std::make_unique<DefaultChallenge>(std::move(start), std::move(main));
    });

    // A null battleRandom is refused by the trigger's constructor, so it matters only once a
    // definition names the trigger.
    registry.RegisterTrigger<SpawnOverTimeTrigger>(config::TriggerClassName("SpawnOverTime"), services.battleRandom);
    registry.RegisterTrigger<WaitForDistanceTrigger>(config::TriggerClassName("WaitForDistance"));
    registry.RegisterTrigger<WaitForSecondsTrigger>(config::TriggerClassName("WaitForSeconds"), services.battleRandom);

    // The goals need no service: their counts, ids and types arrive later through SetCookies.
    registry.RegisterGoal<KillAllEnemyGoal>(config::GoalClassName("KillAllEnemy"));
    registry.RegisterGoal<KillAllEnemyGoal2>(config::GoalClassName("KillAllEnemy2"));
    registry.RegisterGoal<KillSpecificTypeOfEnemyGoal>(config::GoalClassName("KillSpecificTypeOfEnemy"));
    registry.RegisterGoal<KillEnemyOfSpecificIdGoal>(config::GoalClassName("KillEnemyOfSpecificId"));
    registry.RegisterLosingCondition<CountdownTimerLosingCondition>(config::LosingConditionClassName("CountdownTimer"));
    registry.RegisterLosingCondition<HeroDeadLosingCondition>(config::LosingConditionClassName("HeroDead"));

    registry.RegisterStageActivator<HeroPositionStageActivator>(config::StageActivatorClassName("HeroPosition"));
    // The two challenge activators get their names from a different lookup than HeroPosition does.
    registry.RegisterStageActivator<ChallengeTimerStageActivator>(
        config::TemplateStageActivatorClassName("ChallengeTimer"), services.dailyChallenge);
    // The signal comes before the table here, whereas ChallengeTimer takes the table alone.
    registry.RegisterStageActivator<ChallengeLevelUpStageActivator>(
        config::TemplateStageActivatorClassName("ChallengeLevelUp"), services.onSelectChallengeBuffCompleted,
        services.dailyChallenge);
}

}  // namespace dungeon
