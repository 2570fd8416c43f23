/*
 * Builds the content check for the arena screens from fixed tables of templates, text keys and
 * view types. The group check receives the tables together with CheckArenaParts, which loads each
 * template and hands its root to CheckParts. That function walks the node tree and reports,
 * through the add callback, each path in an arena view's fields that leads to no node, or to no
 * picture in the case of the rank border's texture sets. Nothing is thrown or stopped at the first
 * problem here, so one pass can report many.
 */
#include "features/arena/ui/ArenaScreenContentCheck.h"

#include <array>
#include <set>
#include <string>

#include <fmt/format.h>

#include "config/check/ScreenTemplateCheck.h"
#include "dungeon/ui/arena/DuelArenaStartWarningContainer.h"
#include "dungeon/ui/arena/DuelArenaWinStarView.h"
#include "features/arena/ui/ArenaLeaderboardViews.h"
#include "features/arena/ui/ArenaPreparationPopup.h"
#include "features/arena/ui/ArenaRankRewardsPopup.h"
#include "features/arena/ui/ArenaSeasonViews.h"
#include "features/arena/ui/ArenaVersusViews.h"
#include "features/arena/ui/DuelArenaResultPopups.h"
#include "features/arena/ui/RewardListItemView.h"
#include "features/arena/ui/RewardListPopups.h"
#include "features/arena/ui/StartNewSeasonPopup.h"
#include "features/arena/ui/UserInfoPopup.h"
#include "platform/engine/resources/AssetStore.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/json/Json.h"
#include "platform/ui/Texture.h"

namespace features {

namespace {

// Each entry pairs a template path with the name of its root component. The array size is written
// out: one entry too many does not compile, but one too few does, and leaves an entry with empty
// pointers at the end. Change the 18 together with the list.
constexpr std::array<config::ScreenTemplate, 18> kArenaTemplates{{
    {ArenaPreparationPopup::kTemplatePath, "ArenaPreparationPopup"},
    {ArenaLeaderboardRowView::kTemplatePath, "ArenaLeaderboardRowView"},
    {dungeon::DuelArenaWinStarView::kTemplatePath, "DuelArenaWinStarView"},
    {DuelArenaDailyRewardPopup::kTemplatePath, "DuelArenaDailyRewardPopup"},
    {DailyRewardRowView::kTemplatePath, "DailyRewardRowView"},
    {CurrentSeasonPopup::kTemplatePath, "CurrentSeasonPopup"},
    {ConfirmWithArenaRankRewardsPopup::kTemplatePath, "ConfirmWithArenaRankRewardsPopup"},
    {DuelArenaLosePopup::kTemplatePath, "DuelArenaLosePopup"},
    {DuelArenaWinPopup::kTemplatePath, "DuelArenaWinPopup"},
    {dungeon::DuelArenaStartWarningContainer::kTemplatePath, "DuelArenaStartWarningContainer"},
    {ArenaVersusPopup::kTemplatePath, "ArenaVersusPopup"},
    {ArenaFlagContainer::kTemplatePath, "ArenaFlagContainer"},
    {StartNewSeasonPopup::kTemplatePath, "StartNewSeasonPopup"},
    {UserInfoPopup::kTemplatePath, "UserInfoPopup"},
    {RewardListPopup::kTemplatePath, "RewardListPopup"},
    {RewardArenaPromotionRankPopup::kTemplatePath, "RewardArenaPromotionRankPopup"},
    {RewardListRowView::kTemplatePath, "RewardListRowView"},
    {RewardListItemView::kTemplatePath, "RewardListItemView"},
}};
// The same counting rule applies to these 48 keys, where a missing entry would become a null
// pointer. A new text used by an arena view has to be added here to be covered by the check.
constexpr std::array<const char*, 48> kArenaTexts{
    "ARENA_POPUP_TITLE", "LEADERBOARD_TAB_LEAGUE", "LEADERBOARD_TAB_LEADER", "LEADERBOARD_TAB_PREVIOUS",
    "LEADERBOARD_TAB_RECORD", "ARENA_SEASON_PARTICIPATION_FORMAT", "ARENA_SEASON_WIN_FORMAT",
    "ARENA_CURRENT_WINNING_STREAK_FORMAT", "ARENA_LEAGUE", "ARENA_LEADERBOARD_NOT_AVAILABLE", "ARENA_REFRESH",
    "ARENA_DUEL_START", "VIEW_REPLAY_NOTI", "VIEW_USER_INFO", "VIEW_REPLAY", "ARENA_TODAY_DUEAL_PARTICIPATION",
    "ARENA_CLAIM", "ARENA_DAILY_REWARD_TITLE", "ARENA_DAILY_ROW_FORMAT_1", "ARENA_DAILY_ROW_FORMAT_2",
    "YOU_ACHIEVED_RANK_OF", "ITEM_TYPE_ARENAKEY", "ARENA_TIER_CHAMPION", "BTN_NEXT", "BTN_CLOSE", "REWARD_LIST", "REWARD_PROMOTION", "REWARD_SEASONAL", "ARENA_REWARDS",
    "ARENA_DUEL_WON", "ARENA_DUEL_LOST", "ARENA_NO_STAR_LOST", "ARENA_WIN_STREAK", "ARENA_PROTECT_TIP", "ARENA_PROTECT",
    "ARENA_DUEL_BEGINS", "ARENA_DUEL_BEGINS_SUB", "END_SEASON_TIP_1_FORMAT", "START_NEW_SEASON_RANK_FROM_LAST_SEASON",
    "ARENA_START_NEW_SEASON_WELCOME", "START_NEW_SEASON_TIP_1_FORMAT", "START_NEW_SEASON_NEWRANK", "BTN_DONE",
    "ARENA_SEASON_PLAY_TIME", "ARENA_SEASONAL_REWARD_TITLE", "ARENA_PROMOTION_REWARD_TITLE", "ARENA_REWARD_LIST_ROW_FORMAT_1",
    "ARENA_REWARD_LIST_ROW_FORMAT_2"};
// The arena's views: every field they read is the path of one of their parts.
const std::set<std::string, std::less<>> kArenaViews{
    "ArenaPreparationPopup", "ArenaPreparationTabView", "ArenaLeaderboardContainer", "ArenaLeaderboardRowView",
    "ArenaPersonalInfoView", "DuelArenaWinStarView", "ArenaSeasonTimeLeftView", "ArenaTodayParticipationView",
    "DailyRewardRowView", "DuelArenaDailyRewardPopup", "CurrentSeasonPopup", "ConfirmWithArenaRankRewardsPopup",
    "DuelArenaLosePopup", "DuelArenaWinPopup", "DuelArenaStartWarningContainer", "ArenaVersusContainer",
    "ArenaPlayerInfoContainer", "ArenaRankBorder", "ArenaCharacterSplashView", "ArenaFlagContainer",
    "ArenaPromotionRewardNotification", "StartNewSeasonPopup", "UserInfoPopup", "RewardListPopup", "RewardArenaPromotionRankPopup",
    "RewardListRowView", "RewardListTabView", "RewardListItemView"};
// Fields that list pictures rather than parts: the frame's texture sets.
const std::set<std::string, std::less<>> kTextureSets{"bronze", "silver", "gold", "platinum", "diamond", "champion"};

// Depth-first walk over a node and its descendants. The template path is passed down unchanged, so
// that a message about a deeply nested node still names the template it belongs to.
void CheckParts(platform::engine::AssetStore& assets, const char* templatePath, const platform::engine::TemplateNode& node,
                const std::function<void(std::string)>& add) {
    for (const platform::engine::TemplateComponent& component : node.components) {
        // Components of other types are passed over because their fields need not be paths. Views
        // without a template of their own, such as ArenaPreparationTabView, are still checked
        // wherever they sit inside a listed template.
        if (!kArenaViews.contains(component.type)) continue;
        for (const auto& [field, value] : component.Fields().items()) {
            // The test is a case-sensitive prefix, so a field that holds a part must not have a
            // name starting with "color", or it goes unchecked.
            if (field.starts_with("color")) continue;  // a colour, not a part
            // A field may hold one path or an array of them. Both are gathered into one list;
            // numbers, objects and array entries that are not strings add nothing to it.
            std::vector<std::string> paths;
            if (value.is_string()) paths.push_back(value.get<std::string>());
            if (value.is_array())
                for (const auto& entry : value)
                    if (entry.is_string()) paths.push_back(entry.get<std::string>());
            // Both conditions are needed: a field called "gold" on another view is still treated
            // as the path of a part.
            const bool pictures = component.type == "ArenaRankBorder" && kTextureSets.contains(field);
            for (const std::string& path : paths) {
                // Pictures are tried by loading them from the asset store, not by searching the
                // node tree.
                if (pictures && !platform::ui::LoadPicture(assets, path))
                    add(fmt::format("'{0}': the {1} of '{2}' names the picture '{3}' for {4}, which is not there",
                                    templatePath, component.type, node.name, path, field));
                // The path is looked up from the node that carries the component, not from the
                // template's root. An empty path counts as a part left unset and is not reported.
                if (!pictures && !path.empty() && config::TemplateNodeBelow(node, path) == nullptr)
                    add(fmt::format("'{0}': the {1} of '{2}' names '{3}' for {4}, which is not there", templatePath,
                                    component.type, node.name, path, field));
            }
        }
    }
    // Children are visited even if this node has no arena view, since one may sit further down.
    for (const platform::engine::TemplateNode& child : node.children) CheckParts(assets, templatePath, child, add);
}

void CheckArenaParts(platform::engine::AssetStore& assets, const std::function<void(std::string)>& add) {
    // A template that fails to load is passed over without a message from this function. The
    // loaded template is held in a local for the whole walk, because the nodes are reached by
    // reference through it.
    for (const config::ScreenTemplate& screen : kArenaTemplates)
        if (const auto made = assets.Load<platform::engine::SceneTemplate>(screen.path))
            CheckParts(assets, screen.path, made->Root(), add);
}

}  // namespace

void AddArenaScreenContentChecks(std::vector<config::AssetCheck>& checks, const std::filesystem::path& dataFolder) {
    checks.push_back(config::ScreenGroupCheck("arena screens", dataFolder, kArenaTemplates, kArenaTexts, CheckArenaParts));
}

}  // namespace features
