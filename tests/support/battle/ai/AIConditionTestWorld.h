#pragma once

#include <vector>

#include "battle/ai/conditions/AbsCondition.h"
#include "battle/ai/config/ConditionConfig.h"
#include "support/battle/AITriggerTestWorld.h"

namespace test_support {

// The small AI battle of AITriggerTestWorld with the shipped condition
// classes and the shipped type-to-class rows of the AI configuration, so a
// condition is built the way an action builds it from its record.
class AIConditionTestWorld : public AITriggerTestWorld {
public:
    AIConditionTestWorld();
    // Takes the conditions' subscriptions back while the event lists,
    // which the base destroys before the fighters, are still there.
    ~AIConditionTestWorld();

    // A new action of the monster with the record as its one awake
    // condition; fails the test when the record builds none.
    battle::AbsCondition& Awake(battle::ConditionConfig record);
    // The action the last condition belongs to.
    ProbeAction& LastAction() const { return *lastAction; }
    void Face(core::Entity& fighter, int32_t direction);
    void SetHealth(core::Entity& fighter, float health);

private:
    ProbeAction* lastAction = nullptr;
    int32_t lastId = 0;
};

}  // namespace test_support
