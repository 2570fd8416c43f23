/*
 * Maps the anniversary tables and builds a login calendar for each hero level. The field list
 * names only the level-1 login sheet, so the others are read from the raw JSON text in OnMapValue.
 * That call must follow the mapping, because the login reward getters read the built sheets, while
 * the quest and milestone getters search the mapped dictionaries on each call.
 */
#include "config/liveops/FirstAnniversaryEventConfig.h"

#include "config/liveops/RewardSheetColumns.h"
#include "config/liveops/RowLists.h"
#include "config/registry/MakeTableType.h"
#include "platform/json/Mapper.h"

namespace config {

FirstAnniversaryEventConfig::FirstAnniversaryEventConfig() = default;
FirstAnniversaryEventConfig::~FirstAnniversaryEventConfig() = default;

const TableType& FirstAnniversaryEventConfig::Type() {
    static const TableType type = MakeTableType<FirstAnniversaryEventConfig>("FirstAnniversaryEventConfig");
    return type;
}

const FieldTable<FirstAnniversaryEventConfig>& FirstAnniversaryEventConfig::JsonFields() {
    using S = FirstAnniversaryEventConfig;
    static const auto fields = FieldTable<S>("FirstAnniversaryEventConfig")
                                   .Field("questInfo", &S::questInfo)
                                   .Field("milestoneInfo", &S::milestoneInfo)
                                   .Field("questDesc", &S::questDesc)
                                   .Field("loginRewards_Lv1", &S::loginRewards_Lv1)
                                   .Field("time", &S::time);
    return fields;
}

void FirstAnniversaryEventConfig::OnMapValue(const std::string& content) {
    // Drops the levels of an earlier text that the new one may no longer have.
    login_.clear();
    // Comes from the mapped dictionary, not from the text. With sheets for levels 1 and 20, the
    // keys end up as 0, 1 and 20.
    login_[0] = row_lists::RowsOf(loginRewards_Lv1);
    level_sheets::ReadLevelSheets(platform::json::Parse(content), "loginRewards_Lv",
                                  level_sheets::LoginRewardColumns(), login_);
    // Runs last so that level 0 and the sheets just read are both sorted.
    level_sheets::SortLevels(login_, &LoginRewardInfo::Comparer);
}

std::vector<FirstAnniversaryQuestConstant> FirstAnniversaryEventConfig::GetQuestInfos() const {
    return row_lists::RowsOf(questInfo);
}

const FirstAnniversaryQuestConstant* FirstAnniversaryEventConfig::GetFirstAnniversaryQuestConstant(
    QuestType questType) const {
    return FindFirst(questInfo,
                     [&](const FirstAnniversaryQuestConstant& row) { return row.GetQuestType() == questType; });
}

const QuestDescInfo* FirstAnniversaryEventConfig::GetQuestDescInfo(QuestType questType) const {
    return FindFirst(questDesc, [&](const QuestDescInfo& row) { return row.GetQuestType() == questType; });
}

std::vector<MilestoneInfo> FirstAnniversaryEventConfig::GetMilestoneInfos() const {
    // The lambda selects the milestone overload; Comparer alone would be ambiguous, since the
    // class has another for QuestInfo.
    return row_lists::SortedRowsOf(milestoneInfo, [](const MilestoneInfo& a, const MilestoneInfo& b) {
        return Comparer(a, b);
    });
}

// The count must match exactly: with milestones at 5 and 10, a count of 7 gives null, not the row
// of 5.
const MilestoneInfo* FirstAnniversaryEventConfig::GetMilestoneInfo(int32_t questCount) const {
    return FindFirst(milestoneInfo, [&](const MilestoneInfo& row) { return row.questCount == questCount; });
}

const std::vector<LoginRewardInfo>& FirstAnniversaryEventConfig::GetLoginRewards(int32_t characterLv,
                                                                                 int32_t& rewardLv) const {
    return level_sheets::Bracket(login_, characterLv, &rewardLv);
}

// Matches the row's own day, not its position, so a gap in the calendar does not shift later days.
const LoginRewardInfo* FirstAnniversaryEventConfig::GetLoginReward(int32_t day, int32_t characterLv) const {
    return level_sheets::FirstInBracket(login_, characterLv, [&](const LoginRewardInfo& row) { return row.day == day; });
}

}  // namespace config
