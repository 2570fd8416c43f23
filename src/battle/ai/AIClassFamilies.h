#pragma once

#include <string_view>

#include "helpers/ClassRegistry.h"

namespace battle {

class AbsAction;
class AbsCondition;
class NewMonsterAIComponent;
struct ActionConfig;
struct ConditionConfig;

// The action classes action records may name, made with the fighter's AI
// and the fighter's own copy of the record.
using AIActionRegistry = helpers::ClassRegistry<AbsAction, NewMonsterAIComponent&, const ActionConfig&>;
// The condition classes condition records may name, made with the owning
// action, the fighter's AI and the record.
using AIConditionRegistry =
    helpers::ClassRegistry<AbsCondition, AbsAction&, NewMonsterAIComponent&, const ConditionConfig&>;

// The two closed families of AI classes. Configuration names a class by its
// short name; its full name is the family's namespace, ".", the short name.
struct AIClassFamilies {
    static constexpr std::string_view ACTION_NAMESPACE = "KREL.BattleSystem.AI";
    static constexpr std::string_view CONDITION_NAMESPACE = "Krel.BattleSystem.AISystem.Condition";

    // Every class the game ships, registered once.
    static const AIClassFamilies& Shipped();

    AIActionRegistry actions{"AI actions"};
    AIConditionRegistry conditions{"AI conditions"};
};

// Fill the families with the shipped classes; each class is one line here.
void RegisterAIActions(AIActionRegistry& registry);
void RegisterAIConditions(AIConditionRegistry& registry);

}  // namespace battle
