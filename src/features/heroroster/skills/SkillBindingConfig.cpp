/*
 * Connects the skill feature's signals, commands and screens in three steps. Signals that announce
 * a finished change are bound as singletons, so the command that dispatches one and the screens
 * that listen hold the same object. Request signals are then tied to the command that carries them
 * out, and views to their mediators. A new request needs its line here, or dispatching it starts
 * no command.
 */
#include "features/heroroster/skills/SkillBindingConfig.h"

#include "dungeon/ports/TrialExitSignals.h"
#include "dungeon/signals/ControlSignals.h"
#include "features/heroroster/NewSkillUnlockNotify.h"
#include "features/heroroster/skills/SkillCommands.h"
#include "features/heroroster/skills/SkillSignals.h"
#include "features/heroroster/skills/ui/ControlLayoutPopup.h"
#include "features/heroroster/skills/ui/PurchaseSkillPointPopup.h"
#include "features/heroroster/skills/ui/PvpSkillPreset.h"
#include "features/heroroster/skills/ui/SkillManagerPopup.h"
#include "features/heroroster/skills/ui/SwapSkillPopup.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/inject/MediationBinder.h"
#include "platform/inject/SharedSingletons.h"
#include "services/heroroster/HeroRosterSignals.h"
#include "ui/resources/ResourceBarSignals.h"

namespace features {

void SkillBindingConfig::MapBindings(platform::inject::InjectionBinder& injectionBinder,
                                     platform::inject::CommandBinder& commandBinder,
                                     platform::inject::MediationBinder& mediationBinder) {
    // PurchaseSkillPointCmd and AddCharacterSkillPointCmd fetch their success signals from this
    // binder when they are built. With a separate instance per request, their dispatch would reach
    // none of the listeners.
    injectionBinder.Bind<OnPurchaseSkillPointSuccessSignal>().ToSingleton();
    injectionBinder.Bind<InvestSkillPointToRuneOfActiveSkillSignal>().ToSingleton();
    injectionBinder.Bind<DivestSkillPointFromRuneOfActiveSkillSigSnal>().ToSingleton();
    injectionBinder.Bind<InvestSkillPointToSignatureSkillSignal>().ToSingleton();
    injectionBinder.Bind<DivestSkillPointFromSignatureSkillSignal>().ToSingleton();
    injectionBinder.Bind<DivestSkillPointFromPassiveSkillSignal>().ToSingleton();
    injectionBinder.Bind<InvestSkillPointToPassiveSkillSignal>().ToSingleton();
    injectionBinder.Bind<OnAddCharacterSkillPointSuccessSignal>().ToSingleton();
    injectionBinder.Bind<OnSwapSkillSignal>().ToSingleton();
    // The battle scene's controls rebuild when the layout changes.
    platform::inject::BindSharedSingletons<dungeon::OnChangeControllerLayoutSignal>(injectionBinder);

    // The command's Execute has to take the values its signal carries, so a change to one side's
    // parameters must be made on the other too.
    commandBinder.Bind<dungeon::ShowSkillManagerPopupSignal>().To<ShowSkillManagerPopupCmd>();
    commandBinder.Bind<dungeon::ShowTriedSkillSwapSignal>().To<ShowTriedSkillSwapCmd>();
    commandBinder.Bind<AddCharacterSkillPointSignal>().To<AddCharacterSkillPointCmd>();
    commandBinder.Bind<ui::ShowPurchaseSkillPointPopupSignal>().To<ShowPuchaseSkillPointPopupCmd>();
    commandBinder.Bind<PurchaseSkillPointSignal>().To<PurchaseSkillPointCmd>();
    commandBinder.Bind<ShowSwapSkillPopupSignal>().To<ShowSwapSkillPopupCmd>();
    commandBinder.Bind<SaveCharacterSkillDataSignal>().To<SaveCharacterSkillDataCmd>();
    // NewSkillUnlockNotify opens its popup through this signal; the command then walks the queue
    // of new skills.
    commandBinder.Bind<ShowNewSkillUnlockNotifyPopupSignal>().To<ShowNewSkillUnlockNotifyPopupCmd>();
    commandBinder.Bind<ShowControlLayoutPopupSignal>().To<ShowControlLayoutPopupCmd>();
    // This is the request to change the layout. The similarly named signal bound above is the
    // notice that ChangeControllerLayoutCmd sends once the change is made.
    commandBinder.Bind<ChangeControllerLayoutSignal>().To<ChangeControllerLayoutCmd>();
    commandBinder.Bind<ShowPvpSkillGuidePopupSignal>().To<ShowPvpSkillGuidePopupCmd>();

    mediationBinder.Bind<PurchaseSkillPointPopup, PurchaseSkillPointPopupMediator>();
    mediationBinder.Bind<SkillManagerPopup, SkillManagerPopupMediator>();
    mediationBinder.Bind<ControlLayoutPopup, ControlLayoutPopupMediator>();
}

}  // namespace features
