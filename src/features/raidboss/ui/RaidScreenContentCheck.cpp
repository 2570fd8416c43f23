/*
 * Checks the raid screens' assets against what their code expects and reports each mismatch as a
 * line of text. The lists at the top state the expectations: templates, text keys, view types,
 * anchor counts and effects. The registered check gets the templates and texts directly, along
 * with a function that walks every loadable template's node tree and then looks up the interface
 * effects. Problems go to the add callback and the walk carries on, so one run can report many of
 * them.
 */
#include "features/raidboss/ui/RaidScreenContentCheck.h"

#include <fmt/format.h>

#include <array>
#include <map>
#include <set>
#include <string>

#include "config/check/ScreenTemplateCheck.h"
#include "config/registry/BuiltInTexts.h"
#include "features/raidboss/ui/RaidFindPartyPopup.h"
#include "features/raidboss/ui/RaidGlobalProgressViews.h"
#include "features/raidboss/ui/RaidLeaderboardViews.h"
#include "features/raidboss/ui/RaidPreparationPopup.h"
#include "features/raidboss/ui/RaidPreparationViews.h"
#include "features/raidboss/ui/RaidSeasonPopups.h"
#include "features/raidboss/ui/RaidUserInfoPopup.h"
#include "features/raidboss/ui/RaidWinPopup.h"
#include "platform/engine/resources/AssetStore.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/json/Json.h"
#include "skills/engine/status/HackToolsForEffector.h"

namespace features {

namespace {

// Pairs each template's path with a component name. The list serves both the group check and the
// node walk below, so a new screen is entered once; the array's size must grow with it.
constexpr std::array<config::ScreenTemplate, 12> kRaidTemplates{{
    {RaidPreparationPopup::kTemplatePath, "RaidPreparationPopup"},
    {RaidLeaderboardRowView::kTemplatePath, "RaidLeaderboardRowView"},
    {RaidGlobalMilestoneView::kTemplatePath, "RaidGlobalMilestoneView"},
    {RaidGlobalRewardPopup::kTemplatePath, "RaidGlobalRewardPopup"},
    {RaidGlobalRewardRowView::kTemplatePath, "RaidGlobalRewardRowView"},
    {RaidSeasonalRewardPopup::kTemplatePath, "RaidSeasonalRewardPopup"},
    {RaidSeasonalRewardRowView::kTemplatePath, "RaidSeasonalRewardRowView"},
    {RaidStartNewSeasonPopup::kTemplatePath, "RaidStartNewSeasonPopup"},
    {RaidFindPartyPopup::kTemplatePath, "RaidFindPartyPopup"},
    {RaidUserInfoPopup::kTemplatePath, "RaidUserInfoPopup"},
    {RaidWinPopup::kTemplatePath, "RaidWinPopup"},
    {RaidWinRankView::kRowTemplatePath, "RaidBattleContributeStatView"},
}};
// The keys the raid screens' code looks up.
constexpr std::array<const char*, 22> kRaidTexts{
    "RAID_POPUP_TITLE", "RAID_GLOBAL_KILL", "RAID_GLOBAL_REWARD_ROW_HEADER", "RAID_SEASONAL_REWARD_TOP",
    "RAID_SEASONAL_REWARD_LAST_ROW", "END_SEASON_TIP_1_FORMAT", "START_NEW_SEASON_RANK_FROM_LAST_SEASON",
    "ARENA_START_NEW_SEASON_WELCOME", "START_NEW_SEASON_TIP_1_FORMAT", "START_NEW_SEASON_NEWRANK", "BTN_NEXT", "BTN_DONE",
    "RAID_FIND_PARTY_TITLE", "RAID_UNRANK", "RAID_SEASON_1_NAME", "DIFFICULTY_NORMAL", "DIFFICULTY_HARD", "DIFFICULTY_HELL",
    "DIFFICULTY_INSANE", "RAID_LEADERBOARD_KILL", "RAID_WIN_DAMAGE_RANKING", "BTN_RAID"};
// The raid's views: every field they read is the path of one of their parts.
const std::set<std::string, std::less<>> kRaidViews{
    "RaidPreparationPopup", "RaidPreparationTabView", "RaidPersonalInfoView", "RaidSeasonTimeLeftView",
    "RaidLeaderboardContainer", "RaidLeaderboardRowView", "RaidGlobalProgressView", "RaidGlobalMilestoneView",
    "RaidGlobalRewardPopup", "RaidGlobalRewardRowView", "RaidSeasonalRewardPopup", "RaidSeasonalRewardRowView",
    "RaidStartNewSeasonPopup", "RaidFindPartyPopup", "RaidPreviewCompanionView", "RaidUserInfoPopup"};
// Fields that are no parts: colours and bar positions.
const std::set<std::string, std::less<>> kValueFields{"colorDefaut", "milestoneValues"};
// The anchors a view must list, by view and field.
const std::map<std::pair<std::string, std::string>, std::size_t> kAnchorCounts{
    {{"RaidPreviewCompanionView", "slot"}, 10},
    {{"RaidUserInfoPopup", "slot"}, 10},
    {{"RaidUserInfoPopup", "ancientSlots"}, 2},
};
// The interface effects the raid screens and its challenge-map button show.
constexpr std::array<int, 4> kRaidEffects{RaidSeasonTimeLeftView::kSparkFxIndex,
                                          static_cast<int>(skills::EffectPathIndex::CHALLENGE_MAP_BLOODY_TOWER),
                                          RaidStartNewSeasonPopup::kRankUpFxIndex, RaidFindPartyPopup::kLoadingFxIndex};

// Checks one node's raid components, then its children. Paths are looked up below the node that
// carries the component, not from the template's root, so the same view may sit at any depth.
void CheckRaidNode(const char* templatePath, const platform::engine::TemplateNode& node, const std::function<void(std::string)>& add) {
    for (const platform::engine::TemplateComponent& component : node.components) {
        // Other component types are left alone, since their string fields need not be paths.
        if (!kRaidViews.contains(component.type)) continue;
        for (const auto& [field, value] : component.Fields().items()) {
            if (kValueFields.contains(field)) continue;
            // A field that is no array counts as 0 entries. A "slot" list with 8 anchors where 10
            // are expected is reported as "lists 8 slot, not 10".
            if (const auto count = kAnchorCounts.find({component.type, field});
                count != kAnchorCounts.end() && (!value.is_array() || value.size() != count->second))
                add(fmt::format("'{0}': the {1} of '{2}' lists {3} {4}, not {5}", templatePath, component.type, node.name,
                                value.is_array() ? value.size() : 0, field, count->second));
            // A string gives one path and an array gives one for each string in it; numbers, flags
            // and objects give none and so pass.
            std::vector<std::string> paths;
            if (value.is_string()) paths.push_back(value.get<std::string>());
            if (value.is_array())
                for (const auto& entry : value)
                    if (entry.is_string()) paths.push_back(entry.get<std::string>());
            for (const std::string& path : paths)
                if (!path.empty() && config::TemplateNodeBelow(node, path) == nullptr)
                    add(fmt::format("'{0}': the {1} of '{2}' names '{3}' for {4}, which is not there", templatePath,
                                    component.type, node.name, path, field));
        }
    }
    for (const platform::engine::TemplateNode& child : node.children) CheckRaidNode(templatePath, child, add);
}

// Follows each effect from its index to a path in the effect table and from there to a template
// that loads. An unreadable table ends the check without a report.
void CheckRaidEffects(platform::engine::AssetStore& assets, const std::function<void(std::string)>& add) {
    const auto text = config::LoadBuiltInText(assets, skills::HackToolsForEffector::kResourcePath);
    if (!text) return;  // the effect asset's own check tells
    auto read = skills::HackToolsForEffector::Read(*text);
    if (!read.Ok()) return;
    for (const int index : kRaidEffects) {
        std::string path;
        // The lookup may throw for an index. Turning that into an empty path reports the single
        // effect and lets the loop go on to the rest.
        try {
            path = read.Value().GetEffectPath(static_cast<skills::EffectPathIndex>(index));
        } catch (const std::exception&) {
            path.clear();
        }
        if (path.empty())
            add(fmt::format("the effect table has no template for the raid's interface effect {0}", index));
        else if (!assets.Load<platform::engine::SceneTemplate>(path))
            add(fmt::format("the raid's interface effect {0} names '{1}', which is no template", index, path));
    }
}

// A template that does not load is skipped without a word here, as there is no tree to walk.
void CheckRaidScreens(platform::engine::AssetStore& assets, const std::function<void(std::string)>& add) {
    for (const config::ScreenTemplate& screen : kRaidTemplates)
        if (const auto made = assets.Load<platform::engine::SceneTemplate>(screen.path)) CheckRaidNode(screen.path, made->Root(), add);
    CheckRaidEffects(assets, add);
}

}  // namespace

// Adds one check for the whole group. The lists handed over have static storage, so they remain
// valid whenever the check runs.
void AddRaidScreenContentChecks(std::vector<config::AssetCheck>& checks, const std::filesystem::path& dataFolder) {
    checks.push_back(config::ScreenGroupCheck("raid screens", dataFolder, kRaidTemplates, kRaidTexts, CheckRaidScreens));
}

}  // namespace features
