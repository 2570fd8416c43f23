/*
 * Serves the AI asset to the battle through a cache per monster type, and holds the static rules
 * for target scores and action levels. The constructor fills the cache for the types named by
 * action records; other types are filled on first request. Lookups hand out shared pointers to the
 * cached clones, so a fighter's copy survives a cache clear. The score helpers keep no state: they
 * turn an entry's group or tag into a name and compare it with the name asked for.
 */
#include "battle/ai/tools/AITools.h"

#include <cmath>

#include "battle/BattleUtils.h"

namespace battle {

// The lookups below may append default settings to the asset, but never to dic, so this loop's
// iteration stays valid.
AITools::AITools(AIEditorTools asset) : asset_(std::move(asset)) {
    for (const ActionConfig& record : asset_.dic) {
        if (cache_.contains(record.mobType)) continue;
        GetActionConfigs(record.mobType);
        GetDelayEnableConfig(record.mobType);
        GetAdvanceConfig(record.mobType);
    }
}

// References into a std::map survive later insertions, so callers can hold the result while they
// fill it. The map's transparent comparison lets the search run without building a string.
AITools::Kept& AITools::KeptOf(std::string_view mobType) {
    auto kept = cache_.find(mobType);
    if (kept == cache_.end()) kept = cache_.emplace(std::string(mobType), Kept{}).first;
    return kept->second;
}

std::shared_ptr<const std::vector<ActionConfig>> AITools::GetActionConfigs(std::string_view mobType) {
    Kept& kept = KeptOf(mobType);
    // A null pointer means not copied yet. A type without records gets an empty vector, which is
    // kept too, so the asset is not searched again.
    if (!kept.actions) {
        const std::vector<const ActionConfig*> records = asset_.GetActionConfigs(mobType);
        auto copies = std::make_shared<std::vector<ActionConfig>>();
        copies->reserve(records.size());
        for (const ActionConfig* config : records) copies->push_back(config->Clone());
        kept.actions = std::move(copies);
    }
    return kept.actions;
}

std::shared_ptr<const NewAIDelayEnableConfig> AITools::GetDelayEnableConfig(std::string_view mobType) {
    Kept& kept = KeptOf(mobType);
    if (!kept.delay) {
        kept.delay = std::make_shared<const NewAIDelayEnableConfig>(asset_.GetDelayEnableConfig(mobType).Clone());
    }
    return kept.delay;
}

std::shared_ptr<const NewAIAdvanceConfig> AITools::GetAdvanceConfig(std::string_view mobType) {
    Kept& kept = KeptOf(mobType);
    if (!kept.advance) {
        kept.advance = std::make_shared<const NewAIAdvanceConfig>(asset_.GetAdvanceConfig(mobType).Clone());
    }
    return kept.advance;
}

std::string_view AITools::GetGroupTarget(std::string_view ownGroup, EntityGroupType type) {
    const bool alliance = ownGroup == BattleUtils::ALLIANCE_GROUP;
    switch (type) {
        case EntityGroupType::ALLIANCE: return BattleUtils::ALLIANCE_GROUP;
        case EntityGroupType::ENEMY: return BattleUtils::ENEMY_GROUP;
        // ARENA means the opposing side and TEAM the own side. For an alliance fighter ARENA gives
        // the enemy group; for a fighter of any other group it gives the alliance group.
        case EntityGroupType::ARENA: return alliance ? BattleUtils::ENEMY_GROUP : BattleUtils::ALLIANCE_GROUP;
        case EntityGroupType::TEAM: return alliance ? BattleUtils::ALLIANCE_GROUP : BattleUtils::ENEMY_GROUP;
    }
    return {};
}

std::optional<std::string_view> AITools::GetTagName(EntityTagType type) {
    switch (type) {
        case EntityTagType::PLAYER: return BattleUtils::MAIN_CHARACTER_TAG;
        case EntityTagType::BOSS: return BattleUtils::BOSS_TAG;
        case EntityTagType::NULL_TAG: return std::nullopt;
        case EntityTagType::MINIBOSS: return BattleUtils::MINIBOSS_TAG_1;
        case EntityTagType::MINIBOSS_2: return BattleUtils::MINIBOSS_TAG_2;
        case EntityTagType::MINIBOSS_3: return BattleUtils::MINIBOSS_TAG_3;
        case EntityTagType::MINIBOSS_4: return BattleUtils::MINIBOSS_TAG_4;
    }
    return std::nullopt;
}

const TargetScore* AITools::GetTargetScoreConfigByGroup(std::string_view ownGroup, const std::vector<TargetScore>& group,
                                                        std::string_view groupName) {
    // The first entry that resolves to the group wins. ENEMY and ARENA entries both resolve to the
    // enemy group for an alliance fighter, so their order decides which score counts.
    for (const TargetScore& entry : group) {
        if (GetGroupTarget(ownGroup, entry.group) == groupName) return &entry;
    }
    return nullptr;
}

int32_t AITools::GetScoreByGroup(std::string_view ownGroup, const std::vector<TargetScore>& group,
                                 std::string_view groupName) {
    const TargetScore* entry = GetTargetScoreConfigByGroup(ownGroup, group, groupName);
    return entry == nullptr ? 0 : entry->value;
}

const TargetScore* AITools::GetTargetScoreConfigByTag(const std::vector<TargetScore>& tag, std::string_view tagName) {
    if (tagName.empty()) return nullptr;
    for (const TargetScore& entry : tag) {
        // An entry without a tag name yields an empty optional, which never equals a string, so
        // NULL_TAG entries match nothing.
        if (GetTagName(entry.tag) == tagName) return &entry;
    }
    return nullptr;
}

int32_t AITools::GetScoreByTag(const std::vector<TargetScore>& tag, std::string_view tagName) {
    const TargetScore* entry = GetTargetScoreConfigByTag(tag, tagName);
    return entry == nullptr ? 0 : entry->value;
}

// SUPER wins over any current level, another SUPER included. Otherwise only a step up from
// SUB_ACTION counts, so two equal levels below SUPER give false.
bool AITools::ExcuteLevelIsBigger(AIExcuteLevel curLevel, AIExcuteLevel nextLevel) {
    return nextLevel == AIExcuteLevel::SUPER ||
           (nextLevel != AIExcuteLevel::SUB_ACTION && curLevel == AIExcuteLevel::SUB_ACTION);
}

// For example, 1.23456 becomes 1234.56, rounds to 1235 and returns 1.235; halves round away from
// zero.
float AITools::Round(float value) { return std::round(value * 1000.0f) / 1000.0f; }

}  // namespace battle
