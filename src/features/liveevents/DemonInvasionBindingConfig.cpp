#include "features/liveevents/DemonInvasionBindingConfig.h"

#include "features/liveevents/DemonInvasionSignalManager.h"
#include "platform/inject/SharedSingletons.h"

namespace features {

void DemonInvasionBindingConfig::MapBindings(platform::inject::InjectionBinder& injectionBinder, platform::inject::CommandBinder&,
                                             platform::inject::MediationBinder&) {
    // The registry, made on first use, takes the binder's own signals.
    platform::inject::BindSharedSingletons<::dungeon::ShowMainDemonPopupSignal, ShowDemonRewardPopupSignal,
                              ShowDemonPassPopupSignal, ::ui::ShowDemonDailyLoginSignal, OnClaimDailySignal,
                              OnClaimRewardSignal, OnBuyDemonPassSignal, UnlockDemonPassSignal,
                              AddEventDemonTokenSignal, OnClaimDailySuccessSignal, OnClaimRewardSuccessSignal,
                              UnlockDemonPassSuccessSignal, AddEventDemonTokenSuccessSignal,
                              DemonInvasionSignalManager>(injectionBinder);
}

}  // namespace features
