#pragma once

#include <memory>

#include "features/raidboss/RaidBossSignals.h"

namespace platform::inject {
class InjectionBinder;
}

namespace features {

// The raid's signals, one member each in this order, for the raid's code
// that the injection framework does not make (views, static rules, other
// commands' callbacks); it is registered in core::Service at start-up.
// Bound as the application's singleton, it takes the binder's own instance
// of every signal when it is first looked up: manager.X and an injected X
// are one object.
class RaidBossSignalManager final {
public:
    // Sets every member from the binder; a signal the binder lacks throws
    // the binder's error naming it.
    void Inject(const platform::inject::InjectionBinder& binder);

    // The classes are fully qualified: the members share their names.
    std::shared_ptr<::features::EnterRaidBossSignal> EnterRaidBossSignal;
    std::shared_ptr<::features::ShowRaidPreparationPopupSignal> ShowRaidPreparationPopupSignal;
    std::shared_ptr<::features::CheckEnterRaidOfflineSignal> CheckEnterRaidOfflineSignal;
    std::shared_ptr<::features::CheckEnterRaidOnlineSignal> CheckEnterRaidOnlineSignal;
    std::shared_ptr<::features::FindRaidPartySignal> FindRaidPartySignal;
    std::shared_ptr<::features::ShowRaidFindPartyPopupSignal> ShowRaidFindPartyPopupSignal;
    std::shared_ptr<::features::ShowRaidSeasonalRewardPopupSignal> ShowRaidSeasonalRewardPopupSignal;
    std::shared_ptr<::features::ShowRaidUserInfoSignal> ShowRaidUserInfoSignal;
    std::shared_ptr<::features::GetRaidLeaderboardDataSignal> GetRaidLeaderboardDataSignal;
    std::shared_ptr<::features::ReshowRaidUserInfoPopupSignal> ReshowRaidUserInfoPopupSignal;
    std::shared_ptr<::features::CheckShowRaidPopupSignal> CheckShowRaidPopupSignal;
    std::shared_ptr<::features::ShowRaidStartNewSeasonPopupSignal> ShowRaidStartNewSeasonPopupSignal;
    std::shared_ptr<::features::ClaimRaidEndSeasonRewardSignal> ClaimRaidEndSeasonRewardSignal;
    std::shared_ptr<::features::UpdateRaidSeasonEndTimeSignal> UpdateRaidSeasonEndTimeSignal;
    std::shared_ptr<::features::LoadSeasonalRewardsStatusSignal> LoadSeasonalRewardsStatusSignal;
    std::shared_ptr<::features::LoadRaidRankDataSignal> LoadRaidRankDataSignal;
    std::shared_ptr<::features::LoadRaidGlobalProgressSignal> LoadRaidGlobalProgressSignal;
    std::shared_ptr<::features::ShowRaidGlobalRewardPopupSignal> ShowRaidGlobalRewardPopupSignal;
    std::shared_ptr<::features::OnLoadRaidGlobalProgressSuccessSignal> OnLoadRaidGlobalProgressSuccessSignal;
    std::shared_ptr<::features::LoadRaidGlobalRewardStatusSignal> LoadRaidGlobalRewardStatusSignal;
    std::shared_ptr<::features::ClaimRaidGlobalRewardSignal> ClaimRaidGlobalRewardSignal;
    std::shared_ptr<::features::AddCharacterRaidEntrySignal> AddCharacterRaidEntrySignal;
    std::shared_ptr<::features::UpdateRaidPersonalInfoViewSignal> UpdateRaidPersonalInfoViewSignal;
    std::shared_ptr<::features::LoadTestRaidSceneSignal> LoadTestRaidSceneSignal;
};

}  // namespace features
