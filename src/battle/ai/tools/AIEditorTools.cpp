/*
 * Holds the editable AI asset in memory: JSON text is mapped onto the members through one field
 * table, and the other methods search or edit the resulting lists. Lookups are linear scans in
 * which the first match wins, so list order matters when a type or kind appears twice. The records
 * of different monster types share one list and are told apart by their type string. Pointers and
 * references handed out lead into these vectors, so adding to or erasing from the same vector can
 * leave them dangling.
 */
#include "battle/ai/tools/AIEditorTools.h"

#include <algorithm>

#include "platform/json/Mapper.h"

namespace battle {
namespace {

// Kinds a monster type may use once; the second list only for types that
// are not hero tabs.
constexpr ActionName kOnceForEveryType[] = {ActionName::VULNERABLE, ActionName::FURY, ActionName::RAGE,
                                            ActionName::BERSERK, ActionName::FORTIFY};
// GetListActionCanAdd consults this list only for types whose name lacks MAIN_CHARACTER, so a hero
// tab may hold several ATTACK or SEEK records.
constexpr ActionName kOnceForMonsters[] = {
    ActionName::ATTACK,        ActionName::SEEK,          ActionName::DASH,          ActionName::MELEE_ATTACK_ON_AIR,
    ActionName::MCCASTSKILL_1, ActionName::MCCASTSKILL_2, ActionName::MCCASTSKILL_3, ActionName::MCCASTSKILL_4,
    ActionName::MCCASTSKILL_5, ActionName::MCCASTSKILL_6, ActionName::MCCASTSKILL_7, ActionName::MCCASTSKILL_8};

// A lookup that may grow the list: asking for an unknown type changes the asset. The returned
// reference holds only until the next append to the same list, since growth can move the elements.
template <typename Config>
Config& FindOrAppend(std::vector<Config>& list, std::string_view mobType) {
    for (Config& config : list) {
        if (config.mobType == mobType) return config;
    }
    return list.emplace_back(std::string(mobType));
}

}  // namespace

// Built on the first call and shared afterwards. The strings are the names used in the JSON text,
// so renaming a member must leave its string alone or existing assets no longer match.
const platform::json::FieldTable<AIEditorTools>& AIEditorTools::JsonFields() {
    static const auto table = platform::json::FieldTable<AIEditorTools>("AIEditorTools")
        .Field("leaderHpLossThreshold", &AIEditorTools::leaderHpLossThreshold)
        .Field("leaderKnockbackTime", &AIEditorTools::leaderKnockbackTime)
        .Field("pvpMeleeHpLostThreshold", &AIEditorTools::pvpMeleeHpLostThreshold)
        .Field("pvpMeleeKnockBackTime", &AIEditorTools::pvpMeleeKnockBackTime)
        .Field("pvpRangeHpLostThreshold", &AIEditorTools::pvpRangeHpLostThreshold)
        .Field("pvpRangeKnockbackTime", &AIEditorTools::pvpRangeKnockbackTime)
        .Field("overrideMonsterSpawn", &AIEditorTools::overrideMonsterSpawn)
        .Field("maxSpawn", &AIEditorTools::maxSpawn)
        .Field("hp", &AIEditorTools::hp)
        .Field("def", &AIEditorTools::def)
        .Field("listMob", &AIEditorTools::listMob)
        .Field("dic", &AIEditorTools::dic)
        .Field("delayEnable", &AIEditorTools::delayEnable)
        .Field("AdvanceConfigs", &AIEditorTools::AdvanceConfigs)
        .Field("ActionNameToClassConfigs", &AIEditorTools::ActionNameToClassConfigs)
        .Field("ConditionTypeToClassConfigs", &AIEditorTools::ConditionTypeToClassConfigs);
    return table;
}

platform::engine::Result<AIEditorTools> AIEditorTools::Read(std::string_view text) {
    return platform::json::Read<AIEditorTools>(text);
}

// The pointers lead into dic itself and copy nothing; use them before the next AddAction or
// RemoveAction. An unknown type gives an empty vector.
std::vector<const ActionConfig*> AIEditorTools::GetActionConfigs(std::string_view mobType) const {
    std::vector<const ActionConfig*> found;
    for (const ActionConfig& config : dic) {
        if (config.mobType == mobType) found.push_back(&config);
    }
    return found;
}

NewAIDelayEnableConfig& AIEditorTools::GetDelayEnableConfig(std::string_view mobType) {
    return FindOrAppend(delayEnable, mobType);
}

NewAIAdvanceConfig& AIEditorTools::GetAdvanceConfig(std::string_view mobType) {
    return FindOrAppend(AdvanceConfigs, mobType);
}

const ActionNameToClassConfig* AIEditorTools::GetActionNameToClassConfig(ActionName actionName) const {
    const auto found = std::find_if(ActionNameToClassConfigs.begin(), ActionNameToClassConfigs.end(),
                                    [actionName](const auto& row) { return row.type == actionName; });
    return found == ActionNameToClassConfigs.end() ? nullptr : &*found;
}

const ConditionTypeToClassConfig* AIEditorTools::GetConditionTypeToClassConfig(ConditionType conditionType) const {
    const auto found = std::find_if(ConditionTypeToClassConfigs.begin(), ConditionTypeToClassConfigs.end(),
                                    [conditionType](const auto& row) { return row.type == conditionType; });
    return found == ConditionTypeToClassConfigs.end() ? nullptr : &*found;
}

// The new record goes to the end of dic, so it also comes last among its type's records. Finish
// using the returned reference before adding another record.
ActionConfig& AIEditorTools::AddAction(std::string_view mobType, ActionName actionName, AIFlag flag) {
    ActionConfig& config = dic.emplace_back(std::string(mobType), actionName);
    config.flagEnable = flag;
    return config;
}

// Type and id must both match, so a record of another type with the same id stays. Only the first
// match goes, and no match leaves dic unchanged.
void AIEditorTools::RemoveAction(std::string_view mobType, int32_t actionId) {
    const auto found = std::find_if(dic.begin(), dic.end(), [&](const ActionConfig& config) {
        return config.mobType == mobType && config.id == actionId;
    });
    if (found != dic.end()) dic.erase(found);
}

// Appends to both vectors without clearing them. Each record adds one entry to each, so vectors
// that start out equally long stay aligned by index.
void AIEditorTools::GetListActionAndId(std::string_view mobType, std::vector<ActionName>& names,
                                       std::vector<int32_t>& ids) const {
    for (const ActionConfig* config : GetActionConfigs(mobType)) {
        names.push_back(config->actionName);
        ids.push_back(config->id);
    }
}

const ActionConfig* AIEditorTools::GetActionConfigById(std::string_view mobType, int32_t actionId) const {
    for (const ActionConfig* config : GetActionConfigs(mobType)) {
        if (config->id == actionId) return config;
    }
    return nullptr;
}

void AIEditorTools::AddActionNameToClassConfig(ActionName actionName) {
    if (GetActionNameToClassConfig(actionName) == nullptr) ActionNameToClassConfigs.emplace_back(actionName);
}

void AIEditorTools::AddConditionTypeToClassConfig(ConditionType conditionType) {
    if (GetConditionTypeToClassConfig(conditionType) == nullptr) ConditionTypeToClassConfigs.emplace_back(conditionType);
}

void AIEditorTools::AddOverrideMonster(std::string behaviour) { listMob.push_back(std::move(behaviour)); }

// Removes one occurrence only: with the list A, B, A, removing A leaves B, A.
void AIEditorTools::RemoveMonster(std::string_view behaviour) {
    const auto found = std::find(listMob.begin(), listMob.end(), behaviour);
    if (found != listMob.end()) listMob.erase(found);
}

// Walks the enum's members and drops a kind only if it is both once-only for this type and already
// used. For a monster with ATTACK and FURY records both are left out; for a hero tab with the same
// records only FURY is.
std::vector<ActionName> AIEditorTools::GetListActionCanAdd(std::string_view mobType) const {
    const auto records = GetActionConfigs(mobType);
    const auto used = [&records](ActionName name) {
        return std::any_of(records.begin(), records.end(), [name](const ActionConfig* c) { return c->actionName == name; });
    };
    // A substring test, so any type name containing MAIN_CHARACTER counts as a hero tab, whatever
    // stands before or after it.
    const bool heroTab = mobType.find("MAIN_CHARACTER") != std::string_view::npos;
    const auto onceOnly = [heroTab](ActionName name) {
        const auto in = [name](const auto& list) { return std::find(std::begin(list), std::end(list), name) != std::end(list); };
        return in(kOnceForEveryType) || (!heroTab && in(kOnceForMonsters));
    };
    std::vector<ActionName> names;
    for (const auto& member : helpers::EnumMembers<ActionName>()) {
        if (!(onceOnly(member.value) && used(member.value))) names.push_back(member.value);
    }
    return names;
}

}  // namespace battle
