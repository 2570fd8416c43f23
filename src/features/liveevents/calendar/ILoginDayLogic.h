#pragma once

#include "config/liveops/EventRows.h"

namespace features {

// The rules of one day card of a login calendar; each calendar gives its
// cards its own.
class ILoginDayLogic {
public:
    virtual ~ILoginDayLogic() = default;
    virtual void Init(const config::LoginRewardInfo& dayReward) = 0;
    virtual bool CanClaim() = 0;
    virtual bool HasClaimed() = 0;
    virtual bool IsTodayReward() = 0;
    // Asks for the day's claim.
    virtual void Claim() = 0;
    // Grants the day's reward without touching the record (developer tools).
    virtual void TestClaim() = 0;
};

}  // namespace features
