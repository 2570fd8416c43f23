/*
 * Connects the relic enhancement's signals to the commands that carry them out and its views to
 * their mediators. A request signal such as AddEnhanceAncientMaterialSignal runs its command,
 * which changes the selection and then dispatches the matching notification from the shared
 * singletons.
 */
#include "features/companions/ancients/AncientBindingConfig.h"

#include "features/companions/ancients/AncientCommands.h"
#include "features/companions/ancients/AncientEnhanceInventoryView.h"
#include "features/companions/ancients/AncientEnhanceMaterialContainer.h"
#include "features/companions/ancients/AncientEnhanceStatContainer.h"
#include "features/companions/ancients/AncientSignals.h"
#include "features/companions/ancients/EnhanceAncientPopup.h"
#include "features/equipment/EquipmentSignals.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/MediationBinder.h"
#include "platform/inject/SharedSingletons.h"

namespace features {

void AncientBindingConfig::MapBindings(platform::inject::InjectionBinder& injectionBinder,
                                       platform::inject::CommandBinder& commandBinder,
                                       platform::inject::MediationBinder& mediationBinder) {
    // The add, remove and enhance commands take their notification from the binder when
    // constructed, so dispatcher and listeners must get the same instance for an announcement to
    // arrive.
    platform::inject::BindSharedSingletons<OnAddEnhanceAncientMaterialSignal, OnRemoveEnhanceAncientMaterialSignal,
                                           OnEnhanceAncientSuccessSignal, UpdateEnhanceAncientPopupSignal>(
        injectionBinder);

    commandBinder.Bind<ShowEnhanceAncientPopupSignal>().To<ShowEnhanceAncientPopupCmd>();
    commandBinder.Bind<AddEnhanceAncientMaterialSignal>().To<AddEnhanceAncientMaterialCmd>();
    commandBinder.Bind<RemoveEnhanceAncientMaterialSignal>().To<RemoveEnhanceAncientMaterialCmd>();
    commandBinder.Bind<EnhanceAncientSignal>().To<EnhanceAncientCmd>();
    // EnhanceAncientCmd announces OnEnhanceAncientSuccessSignal, not this signal, so the success
    // popup opens only when this one is dispatched as well.
    commandBinder.Bind<ShowEnhanceAncientSuccessPopupSignal>().To<ShowEnhanceAncientSuccessPopupCmd>();

    // Each pair names the view first and its mediator second.
    mediationBinder.Bind<EnhanceAncientPopup, EnhanceAncientPopupMediator>();
    mediationBinder.Bind<AncientEnhanceMaterialContainer, AncientEnhanceMaterialContainerMediator>();
    mediationBinder.Bind<AncientEnhanceStatContainer, AncientEnhanceStatContainerMediator>();
    mediationBinder.Bind<AncientEnhanceInventoryItemView, AncientEnhanceInventoryItemMediator>();
}

}  // namespace features
