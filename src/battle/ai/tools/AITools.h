#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/ai/config/ActionConfig.h"
#include "battle/ai/config/NewAIAdvanceConfig.h"
#include "battle/ai/tools/AIEditorTools.h"

namespace battle {

// The loaded AI asset and what the battle asks of it. The records and
// settings of one monster type are copied from the asset once and kept, and
// every fighter of the type shares those copies read-only: later edits of
// the asset reach no fighter.
class AITools {
public:
    // Copies the records and settings of every type the asset's records
    // name right away, so that no fighter's spawn pays for the copies.
    explicit AITools(AIEditorTools asset);

    const AIEditorTools& Asset() const { return asset_; }

    // The type's kept action records, in asset order; empty for a type
    // without records. Never null.
    std::shared_ptr<const std::vector<ActionConfig>> GetActionConfigs(std::string_view mobType);
    // The type's kept settings; missing ones are created with the defaults
    // and added to the asset, so later lookups find them. Never null.
    std::shared_ptr<const NewAIDelayEnableConfig> GetDelayEnableConfig(std::string_view mobType);
    std::shared_ptr<const NewAIAdvanceConfig> GetAdvanceConfig(std::string_view mobType);
    // Forgets the kept copies; fighters keep the ones they have.
    void ClearCache() { cache_.clear(); }

    static float GetDefaultPriority(ActionName action) { return battle::GetDefaultPriority(action); }
    // The group a score entry addresses, seen from a fighter of ownGroup.
    static std::string_view GetGroupTarget(std::string_view ownGroup, EntityGroupType type);
    // The tag a score entry addresses; none for NULL_TAG.
    static std::optional<std::string_view> GetTagName(EntityTagType type);
    static int32_t GetScoreByGroup(std::string_view ownGroup, const std::vector<TargetScore>& group,
                                   std::string_view groupName);
    static const TargetScore* GetTargetScoreConfigByGroup(std::string_view ownGroup,
                                                          const std::vector<TargetScore>& group,
                                                          std::string_view groupName);
    static int32_t GetScoreByTag(const std::vector<TargetScore>& tag, std::string_view tagName);
    static const TargetScore* GetTargetScoreConfigByTag(const std::vector<TargetScore>& tag, std::string_view tagName);
    static bool ExcuteLevelIsBigger(AIExcuteLevel curLevel, AIExcuteLevel nextLevel);
    // Rounded to 3 decimals, for log lines.
    static float Round(float value);

private:
    // What is kept of one type, each part copied when first asked for.
    struct Kept {
        std::shared_ptr<const std::vector<ActionConfig>> actions;
        std::shared_ptr<const NewAIDelayEnableConfig> delay;
        std::shared_ptr<const NewAIAdvanceConfig> advance;
    };
    Kept& KeptOf(std::string_view mobType);

    AIEditorTools asset_;
    std::map<std::string, Kept, std::less<>> cache_;
};

}  // namespace battle
