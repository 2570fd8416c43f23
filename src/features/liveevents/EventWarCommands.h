#pragma once

#include <cstdint>

#include "platform/inject/Command.h"
#include "services/liveevents/EventSignals.h"

namespace platform::inject {
class InjectionBinder;
}

namespace features {

// Claims a milestone of the war event once the balance reaches its
// threshold: a claimed milestone is refused with "CAMPAIGN_ALREADY_CLAIMED",
// one without a row silently, one above the balance with
// "EVENT_WAR_NOT_ENOUGH_TOKEN". The claim is recorded before the reward is
// granted with its popup; tokens are not spent, nothing is saved, and a
// failed analytics send is logged without undoing the claim.
class ClaimEventWarRewardCmd final : public platform::inject::Command<int32_t> {
public:
    explicit ClaimEventWarRewardCmd(const platform::inject::InjectionBinder& binder) : binder(binder) {}
    void Execute(int32_t rewardId) override;

private:
    const platform::inject::InjectionBinder& binder;
};

// War tokens have no source of their own (they go to the demon invasion):
// the command does nothing.
class AddEventWarTokenCmd final : public platform::inject::Command<AddEventWarTokenParams> {
public:
    explicit AddEventWarTokenCmd(const platform::inject::InjectionBinder&) {}
    void Execute(AddEventWarTokenParams) override {}
};

}  // namespace features
