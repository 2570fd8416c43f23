/*
 * Wires the invasion's signals to the code that reacts to them. Each signal type first becomes a
 * shared singleton, so that whoever dispatches it and whoever listens meet on one object. The
 * request signals then get a command each, while the four success signals get none here and only
 * notify their listeners. Mediators for two of the screens are bound last.
 */
#include "features/liveevents/DemonInvasionBindingConfig.h"

#include "features/liveevents/DemonInvasionCommands.h"
#include "features/liveevents/DemonInvasionSignalManager.h"
#include "features/liveevents/screens/DemonInvasionLoginPopup.h"
#include "features/liveevents/screens/DemonInvasionMainPopup.h"
#include "features/liveevents/screens/DemonPassPopup.h"
#include "features/liveevents/screens/DemonRewardPopup.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/inject/MediationBinder.h"
#include "platform/inject/SharedSingletons.h"

namespace features {

void DemonInvasionBindingConfig::MapBindings(platform::inject::InjectionBinder& injectionBinder,
                                             platform::inject::CommandBinder& commandBinder,
                                             platform::inject::MediationBinder& mediationBinder) {
    // The registry, made on first use, takes the binder's own signals.
    platform::inject::BindSharedSingletons<::dungeon::ShowMainDemonPopupSignal, ShowDemonRewardPopupSignal,
                              ShowDemonPassPopupSignal, ::ui::ShowDemonDailyLoginSignal, OnClaimDailySignal,
                              OnClaimRewardSignal, OnBuyDemonPassSignal, UnlockDemonPassSignal,
                              AddEventDemonTokenSignal, OnClaimDailySuccessSignal, OnClaimRewardSuccessSignal,
                              UnlockDemonPassSuccessSignal, AddEventDemonTokenSuccessSignal,
                              DemonInvasionSignalManager>(injectionBinder);
    // A dispatch of the signal runs the command named beside it with the signal's arguments, so
    // the two parameter lists must agree: OnClaimDailyCmd, for example, takes an int32_t day and a
    // bool side.
    commandBinder.Bind<OnBuyDemonPassSignal>().To<OnBuyDemonPassCmd>();
    commandBinder.Bind<::ui::ShowDemonDailyLoginSignal>().To<ShowDemonDailyLoginCmd>();
    commandBinder.Bind<::dungeon::ShowMainDemonPopupSignal>().To<ShowMainDemonPopupCmd>();
    commandBinder.Bind<ShowDemonRewardPopupSignal>().To<ShowDemonRewardPopupCmd>();
    commandBinder.Bind<ShowDemonPassPopupSignal>().To<ShowDemonPassPopupCmd>();
    commandBinder.Bind<UnlockDemonPassSignal>().To<UnlockDemonPassCmd>();
    commandBinder.Bind<OnClaimRewardSignal>().To<OnClaimRewardCmd>();
    commandBinder.Bind<OnClaimDailySignal>().To<OnClaimDailyCmd>();
    commandBinder.Bind<AddEventDemonTokenSignal>().To<AddEventDemonTokenCmd>();
    // Only the reward track and the login calendar get a mediator here; no mediator is bound in
    // this method for the main and pass popups.
    mediationBinder.Bind<DemonRewardPopup, DemonRewardPopupMediator>();
    mediationBinder.Bind<DemonInvasionLoginPopup, DemonInvasionLoginMediator>();
}

}  // namespace features
