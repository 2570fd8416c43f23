/*
 * Carries out the invasion's requests against the current hero's record. Each command looks up
 * what it needs through the binder at the moment it runs, checks its conditions, changes the
 * record and then dispatches a success signal, so listeners that read the record see the new
 * state. Buying is the exception: it only starts a store purchase, and the pass itself is set by
 * the separate unlock command. Both claim commands share one path for granting the item.
 */
#include "features/liveevents/DemonInvasionCommands.h"

#include <fmt/format.h>

#include <exception>
#include <memory>
#include <optional>

#include "av/localization/LocalizationText.h"
#include "config/liveops/EventDemonInvasionConfig.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/SoulChangeSources.h"
#include "features/liveevents/DemonInvasionUtils.h"
#include "features/shop/purchase/PaymentService.h"
#include "platform/inject/InjectionBinder.h"
#include "services/rewards/AddRewardParameter.h"
#include "userdata/RewardReason.h"
#include "userdata/records/EventRecords.h"

namespace features {

namespace {

// A signal that is not bound is skipped quietly, so a change already made to the record stands
// without a listener.
template <class S>
void DispatchIfBound(const platform::inject::InjectionBinder& binder) {
    if (const auto signal = binder.TryGet<S>()) signal->Dispatch();
}

// The log line tells which request was dropped; callers only have to return on null.
userdata::DemonInvasionData* RecordToChange(const platform::inject::InjectionBinder& binder, const char* what) {
    userdata::DemonInvasionData* data = DemonInvasionUtils::GetData(binder);
    if (data == nullptr) core::DLog::LogError(fmt::format("No hero for the demon invasion's {0}", what));
    return data;
}

// One item of the row's side, with the reward popup.
void GrantSide(const platform::inject::InjectionBinder& binder, const config::DemonInvasionRewardPair& row, bool isDemon) {
    const auto grant = binder.TryGet<app::AddRewardFromItemInfoSignal>();
    if (!grant) {
        core::DLog::LogError("The demon invasion's reward cannot be granted: nothing grants rewards");
        return;
    }
    // Daily gifts and milestones both arrive here as a reward pair, so both grants carry the same
    // source and reason. The list holds exactly one item, taken from the free or the pass half of
    // the row.
    grant->Dispatch(std::make_shared<app::AddRewardParameter>(
        std::vector<std::shared_ptr<const userdata::ItemInfo>>{std::make_shared<userdata::ItemInfo>(row.ParseToItemInfo(isDemon))},
        [] {}, true, dungeon::SoulChangeSourcesMethods::Value(dungeon::SoulChangeSources::EventDemonInvasion),
        userdata::RewardReason::EventDemonInvasion));
}

}  // namespace

void AddEventDemonTokenCmd::Execute(AddDemonTokenParams Params) {
    userdata::DemonInvasionData* data = RecordToChange(binder, "tokens");
    if (data == nullptr) return;
    // The balance must change before the signal goes out, or listeners would show the old one.
    data->AddToken(Params.value, Params.source);
    DispatchIfBound<AddEventDemonTokenSuccessSignal>(binder);
}

void OnClaimDailyCmd::Execute(int32_t day, bool isDemon) {
    const DemonInvasionUtils invasion = DemonInvasionUtils::Of(binder);
    const std::optional<config::DemonInvasionLoginGift> gift = invasion.GetGift(day);
    // With today's number at 3, days 1 to 3 pass and day 4 is refused, so a missed day can still
    // be claimed later. Without an event window the number is 0, which refuses day 1 and
    // everything after it.
    if (!gift || invasion.GetDayReceivedGift() < day) return;
    userdata::DemonInvasionData* data = RecordToChange(binder, "daily gift");
    if (data == nullptr) return;
    if (isDemon && !data->GetUnlockDemonPass()) {
        if (const auto tooltip = binder.TryGet<dungeon::ShowTooltipPopupSignal>())
            tooltip->Dispatch(dungeon::ShowTooltipParameter{av::LocalizationText::GetString("UNLOCK_DEMONPASS_TO_CONTINUE", true)});
        return;
    }
    // The free and pass sides of a day are recorded separately, so claiming one leaves the other
    // open.
    if (data->dailyGiftData.IsClaimedReward(day, isDemon)) return;
    GrantSide(binder, *gift, isDemon);
    data->dailyGiftData.ClaimReward(day, isDemon);
    DispatchIfBound<OnClaimDailySuccessSignal>(binder);
}

void OnClaimRewardCmd::Execute(int32_t id, bool isDemon) {
    const std::optional<config::DemonInvasionReward> reward = DemonInvasionUtils::Of(binder).GetReward(id);
    if (!reward) return;
    userdata::DemonInvasionData* data = RecordToChange(binder, "reward");
    // The threshold is inclusive: for a milestone at 100 tokens, a balance of 99 is refused and
    // 100 passes. The null test has to come first because the balance is read through the same
    // pointer.
    if (data == nullptr || data->Token() < reward->token) return;
    if (isDemon && !data->GetUnlockDemonPass()) return;
    if (data->rewardData.IsClaimedReward(id, isDemon)) return;
    GrantSide(binder, *reward, isDemon);
    data->rewardData.ClaimReward(id, isDemon);
    DispatchIfBound<OnClaimRewardSuccessSignal>(binder);
}

void OnBuyDemonPassCmd::Execute() {
    const auto table = DemonInvasionUtils::Of(binder).GetConfig();
    if (!table) {
        core::DLog::LogError("The demon pass cannot be bought: the invasion's table is missing");
        return;
    }
    const auto payments = core::Service::IsSet<PaymentService>() ? core::Service::Get<PaymentService>() : nullptr;
    if (!payments) {
        core::DLog::LogError("The demon pass cannot be bought: no store purchase service");
        return;
    }
    // A standard exception from the purchase service ends here as a log line instead of travelling
    // up through the dispatch that ran the command.
    try {
        payments->BuyProduct(table->GetDemonPassSku());
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("The demon pass cannot be bought: {0}", failure.what()));
    }
}

void UnlockDemonPassCmd::Execute() {
    userdata::DemonInvasionData* data = RecordToChange(binder, "pass");
    // A repeated unlock stops here, so the success signal goes out only when the pass changes from
    // locked to unlocked.
    if (data == nullptr || data->GetUnlockDemonPass()) return;
    data->SetUnlockDemonPass();
    DispatchIfBound<UnlockDemonPassSuccessSignal>(binder);
}

}  // namespace features
