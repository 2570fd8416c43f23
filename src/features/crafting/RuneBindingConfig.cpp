#include "features/crafting/RuneBindingConfig.h"

#include "features/crafting/RuneSignalManager.h"
#include "platform/inject/SharedSingletons.h"

namespace features {

void RuneBindingConfig::MapBindings(platform::inject::InjectionBinder& injectionBinder, platform::inject::CommandBinder&,
                                    platform::inject::MediationBinder&) {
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
}

}  // namespace features
