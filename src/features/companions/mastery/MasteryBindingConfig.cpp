#include "features/companions/mastery/MasteryBindingConfig.h"

#include "features/companions/mastery/MasteryCommands.h"
#include "features/companions/mastery/MasterySignals.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/SharedSingletons.h"

namespace features {

void MasteryBindingConfig::MapBindings(platform::inject::InjectionBinder& injectionBinder,
                                       platform::inject::CommandBinder& commandBinder,
                                       platform::inject::MediationBinder&) {
    platform::inject::BindSharedSingletons<OnTrainMasterySuccessSignal, OnTrainAllMasterySuccessSignal,
                                           OnAddMaterialToTrainMasterySignal, OnRemoveMaterialToTrainMasterySignal>(
        injectionBinder);

    commandBinder.Bind<TrainMasterySignal>().To<TrainMasteryCmd>();
    commandBinder.Bind<TrainAllMasterySignal>().To<TrainAllMasteryCmd>();
    commandBinder.Bind<AddMaterialToTrainMasterySignal>().To<AddMaterialToTrainMasteryCmd>();
    commandBinder.Bind<RemoveMaterialToTrainMasterySignal>().To<RemoveMaterialToTrainMasteryCmd>();
}

}  // namespace features
