#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <utility>

#include "config/liveops/EventRows.h"
#include "features/liveevents/calendar/ILoginDayLogic.h"
#include "helpers/TimeUtils.h"

namespace features {

// The record of a seasonal login calendar (the Christmas and anniversary
// calendars keep the same fields): days claimed in order, one at a time,
// and the streak of calendar days with a claim.
template <class Data>
struct LoginCalendarRecord {
    // A claim on the previous claim's UTC date or the next one continues the
    // streak; later, or on a first claim, it starts again at 1.
    static void UpdateContinousDayCount(Data& data, int64_t nowInSeconds) {
        const int64_t limit =
            helpers::TimeUtils::ParseToDateTime(data.lastTimeClaim).Date().SecondsSince1970() + 2 * 86400;
        if (data.continousDayCount < 1 || nowInSeconds > limit)
            data.continousDayCount = 1;
        else
            ++data.continousDayCount;
    }
    // The streak first, then the day and the time.
    static void ClaimReward(Data& data, int32_t day, int64_t nowInSeconds) {
        UpdateContinousDayCount(data, nowInSeconds);
        data.lastClaimDay = day;
        data.lastTimeClaim =
            static_cast<int32_t>(std::clamp<int64_t>(nowInSeconds, 0, std::numeric_limits<int32_t>::max()));
    }
    static bool IsClaimedReward(const Data& data, int32_t day) { return data.lastClaimDay >= day; }
    // The next day in order, while the calendar's switchboard lets it be
    // claimed.
    template <class Switchboard>
    static bool IsClaimable(const Data& data, int32_t day, const Switchboard& switchboard) {
        return data.lastClaimDay + 1 == day && switchboard.IsLoginClaimable();
    }
};

// A day card of a seasonal calendar under its switchboard's answers: the
// claim asks for the day, the test claim grants it as the claim does.
template <class Data, class Switchboard>
class LoginCalendarDayLogic : public ILoginDayLogic {
public:
    LoginCalendarDayLogic(std::shared_ptr<const Switchboard> switchboard, std::function<Data*()> data,
                          std::function<void(int32_t day)> claim, std::function<void(int32_t day)> grant)
        : switchboard(std::move(switchboard)), data(std::move(data)), claim(std::move(claim)), grant(std::move(grant)) {}

    void Init(const config::LoginRewardInfo& reward) override { dayReward = reward; }
    bool CanClaim() override {
        const Data* record = data();
        return record != nullptr && LoginCalendarRecord<Data>::IsClaimable(*record, dayReward.day, *switchboard);
    }
    bool HasClaimed() override {
        const Data* record = data();
        return record != nullptr && LoginCalendarRecord<Data>::IsClaimedReward(*record, dayReward.day);
    }
    bool IsTodayReward() override {
        const Data* record = data();
        return record != nullptr && switchboard->IsLoginClaimable() &&
               (dayReward.day == record->lastClaimDay + 1 || dayReward.day == record->lastClaimDay);
    }
    void Claim() override {
        if (claim) claim(dayReward.day);
    }
    void TestClaim() override {
        if (grant) grant(dayReward.day);
    }

private:
    std::shared_ptr<const Switchboard> switchboard;
    std::function<Data*()> data;
    std::function<void(int32_t)> claim;
    std::function<void(int32_t)> grant;
    config::LoginRewardInfo dayReward;
};

}  // namespace features
