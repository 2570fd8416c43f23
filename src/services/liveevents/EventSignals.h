#pragma once

#include <cstdint>
#include <functional>

#include "config/liveops/EventShopConfig.h"
#include "core/signals/Signal.h"

// The live events' own signals, held by their registries (EventWarSignalManager,
// EventLoginSignalManager, EventShopSignalManager, DemonInvasionSignalManager).
// Of the screens' open signals the hub dispatches too, those the hub declares
// are with the hub.
namespace features {

// Tokens of the event war earned: the amount and its reason (a RewardReason).
struct AddEventWarTokenParams {
    int32_t value = 0;
    int32_t source = 0;
};

// Tokens of the demon invasion earned: the amount and its reason (a RewardReason).
struct AddDemonTokenParams {
    int32_t value = 0;
    int32_t source = 0;
};

struct AddEventWarTokenSignal : core::Signal<AddEventWarTokenParams> {};
// The milestone's id.
struct ClaimEventWarRewardSignal : core::Signal<int32_t> {};
struct OnClaimEventWarRewardSuccessSignal : core::Signal<> {};
struct OnAddEventWarTokenSuccessSignal : core::Signal<> {};

// The calendar's day.
struct ClaimEventLoginRewardSignal : core::Signal<int32_t> {};
struct OnClaimEventLoginRewardSuccessSignal : core::Signal<> {};

struct BuyEventTokenSignal : core::Signal<config::EventShopTokenProductInfo> {};
struct OnBuyEventTokenSuccessSignal : core::Signal<> {};

struct ShowDemonRewardPopupSignal : core::Signal<> {};
struct ShowDemonPassPopupSignal : core::Signal<> {};
// The day, and whether the pass's gift (else the free one) is claimed.
struct OnClaimDailySignal : core::Signal<int32_t, bool> {};
// The milestone's id, and whether the pass's reward (else the free one).
struct OnClaimRewardSignal : core::Signal<int32_t, bool> {};
struct OnBuyDemonPassSignal : core::Signal<> {};
struct UnlockDemonPassSignal : core::Signal<> {};
struct AddEventDemonTokenSignal : core::Signal<AddDemonTokenParams> {};
struct OnClaimDailySuccessSignal : core::Signal<> {};
struct OnClaimRewardSuccessSignal : core::Signal<> {};
struct UnlockDemonPassSuccessSignal : core::Signal<> {};
struct AddEventDemonTokenSuccessSignal : core::Signal<> {};

// Opens the daily quests; the action runs when the screen closes. The
// scene-entry notice of a new quest set opens it with the small notice of
// the new set over it.
struct ShowDailyQuestPopupSignal : core::Signal<std::function<void()>> {};
struct ShowNewDailyQuestNotifyPopupSignal : core::Signal<> {};

}  // namespace features
