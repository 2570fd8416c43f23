#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "battle/ai/EntityActionListenerComponent.h"
#include "battle/ai/config/AIEnums.h"
#include "platform/engine/Vector2.h"
#include "platform/json/FieldTable.h"
#include "skills/engine/status/ModifierType.h"

namespace battle {

// One trigger of an action: what lowers the action's points, and by how
// much. The trigger built from it reads the fields its kind needs.
struct ActionTriggerConfig {
    ActionTriggerConfig() = default;
    ActionTriggerConfig(std::string mobType, ActionTriggerType type) : mobType(std::move(mobType)), type(type) {}

    AITriggerLevel triggerLevel = AITriggerLevel::DEFAULT;
    float pointPerSeconds = 0.0f;
    float pointPerHit = 0.0f;
    float pointDeduct = 0.0f;
    float atkRange = -1.0f;
    float skillRange = -1.0f;
    float range = 0.0f;
    float rangeX = 0.0f;
    ActionName actionName = ActionName::CASTSKILL_1;
    EntityAction entityAction = EntityAction::CastSkill;
    // Percent: fires while the hp is below this.
    float hpDrop = 0.0f;
    // Percent: fires every time this much hp is lost.
    float hpLost = 0.0f;
    int32_t actionId = 0;
    bool ignoreY = false;
    // Percent.
    float rate = 0.0f;
    skills::ModifierType modifier = skills::ModifierType::Attack;
    int32_t attachTimesRequireInTime = 1;
    // Seconds.
    float timeThreshold = 1.0f;
    std::string skillId = "1_1_1001";
    bool resetCooldown = false;
    float newCooldown = 0.0f;
    platform::engine::Vector2 hitBoxSize;
    int32_t entityGroupId = 1;
    std::string mobType;
    ActionTriggerType type = ActionTriggerType::FUTHER_THAN_RANGE;

    // The fields the editor shows for this trigger's kind, in order.
    std::vector<std::string_view> GetListPropertyAvailable() const;
    ActionTriggerConfig Clone() const { return *this; }
    static const platform::json::FieldTable<ActionTriggerConfig>& JsonFields();
};

}  // namespace battle
