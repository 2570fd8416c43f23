/*
 * Connects the mastery signals to their receivers: some are plain notifications shared by senders
 * and listeners, others each start one command, and the popup gets a mediator that passes
 * notifications on to it.
 */
#include "features/companions/mastery/MasteryBindingConfig.h"

#include "dungeon/ports/MainScenePopupSignals.h"
#include "features/companions/mastery/MasteryCommands.h"
#include "features/companions/mastery/MasteryPopup.h"
#include "features/companions/mastery/MasterySignals.h"
#include "features/companions/mastery/TrainMasterySuccessPopup.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/MediationBinder.h"
#include "platform/inject/SharedSingletons.h"

namespace features {

void MasteryBindingConfig::MapBindings(platform::inject::InjectionBinder& injectionBinder,
                                       platform::inject::CommandBinder& commandBinder,
                                       platform::inject::MediationBinder& mediationBinder) {
    // The commands fetch their result signals from the binder, and MasteryPopupMediator listens to
    // them there. Both sides need the same instance, since a dispatch on a second one would reach
    // no listener.
    platform::inject::BindSharedSingletons<OnTrainMasterySuccessSignal, OnTrainAllMasterySuccessSignal,
                                           SelectMasteryToTrainSignal, HideTrainMasteryContainerSignal,
                                           OnAddMaterialToTrainMasterySignal, OnRemoveMaterialToTrainMasterySignal>(
        injectionBinder);

    commandBinder.Bind<dungeon::ShowMasteryPopupSignal>().To<ShowMasteryPopupCmd>();

    commandBinder.Bind<TrainMasterySignal>().To<TrainMasteryCmd>();
    // The add and remove commands only edit the training bench; runes leave the inventory in
    // TrainMasteryCmd alone.
    commandBinder.Bind<TrainAllMasterySignal>().To<TrainAllMasteryCmd>();
    commandBinder.Bind<AddMaterialToTrainMasterySignal>().To<AddMaterialToTrainMasteryCmd>();
    commandBinder.Bind<RemoveMaterialToTrainMasterySignal>().To<RemoveMaterialToTrainMasteryCmd>();
    commandBinder.Bind<ShowTrainMasterySuccessPopupSignal>().To<ShowTrainMasterySuccessPopupCmd>();

    mediationBinder.Bind<MasteryPopup, MasteryPopupMediator>();
}

}  // namespace features
