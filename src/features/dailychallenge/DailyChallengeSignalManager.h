#pragma once

#include <memory>

#include "dungeon/ports/ChallengePopupSignals.h"
#include "dungeon/stage/OnSelectChallengeBuffCompletedSignal.h"
#include "features/dailychallenge/DailyChallengeSignals.h"

namespace platform::inject {
class InjectionBinder;
}

namespace features {

// The daily challenge's signals, one member each in this order, for the
// feature's code that the injection framework does not make; it is
// registered in core::Service at start-up. Bound as the application's
// singleton, it takes the binder's own instance of every signal when it is
// first looked up: manager.X and an injected X are one object.
class DailyChallengeSignalManager final {
public:
    // Sets every member from the binder; a signal the binder lacks throws
    // the binder's error naming it.
    void Inject(const platform::inject::InjectionBinder& binder);

    // The classes are fully qualified: the members share their names.
    std::shared_ptr<::features::EnterDailyChallengeSignal> EnterDailyChallengeSignal;
    std::shared_ptr<::features::SelectChallengeBuffSignal> SelectChallengeBuffSignal;
    std::shared_ptr<::dungeon::OnSelectChallengeBuffCompletedSignal> OnSelectChallengeBuffCompletedSignal;
    std::shared_ptr<::features::CheckEnterDailyChallengeOfflineSignal> CheckEnterDailyChallengeOfflineSignal;
    std::shared_ptr<::features::UpdateChallengeResultSignal> UpdateChallengeResultSignal;
    std::shared_ptr<::features::ShowChallengeSelectBuffPopupSignal> ShowChallengeSelectBuffPopupSignal;
    std::shared_ptr<::dungeon::ShowDailyChallengePopupSignal> ShowDailyChallengePopupSignal;
    std::shared_ptr<::features::LoadTestDailyChallengeSceneSignal> LoadTestDailyChallengeSceneSignal;
};

}  // namespace features
