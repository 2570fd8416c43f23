/*
 * Maps the Christmas and first-anniversary event records to JSON and keeps the Christmas counters
 * for online gifts, war quests and milestones. Counters live in maps keyed by a number written in
 * decimal, a day for gifts and a quest id for the war, so readers and writers must form the key
 * the same way. A gift claim stores its time first and derives the day from it. The anniversary
 * records have nothing here but their field tables. XmasEventData joins the three Christmas
 * records under one object.
 */
#include "userdata/records/SeasonalEventRecords.h"

#include <algorithm>
#include <string>

#include "platform/json/Mapper.h"

namespace userdata {

using platform::json::FieldTable;

// The key "continousDayCount" is spelled this way in both login records, whereas ClaimQuestLog
// uses "continuousDayCount"; changing either spelling would stop matching data already written
// under it.
const FieldTable<XmasLoginData>& XmasLoginData::JsonFields() {
    static const auto table = FieldTable<XmasLoginData>("XmasLoginData")
                                  .Field("timeGenerate", &XmasLoginData::timeGenerate)
                                  .Field("lastClaimDay", &XmasLoginData::lastClaimDay)
                                  .Field("lastTimeClaim", &XmasLoginData::lastTimeClaim)
                                  .Field("activatedLv", &XmasLoginData::activatedLv)
                                  .Field("continousDayCount", &XmasLoginData::continousDayCount);
    return table;
}

// The countdown in timeToClaim is stored as well, so its "not armed" value, the largest float, is
// also written as a number.
const FieldTable<XmasOnlineData>& XmasOnlineData::JsonFields() {
    static const auto table = FieldTable<XmasOnlineData>("XmasOnlineData")
                                  .Field("timeGenerate", &XmasOnlineData::timeGenerate)
                                  .Field("activatedLv", &XmasOnlineData::activatedLv)
                                  .Field("lastTimeClaim", &XmasOnlineData::lastTimeClaim)
                                  .Field("timeToClaim", &XmasOnlineData::timeToClaim)
                                  .Field("progress", &XmasOnlineData::progress);
    return table;
}

const FieldTable<XmasWarData>& XmasWarData::JsonFields() {
    static const auto table = FieldTable<XmasWarData>("XmasWarData")
                                  .Field("timeGenerate", &XmasWarData::timeGenerate)
                                  .Field("claimedMilestones", &XmasWarData::claimedMilestones)
                                  .Field("questProgress", &XmasWarData::questProgress)
                                  .Field("totalPoints", &XmasWarData::totalPoints);
    return table;
}

namespace {

// Days are cut at multiples of this many seconds since 1970, so they change at midnight UTC, not
// at local midnight.
constexpr int32_t kSecondsPerOnlineDay = 86400;

}  // namespace

int32_t XmasOnlineData::GetClaimedCount(int32_t day) const {
    // Find leaves the map as it is, so asking about a day without claims adds no empty entry to
    // the record.
    const int32_t* count = progress.Find(std::to_string(day));
    return count ? *count : 0;
}

// Integer division drops the part of the day already passed: 1700000000 / 86400 gives day 19675. A
// record with no claim has time 0 and so answers day 0.
int32_t XmasOnlineData::GetLastDay() const { return lastTimeClaim / kSecondsPerOnlineDay; }

void XmasOnlineData::ClaimReward(int32_t nowInSeconds) {
    // Must come before the count, because GetLastDay reads this field; the other way round, the
    // first gift of a new day would be counted on the day of the previous claim. The countdown is
    // left alone, so the caller sets the next one through SetTimeToClaim.
    lastTimeClaim = nowInSeconds;
    // The first claim of a day creates its entry; entries of earlier days stay in the map.
    ++progress.GetOrAdd(std::to_string(GetLastDay()));
}

void XmasWarData::UpdateQuestProgress(int32_t id, int32_t point, int32_t count) {
    // Units and points are kept apart: id 3 with point 10 and count 2 raises entry "3" by 2 and
    // the total by 10. Points are not stored per quest, so the total can't be worked out again
    // from this map.
    questProgress.GetOrAdd(std::to_string(id)) += count;
    totalPoints += point;
}

void XmasWarData::ClaimMilestone(int32_t id) {
    // Claiming the same id again changes nothing, which keeps the list free of repeats and in the
    // order of the first claims.
    if (!IsClaimedMilestone(id)) claimedMilestones.push_back(id);
}

bool XmasWarData::IsClaimedMilestone(int32_t id) const {
    return std::find(claimedMilestones.begin(), claimedMilestones.end(), id) != claimedMilestones.end();
}

// The three members are records with field tables of their own, so a new field in one of them is
// added to that record's table, not here.
const FieldTable<XmasEventData>& XmasEventData::JsonFields() {
    static const auto table = FieldTable<XmasEventData>("XmasEventData")
                                  .Field("loginData", &XmasEventData::loginData)
                                  .Field("onlineData", &XmasEventData::onlineData)
                                  .Field("warData", &XmasEventData::warData);
    return table;
}

// Uses the same five keys as XmasLoginData but is a separate type with a separate table, so a
// field added to one calendar doesn't appear in the other.
const FieldTable<FirstAnniversaryLoginData>& FirstAnniversaryLoginData::JsonFields() {
    static const auto table = FieldTable<FirstAnniversaryLoginData>("FirstAnniversaryLoginData")
                                  .Field("timeGenerate", &FirstAnniversaryLoginData::timeGenerate)
                                  .Field("lastClaimDay", &FirstAnniversaryLoginData::lastClaimDay)
                                  .Field("lastTimeClaim", &FirstAnniversaryLoginData::lastTimeClaim)
                                  .Field("activatedLv", &FirstAnniversaryLoginData::activatedLv)
                                  .Field("continousDayCount", &FirstAnniversaryLoginData::continousDayCount);
    return table;
}

// A default record already carries id 1, not 0, so the id alone doesn't show whether an entry was
// filled in.
const FieldTable<FirstAnniversaryQuestProgress>& FirstAnniversaryQuestProgress::JsonFields() {
    static const auto table = FieldTable<FirstAnniversaryQuestProgress>("FirstAnniversaryQuestProgress")
                                  .Field("id", &FirstAnniversaryQuestProgress::id)
                                  .Field("progress", &FirstAnniversaryQuestProgress::progress)
                                  .Field("hasClaimed", &FirstAnniversaryQuestProgress::hasClaimed);
    return table;
}

// The quest's kind is kept as text in questType, and its target and crystal amount are stored with
// it rather than looked up by id.
const FieldTable<QuestInfo>& QuestInfo::JsonFields() {
    static const auto table = FieldTable<QuestInfo>("QuestInfo")
                                  .Field("id", &QuestInfo::id)
                                  .Field("questType", &QuestInfo::questType)
                                  .Field("require", &QuestInfo::require)
                                  .Field("crystal", &QuestInfo::crystal);
    return table;
}

const FieldTable<ClaimQuestLog>& ClaimQuestLog::JsonFields() {
    static const auto table = FieldTable<ClaimQuestLog>("ClaimQuestLog")
                                  .Field("questId", &ClaimQuestLog::questId)
                                  .Field("continuousDayCount", &ClaimQuestLog::continuousDayCount)
                                  .Field("lastTimeClaim", &ClaimQuestLog::lastTimeClaim);
    return table;
}

// Three separate lists: progress and claim logs refer to quests by id, not by position.
const FieldTable<FirstAnniversaryQuestData>& FirstAnniversaryQuestData::JsonFields() {
    static const auto table = FieldTable<FirstAnniversaryQuestData>("FirstAnniversaryQuestData")
                                  .Field("progresses", &FirstAnniversaryQuestData::progresses)
                                  .Field("questInfos", &FirstAnniversaryQuestData::questInfos)
                                  .Field("claimQuestLogs", &FirstAnniversaryQuestData::claimQuestLogs);
    return table;
}

}  // namespace userdata
