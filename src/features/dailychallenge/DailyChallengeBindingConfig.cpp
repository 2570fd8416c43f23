/*
 * Fills two binders for the feature: the injection binder gets the shared singletons, the command
 * binder gets the pairs of signal and command. DailyChallengeSignalManager::Inject later asks a
 * binder for each signal named here, and a signal the binder lacks throws, so a row dropped here
 * can break that lookup.
 */
#include "features/dailychallenge/DailyChallengeBindingConfig.h"

#include "features/dailychallenge/CheckEnterDailyChallengeOfflineCmd.h"
#include "features/dailychallenge/DailyChallengeSignalManager.h"
#include "features/dailychallenge/screens/ChallengeResults.h"
#include "features/dailychallenge/screens/ChallengeSelectBuffPopup.h"
#include "features/dailychallenge/screens/DailyChallengePopup.h"
#include "features/dailychallenge/EnterDailyChallengeCmd.h"
#include "features/dailychallenge/battle/SelectChallengeBuffCmd.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/InjectionBinder.h"

namespace features {

void DailyChallengeBindingConfig::MapBindings(platform::inject::InjectionBinder& injectionBinder,
                                              platform::inject::CommandBinder& commandBinder,
                                              platform::inject::MediationBinder&) {
    injectionBinder.Bind<DailyChallengeSignalManager>().ToSingleton().CrossContext();
    // No command is bound to this signal here, so it needs a row of its own in the injection
    // binder.
    injectionBinder.Bind<dungeon::OnSelectChallengeBuffCompletedSignal>().ToSingleton().CrossContext();
    // Its command, the developer test scene's load, is bound by developer
    // builds beside the other developer rows (which may come first and make
    // the signal); the registry holds the signal in every build.
    if (!injectionBinder.HasBinding<LoadTestDailyChallengeSceneSignal>())
        injectionBinder.Bind<LoadTestDailyChallengeSceneSignal>().ToSingleton().CrossContext();
    commandBinder.Bind<EnterDailyChallengeSignal>().To<EnterDailyChallengeCmd>();
    commandBinder.Bind<SelectChallengeBuffSignal>().To<SelectChallengeBuffCmd>();
    // The services of this command carry the payment signal and EnterDailyChallengeSignal, so the
    // check and the entry form a chain through the first row above.
    commandBinder.Bind<CheckEnterDailyChallengeOfflineSignal>().To<CheckEnterDailyChallengeOfflineCmd>();
    commandBinder.Bind<UpdateChallengeResultSignal>().To<UpdateChallengeResultCmd>();
    commandBinder.Bind<ShowChallengeSelectBuffPopupSignal>().To<ShowChallengeSelectBuffPopupCmd>();
    commandBinder.Bind<dungeon::ShowDailyChallengePopupSignal>().To<ShowDailyChallengePopupCmd>();
}

}  // namespace features
