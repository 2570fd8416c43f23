#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "config/enums/BattleMode.h"
#include "config/enums/QuestType.h"
#include "config/enums/ScenarioDifficulty.h"
#include "config/liveops/EventRows.h"
#include "config/liveops/EventTimeInfo.h"
#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"

namespace config {

// The Christmas event: windows "login", "online" and "war"; a login calendar
// and online-time gifts by hero level ("loginRewards_Lv<level>" and
// "onlineRewards_Lv<level>" sheets beside the level-1 dictionaries); war
// quests that earn points, point descriptions and point milestones.
class XmasEventConfig : public IConfig {
public:
    OrderedMap<EventTimeInfo> time;
    OrderedMap<XmasWarQuest> warQuests;
    OrderedMap<XmasWarDesc> warDesc;
    OrderedMap<XmasWarMilestone> warMilestones;
    OrderedMap<LoginRewardInfo> loginRewards_Lv1;
    OrderedMap<OnlineRewardInfo> onlineRewards_Lv1;

    XmasEventConfig();
    ~XmasEventConfig() override;

    static const TableType& Type();
    static const FieldTable<XmasEventConfig>& JsonFields();

    // Level 0 holds the level-1 dictionaries; every level sheet its level,
    // logins sorted by day and gifts by order. A sheet whose level does not
    // read is logged as "Sheet invalid: <key>"; a level given twice, or a
    // member of the wrong kind, throws. Then the war quests read their names.
    void OnMapValue(const std::string& content) override;

    // Null when the window row is missing.
    const EventTimeInfo* GetTimeInfo(std::string_view type) const { return time.Find(type); }
    int32_t GetLoginRewardCount() const { return static_cast<int32_t>(loginRewards_Lv1.Count()); }
    int32_t GetMaxOnlineRewardCount() const { return static_cast<int32_t>(onlineRewards_Lv1.Count()); }
    // The list of the greatest level not above the hero's (level 0 below
    // every sheet), with that level in `rewardLv`; the table's own list.
    const std::vector<LoginRewardInfo>& GetLoginRewards(int32_t characterLv, int32_t& rewardLv) const;
    const std::vector<OnlineRewardInfo>& GetOnlineRewards(int32_t characterLv, int32_t& rewardLv) const;
    // The first row of the hero's bracket with that day or order, or null.
    const LoginRewardInfo* GetLoginReward(int32_t day, int32_t characterLv) const;
    // The login sheets by their lowest level.
    const std::map<int32_t, std::vector<LoginRewardInfo>>& LoginSheets() const { return login_; }
    const OnlineRewardInfo* GetOnlineReward(int32_t order, int32_t characterLv) const;
    const XmasWarQuest* GetWarQuestById(int32_t id) const { return warQuests.Find(std::to_string(id)); }
    const XmasWarMilestone* GetWarMilestone(int32_t id) const { return warMilestones.Find(std::to_string(id)); }
    // The first war quest of the three read values, or null.
    const XmasWarQuest* GetWarQuest(XmasWarQuestType type, BattleMode mode, ScenarioDifficulty difficulty) const;
    int32_t GetWarMilestoneCount() const { return static_cast<int32_t>(warMilestones.Count()); }
    int32_t GetWarDescCount() const { return static_cast<int32_t>(warDesc.Count()); }
    // By id (stable).
    std::vector<XmasWarMilestone> GetListWarMilestones() const;
    std::vector<XmasWarDesc> GetListWarDescs() const;

private:
    std::map<int32_t, std::vector<LoginRewardInfo>> login_;
    std::map<int32_t, std::vector<OnlineRewardInfo>> online_;
};

}  // namespace config
