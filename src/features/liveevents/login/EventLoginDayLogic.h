#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "features/liveevents/calendar/ILoginDayLogic.h"
#include "features/liveevents/login/EventLoginUltis.h"

namespace features {

// A day card of the login event: claimable in day order once a calendar
// date; a claim asks the event's claim command. Without a hero record the
// card offers nothing.
class EventLoginDayLogic final : public ILoginDayLogic {
public:
    EventLoginDayLogic(EventLoginUltis utils, std::function<userdata::EventLoginData*()> data,
                       std::function<void(int32_t day)> claim)
        : utils(std::move(utils)), data(std::move(data)), claim(std::move(claim)) {}

    void Init(const config::LoginRewardInfo& reward) override { dayReward = reward; }
    bool CanClaim() override;
    bool HasClaimed() override;
    bool IsTodayReward() override;
    void Claim() override;
    void TestClaim() override {}

private:
    EventLoginUltis utils;
    std::function<userdata::EventLoginData*()> data;
    std::function<void(int32_t)> claim;
    config::LoginRewardInfo dayReward;
};

}  // namespace features
