#include "features/crafting/CraftingBindingConfig.h"

#include "app/context/SharedSignals.h"
#include "features/crafting/CraftingSignalManager.h"

namespace features {

void CraftingBindingConfig::MapBindings(platform::inject::InjectionBinder& injectionBinder, platform::inject::CommandBinder&,
                                        platform::inject::MediationBinder&) {
    // The registry, made on first use, takes the binder's own signals.
    app::BindSharedSingletons<CraftingSignalManager, OnSalvageItemSuccessSignal, OnCraftItemSuccessSignal,
                              OnSellMaterialSuccessSignal, ::ui::ShowCraftingPopupSignal,
                              ShowCraftingMaterialManagerPopupSignal, ShowSellMaterialPopupSignal,
                              ShowCraftingMaterialInfoPopupSignal, ShowCraftItemSuccessPopupSignal,
                              ShowCraftableItemFilterPopupSignal, OnSelectSalvageItemSignal,
                              OnUpdateCraftingDataSignal, SelectItemToSalvageSignal, ExtractItemToMaterialSignal,
                              CraftItemSignal, SellMaterialSignal, ReceiveCraftItemSignal,
                              ClaimCraftInitRewardsSignal>(injectionBinder);
}

}  // namespace features
