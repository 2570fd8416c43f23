#include "features/equipment/EquipmentBindingConfig.h"

#include "config/registry/ConfigManager.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "dungeon/ui/inventory/ShowInventoryCmd.h"
#include "features/equipment/CharacterEquipmentView.h"
#include "features/equipment/CharacterStatDetail.h"
#include "features/equipment/EquipmentEnhanceLogic.h"
#include "features/equipment/EquipmentInfoContainer.h"
#include "features/equipment/EquipmentInventoryView.h"
#include "features/equipment/EquipmentNotBuilt.h"
#include "features/equipment/EquipmentPopup.h"
#include "features/equipment/EquipmentPreviewPopup.h"
#include "features/equipment/EquipmentSignals.h"
#include "features/equipment/commands/AwakenCommands.h"
#include "features/equipment/commands/EnhanceEquipmentCmd.h"
#include "features/equipment/commands/EquipCommands.h"
#include "features/equipment/commands/EquipmentCommandServices.h"
#include "features/equipment/commands/InventoryCommands.h"
#include "features/equipment/commands/SellCommands.h"
#include "features/equipment/GameEquipmentVisualRules.h"
#include "features/equipment/InventoryExpandPopup.h"
#include "features/equipment/ui/EquipmentComparerPopup.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/inject/MediationBinder.h"

namespace features {

void EquipmentBindingConfig::MapBindings(platform::inject::InjectionBinder& injectionBinder,
                                         platform::inject::CommandBinder& commandBinder,
                                         platform::inject::MediationBinder& mediationBinder) {
    injectionBinder.Bind<OnLockEquipmentSuccessSignal>().ToSingleton();
    injectionBinder.Bind<OnUnlockEquipmentSuccessSignal>().ToSingleton();
    injectionBinder.Bind<OnEnhanceEquipmentSuccessSignal>().ToSingleton();
    injectionBinder.Bind<HideEquipmentComparerPopupSignal>().ToSingleton();
    injectionBinder.Bind<OnEquipEquipmentSuccessSignal>().ToSingleton();
    injectionBinder.Bind<OnUnequipEquipmentSuccessSignal>().ToSingleton();
    injectionBinder.Bind<OnAutoEquipEquipmentSuccessSignal>().ToSingleton();
    injectionBinder.Bind<OnUnequipAllEquipmentSuccessSignal>().ToSingleton();
    injectionBinder.Bind<OnAddAwakenEquipmentMaterialSignal>().ToSingleton();
    injectionBinder.Bind<OnRemoveAwakenEquipmentMaterialSignal>().ToSingleton();
    injectionBinder.Bind<OnAwakenEquipmentSuccessSignal>().ToSingleton();
    injectionBinder.Bind<OnSellOneEquipmentSuccessSignal>().ToSingleton();
    injectionBinder.Bind<OnSellAllEquipmentSuccessSignal>().ToSingleton();
    injectionBinder.Bind<OnExpandInventorySuccessSignal>().ToSingleton();
    injectionBinder.Bind<OnEnableEquipmentVisualSignal>().ToSingleton();
    injectionBinder.Bind<OnDisableEquipmentVisualSignal>().ToSingleton();
    injectionBinder.Bind<ChangeEquipmentInventoryTabSignal>().ToSingleton();
    injectionBinder.Bind<ShowCharacterStatDetailSignal>().ToSingleton();
    injectionBinder.Bind<HideCharacterStatDetailSignal>().ToSingleton();
    injectionBinder.Bind<CommandEffects>().ToValue(std::make_shared<GameCommandEffects>());
    // The tables are read when asked: a reload of the tables rebinds them.
    injectionBinder.Bind<ItemLogics>().ToValue(std::make_shared<GameItemLogics>(
        [&injectionBinder] { return injectionBinder.TryGet<config::ConfigManager>(); }));
    // The hub's hero model wears what the hero wears.
    injectionBinder.Bind<dungeon::EquipmentVisualRules>().ToValue(std::make_shared<GameEquipmentVisualRules>());

    commandBinder.Bind<dungeon::ShowInventorySignal>().To<dungeon::ShowInventoryCmd>();
    commandBinder.Bind<EquipEquipmentSignal>().To<EquipEquipmentCmd>();
    commandBinder.Bind<UnEquipEquipmentSignal>().To<UnEquipEquipmentCmd>();
    commandBinder.Bind<LockEquipmentSignal>().To<LockEquipmentCmd>();
    commandBinder.Bind<UnlockEquipmentSignal>().To<UnlockEquipmentCmd>();
    commandBinder.Bind<EnhanceEquipmentSignal>().To<EnhanceEquipmentCmd>();
    commandBinder.Bind<SellOneEquipmentSignal>().To<SellOneEquipmentCmd>();
    commandBinder.Bind<AutoEquipEquipmentSignal>().To<AutoEquipEquipmentCmd>();
    commandBinder.Bind<UnequipAllEquipmentSignal>().To<UnequipAllEquipmentCmd>();
    commandBinder.Bind<AddAwakenEquipmentMaterialSignal>().To<AddAwakenEquipmentMaterialCmd>();
    commandBinder.Bind<RemoveAwakenEquipmentMaterialSignal>().To<RemoveAwakenEquipmentMaterialCmd>();
    commandBinder.Bind<AwakenEquipmentSignal>().To<AwakenEquipmentCmd>();
    commandBinder.Bind<SellAllEquipmentSignal>().To<SellAllEquipmentCmd>();
    commandBinder.Bind<ExpandInventorySignal>().To<ExpandInventoryCmd>();
    commandBinder.Bind<EnableEquipmentVisualSignal>().To<EnableEquipmentVisualCmd>();
    commandBinder.Bind<DisableEquipmentVisualSignal>().To<DisableEquipmentVisualCmd>();
    commandBinder.Bind<ShowEquipmentPreviewPopupSignal>().To<ShowEquipmentPreviewPopupCmd>();
    commandBinder.Bind<ShowAwakenEquipmentPopupSignal>().To<ShowAwakenEquipmentPopupCmd>();
    commandBinder.Bind<ShowEnhanceAncientPopupSignal>().To<ShowEnhanceAncientPopupCmd>();
    commandBinder.Bind<dungeon::ShowEquipmentPopupSignal>().To<ShowEquipmentPopupCmd>();
    commandBinder.Bind<ShowItemComparerPopupSignal>().To<ShowItemComparerPopupCmd>();
    commandBinder.Bind<ShowAutoEquipEquipmentPopupSignal>().To<ShowAutoEquipEquipmentPopupCmd>();
    commandBinder.Bind<ShowSellAllEquipmentPopupSignal>().To<ShowSellAllEquipmentPopupCmd>();
    commandBinder.Bind<ShowInventoryExpandPopupSignal>().To<ShowInventoryExpandPopupCmd>();

    mediationBinder.Bind<EquipmentInfoContainer, EquipmentInfoContainerMediator>();
    mediationBinder.Bind<EquipmentPopup, EquipmentPopupMediator>();
    mediationBinder.Bind<EquipmentComparerPopup, EquipmentComparerPopupMediator>();
    mediationBinder.Bind<EquipmentInventoryTabView, EquipmentInventoryTabMediator>();
    mediationBinder.Bind<EquipmentInventoryView, EquipmentInventoryMediator>();
    mediationBinder.Bind<InventoryExpandPopup, InventoryExpandPopupMediator>();
    mediationBinder.Bind<CharacterEquipmentView, CharacterEquipmentMediator>();
    mediationBinder.Bind<CharacterStatDetail, CharacterStatDetailMediator>();
}

}  // namespace features
