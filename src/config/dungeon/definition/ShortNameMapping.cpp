/*
 * Turns the short names used in dungeon definitions into full runtime class names. Each family of
 * names has its own table, and each public function passes its table and its failure message to
 * Map, which does the search. The tables are constants and nothing is cached, so the functions can
 * be called in any order.
 */
#include "config/dungeon/definition/ShortNameMapping.h"

#include <fmt/format.h>

#include <array>
#include <span>
#include <utility>

#include "config/registry/ConfigDataError.h"

namespace config {
namespace {

using Mapping = std::pair<std::string_view, std::string_view>;

// Entries are views of string literals, so they stay valid for the whole run. The array's length
// is deduced from the entries, so a new name needs just a new line.
constexpr std::array kGoals{
    Mapping{"KillAllEnemy", "Stages.Goals.KillAllEnemyGoal"},
    Mapping{"KillAllEnemy2", "Stages.Goals.KillAllEnemyGoal2"},
    Mapping{"KillSpecificTypeOfEnemy", "Stages.Goals.KillSpecificTypeOfEnemyGoal"},
    Mapping{"KillEnemyOfSpecificId", "Stages.Goals.KillEnemyOfSpecificIdGoal"},
};
constexpr std::array kLosingConditions{
    Mapping{"CountdownTimer", "Stages.LosingConditions.CountdownTimerLosingCondition"},
    Mapping{"HeroDead", "Stages.LosingConditions.HeroDeadLosingCondition"},
};
constexpr std::array kTriggers{
    Mapping{"WaitForSeconds", "Stages.Challenges.Triggers.WaitForSecondsTrigger"},
    Mapping{"WaitForDistance", "Stages.Challenges.Triggers.WaitForDistanceTrigger"},
    Mapping{"SpawnOverTime", "Stages.Challenges.Triggers.SpawnOverTimeTrigger"},
};
constexpr std::array kGates{
    Mapping{"Default", "Gates.DefaultGate"},
};
constexpr std::array kStageActivators{
    Mapping{"HeroPosition", "StageActivators.HeroPositionStageActivator"},
};
// Kept apart from kStageActivators so that "ChallengeTimer" resolves for a level template but
// throws for a mode table.
constexpr std::array kTemplateStageActivators{
    Mapping{"HeroPosition", "StageActivators.HeroPositionStageActivator"},
    Mapping{"ChallengeTimer", "StageActivators.ChallengeTimerStageActivator"},
    Mapping{"ChallengeLevelUp", "StageActivators.ChallengeLevelUpStageActivator"},
};

// Scans the table in order and returns the first match. The failure text must hold a {0}
// placeholder, which receives the short name.
std::string Map(std::span<const Mapping> mapping, std::string_view shortName, const char* failure) {
    for (const auto& [name, className] : mapping) {
        // The namespace already ends in a dot, so plain joining suffices: "Default" in kGates
        // gives "Assets.Scripts.Krel.Dungeon.Gates.DefaultGate".
        if (name == shortName) return fmt::format("{0}{1}", kDungeonRuntimeNamespace, className);
    }
    // The message arrives as a parameter, so fmt cannot check it at compile time and needs the
    // runtime wrapper.
    throw ConfigDataError(fmt::format(fmt::runtime(failure), shortName));
}

}  // namespace

std::string GoalClassName(std::string_view shortName) {
    return Map(kGoals, shortName, "Not recognized goal of name '{0}'");
}

std::string LosingConditionClassName(std::string_view shortName) {
    return Map(kLosingConditions, shortName, "Not recognized losing condition of name '{0}'");
}

std::string TriggerClassName(std::string_view shortName) {
    return Map(kTriggers, shortName, "Not recognized trigger name of '{0}'");
}

std::string GateClassName(std::string_view shortName) {
    return Map(kGates, shortName, "Not recognized gate name of '{0}'");
}

std::string StageActivatorClassName(std::string_view shortName) {
    return Map(kStageActivators, shortName, "Not recognized stage activator of name '{0}'");
}

std::string TemplateStageActivatorClassName(std::string_view shortName) {
    return Map(kTemplateStageActivators, shortName, "Not recognized stage activator of name '{0}'");
}

}  // namespace config
