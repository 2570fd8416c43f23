#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "config/enums/QuestType.h"
#include "config/liveops/EventRows.h"
#include "config/liveops/EventTimeInfo.h"
#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"

namespace config {

// The anniversary event: windows "login" and "quest", a login calendar by
// hero level ("loginRewards_Lv<level>" sheets beside the level-1
// dictionary), the constants and texts of its generated quests, and
// milestones by number of quests done.
class FirstAnniversaryEventConfig : public IConfig {
public:
    OrderedMap<FirstAnniversaryQuestConstant> questInfo;
    OrderedMap<MilestoneInfo> milestoneInfo;
    OrderedMap<QuestDescInfo> questDesc;
    OrderedMap<LoginRewardInfo> loginRewards_Lv1;
    OrderedMap<EventTimeInfo> time;

    FirstAnniversaryEventConfig();
    ~FirstAnniversaryEventConfig() override;

    static const TableType& Type();
    static const FieldTable<FirstAnniversaryEventConfig>& JsonFields();

    // Level 0 holds `loginRewards_Lv1`, every login sheet its level, each
    // sorted by day (see XmasEventConfig).
    void OnMapValue(const std::string& content) override;

    const EventTimeInfo* GetTimeInfo(std::string_view type) const { return time.Find(type); }
    std::vector<FirstAnniversaryQuestConstant> GetQuestInfos() const;
    // The first row whose kind reads as `questType`, or null.
    const FirstAnniversaryQuestConstant* GetFirstAnniversaryQuestConstant(QuestType questType) const;
    const QuestDescInfo* GetQuestDescInfo(QuestType questType) const;
    // By quests needed (stable).
    std::vector<MilestoneInfo> GetMilestoneInfos() const;
    // The first milestone of that count, or null.
    const MilestoneInfo* GetMilestoneInfo(int32_t questCount) const;
    int32_t GetLoginRewardCount() const { return static_cast<int32_t>(loginRewards_Lv1.Count()); }
    const std::vector<LoginRewardInfo>& GetLoginRewards(int32_t characterLv, int32_t& rewardLv) const;
    const LoginRewardInfo* GetLoginReward(int32_t day, int32_t characterLv) const;
    const std::map<int32_t, std::vector<LoginRewardInfo>>& LoginSheets() const { return login_; }

    static bool Comparer(const MilestoneInfo& a, const MilestoneInfo& b) { return a.questCount < b.questCount; }
    static bool Comparer(const QuestInfo& a, const QuestInfo& b) { return a.id < b.id; }

private:
    std::map<int32_t, std::vector<LoginRewardInfo>> login_;
};

}  // namespace config
