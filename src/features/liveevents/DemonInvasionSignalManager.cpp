/*
 * Collects the invasion's signals from the binder into one object, so code that holds it can
 * dispatch or listen without a binder of its own. The members share ownership of the signals the
 * binder returns.
 */
#include "features/liveevents/DemonInvasionSignalManager.h"

#include "platform/inject/InjectionBinder.h"

namespace features {

void DemonInvasionSignalManager::Inject(const platform::inject::InjectionBinder& binder) {
    // Every signal must be bound before this runs. The members are filled from top to bottom, so a
    // throw part way leaves the earlier ones set and the later ones as they were.
    ShowMainDemonPopupSignal = binder.Get<::dungeon::ShowMainDemonPopupSignal>();
    ShowDemonRewardPopupSignal = binder.Get<::features::ShowDemonRewardPopupSignal>();
    ShowDemonPassPopupSignal = binder.Get<::features::ShowDemonPassPopupSignal>();
    ShowDemonDailyLoginSignal = binder.Get<::ui::ShowDemonDailyLoginSignal>();
    OnClaimDailySignal = binder.Get<::features::OnClaimDailySignal>();
    OnClaimRewardSignal = binder.Get<::features::OnClaimRewardSignal>();
    OnBuyDemonPassSignal = binder.Get<::features::OnBuyDemonPassSignal>();
    UnlockDemonPassSignal = binder.Get<::features::UnlockDemonPassSignal>();
    AddEventDemonTokenSignal = binder.Get<::features::AddEventDemonTokenSignal>();
    OnClaimDailySuccessSignal = binder.Get<::features::OnClaimDailySuccessSignal>();
    OnClaimRewardSuccessSignal = binder.Get<::features::OnClaimRewardSuccessSignal>();
    UnlockDemonPassSuccessSignal = binder.Get<::features::UnlockDemonPassSuccessSignal>();
    AddEventDemonTokenSuccessSignal = binder.Get<::features::AddEventDemonTokenSuccessSignal>();
}

}  // namespace features
