#pragma once

#include <cstdint>
#include <string>

#include "config/enums/BattleMode.h"
#include "config/enums/QuestType.h"
#include "config/enums/ScenarioDifficulty.h"
#include "config/registry/TableMaps.h"
#include "userdata/records/ItemInfo.h"

// The rows the live-event and daily tables share. Item kinds are ItemType
// member names. Each Comparer is the "orders before" test of the row's sort
// key, for stable sorts.
namespace config {

// A place of the invasion event's leaderboard.
struct DemonInvasionRank {
    int32_t id = 0;
    int32_t time = 0;
    std::string name;
    int32_t soul = 0;
    int32_t token = 0;

    static const FieldTable<DemonInvasionRank>& JsonFields();
};

// The free reward and the pass (demon) reward of an invasion row.
struct DemonInvasionRewardPair {
    std::string rewardTypeFree;
    int32_t configIdFree = 0;
    int32_t quantityFree = 0;
    std::string rewardTypeDemon;
    int32_t configIdDemon = 0;
    int32_t quantityDemon = 0;

    static const FieldTable<DemonInvasionRewardPair>& JsonFields();
    // The side's ItemType; a name that is no member reads as Invalid, an
    // absent side.
    userdata::ItemType GetItemType(bool isDemon) const;
    bool HasSide(bool isDemon) const { return GetItemType(isDemon) != userdata::ItemType::Invalid; }
    // The side's item: its type, configId as the value, its quantity.
    userdata::ItemInfo ParseToItemInfo(bool isDemon) const;
};

// A tier of the invasion's reward track.
struct DemonInvasionReward : DemonInvasionRewardPair {
    int32_t id = 0;
    // Tokens needed.
    int32_t token = 0;

    static const FieldTable<DemonInvasionReward>& JsonFields();
    static bool Comparer(const DemonInvasionReward& a, const DemonInvasionReward& b) { return a.token < b.token; }
};

// A daily gift of the invasion event.
struct DemonInvasionLoginGift : DemonInvasionRewardPair {
    int32_t day = 0;

    static const FieldTable<DemonInvasionLoginGift>& JsonFields();
    static bool Comparer(const DemonInvasionLoginGift& a, const DemonInvasionLoginGift& b) { return a.day < b.day; }
};

// A day of a login calendar.
struct LoginRewardInfo {
    int32_t day = 0;
    std::string rewardType;
    int32_t configId = 0;
    int32_t quantity = 0;
    bool highlight = false;

    static const FieldTable<LoginRewardInfo>& JsonFields();
    static bool Comparer(const LoginRewardInfo& a, const LoginRewardInfo& b) { return a.day < b.day; }
    // The exact member; another name throws core::FormatError.
    userdata::ItemType GetItemType() const;
    userdata::ItemInfo ParseToItemInfo() const { return {GetItemType(), configId, quantity}; }
};

// A gift for time spent online.
struct OnlineRewardInfo {
    int32_t order = 0;
    int32_t timeInMinutes = 0;
    std::string rewardType;
    int32_t configId = 0;
    int32_t quantity = 0;

    static const FieldTable<OnlineRewardInfo>& JsonFields();
    static bool Comparer(const OnlineRewardInfo& a, const OnlineRewardInfo& b) { return a.order < b.order; }
    // The exact member; another name throws core::FormatError.
    userdata::ItemType GetItemType() const;
    userdata::ItemInfo ParseToItemInfo() const { return {GetItemType(), configId, quantity}; }
};

// A reward for a number of quests done.
struct MilestoneInfo {
    int32_t id = 0;
    int32_t questCount = 0;
    std::string rewardType;
    int32_t rewardValue = 0;

    static const FieldTable<MilestoneInfo>& JsonFields();
};

// An anniversary quest.
struct QuestInfo {
    int32_t id = 0;
    // A QuestType member name.
    std::string questType;
    int32_t require = 0;
    int32_t crystal = 0;

    static const FieldTable<QuestInfo>& JsonFields();
};

// The description text of a quest kind.
struct QuestDescInfo {
    // A QuestType member name.
    std::string questType;
    std::string descLocalize;

    static const FieldTable<QuestDescInfo>& JsonFields();
    // KILL_MONSTER when the text names no member.
    QuestType GetQuestType() const;
};

// The constants an anniversary quest of one kind is drawn with.
struct FirstAnniversaryQuestConstant {
    // A QuestType member name.
    std::string questType;
    double questRequireConstantX = 0;
    double questRequireConstantA = 0;
    double questRewardConstantX = 0;
    double questRewardConstantA = 0;
    double questRewardConstantB = 0;
    bool rewardRandomById = false;
    bool requireRandomById = false;

    static const FieldTable<FirstAnniversaryQuestConstant>& JsonFields();
    // KILL_MONSTER when the text names no member.
    QuestType GetQuestType() const;
};

// A quest of the war event: what to do, in which mode and difficulty, for
// how many points.
class XmasWarQuest {
public:
    int32_t id = 0;
    // An XmasWarQuestType member name.
    std::string actionType;
    // A BattleMode member name.
    std::string mode;
    // A ScenarioDifficulty member name.
    std::string difficulty;
    int32_t basePoint = 0;
    double bonusFactor = 0;

    static const FieldTable<XmasWarQuest>& JsonFields();

    // Parses the three names (exact); a name that names no member is logged
    // with the error's message and stack trace and gives member 0.
    void MapValue();

    XmasWarQuestType warQuestType() const { return warQuestType_; }
    BattleMode battleMode() const { return battleMode_; }
    ScenarioDifficulty scenarioDifficulty() const { return scenarioDifficulty_; }

private:
    XmasWarQuestType warQuestType_ = XmasWarQuestType::KILL_MONSTER;
    BattleMode battleMode_ = BattleMode::Adventure;
    ScenarioDifficulty scenarioDifficulty_ = ScenarioDifficulty::NORMAL;
};

// How the war event's points are earned, as the event screen lists it.
struct XmasWarDesc {
    int32_t id = 0;
    std::string name;
    std::string pointDesc;
    int32_t point = 0;

    static const FieldTable<XmasWarDesc>& JsonFields();
    static bool Comparer(const XmasWarDesc& a, const XmasWarDesc& b) { return a.id < b.id; }
};

// A reward of the war event for a number of points.
struct XmasWarMilestone {
    int32_t id = 0;
    int32_t point = 0;
    std::string rewardType;
    int32_t configId = 0;
    int32_t quantity = 0;

    static const FieldTable<XmasWarMilestone>& JsonFields();
    static bool Comparer(const XmasWarMilestone& a, const XmasWarMilestone& b) { return a.id < b.id; }
    // The exact member; another name throws core::FormatError.
    userdata::ItemType GetItemType() const;
    userdata::ItemInfo ParseToItemInfo() const { return {GetItemType(), configId, quantity}; }
};

}  // namespace config
