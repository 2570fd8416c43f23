/*
 * Checks the AI asset's content and appends one finding per problem instead of stopping at the
 * first. CheckAIAsset loads the asset, then runs three passes over it: class rows against the
 * known classes, action records with their triggers and conditions, and the tabs that monsters and
 * heroes need. Only an asset that fails to load ends the check early. The passes share the asset,
 * the class families and the caller's findings list through AIAssetFindings.
 */
#include "battle/ai/tools/AIAssetCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <exception>
#include <memory>
#include <set>
#include <string>

#include "battle/DungeonBlackBoardName.h"
#include "battle/ai/AIClassFamilies.h"
#include "battle/ai/tools/AIAssetLoading.h"
#include "config/monsters/MonsterConfig.h"
#include "config/registry/BuiltInTexts.h"
#include "helpers/EnumNames.h"
#include "platform/json/Json.h"

namespace battle {
namespace {

constexpr const char* kMonsterTable = "Config/MonsterConfig";
constexpr int kHeroTabs = 4;

// Returns null both for a missing text and for one that throws while being parsed or mapped, so
// callers must accept a null table.
std::shared_ptr<config::MonsterConfig> LoadMonsterTable(platform::engine::AssetStore& assets) {
    const auto text = config::LoadBuiltInText(assets, kMonsterTable);
    // A missing or broken table is the table check's finding.
    if (!text) return nullptr;
    // An exception is caught here so that a broken monster table does not keep the AI findings
    // from being reported.
    try {
        auto table = std::static_pointer_cast<config::MonsterConfig>(
            config::MonsterConfig::Type().create(platform::json::Parse(*text)));
        table->OnMapValue(*text);
        return table;
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Holds references only, so the asset, the class families and the findings list must all outlive
// it.
class AIAssetFindings {
public:
    AIAssetFindings(const AIEditorTools& asset, const AIClassFamilies& classes,
                    std::vector<config::ContentFinding>& findings)
        : asset(asset), classes(classes), findings(findings) {}

    void CheckClassRows() {
        for (const ActionNameToClassConfig& row : asset.ActionNameToClassConfigs) {
            // Rows store the bare class name while the family is searched by full name, so the
            // namespace and a dot are put in front first.
            const std::string fullName = fmt::format("{0}.{1}", AIClassFamilies::ACTION_NAMESPACE, row.className);
            if (!classes.actions.Contains(fullName)) {
                Add(fmt::format("action row {0}: no action class '{1}'", helpers::EnumToString(row.type), row.className));
            }
        }
        for (const ConditionTypeToClassConfig& row : asset.ConditionTypeToClassConfigs) {
            const std::string fullName = fmt::format("{0}.{1}", AIClassFamilies::CONDITION_NAMESPACE, row.className);
            if (!classes.conditions.Contains(fullName)) {
                Add(fmt::format("condition row {0}: no condition class '{1}'", helpers::EnumToString(row.type),
                                row.className));
            }
        }
    }

    void CheckRecords() {
        for (const ActionConfig& record : asset.dic) {
            const std::string name = fmt::format("{0} action {1} ({2})", record.mobType, record.id,
                                                 helpers::EnumToString(record.actionName));
            // A disabled record may lack a class row, but its pairs, triggers and conditions are
            // still checked below.
            if (record.enableAction && asset.GetActionNameToClassConfig(record.actionName) == nullptr) {
                Add(fmt::format("{0}: no class row for its kind", name));
            }
            CheckPair(name, "basicPoint", record.basicPoint);
            CheckPair(name, "originalStartupTime", record.originalStartupTime);
            CheckPair(name, "originalDuration", record.originalDuration);
            CheckPair(name, "range", record.range);
            CheckPair(name, "offsetWithHead", record.offsetWithHead);
            CheckPair(name, "backwardY", record.backwardY);
            CheckPair(name, "rangeX", record.rangeX);
            CheckPair(name, "rangeY", record.rangeY);
            CheckDashDuration(name, record);
            for (const ActionTriggerConfig& trigger : record.trigger) {
                // The kind is turned into its name and back; a value that does not survive the
                // round trip is reported by its number, as it may have no name to show.
                const bool known = helpers::EnumValueOf<ActionTriggerType>(helpers::EnumToString(trigger.type)).has_value();
                if (!known) {
                    Add(fmt::format("{0}: trigger kind {1} cannot be built", name, static_cast<int32_t>(trigger.type)));
                }
            }
            CheckConditions(name, record.awakeConditions);
            CheckConditions(name, record.exitConditionConfigs);
        }
    }

    // Compares the tags that are needed with the mobType values found in the records, so a tab
    // exists as soon as one record carries its tag, enabled or not. With a null monster table only
    // the hero tags are checked.
    void CheckTabs(const config::MonsterConfig* monsters) {
        std::set<std::string> tabs;
        for (const ActionConfig& record : asset.dic) tabs.insert(record.mobType);
        std::vector<std::string> wanted;
        if (monsters != nullptr) wanted = monsters->GetListBehaviour();
        // Heroes count from 1 to 4 and each adds two tags, one normal and one arena, so eight are
        // wanted besides the monsters' own.
        for (int hero = 1; hero <= kHeroTabs; ++hero) {
            wanted.push_back(fmt::format(fmt::runtime(CharacterAIName::MAIN_CHARACTER_FORMAT), hero));
            // The duel's opponents play the champion tab at every tier.
            wanted.push_back(fmt::format(fmt::runtime(CharacterAIName::MAIN_CHARACTER_ARENA_FORMAT), "CHAMPION", hero));
        }
        // The wanted list is not made unique, so a missing tag that is listed twice is reported
        // twice.
        for (const std::string& tab : wanted) {
            if (!tabs.contains(tab)) Add(fmt::format("the AI tag '{0}' has no tab", tab));
        }
    }

private:
    // A dash routine ends by its drawn time: a band of [0, 0] never ends it.
    void CheckDashDuration(const std::string& name, const ActionConfig& record) {
        static constexpr std::array kTimedDashes = {ActionName::DASH, ActionName::DASH_LEFT_TARGET,
                                                    ActionName::EVADE_SKILL, ActionName::DASH_JUMP};
        // The size test must come before originalDuration[1] is read; a pair of another size has
        // already been reported by CheckPair.
        if (!record.enableAction || record.originalDuration.size() != 2) return;
        if (std::find(kTimedDashes.begin(), kTimedDashes.end(), record.actionName) == kTimedDashes.end()) return;
        // Only the high end decides: {0, 0} is reported, while {0, 0.5} passes.
        if (record.originalDuration[1] <= 0.0f) {
            Add(fmt::format("{0}: originalDuration ends at {1}; the dash would never end by time", name,
                            record.originalDuration[1]));
        }
    }

    // Pairs are plain vectors, so their type does not guarantee two values; an empty or
    // three-value list from the content is caught here.
    void CheckPair(const std::string& name, std::string_view field, const FloatPair& pair) {
        if (pair.size() != 2) Add(fmt::format("{0}: {1} holds {2} values, not 2", name, field, pair.size()));
    }

    // Serves awake and exit conditions alike. The owning action's name leads each message, but the
    // text does not tell which of the two lists the condition came from.
    void CheckConditions(const std::string& name, const std::vector<ConditionConfig>& conditions) {
        for (const ConditionConfig& condition : conditions) {
            const std::string conditionName = fmt::format("{0}, condition {1}", name, helpers::EnumToString(condition.type));
            if (condition.enable && asset.GetConditionTypeToClassConfig(condition.type) == nullptr) {
                Add(fmt::format("{0}: no class row for its kind", conditionName));
            }
            CheckPair(conditionName, "originalDuration", condition.originalDuration);
        }
    }

    // Every finding made through here is filed under the AI asset's path, even one about a tag
    // that the monster table asked for.
    void Add(std::string message) { findings.push_back({AIEditorTools::kResourcePath, std::move(message)}); }

    const AIEditorTools& asset;
    const AIClassFamilies& classes;
    std::vector<config::ContentFinding>& findings;
};

}  // namespace

void CheckAIAsset(platform::engine::AssetStore& assets, const AIClassFamilies& classes,
                  std::vector<config::ContentFinding>& findings) {
    // Kept in a local for the whole function because the checker below refers to its value.
    const auto asset = LoadAIEditorTools(assets);
    if (!asset.Ok()) {
        findings.push_back({AIEditorTools::kResourcePath, asset.ErrorMessage()});
        return;
    }
    const auto logSwitches = LoadGameAILogTools(assets);
    // Unreadable log switches are only noted, since the passes below do not use them.
    if (!logSwitches.Ok()) findings.push_back({GameAILogTools::kResourcePath, logSwitches.ErrorMessage()});
    AIAssetFindings check(asset.Value(), classes, findings);
    check.CheckClassRows();
    check.CheckRecords();
    const auto monsters = LoadMonsterTable(assets);
    check.CheckTabs(monsters.get());
}

// Pairs the asset's path with a function that captures nothing, so it can be kept and run later;
// the shipped class families are fetched when it runs.
config::AssetCheck AIAssetCheck() {
    return {AIEditorTools::kResourcePath,
            [](platform::engine::AssetStore& assets, std::vector<config::ContentFinding>& findings) {
                CheckAIAsset(assets, AIClassFamilies::Shipped(), findings);
            }};
}

}  // namespace battle
