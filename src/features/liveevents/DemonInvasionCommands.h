#pragma once

#include <cstdint>

#include "platform/inject/Command.h"
#include "services/liveevents/EventSignals.h"

namespace platform::inject {
class InjectionBinder;
}

namespace features {

// The demon invasion's commands. None checks the event window: the screens
// that dispatch them show only while it runs, and tokens count whenever a
// reward names them. None saves: the next save of the account writes them.

// Tokens for the current hero's record: the balance grows by the amount's
// absolute value; the token success follows.
class AddEventDemonTokenCmd final : public platform::inject::Command<AddDemonTokenParams> {
public:
    explicit AddEventDemonTokenCmd(const platform::inject::InjectionBinder& binder) : binder(binder) {}
    void Execute(AddDemonTokenParams Params) override;

private:
    const platform::inject::InjectionBinder& binder;
};

// The login calendar's gift of a day, the pass side when `isDemon`: a day
// without a gift or still to come is refused silently, the pass side
// without the pass with the "UNLOCK_DEMONPASS_TO_CONTINUE" tooltip, a
// claimed side silently; else the side's item is granted with its popup and
// the claim recorded.
class OnClaimDailyCmd final : public platform::inject::Command<int32_t, bool> {
public:
    explicit OnClaimDailyCmd(const platform::inject::InjectionBinder& binder) : binder(binder) {}
    void Execute(int32_t day, bool isDemon) override;

private:
    const platform::inject::InjectionBinder& binder;
};

// A milestone of the reward track, the pass side when `isDemon`: refused
// silently without its row, below its threshold, on the pass side without
// the pass, or claimed; else granted as a daily gift is. Tokens are not
// spent.
class OnClaimRewardCmd final : public platform::inject::Command<int32_t, bool> {
public:
    explicit OnClaimRewardCmd(const platform::inject::InjectionBinder& binder) : binder(binder) {}
    void Execute(int32_t id, bool isDemon) override;

private:
    const platform::inject::InjectionBinder& binder;
};

// Hands the pass's store product to the purchase service; the purchase
// result unlocks it. A refusal of the service is logged.
class OnBuyDemonPassCmd final : public platform::inject::Command<> {
public:
    explicit OnBuyDemonPassCmd(const platform::inject::InjectionBinder& binder) : binder(binder) {}
    void Execute() override;

private:
    const platform::inject::InjectionBinder& binder;
};

// Unlocks the pass once, with the unlock success; an unlocked pass is left.
class UnlockDemonPassCmd final : public platform::inject::Command<> {
public:
    explicit UnlockDemonPassCmd(const platform::inject::InjectionBinder& binder) : binder(binder) {}
    void Execute() override;

private:
    const platform::inject::InjectionBinder& binder;
};

}  // namespace features
