#include "features/equipment/EquipmentBindingConfig.h"

#include "config/registry/ConfigManager.h"
#include "features/equipment/EquipmentEnhanceLogic.h"
#include "features/equipment/EquipmentInfoContainer.h"
#include "features/equipment/EquipmentNotBuilt.h"
#include "features/equipment/EquipmentPreviewPopup.h"
#include "features/equipment/EquipmentSignals.h"
#include "features/equipment/GameEquipmentVisualRules.h"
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
    // The tables are read when asked: a reload of the tables rebinds them.
    injectionBinder.Bind<ItemLogics>().ToValue(std::make_shared<GameItemLogics>(
        [&injectionBinder] { return injectionBinder.TryGet<config::ConfigManager>(); }));
    // The hub's hero model wears what the hero wears.
    injectionBinder.Bind<dungeon::EquipmentVisualRules>().ToValue(std::make_shared<GameEquipmentVisualRules>());

    commandBinder.Bind<EquipEquipmentSignal>().To<EquipEquipmentCmd>();
    commandBinder.Bind<UnEquipEquipmentSignal>().To<UnEquipEquipmentCmd>();
    commandBinder.Bind<LockEquipmentSignal>().To<LockEquipmentCmd>();
    commandBinder.Bind<UnlockEquipmentSignal>().To<UnlockEquipmentCmd>();
    commandBinder.Bind<EnhanceEquipmentSignal>().To<EnhanceEquipmentCmd>();
    commandBinder.Bind<SellOneEquipmentSignal>().To<SellOneEquipmentCmd>();
    commandBinder.Bind<ShowEquipmentPreviewPopupSignal>().To<ShowEquipmentPreviewPopupCmd>();
    commandBinder.Bind<ShowAwakenEquipmentPopupSignal>().To<ShowAwakenEquipmentPopupCmd>();
    commandBinder.Bind<ShowEnhanceAncientPopupSignal>().To<ShowEnhanceAncientPopupCmd>();

    mediationBinder.Bind<EquipmentInfoContainer, EquipmentInfoContainerMediator>();
}

}  // namespace features
