#pragma once

#include <cstdint>

#include "features/liveevents/EventSources.h"
#include "userdata/records/EventRecords.h"

namespace features {

// A spend-more event's record: a running total and the thresholds claimed
// (each once, keyed by threshold id, holding the amount at the claim).
class IEventData {
public:
    virtual ~IEventData() = default;
    virtual int32_t TotalSpent() const = 0;
    // Reached and not claimed yet.
    virtual bool CanClaimReward(int32_t productId, int32_t max) const = 0;
    virtual bool IsReachValue(int32_t max) const = 0;
    virtual bool IsRewardClaimed(int32_t productId) const = 0;
    virtual void ClaimReward(int32_t productId, int32_t value) = 0;
    // The claimed thresholds, and the sum of their stored amounts.
    virtual int32_t GetTotalExchangeTime() const = 0;
    virtual int32_t GetTotalExchangeValue() const = 0;
    // The panel was shown now: a new day since the last showing counts.
    virtual void CountVisit(int32_t nowInSeconds) = 0;
};

// The operations over one of the two records (both have the same shape).
template <class Record>
class MoreThanEventData : public IEventData {
public:
    MoreThanEventData(Record& record, int32_t Record::*total) : record(record), total(total) {}

    int32_t TotalSpent() const override { return record.*total; }
    bool CanClaimReward(int32_t productId, int32_t max) const override {
        return IsReachValue(max) && !IsRewardClaimed(productId);
    }
    bool IsReachValue(int32_t max) const override { return TotalSpent() >= max; }
    bool IsRewardClaimed(int32_t productId) const override;
    void ClaimReward(int32_t productId, int32_t value) override;
    int32_t GetTotalExchangeTime() const override;
    int32_t GetTotalExchangeValue() const override;
    void CountVisit(int32_t nowInSeconds) override;

protected:
    // Adds to the total while the window under `key` is open; a record of
    // another window is started afresh first, so a new edition of the event
    // offers its thresholds again.
    void AddWhileOpen(const EventSources& sources, const char* key, int32_t amount);

private:
    Record& record;
    int32_t Record::*total;
};

// The crystals the hero consumes while "event_more_than_crystal_time" is
// open.
class MoreThanCrystalEventData final : public MoreThanEventData<userdata::MoreThanCrystalEventData> {
public:
    explicit MoreThanCrystalEventData(userdata::MoreThanCrystalEventData& record)
        : MoreThanEventData(record, &userdata::MoreThanCrystalEventData::totalCrystalSpent) {}
    void SpendCrystals(const EventSources& sources, int32_t amount);
};

// The souls the hero gains while "event_more_than_soul_time" is open.
class MoreThanSoulEventData final : public MoreThanEventData<userdata::MoreThanSoulEventData> {
public:
    explicit MoreThanSoulEventData(userdata::MoreThanSoulEventData& record)
        : MoreThanEventData(record, &userdata::MoreThanSoulEventData::totalSoulSpent) {}
    void EarnSouls(const EventSources& sources, int32_t amount);
};

// Starts the record afresh when it counts for another window than the one
// under `key` (a record without a window adopts it as it stands).
template <class Record>
void AdoptEventWindow(const EventSources& sources, const char* key, Record& record);

}  // namespace features
