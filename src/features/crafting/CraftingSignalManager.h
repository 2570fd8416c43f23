#pragma once

#include <memory>

#include "features/crafting/CraftingSignals.h"
#include "ui/screens/MainSceneScreenSignals.h"

namespace platform::inject {
class InjectionBinder;
}

namespace features {

// The crafting feature's request signals, one member each in this order;
// registered in core::Service at start-up, where screens and commands fetch
// it. Bound as the application's singleton, it takes the binder's own
// instance of every signal.
class CraftingSignalManager final {
public:
    // Sets every member from the binder; a signal the binder lacks throws
    // the binder's error naming it.
    void Inject(const platform::inject::InjectionBinder& binder);

    // The classes are fully qualified: the members share their names.
    std::shared_ptr<::ui::ShowCraftingPopupSignal> ShowCraftingPopupSignal;
    std::shared_ptr<::features::ShowCraftingMaterialManagerPopupSignal> ShowCraftingMaterialManagerPopupSignal;
    std::shared_ptr<::features::ShowSellMaterialPopupSignal> ShowSellMaterialPopupSignal;
    std::shared_ptr<::features::ShowCraftingMaterialInfoPopupSignal> ShowCraftingMaterialInfoPopupSignal;
    std::shared_ptr<::features::ShowCraftItemSuccessPopupSignal> ShowCraftItemSuccessPopupSignal;
    std::shared_ptr<::features::ShowCraftableItemFilterPopupSignal> ShowCraftableItemFilterPopupSignal;
    std::shared_ptr<::features::OnSelectSalvageItemSignal> OnSelectSalvageItemSignal;
    std::shared_ptr<::features::OnUpdateCraftingDataSignal> OnUpdateCraftingDataSignal;
    std::shared_ptr<::features::SelectItemToSalvageSignal> SelectItemToSalvageSignal;
    std::shared_ptr<::features::ExtractItemToMaterialSignal> ExtractItemToMaterialSignal;
    std::shared_ptr<::features::CraftItemSignal> CraftItemSignal;
    std::shared_ptr<::features::SellMaterialSignal> SellMaterialSignal;
    std::shared_ptr<::features::ReceiveCraftItemSignal> ReceiveCraftItemSignal;
    std::shared_ptr<::features::ClaimCraftInitRewardsSignal> ClaimCraftInitRewardsSignal;
};

}  // namespace features
