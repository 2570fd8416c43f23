#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "battle/ai/config/ActionConfig.h"
#include "battle/ai/config/ClassNameConfigs.h"
#include "battle/ai/config/NewAIAdvanceConfig.h"
#include "platform/engine/Result.h"
#include "platform/json/FieldTable.h"

namespace battle {

// The AI asset: the records of every monster type (each record carries its
// type, the fighter's AI tab) and the two class-name tables.
class AIEditorTools {
public:
    static constexpr const char* kResourcePath = "ScriptableObject/AITools";

    float leaderHpLossThreshold = 20.0f;
    float leaderKnockbackTime = 0.2f;
    float pvpMeleeHpLostThreshold = 20.0f;
    float pvpMeleeKnockBackTime = 0.2f;
    float pvpRangeHpLostThreshold = 20.0f;
    float pvpRangeKnockbackTime = 0.2f;
    bool overrideMonsterSpawn = false;
    int32_t maxSpawn = 1;
    int32_t hp = 100;
    int32_t def = 0;
    std::vector<std::string> listMob;
    std::vector<ActionConfig> dic;
    std::vector<NewAIDelayEnableConfig> delayEnable;
    std::vector<NewAIAdvanceConfig> AdvanceConfigs;
    std::vector<ActionNameToClassConfig> ActionNameToClassConfigs;
    std::vector<ConditionTypeToClassConfig> ConditionTypeToClassConfigs;

    // The asset read from its text, or the reason it could not be read.
    static platform::engine::Result<AIEditorTools> Read(std::string_view text);
    static const platform::json::FieldTable<AIEditorTools>& JsonFields();

    // The asset's own records of the type, in asset order.
    std::vector<const ActionConfig*> GetActionConfigs(std::string_view mobType) const;
    // The first record of the type; when there is none, one with the
    // defaults is appended and returned.
    NewAIDelayEnableConfig& GetDelayEnableConfig(std::string_view mobType);
    NewAIAdvanceConfig& GetAdvanceConfig(std::string_view mobType);
    // The first row for the value, or null.
    const ActionNameToClassConfig* GetActionNameToClassConfig(ActionName actionName) const;
    const ConditionTypeToClassConfig* GetConditionTypeToClassConfig(ConditionType conditionType) const;

    // Editing.
    ActionConfig& AddAction(std::string_view mobType, ActionName actionName, AIFlag flag);
    void AddAction(ActionConfig actionConfig) { dic.push_back(std::move(actionConfig)); }
    // Removes the type's record with that id, when there is one.
    void RemoveAction(std::string_view mobType, int32_t actionId);
    void GetListActionAndId(std::string_view mobType, std::vector<ActionName>& names, std::vector<int32_t>& ids) const;
    const ActionConfig* GetActionConfigById(std::string_view mobType, int32_t actionId) const;
    // Append a row with an empty class name unless the value has one.
    void AddActionNameToClassConfig(ActionName actionName);
    void AddConditionTypeToClassConfig(ConditionType conditionType);
    void AddOverrideMonster(std::string behaviour);
    void RemoveMonster(std::string_view behaviour);
    // The kinds the editor offers for the type: all, minus the once-only
    // kinds the type already uses.
    std::vector<ActionName> GetListActionCanAdd(std::string_view mobType) const;
};

}  // namespace battle
