#pragma once

#include <memory>

#include "dungeon/ports/ChallengePopupSignals.h"
#include "services/liveevents/EventSignals.h"
#include "ui/screens/MainSceneScreenSignals.h"

namespace platform::inject {
class InjectionBinder;
}

namespace features {

// The demon invasion's signals, one member each in this order; registered in
// core::Service at start-up and bound as the application's singleton.
class DemonInvasionSignalManager final {
public:
    // Sets every member from the binder; a signal the binder lacks throws
    // the binder's error naming it.
    void Inject(const platform::inject::InjectionBinder& binder);

    // The classes are fully qualified: the members share their names.
    std::shared_ptr<::dungeon::ShowMainDemonPopupSignal> ShowMainDemonPopupSignal;
    std::shared_ptr<::features::ShowDemonRewardPopupSignal> ShowDemonRewardPopupSignal;
    std::shared_ptr<::features::ShowDemonPassPopupSignal> ShowDemonPassPopupSignal;
    std::shared_ptr<::ui::ShowDemonDailyLoginSignal> ShowDemonDailyLoginSignal;
    std::shared_ptr<::features::OnClaimDailySignal> OnClaimDailySignal;
    std::shared_ptr<::features::OnClaimRewardSignal> OnClaimRewardSignal;
    std::shared_ptr<::features::OnBuyDemonPassSignal> OnBuyDemonPassSignal;
    std::shared_ptr<::features::UnlockDemonPassSignal> UnlockDemonPassSignal;
    std::shared_ptr<::features::AddEventDemonTokenSignal> AddEventDemonTokenSignal;
    std::shared_ptr<::features::OnClaimDailySuccessSignal> OnClaimDailySuccessSignal;
    std::shared_ptr<::features::OnClaimRewardSuccessSignal> OnClaimRewardSuccessSignal;
    std::shared_ptr<::features::UnlockDemonPassSuccessSignal> UnlockDemonPassSuccessSignal;
    std::shared_ptr<::features::AddEventDemonTokenSuccessSignal> AddEventDemonTokenSuccessSignal;
};

}  // namespace features
