#pragma once

#include <string>

#include "battle/ai/config/AIEnums.h"
#include "platform/json/FieldTable.h"

namespace battle {

// The class an action kind is built as (the class name without namespace).
struct ActionNameToClassConfig {
    ActionNameToClassConfig() = default;
    explicit ActionNameToClassConfig(ActionName type) : type(type) {}

    ActionName type = ActionName::NORMAL;
    std::string className;

    static const platform::json::FieldTable<ActionNameToClassConfig>& JsonFields();
};

// The class a condition kind is built as (the class name without namespace).
struct ConditionTypeToClassConfig {
    ConditionTypeToClassConfig() = default;
    explicit ConditionTypeToClassConfig(ConditionType type) : type(type) {}

    ConditionType type = ConditionType::TARGET_IN_RANGE;
    std::string className;

    static const platform::json::FieldTable<ConditionTypeToClassConfig>& JsonFields();
};

}  // namespace battle
