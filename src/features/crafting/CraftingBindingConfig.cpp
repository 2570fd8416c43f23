/*
 * Wires the crafting feature into the injection container in three steps: its signals become
 * shared singletons, request signals are tied to the commands that carry them out, and views are
 * paired with their mediators. A sender thus needs to know only the signal, not the command behind
 * it.
 */
#include "features/crafting/CraftingBindingConfig.h"

#include "features/crafting/CraftingCommands.h"
#include "features/crafting/CraftingSignalManager.h"
#include "features/crafting/ui/CraftItemSuccessPopup.h"
#include "features/crafting/ui/CraftableItemInventoryView.h"
#include "features/crafting/ui/CraftableItemFilterPopup.h"
#include "features/crafting/ui/CraftingInventoryView.h"
#include "features/crafting/ui/CraftingMaterialInfoPopups.h"
#include "features/crafting/ui/CraftingMaterialManagerPopup.h"
#include "features/crafting/ui/CraftingPopup.h"
#include "features/crafting/ui/CraftingPopupCraftView.h"
#include "features/crafting/ui/CraftingPopupSalvageView.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/MediationBinder.h"
#include "platform/inject/SharedSingletons.h"

namespace features {

// The commands take several of these signals from the injection binder in their constructors;
// CraftItemCmd, for one, gets OnUpdateCraftingDataSignal there. Sender and listener must share one
// instance, or a dispatch on one would not reach those who listen on the other.
void CraftingBindingConfig::MapBindings(platform::inject::InjectionBinder& injectionBinder,
                                        platform::inject::CommandBinder& commandBinder,
                                        platform::inject::MediationBinder& mediationBinder) {
    // The registry, made on first use, takes the binder's own signals.
    platform::inject::BindSharedSingletons<CraftingSignalManager, OnSalvageItemSuccessSignal, OnCraftItemSuccessSignal,
                              OnSellMaterialSuccessSignal, ::ui::ShowCraftingPopupSignal,
                              ShowCraftingMaterialManagerPopupSignal, ShowSellMaterialPopupSignal,
                              ShowCraftingMaterialInfoPopupSignal, ShowCraftItemSuccessPopupSignal,
                              ShowCraftableItemFilterPopupSignal, OnSelectSalvageItemSignal,
                              OnUpdateCraftingDataSignal, SelectItemToSalvageSignal, ExtractItemToMaterialSignal,
                              CraftItemSignal, SellMaterialSignal, ReceiveCraftItemSignal,
                              ClaimCraftInitRewardsSignal>(injectionBinder);

    // The signals bound here are requests, each answered by one command. The five whose names
    // start with On report results and get no command; they are there for whoever listens.
    commandBinder.Bind<::ui::ShowCraftingPopupSignal>().To<ShowCraftingPopupCmd>();
    commandBinder.Bind<ShowCraftingMaterialManagerPopupSignal>().To<ShowCraftingMaterialManagerPopupCmd>();
    commandBinder.Bind<ShowSellMaterialPopupSignal>().To<ShowSellMaterialPopupCmd>();
    commandBinder.Bind<ShowCraftingMaterialInfoPopupSignal>().To<ShowCraftingMaterialInfoPopupCmd>();
    commandBinder.Bind<ShowCraftItemSuccessPopupSignal>().To<ShowCraftItemSuccessPopupCmd>();
    commandBinder.Bind<ShowCraftableItemFilterPopupSignal>().To<ShowCraftableItemFilterPopupCmd>();
    // These commands can lead into one another: ReceiveCraftItemCmd dispatches
    // ShowCraftItemSuccessPopupSignal, which is bound above to its own command.
    commandBinder.Bind<SelectItemToSalvageSignal>().To<SelectItemToSalvageCmd>();
    commandBinder.Bind<ExtractItemToMaterialSignal>().To<ExtractItemToMaterialCmd>();
    commandBinder.Bind<CraftItemSignal>().To<CraftItemCmd>();
    commandBinder.Bind<SellMaterialSignal>().To<SellMaterialCmd>();
    commandBinder.Bind<ReceiveCraftItemSignal>().To<ReceiveCraftItemCmd>();
    commandBinder.Bind<ClaimCraftInitRewardsSignal>().To<ClaimCraftInitRewardsCmd>();

    // The view type goes first, its mediator second. CraftingInventoryView is paired with
    // CraftingEquipmentInventoryMediator, so a search by the view's name alone does not find its
    // mediator.
    mediationBinder.Bind<CraftingPopup, CraftingPopupMediator>();
    mediationBinder.Bind<CraftingInventoryView, CraftingEquipmentInventoryMediator>();
    mediationBinder.Bind<CraftingPopupSalvageView, CraftingPopupSalvageMediator>();
    mediationBinder.Bind<CraftingPopupCraftView, CraftingPopupCraftMediator>();
    mediationBinder.Bind<CraftingInventoryItemView, CraftingInventoryItemMediator>();
    mediationBinder.Bind<CraftingMaterialManagerPopup, CraftingMaterialManagerPopupMediator>();
    mediationBinder.Bind<CraftableItemInventoryItemView, CraftableItemInventoryItemMediator>();
}

}  // namespace features
