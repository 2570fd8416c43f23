#pragma once

#include <memory>

#include "battle/ai/triggers/AbsTrigger.h"

namespace battle {

// The trigger of the record's kind, built (tunables copied, events
// subscribed). Throws core::ArgumentError for a kind outside the enumeration.
std::unique_ptr<AbsTrigger> CreateTrigger(NewMonsterAIComponent& aiComponent, AbsAction& action,
                                          const ActionTriggerConfig& config, const AIBattleServices& services);

// Builds every trigger class's record tunables (a table each class builds on
// first use), so that the battle's first fighters find them made.
void BuildTriggerTunables();

}  // namespace battle
