#pragma once

#include <cstdint>
#include <memory>

#include "config/dungeon/raid/RaidBossConfig.h"
#include "core/signals/Signal.h"
#include "userdata/records/ArenaAndRaidRecords.h"

namespace features {

struct RaidTeamData;

// The raid's signals that the game dispatches or listens to. Those only the
// not-built screens and rewards bind are in RaidBossNotBuilt.h.
struct EnterRaidBossSignal
    : core::Signal<std::shared_ptr<const config::RaidBossConfig::Room>, std::shared_ptr<const RaidTeamData>> {};
struct ShowRaidPreparationPopupSignal : core::Signal<> {};
struct CheckEnterRaidOfflineSignal : core::Signal<std::shared_ptr<const config::RaidBossConfig::Room>> {};
struct CheckEnterRaidOnlineSignal : core::Signal<std::shared_ptr<const config::RaidBossConfig::Room>> {};
// The current seasonal code.
struct ShowRaidSeasonalRewardPopupSignal : core::Signal<int32_t> {};
struct GetRaidLeaderboardDataSignal : core::Signal<userdata::RaidDifficulty> {};
struct CheckShowRaidPopupSignal : core::Signal<> {};
struct UpdateRaidSeasonEndTimeSignal : core::Signal<> {};
// The current seasonal code.
struct ShowRaidGlobalRewardPopupSignal : core::Signal<int32_t> {};
// Raid entries to add to the current hero.
struct AddCharacterRaidEntrySignal : core::Signal<int32_t> {};
struct LoadTestRaidSceneSignal : core::Signal<> {};

// Heard by the raid screens' mediators; no command runs on them.
struct OnUpdateRaidLeaderboardSignal : core::Signal<> {};
struct ReshowRaidUserInfoPopupSignal : core::Signal<> {};
struct OnClaimRaidEndSeasonRewardSuccessSignal : core::Signal<> {};
struct OnUpdateRaidSeasonEndTimeSuccessSignal : core::Signal<> {};
struct UpdateRaidTimeLeftViewSignal : core::Signal<> {};
struct UpdateRaidPersonalInfoViewSignal : core::Signal<> {};
struct OnLoadRaidGlobalProgressSuccessSignal : core::Signal<> {};
struct OnLoadRaidGlobalRewardStatusSuccessSignal : core::Signal<> {};
struct OnClaimGlobalRewardSuccessSignal : core::Signal<> {};

struct FindRaidPartySignal : core::Signal<> {};
struct ShowRaidFindPartyPopupSignal : core::Signal<> {};
struct ShowRaidUserInfoSignal : core::Signal<> {};
struct ShowRaidUserInfoPopupSignal : core::Signal<> {};
struct ShowRaidStartNewSeasonPopupSignal : core::Signal<> {};
struct ClaimRaidEndSeasonRewardSignal : core::Signal<> {};
struct AddRewardFromClaimRaidEndSeasonSignal : core::Signal<> {};
struct LoadSeasonalRewardsStatusSignal : core::Signal<> {};
struct LoadRaidRankDataSignal : core::Signal<> {};
struct LoadRaidGlobalProgressSignal : core::Signal<> {};
struct LoadRaidGlobalRewardStatusSignal : core::Signal<> {};
struct ClaimRaidGlobalRewardSignal : core::Signal<> {};
struct AddRewardFromClaimRaidGlobalSignal : core::Signal<> {};

}  // namespace features
