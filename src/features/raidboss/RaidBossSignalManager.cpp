/*
 * Copies the binder's shared signal pointers into the registry's members, one lookup for each.
 * Until this has run the members are null; afterwards code without injection can dispatch through
 * them and reach the same listeners as injected code. A new raid signal needs a member, a row here
 * and a binding in RaidBossBindingConfig.
 */
#include "features/raidboss/RaidBossSignalManager.h"

#include "features/raidboss/RaidBossSignals.h"
#include "platform/inject/InjectionBinder.h"

namespace features {

// Get throws at the first signal that is not bound, which leaves the members assigned before it
// set and the later ones null.
void RaidBossSignalManager::Inject(const platform::inject::InjectionBinder& binder) {
    // The namespace is needed: inside this class the bare name means the member, not the signal's
    // type.
    EnterRaidBossSignal = binder.Get<features::EnterRaidBossSignal>();
    ShowRaidPreparationPopupSignal = binder.Get<features::ShowRaidPreparationPopupSignal>();
    CheckEnterRaidOfflineSignal = binder.Get<features::CheckEnterRaidOfflineSignal>();
    CheckEnterRaidOnlineSignal = binder.Get<features::CheckEnterRaidOnlineSignal>();
    FindRaidPartySignal = binder.Get<features::FindRaidPartySignal>();
    ShowRaidFindPartyPopupSignal = binder.Get<features::ShowRaidFindPartyPopupSignal>();
    ShowRaidSeasonalRewardPopupSignal = binder.Get<features::ShowRaidSeasonalRewardPopupSignal>();
    ShowRaidUserInfoSignal = binder.Get<features::ShowRaidUserInfoSignal>();
    GetRaidLeaderboardDataSignal = binder.Get<features::GetRaidLeaderboardDataSignal>();
    // No command is bound to this signal, so the lookup rests on its singleton row in
    // RaidBossBindingConfig.
    ReshowRaidUserInfoPopupSignal = binder.Get<features::ReshowRaidUserInfoPopupSignal>();
    CheckShowRaidPopupSignal = binder.Get<features::CheckShowRaidPopupSignal>();
    ShowRaidStartNewSeasonPopupSignal = binder.Get<features::ShowRaidStartNewSeasonPopupSignal>();
    ClaimRaidEndSeasonRewardSignal = binder.Get<features::ClaimRaidEndSeasonRewardSignal>();
    UpdateRaidSeasonEndTimeSignal = binder.Get<features::UpdateRaidSeasonEndTimeSignal>();
    LoadSeasonalRewardsStatusSignal = binder.Get<features::LoadSeasonalRewardsStatusSignal>();
    LoadRaidRankDataSignal = binder.Get<features::LoadRaidRankDataSignal>();
    LoadRaidGlobalProgressSignal = binder.Get<features::LoadRaidGlobalProgressSignal>();
    ShowRaidGlobalRewardPopupSignal = binder.Get<features::ShowRaidGlobalRewardPopupSignal>();
    OnLoadRaidGlobalProgressSuccessSignal = binder.Get<features::OnLoadRaidGlobalProgressSuccessSignal>();
    LoadRaidGlobalRewardStatusSignal = binder.Get<features::LoadRaidGlobalRewardStatusSignal>();
    ClaimRaidGlobalRewardSignal = binder.Get<features::ClaimRaidGlobalRewardSignal>();
    AddCharacterRaidEntrySignal = binder.Get<features::AddCharacterRaidEntrySignal>();
    UpdateRaidPersonalInfoViewSignal = binder.Get<features::UpdateRaidPersonalInfoViewSignal>();
    // Its command is bound in developer builds only, so the guarded singleton row is what lets
    // this lookup succeed in the others.
    LoadTestRaidSceneSignal = binder.Get<features::LoadTestRaidSceneSignal>();
}

}  // namespace features
