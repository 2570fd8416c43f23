/*
 * Fills the crafting signal members from the injection binder, so that code holding this manager
 * dispatches on the same instances that the binder hands out. Inject has to run before a member is
 * used, because the pointers start out null.
 */
#include "features/crafting/CraftingSignalManager.h"

#include "platform/inject/InjectionBinder.h"

namespace features {

// The assignments run in order and a throw stops them: members above the failing one are set,
// those below keep their old value. A new signal needs both a member and a line here.
void CraftingSignalManager::Inject(const platform::inject::InjectionBinder& binder) {
    ShowCraftingPopupSignal = binder.Get<::ui::ShowCraftingPopupSignal>();
    ShowCraftingMaterialManagerPopupSignal = binder.Get<::features::ShowCraftingMaterialManagerPopupSignal>();
    ShowSellMaterialPopupSignal = binder.Get<::features::ShowSellMaterialPopupSignal>();
    ShowCraftingMaterialInfoPopupSignal = binder.Get<::features::ShowCraftingMaterialInfoPopupSignal>();
    ShowCraftItemSuccessPopupSignal = binder.Get<::features::ShowCraftItemSuccessPopupSignal>();
    ShowCraftableItemFilterPopupSignal = binder.Get<::features::ShowCraftableItemFilterPopupSignal>();
    OnSelectSalvageItemSignal = binder.Get<::features::OnSelectSalvageItemSignal>();
    OnUpdateCraftingDataSignal = binder.Get<::features::OnUpdateCraftingDataSignal>();
    SelectItemToSalvageSignal = binder.Get<::features::SelectItemToSalvageSignal>();
    ExtractItemToMaterialSignal = binder.Get<::features::ExtractItemToMaterialSignal>();
    CraftItemSignal = binder.Get<::features::CraftItemSignal>();
    SellMaterialSignal = binder.Get<::features::SellMaterialSignal>();
    ReceiveCraftItemSignal = binder.Get<::features::ReceiveCraftItemSignal>();
    ClaimCraftInitRewardsSignal = binder.Get<::features::ClaimCraftInitRewardsSignal>();
}

}  // namespace features
