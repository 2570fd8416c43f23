#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "battle/ai/config/AIEnums.h"
#include "battle/ai/config/FloatPair.h"
#include "platform/engine/Vector2.h"
#include "platform/json/FieldTable.h"
#include "skills/engine/status/ModifierType.h"

namespace battle {

// One awake or exit condition of an action.
struct ConditionConfig {
    ConditionConfig() = default;
    explicit ConditionConfig(ConditionType type) : type(type) {}

    // A false record creates no condition.
    bool enable = true;
    bool isRightEdge = true;
    bool checkLeftRight = false;
    float pointPerSeconds = 0.0f;
    platform::engine::Vector2 posOffset;
    platform::engine::Vector2 hitBoxSizeMin;
    platform::engine::Vector2 hitBoxSizeMax;
    bool checkTargetInFrontOf = false;
    FloatPair originalDuration{1.0f, 1.0f};
    bool require = true;
    bool reverse = false;
    // Resets the action's points when the condition fails.
    bool resetPoint = false;
    float shortTime = 0.0f;
    std::string skillId = "1_1_1001";
    float rate = 100.0f;
    std::string selfSkillId = "1_1_1001";
    float threshold = 1.0f;
    // (min, max).
    platform::engine::Vector2 reactTime;
    // 0: no named kind.
    skills::ModifierType modifierType = static_cast<skills::ModifierType>(0);
    // (low, high).
    platform::engine::Vector2 rangeX;
    // Read by the editor's drawing only.
    bool drawGizmo = false;
    // Seconds after the cast.
    float timeToDealDamageOfSkill = 1.0f;
    bool isSelf = false;
    int32_t groupId = 0;
    // Seconds.
    float holdDuration = 0.2f;
    float offsetY = 0.0f;
    ConditionType type = ConditionType::TARGET_IN_RANGE;

    // The fields the editor shows for this condition's kind, in order.
    std::vector<std::string_view> GetListPropertyAvailable() const;
    ConditionConfig Clone() const { return *this; }
    static const platform::json::FieldTable<ConditionConfig>& JsonFields();
};

}  // namespace battle
