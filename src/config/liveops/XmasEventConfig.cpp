/*
 * Loads the Christmas event's table and answers lookups by hero level, day, order and war quest.
 * The field table fills the fixed dictionaries, and OnMapValue reads the raw JSON again for the
 * level sheets, whose keys vary with the level. Both kinds of reward end up in maps from level to
 * sorted rows, which the bracket lookups search. The getters for war lists sort the raw
 * dictionaries on request instead.
 */
#include "config/liveops/XmasEventConfig.h"

#include "config/liveops/RewardSheetColumns.h"
#include "config/liveops/RowLists.h"
#include "config/registry/MakeTableType.h"
#include "platform/json/Mapper.h"

namespace config {

XmasEventConfig::XmasEventConfig() = default;
XmasEventConfig::~XmasEventConfig() = default;

const TableType& XmasEventConfig::Type() {
    static const TableType type = MakeTableType<XmasEventConfig>("XmasEventConfig");
    return type;
}

const FieldTable<XmasEventConfig>& XmasEventConfig::JsonFields() {
    using S = XmasEventConfig;
    static const auto fields = FieldTable<S>("XmasEventConfig")
                                   .Field("time", &S::time)
                                   .Field("warQuests", &S::warQuests)
                                   .Field("warDesc", &S::warDesc)
                                   .Field("warMilestones", &S::warMilestones)
                                   .Field("loginRewards_Lv1", &S::loginRewards_Lv1)
                                   .Field("onlineRewards_Lv1", &S::onlineRewards_Lv1);
    return fields;
}

void XmasEventConfig::OnMapValue(const std::string& content) {
    // Starting from empty maps keeps sheets of an earlier load from mixing with the new ones.
    login_.clear();
    online_.clear();
    // Level 0 is the fallback for a hero below every sheet, so it is filled before any sheet is
    // read.
    login_[0] = row_lists::RowsOf(loginRewards_Lv1);
    online_[0] = row_lists::RowsOf(onlineRewards_Lv1);
    const auto root = platform::json::Parse(content);
    level_sheets::ReadLevelSheets(root, "loginRewards_Lv", level_sheets::LoginRewardColumns(), login_);
    level_sheets::ReadLevelSheets(root, "onlineRewards_Lv", level_sheets::OnlineRewardColumns(), online_);
    // Sorting comes after the sheets are read, so that it covers them as well as level 0.
    level_sheets::SortLevels(login_, &LoginRewardInfo::Comparer);
    level_sheets::SortLevels(online_, &OnlineRewardInfo::Comparer);
    for (auto&& [key, quest] : warQuests) quest.MapValue();
}

// With sheets for levels 1, 20 and 40, a hero of level 35 gets the rows of 20 and `rewardLv`
// becomes 20.
const std::vector<LoginRewardInfo>& XmasEventConfig::GetLoginRewards(int32_t characterLv, int32_t& rewardLv) const {
    return level_sheets::Bracket(login_, characterLv, &rewardLv);
}

const std::vector<OnlineRewardInfo>& XmasEventConfig::GetOnlineRewards(int32_t characterLv, int32_t& rewardLv) const {
    return level_sheets::Bracket(online_, characterLv, &rewardLv);
}

// Searches the hero's bracket alone: a day missing there gives null, even if a lower sheet has it.
const LoginRewardInfo* XmasEventConfig::GetLoginReward(int32_t day, int32_t characterLv) const {
    return level_sheets::FirstInBracket(login_, characterLv, [&](const LoginRewardInfo& row) { return row.day == day; });
}

const OnlineRewardInfo* XmasEventConfig::GetOnlineReward(int32_t order, int32_t characterLv) const {
    return level_sheets::FirstInBracket(online_, characterLv,
                                        [&](const OnlineRewardInfo& row) { return row.order == order; });
}

// Compares the values that MapValue reads from the quest's names, so it finds quests properly only
// after OnMapValue.
const XmasWarQuest* XmasEventConfig::GetWarQuest(XmasWarQuestType type, BattleMode mode,
                                                 ScenarioDifficulty difficulty) const {
    return FindFirst(warQuests, [&](const XmasWarQuest& quest) {
        return quest.warQuestType() == type && quest.battleMode() == mode && quest.scenarioDifficulty() == difficulty;
    });
}

// Builds a new sorted vector on each call and leaves the dictionary in table order; a caller that
// needs the list repeatedly should keep the result.
std::vector<XmasWarMilestone> XmasEventConfig::GetListWarMilestones() const {
    return row_lists::SortedRowsOf(warMilestones, &XmasWarMilestone::Comparer);
}

std::vector<XmasWarDesc> XmasEventConfig::GetListWarDescs() const {
    return row_lists::SortedRowsOf(warDesc, &XmasWarDesc::Comparer);
}

}  // namespace config
