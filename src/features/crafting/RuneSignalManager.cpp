/*
 * Fills the registry's request signals from the binder, so that code reaching a signal through the
 * registry and code injected with it dispatch on the same object.
 */
#include "features/crafting/RuneSignalManager.h"

#include "platform/inject/InjectionBinder.h"

namespace features {

// Uses Get, not the TryGet of the rune commands, so a missing binding shows up here and not later
// as a null member. Members are set one by one: if one lookup throws, those before it are already
// set and those after it keep their old values. The success signals are not held here.
void RuneSignalManager::Inject(const platform::inject::InjectionBinder& binder) {
    ShowRuneManagerPopupSignal = binder.Get<::features::ShowRuneManagerPopupSignal>();
    SellRuneSignal = binder.Get<::features::SellRuneSignal>();
    ShowSellRunePopupSignal = binder.Get<::features::ShowSellRunePopupSignal>();
    ShowCombineRunePopupSignal = binder.Get<::features::ShowCombineRunePopupSignal>();
    CombineRuneSignal = binder.Get<::features::CombineRuneSignal>();
    ShowViewRuneInfoPopupSignal = binder.Get<::features::ShowViewRuneInfoPopupSignal>();
    ShowViewRuneInfoPopupInShopSignal = binder.Get<::features::ShowViewRuneInfoPopupInShopSignal>();
    ShowDisassembleRunePopupSignal = binder.Get<::features::ShowDisassembleRunePopupSignal>();
    DisassembleRuneSignal = binder.Get<::features::DisassembleRuneSignal>();
    ShowChangeRunePopupSignal = binder.Get<::features::ShowChangeRunePopupSignal>();
    SelectRuneToEquipSignal = binder.Get<::features::SelectRuneToEquipSignal>();
    EquipRuneToSlotSignal = binder.Get<::features::EquipRuneToSlotSignal>();
    UnequipRuneSignal = binder.Get<::features::UnequipRuneSignal>();
    ReforgeEquipmentWithRuneSignal = binder.Get<::features::ReforgeEquipmentWithRuneSignal>();
    ShowReforgeResultConfirmPopupSignal = binder.Get<::features::ShowReforgeResultConfirmPopupSignal>();
    ReforgeConfirmTakeNewEquipmentSignal = binder.Get<::features::ReforgeConfirmTakeNewEquipmentSignal>();
}

}  // namespace features
