/*
 * Connects the pet screens' signals, commands and views through the three binders it is given. Two
 * signals are shared objects for senders and listeners to meet on, while the other two start a
 * popup command when dispatched.
 */
#include "features/companions/pets/PetBindingConfig.h"

#include "features/companions/CompanionsSignals.h"
#include "features/companions/pets/PetInfoContainer.h"
#include "features/companions/pets/PetListPopup.h"
#include "features/companions/pets/PetManagerPopup.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/inject/MediationBinder.h"

namespace features {

void PetBindingConfig::MapBindings(platform::inject::InjectionBinder& injectionBinder,
                                   platform::inject::CommandBinder& commandBinder,
                                   platform::inject::MediationBinder& mediationBinder) {
    // A singleton is needed because a listener and a sender must get the same signal object; with
    // separate ones a dispatch would reach nobody.
    injectionBinder.Bind<UpdatePetListInventorySignal>().ToSingleton().CrossContext();
    injectionBinder.Bind<ReShowPetManagerPopupSignal>().ToSingleton().CrossContext();
    commandBinder.Bind<ShowPetListPopupSignal>().To<ShowPetListPopupCmd>();
    commandBinder.Bind<ShowPetManagerPopupSignal>().To<ShowPetManagerPopupCmd>();
    // Each view type is paired with the mediator that serves it.
    mediationBinder.Bind<PetManagerInventoryView, PetManagerInventoryMediator>();
    mediationBinder.Bind<PetManagerPopup, PetManagerPopupMediator>();
    mediationBinder.Bind<PetListPopup, PetListPopupMediator>();
    mediationBinder.Bind<PetInfoContainer, PetInfoContainerMediator>();
}

}  // namespace features
