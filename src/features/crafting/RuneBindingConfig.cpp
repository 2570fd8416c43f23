/*
 * Wires the rune feature into the three binders it is handed. Every signal becomes a shared
 * singleton together with RuneSignalManager, so the screen that dispatches a request and the
 * binding that answers it meet on one object. Request signals are then tied to command types,
 * which do the work and report back through the success signals. Those success signals have no
 * command here: they are bound only so that commands can dispatch them and others can listen.
 */
#include "features/crafting/RuneBindingConfig.h"

#include "features/crafting/ReforgeCommands.h"
#include "features/crafting/RuneCommands.h"
#include "features/crafting/RuneSignalManager.h"
#include "features/crafting/ui/ReforgeResultConfirmPopup.h"
#include "features/crafting/ui/RuneInfoView.h"
#include "features/crafting/ui/RuneManagerPopup.h"
#include "features/crafting/ui/RuneQuantityPopups.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/MediationBinder.h"
#include "platform/inject/SharedSingletons.h"

namespace features {

// A new request signal needs its place in the singleton list as well as a command binding. If
// RuneSignalManager also gets a member for it, its Inject must find the signal in the binder or it
// throws.
void RuneBindingConfig::MapBindings(platform::inject::InjectionBinder& injectionBinder,
                                    platform::inject::CommandBinder& commandBinder,
                                    platform::inject::MediationBinder& mediationBinder) {
    // The registry, made on first use, takes the binder's own signals.
    platform::inject::BindSharedSingletons<RuneSignalManager, OnSellRuneSuccessSignal, OnCombineRuneSuccessSignal,
                              OnDisassembleRuneSuccessSignal, OnEquipRuneSuccessSignal, OnUnEquipRuneSuccessSignal,
                              OnReforgeEquipmentWithRuneSuccessSignal, OnReforgeResultConfirmedSignal,
                              ShowRuneManagerPopupSignal, SellRuneSignal, ShowSellRunePopupSignal,
                              ShowCombineRunePopupSignal, CombineRuneSignal, ShowViewRuneInfoPopupSignal,
                              ShowViewRuneInfoPopupInShopSignal, ShowDisassembleRunePopupSignal,
                              DisassembleRuneSignal, ShowChangeRunePopupSignal, SelectRuneToEquipSignal,
                              EquipRuneToSlotSignal, UnequipRuneSignal, ReforgeEquipmentWithRuneSignal,
                              ShowReforgeResultConfirmPopupSignal,
                              ReforgeConfirmTakeNewEquipmentSignal>(injectionBinder);

    // SelectRuneToEquipSignal is the one request in the list above without a command in this
    // block.
    commandBinder.Bind<ShowRuneManagerPopupSignal>().To<ShowRuneManagerPopupCmd>();
    commandBinder.Bind<ShowSellRunePopupSignal>().To<ShowSellRunePopupCmd>();
    commandBinder.Bind<SellRuneSignal>().To<SellRuneCmd>();
    commandBinder.Bind<ShowCombineRunePopupSignal>().To<ShowCombineRunePopupCmd>();
    commandBinder.Bind<CombineRuneSignal>().To<CombineRuneCmd>();
    // This binding serves more than the screens: the combine and break-down commands dispatch the
    // same signal when their effect ends, to show the runes they made.
    commandBinder.Bind<ShowViewRuneInfoPopupSignal>().To<ShowViewRuneInfoPopupCmd>();
    commandBinder.Bind<ShowViewRuneInfoPopupInShopSignal>().To<ShowViewRuneInfoPopupInShopCmd>();
    commandBinder.Bind<ShowDisassembleRunePopupSignal>().To<ShowDisassembleRunePopupCmd>();
    commandBinder.Bind<DisassembleRuneSignal>().To<DisassembleRuneCommand>();
    commandBinder.Bind<ShowChangeRunePopupSignal>().To<ShowChangeRunePopupCmd>();
    commandBinder.Bind<EquipRuneToSlotSignal>().To<EquipRuneToSlotCmd>();
    commandBinder.Bind<UnequipRuneSignal>().To<UnEquipRuneCmd>();
    commandBinder.Bind<ReforgeEquipmentWithRuneSignal>().To<ReforgeEquipmentWithRuneCmd>();
    commandBinder.Bind<ShowReforgeResultConfirmPopupSignal>().To<ShowReforgeResultConfirmPopupCmd>();
    commandBinder.Bind<ReforgeConfirmTakeNewEquipmentSignal>().To<ReforgeConfirmTakeNewEquipmentCmd>();

    mediationBinder.Bind<RuneManagerPopup, RuneManagerPopupMediator>();
    mediationBinder.Bind<SellRunePopup, SellRunePopupMediator>();
    mediationBinder.Bind<CombineRunePopup, CombineRunePopupMediator>();
    mediationBinder.Bind<DisassembleRunePopup, DisassembleRunePopupMediator>();
}

}  // namespace features
