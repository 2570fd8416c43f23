#include "features/crafting/CraftingBindingConfig.h"

#include "features/crafting/CraftingSignalManager.h"
#include "platform/inject/SharedSingletons.h"

namespace features {

void CraftingBindingConfig::MapBindings(platform::inject::InjectionBinder& injectionBinder, platform::inject::CommandBinder&,
                                        platform::inject::MediationBinder&) {
    // The registry, made on first use, takes the binder's own signals.
    platform::inject::BindSharedSingletons<CraftingSignalManager, OnSalvageItemSuccessSignal, OnCraftItemSuccessSignal,
                              OnSellMaterialSuccessSignal, ::ui::ShowCraftingPopupSignal,
                              ShowCraftingMaterialManagerPopupSignal, ShowSellMaterialPopupSignal,
                              ShowCraftingMaterialInfoPopupSignal, ShowCraftItemSuccessPopupSignal,
                              ShowCraftableItemFilterPopupSignal, OnSelectSalvageItemSignal,
                              OnUpdateCraftingDataSignal, SelectItemToSalvageSignal, ExtractItemToMaterialSignal,
                              CraftItemSignal, SellMaterialSignal, ReceiveCraftItemSignal,
                              ClaimCraftInitRewardsSignal>(injectionBinder);
}

}  // namespace features
