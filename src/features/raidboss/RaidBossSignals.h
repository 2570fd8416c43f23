#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/dungeon/raid/RaidBossConfig.h"
#include "core/signals/Signal.h"
#include "userdata/records/ArenaAndRaidRecords.h"

namespace dungeon {
struct RaidTeamData;
}
namespace userdata {
class MainCharacterData;
}

namespace features {

// Stands beside the signals; it carries nothing.
struct RaidBossSignalBags {};

// Run once both the current and the previous ranks are in.
struct LoadRaidRankDataParameter {
    std::function<void()> callback;
};

// Run once every listed difficulty is done.
struct LoadSeasonalRewardsStatusParameter {
    std::vector<userdata::RaidDifficulty> difficulties;
    std::function<void()> callback;
};

// The previous ranks are none when the hero had no rank then.
struct ShowRaidStartNewSeasonParameter {
    userdata::RaidSeasonRankData currentRank;
    std::optional<userdata::RaidSeasonRankData> previousRank;
};

// The ended season's rank of a difficulty and that season's global kills.
struct AddRewardFromClaimRaidEndSeasonParameter {
    userdata::RaidLeagueRankData RankData;
    int32_t globalKill = 0;
};

struct LoadRaidGlobalProgressParameter {
    userdata::RaidDifficulty difficulty = userdata::RaidDifficulty::Normal;
    std::function<void()> callback;
    // Told the failure's message.
    std::function<void(const std::string&)> failCallback;
};

struct LoadRaidGlobalRewardStatusParameter {
    userdata::RaidDifficulty difficulty = userdata::RaidDifficulty::Normal;
    std::function<void()> callback;
};

struct ClaimRaidGlobalRewardParameter {
    userdata::RaidDifficulty difficulty = userdata::RaidDifficulty::Normal;
    int32_t rewardId = 0;
    std::function<void()> callback;
};

struct AddRewardFromClaimRaidGlobalParameter {
    userdata::RaidDifficulty difficulty = userdata::RaidDifficulty::Normal;
    int32_t rewardId = 0;
};

// A party search for the room; in single mode it only registers a solo
// battle.
struct FindPartyParameter {
    FindPartyParameter(config::RaidBossConfig::Room room, bool isSingleMode) : room(std::move(room)), isSingleMode(isSingleMode) {}
    config::RaidBossConfig::Room room;
    bool isSingleMode = false;
};

// The companion found for the room; in single mode the room is entered
// alone instead.
struct ShowRaidFindPartyPopupParameter {
    std::shared_ptr<const userdata::MainCharacterData> MainCharacterData;
    config::RaidBossConfig::Room Room;
    bool isSingleMode = false;
};

// A player of a raid leaderboard whose raid profile is asked for, with the
// record the row showed.
struct ShowRaidUserInfoParameter {
    std::string userId;
    int32_t battleCount = 0;
    int32_t bossKill = 0;
    int64_t totalPlayTime = 0;
};

// The raid's signals with their payloads.
struct EnterRaidBossSignal
    : core::Signal<std::shared_ptr<const config::RaidBossConfig::Room>, std::shared_ptr<const dungeon::RaidTeamData>> {};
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

struct FindRaidPartySignal : core::Signal<FindPartyParameter> {};
struct ShowRaidFindPartyPopupSignal : core::Signal<ShowRaidFindPartyPopupParameter> {};
// Their payloads come with the user-info screens.
struct ShowRaidUserInfoSignal : core::Signal<ShowRaidUserInfoParameter> {};
// Another player's hero with the record its leaderboard row showed.
struct ShowRaidUserInfoPopupSignal : core::Signal<std::shared_ptr<const userdata::MainCharacterData>, userdata::RaidProgress> {};
struct ShowRaidStartNewSeasonPopupSignal : core::Signal<ShowRaidStartNewSeasonParameter> {};
struct ClaimRaidEndSeasonRewardSignal : core::Signal<userdata::RaidLeagueRankData> {};
struct AddRewardFromClaimRaidEndSeasonSignal : core::Signal<AddRewardFromClaimRaidEndSeasonParameter> {};
struct LoadSeasonalRewardsStatusSignal : core::Signal<LoadSeasonalRewardsStatusParameter> {};
struct LoadRaidRankDataSignal : core::Signal<LoadRaidRankDataParameter> {};
struct LoadRaidGlobalProgressSignal : core::Signal<LoadRaidGlobalProgressParameter> {};
struct LoadRaidGlobalRewardStatusSignal : core::Signal<LoadRaidGlobalRewardStatusParameter> {};
struct ClaimRaidGlobalRewardSignal : core::Signal<ClaimRaidGlobalRewardParameter> {};
struct AddRewardFromClaimRaidGlobalSignal : core::Signal<AddRewardFromClaimRaidGlobalParameter> {};

}  // namespace features
