#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "battle/ai/config/AIEnums.h"
#include "platform/json/FieldTable.h"

namespace battle {

// One AI buff of an action.
struct AIBuffConfig {
    AIBuffConfig() = default;
    AIBuffConfig(std::string mobType, AIBuffName buffName) : buffName(buffName), mobType(std::move(mobType)) {}

    // Percent.
    float value = 0.0f;
    // Seconds.
    float duration = 0.0f;
    // 0: no named kind.
    ActionName action = static_cast<ActionName>(0);
    ActionStateExcuteBuff excuteState = ActionStateExcuteBuff::EXCUTE;
    AIBuffType buffType = AIBuffType::PER_ACTION;
    std::string effectPath;
    int32_t actionId = 1;
    // Seconds.
    float cooldown = 0.0f;
    AIBuffName buffName = AIBuffName::DAMAGE;
    std::string mobType;

    // The fields the editor shows for this buff, in order.
    std::vector<std::string_view> GetListPropertyAvailable() const;
    AIBuffConfig Clone() const { return *this; }
    static const platform::json::FieldTable<AIBuffConfig>& JsonFields();
};

}  // namespace battle
