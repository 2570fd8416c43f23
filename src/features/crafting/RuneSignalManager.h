#pragma once

#include <memory>

#include "features/crafting/RuneSignals.h"

namespace platform::inject {
class InjectionBinder;
}

namespace features {

// The rune feature's request signals, one member each in this order;
// registered in core::Service at start-up, where the screens fetch it. Bound
// as the application's singleton, it takes the binder's own instance of
// every signal: manager.X and an injected X are one object.
class RuneSignalManager final {
public:
    // Sets every member from the binder; a signal the binder lacks throws
    // the binder's error naming it.
    void Inject(const platform::inject::InjectionBinder& binder);

    // The classes are fully qualified: the members share their names.
    std::shared_ptr<::features::ShowRuneManagerPopupSignal> ShowRuneManagerPopupSignal;
    std::shared_ptr<::features::SellRuneSignal> SellRuneSignal;
    std::shared_ptr<::features::ShowSellRunePopupSignal> ShowSellRunePopupSignal;
    std::shared_ptr<::features::ShowCombineRunePopupSignal> ShowCombineRunePopupSignal;
    std::shared_ptr<::features::CombineRuneSignal> CombineRuneSignal;
    std::shared_ptr<::features::ShowViewRuneInfoPopupSignal> ShowViewRuneInfoPopupSignal;
    std::shared_ptr<::features::ShowViewRuneInfoPopupInShopSignal> ShowViewRuneInfoPopupInShopSignal;
    std::shared_ptr<::features::ShowDisassembleRunePopupSignal> ShowDisassembleRunePopupSignal;
    std::shared_ptr<::features::DisassembleRuneSignal> DisassembleRuneSignal;
    std::shared_ptr<::features::ShowChangeRunePopupSignal> ShowChangeRunePopupSignal;
    std::shared_ptr<::features::SelectRuneToEquipSignal> SelectRuneToEquipSignal;
    std::shared_ptr<::features::EquipRuneToSlotSignal> EquipRuneToSlotSignal;
    std::shared_ptr<::features::UnequipRuneSignal> UnequipRuneSignal;
    std::shared_ptr<::features::ReforgeEquipmentWithRuneSignal> ReforgeEquipmentWithRuneSignal;
    std::shared_ptr<::features::ShowReforgeResultConfirmPopupSignal> ShowReforgeResultConfirmPopupSignal;
    std::shared_ptr<::features::ReforgeConfirmTakeNewEquipmentSignal> ReforgeConfirmTakeNewEquipmentSignal;
};

}  // namespace features
