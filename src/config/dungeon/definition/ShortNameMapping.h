#pragma once

#include <string>
#include <string_view>

namespace config {

// The namespace of the dungeon runtime's classes that dungeon definitions
// name.
inline constexpr std::string_view kDungeonRuntimeNamespace = "Assets.Scripts.Krel.Dungeon.";

// The runtime class of a short name, exactly and case-sensitively; a name
// the family lacks throws ConfigDataError with the family's message
// ("Not recognized goal of name 'X'", ...).
std::string GoalClassName(std::string_view shortName);
std::string LosingConditionClassName(std::string_view shortName);
std::string TriggerClassName(std::string_view shortName);
std::string GateClassName(std::string_view shortName);
// Stage activators of mode tables know "HeroPosition" only; those of level
// templates also "ChallengeTimer" and "ChallengeLevelUp".
std::string StageActivatorClassName(std::string_view shortName);
std::string TemplateStageActivatorClassName(std::string_view shortName);

}  // namespace config
