/*
 * Books amounts, claims and visits straight into the record passed by reference. SpendCrystals and
 * EarnSouls choose the window key; AddWhileOpen then ties the record to the open window before it
 * adds.
 */
#include "features/liveevents/hub/IEventData.h"

#include <algorithm>
#include <limits>
#include <string>

#include "features/liveevents/EventUtilities.h"
#include "features/liveevents/hub/EventPopupType.h"
#include "helpers/TimeUtils.h"

namespace features {

template <class Record>
bool MoreThanEventData<Record>::IsRewardClaimed(int32_t productId) const {
    // Presence of the key decides, so a claim stored with amount 0 still counts as claimed.
    return record.rewardClaimed.Find(std::to_string(productId)) != nullptr;
}

template <class Record>
void MoreThanEventData<Record>::ClaimReward(int32_t productId, int32_t value) {
    record.rewardClaimed.Set(std::to_string(productId), value);
}

template <class Record>
int32_t MoreThanEventData<Record>::GetTotalExchangeTime() const {
    return static_cast<int32_t>(record.rewardClaimed.Count());
}

template <class Record>
int32_t MoreThanEventData<Record>::GetTotalExchangeValue() const {
    int64_t sum = 0;
    for (const auto& entry : record.rewardClaimed) sum += entry.second;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

template <class Record>
void MoreThanEventData<Record>::CountVisit(int32_t nowInSeconds) {
    // Compares whole 86400-second days: from 86399 to 86400 the day goes from 0 to 1 and counts,
    // from 86400 to 90000 it does not.
    if (nowInSeconds / 86400 > record.lastTime / 86400) ++record.dailyCount;
    record.lastTime = nowInSeconds;
}

template <class Record>
void MoreThanEventData<Record>::AddWhileOpen(const EventSources& sources, const char* key, int32_t amount) {
    if (amount <= 0 || !EventUtilities::IsEventAvailable(sources, key)) return;
    // Must precede the addition: a record of another window is reset here, and the amount would be
    // lost with it.
    AdoptEventWindow(sources, key, record);
    // The sum stops at the int32 maximum: 2147483600 + 100 gives 2147483647.
    record.*total = static_cast<int32_t>(std::min<int64_t>(int64_t{record.*total} + amount, std::numeric_limits<int32_t>::max()));
}

template <class Record>
void AdoptEventWindow(const EventSources& sources, const char* key, Record& record) {
    if (!EventUtilities::IsEventAvailable(sources, key)) return;
    const int64_t start = EventUtilities::GetRemoteStartTime(sources, key).SecondsSince1970();
    const auto startInSeconds = static_cast<int32_t>(std::clamp<int64_t>(start, 0, std::numeric_limits<int32_t>::max()));
    if (record.eventStartTime == startInSeconds) return;
    // A start of 0 means no window yet, so the totals are kept. With a window starting at 2000, a
    // record stamped 1000 is cleared, while one stamped 0 only gets the new stamp.
    if (record.eventStartTime != 0) record = Record{};
    record.eventStartTime = startInSeconds;
}

// The template bodies live in this source, so a new record type needs its own lines here to link.
template class MoreThanEventData<userdata::MoreThanCrystalEventData>;
template class MoreThanEventData<userdata::MoreThanSoulEventData>;
template void AdoptEventWindow(const EventSources&, const char*, userdata::MoreThanCrystalEventData&);
template void AdoptEventWindow(const EventSources&, const char*, userdata::MoreThanSoulEventData&);

void MoreThanCrystalEventData::SpendCrystals(const EventSources& sources, int32_t amount) {
    AddWhileOpen(sources, kMoreThanCrystalWindowKey, amount);
}

void MoreThanSoulEventData::EarnSouls(const EventSources& sources, int32_t amount) {
    AddWhileOpen(sources, kMoreThanSoulWindowKey, amount);
}

}  // namespace features
