/*
 * Fills the manager by asking the binder for each signal by type, so that code outside injection
 * dispatches on the same objects the commands are bound to.
 */
#include "features/dailychallenge/DailyChallengeSignalManager.h"

#include "platform/inject/InjectionBinder.h"

namespace features {

// Stops at the first signal that is not bound: members above it are set, those below stay null.
// The feature's bindings therefore have to be mapped before this runs.
void DailyChallengeSignalManager::Inject(const platform::inject::InjectionBinder& binder) {
    EnterDailyChallengeSignal = binder.Get<features::EnterDailyChallengeSignal>();
    SelectChallengeBuffSignal = binder.Get<features::SelectChallengeBuffSignal>();
    OnSelectChallengeBuffCompletedSignal = binder.Get<dungeon::OnSelectChallengeBuffCompletedSignal>();
    CheckEnterDailyChallengeOfflineSignal = binder.Get<features::CheckEnterDailyChallengeOfflineSignal>();
    UpdateChallengeResultSignal = binder.Get<features::UpdateChallengeResultSignal>();
    ShowChallengeSelectBuffPopupSignal = binder.Get<features::ShowChallengeSelectBuffPopupSignal>();
    ShowDailyChallengePopupSignal = binder.Get<dungeon::ShowDailyChallengePopupSignal>();
    LoadTestDailyChallengeSceneSignal = binder.Get<features::LoadTestDailyChallengeSceneSignal>();
}

}  // namespace features
