/*
 * Keeps the progress of timed events: token balances, claimed rewards, an unlocked pass and the
 * time of last interaction. Adding tokens to either event runs the same three steps: raise the
 * balance without overflow, widen the logged range of amounts, and move the interaction time
 * forward. Claims are id lists in which an id is entered once. The rest of the file describes the
 * event records to the JSON mapper, one table per record.
 */
#include "userdata/records/EventRecords.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "helpers/TimeUtils.h"
#include "platform/json/Mapper.h"

namespace userdata {

using platform::json::FieldTable;

namespace {

bool HoldsId(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Makes claiming repeatable: a second claim of the same id leaves the list as it is.
void AddIdOnce(std::vector<int32_t>& ids, int32_t id) {
    if (!HoldsId(ids, id)) ids.push_back(id);
}

// The balance plus |amount|, held at the largest int.
int32_t RaisedBalance(int32_t balance, int32_t amount) {
    // Both values are widened before the sign is dropped and the sum is formed, because the
    // magnitude of the smallest int does not fit an int. A negative amount raises too: 50 and -20
    // give 70. Near the top, 2147483600 and 100 are held at 2147483647. No lower bound is needed,
    // as nothing is ever subtracted.
    const int64_t raised = int64_t{balance} + std::llabs(int64_t{amount});
    return static_cast<int32_t>(std::min<int64_t>(raised, std::numeric_limits<int32_t>::max()));
}

// The stored time only moves forward. With 1000 stored and a clock reading 900 it stays 1000, so a
// clock set back cannot make the last interaction look older.
void RaiseToNow(int32_t& lastTime) {
    const int64_t now = helpers::TimeUtils::CurrentTimeInSecond();
    // The clock value is compared as 64 bits and limited before narrowing; a plain cast of a
    // larger value would not keep it.
    if (now > lastTime) lastTime = static_cast<int32_t>(std::min<int64_t>(now, std::numeric_limits<int32_t>::max()));
}

}  // namespace

// Takes the signed amount and widens the range at either end. After 30 and -5 the maximum is at
// least 30 and the minimum at most -5, depending on the values the fields began with.
void TokenLogData::AddToken(int32_t amount) {
    maxTokenAdded = std::max(maxTokenAdded, amount);
    minTokenAdded = std::min(minTokenAdded, amount);
}

// The two tracks have a list each, so the same id can be claimed on one and still be open on the
// other.
bool DemonInvasionRewardData::IsClaimedReward(int32_t id, bool demon) const {
    return HoldsId(demon ? claimedRewardsDemon : claimedRewardsFree, id);
}

// Records the claim and nothing else: whether the reward was earned or the pass is unlocked is for
// the caller to check beforehand, and the event's interaction time is not moved.
void DemonInvasionRewardData::ClaimReward(int32_t id, bool demon) { AddIdOnce(demon ? claimedRewardsDemon : claimedRewardsFree, id); }

void DemonInvasionData::AddToken(int32_t amount, int32_t) {
    // The balance takes the magnitude while the log below gets the amount with its sign: from 100,
    // an amount of -30 leads to 130 and is logged as -30. The log also sees the full amount when
    // the balance is held at its limit.
    tokenData.token = RaisedBalance(tokenData.token, amount);
    tokenData.tokenLogData.AddToken(amount);
    OnInteracted();
}

// Calling this again keeps the pass unlocked but still moves the interaction time.
void DemonInvasionData::SetUnlockDemonPass() {
    isUnlockDemonPass = true;
    OnInteracted();
}

void DemonInvasionData::OnInteracted() { RaiseToNow(lastTimeInteract); }

bool EventWarRewardData::IsClaimedReward(int32_t id) const { return HoldsId(claimedRewards, id); }

void EventWarRewardData::ClaimReward(int32_t id) { AddIdOnce(claimedRewards, id); }

// Works as DemonInvasionData::AddToken does but on this event's own balance, log and time, so a
// change to the token rules has to be made in both.
void EventWarData::AddToken(int32_t amount, int32_t) {
    tokenData.token = RaisedBalance(tokenData.token, amount);
    tokenData.tokenLogData.AddToken(amount);
    RaiseToNow(lastTimeInteract);
}

const FieldTable<DailyLoginGift>& DailyLoginGift::JsonFields() {
    // Being local to the function, the table is built at first use and does not depend on the
    // order in which static objects of different source files are initialised.
    static const auto table = FieldTable<DailyLoginGift>("DailyLoginGift")
                                  .Field("day", &DailyLoginGift::day)
                                  .Field("rewardType", &DailyLoginGift::rewardType)
                                  .Field("configId", &DailyLoginGift::configId)
                                  .Field("quantity", &DailyLoginGift::quantity);
    return table;
}

const FieldTable<CompactedDailyLoginData>& CompactedDailyLoginData::JsonFields() {
    static const auto table = FieldTable<CompactedDailyLoginData>("CompactedDailyLoginData")
                                  .Field("claimCount", &CompactedDailyLoginData::claimCount)
                                  .Field("claimBonusCount", &CompactedDailyLoginData::claimBonusCount)
                                  .Field("rewards", &CompactedDailyLoginData::rewards);
    return table;
}

// Claim progress appears both in direct fields and inside compactedData, whose own fields are not
// listed here but in the table of its type.
const FieldTable<DailyLoginData>& DailyLoginData::JsonFields() {
    static const auto table = FieldTable<DailyLoginData>("DailyLoginData")
                                  .Field("receivedGiftCount", &DailyLoginData::receivedGiftCount)
                                  .Field("eventId", &DailyLoginData::eventId)
                                  .Field("timeGenerate", &DailyLoginData::timeGenerate)
                                  .Field("dayClaimBonusReward", &DailyLoginData::dayClaimBonusReward)
                                  .Field("dayClaimReward", &DailyLoginData::dayClaimReward)
                                  .Field("rewards", &DailyLoginData::rewards)
                                  .Field("compactedData", &DailyLoginData::compactedData)
                                  .Field("lastTimeClaim", &DailyLoginData::lastTimeClaim)
                                  .Field("lastClaimDay", &DailyLoginData::lastClaimDay);
    return table;
}

const FieldTable<TokenLogData>& TokenLogData::JsonFields() {
    static const auto table = FieldTable<TokenLogData>("TokenLogData")
                                  .Field("maxTokenAdded", &TokenLogData::maxTokenAdded)
                                  .Field("minTokenAdded", &TokenLogData::minTokenAdded);
    return table;
}

const FieldTable<DemonInvasionTokenData>& DemonInvasionTokenData::JsonFields() {
    static const auto table = FieldTable<DemonInvasionTokenData>("DemonInvasionTokenData")
                                  .Field("token", &DemonInvasionTokenData::token)
                                  .Field("tokenLogData", &DemonInvasionTokenData::tokenLogData);
    return table;
}

const FieldTable<DemonInvasionRewardData>& DemonInvasionRewardData::JsonFields() {
    static const auto table = FieldTable<DemonInvasionRewardData>("DemonInvasionRewardData")
                                  .Field("timeGenerate", &DemonInvasionRewardData::timeGenerate)
                                  .Field("claimedRewardsFree", &DemonInvasionRewardData::claimedRewardsFree)
                                  .Field("claimedRewardsDemon", &DemonInvasionRewardData::claimedRewardsDemon);
    return table;
}

// A field added to a nested record such as tokenData or rewardData belongs in that record's table;
// this one changes only for direct members.
const FieldTable<DemonInvasionData>& DemonInvasionData::JsonFields() {
    static const auto table = FieldTable<DemonInvasionData>("DemonInvasionData")
                                  .Field("eventId", &DemonInvasionData::eventId)
                                  .Field("dailyChallengeData", &DemonInvasionData::dailyChallengeData)
                                  .Field("tokenData", &DemonInvasionData::tokenData)
                                  .Field("rewardData", &DemonInvasionData::rewardData)
                                  .Field("dailyGiftData", &DemonInvasionData::dailyGiftData)
                                  .Field("isUnlockDemonPass", &DemonInvasionData::isUnlockDemonPass)
                                  .Field("lastTimeInteract", &DemonInvasionData::lastTimeInteract)
                                  .Field("indexRank", &DemonInvasionData::indexRank);
    return table;
}

const FieldTable<WarTokenData>& WarTokenData::JsonFields() {
    static const auto table = FieldTable<WarTokenData>("WarTokenData")
                                  .Field("token", &WarTokenData::token)
                                  .Field("tokenLogData", &WarTokenData::tokenLogData);
    return table;
}

// A single list of claims, unlike the free and demon lists of DemonInvasionRewardData, so the two
// records do not share field names for their claims.
const FieldTable<EventWarRewardData>& EventWarRewardData::JsonFields() {
    static const auto table = FieldTable<EventWarRewardData>("EventWarRewardData")
                                  .Field("timeGenerate", &EventWarRewardData::timeGenerate)
                                  .Field("claimedRewards", &EventWarRewardData::claimedRewards);
    return table;
}

const FieldTable<EventWarData>& EventWarData::JsonFields() {
    // The string "dailyChalllengeData" with its three l's is the name handed to the mapper.
    // Respelling the member is harmless to that name, but respelling the string changes it.
    static const auto table = FieldTable<EventWarData>("EventWarData")
                                  .Field("eventId", &EventWarData::eventId)
                                  .Field("dailyChalllengeData", &EventWarData::dailyChalllengeData)
                                  .Field("tokenData", &EventWarData::tokenData)
                                  .Field("rewardData", &EventWarData::rewardData)
                                  .Field("lastTimeInteract", &EventWarData::lastTimeInteract);
    return table;
}

const FieldTable<EventLoginData>& EventLoginData::JsonFields() {
    static const auto table = FieldTable<EventLoginData>("EventLoginData")
                                  .Field("timeGenerate", &EventLoginData::timeGenerate)
                                  .Field("lastClaimDay", &EventLoginData::lastClaimDay)
                                  .Field("lastTimeClaim", &EventLoginData::lastTimeClaim);
    return table;
}

const FieldTable<MoreThanCrystalEventData>& MoreThanCrystalEventData::JsonFields() {
    static const auto table = FieldTable<MoreThanCrystalEventData>("MoreThanCrystalEventData")
                                  .Field("lastTime", &MoreThanCrystalEventData::lastTime)
                                  .Field("dailyCount", &MoreThanCrystalEventData::dailyCount)
                                  .Field("totalCrystalSpent", &MoreThanCrystalEventData::totalCrystalSpent)
                                  .Field("rewardClaimed", &MoreThanCrystalEventData::rewardClaimed)
                                  .Field("eventStartTime", &MoreThanCrystalEventData::eventStartTime);
    return table;
}

// Same layout as the crystal record except for totalSoulSpent in place of totalCrystalSpent; a
// field meant for both events has to be added to both tables.
const FieldTable<MoreThanSoulEventData>& MoreThanSoulEventData::JsonFields() {
    static const auto table = FieldTable<MoreThanSoulEventData>("MoreThanSoulEventData")
                                  .Field("lastTime", &MoreThanSoulEventData::lastTime)
                                  .Field("dailyCount", &MoreThanSoulEventData::dailyCount)
                                  .Field("totalSoulSpent", &MoreThanSoulEventData::totalSoulSpent)
                                  .Field("rewardClaimed", &MoreThanSoulEventData::rewardClaimed)
                                  .Field("eventStartTime", &MoreThanSoulEventData::eventStartTime);
    return table;
}

}  // namespace userdata
