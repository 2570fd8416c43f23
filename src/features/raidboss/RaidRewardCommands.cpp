/*
 * Builds the rows of the raid's reward popups, reads reward states and claims and grants the
 * rewards. Both claims run as a chain of asynchronous calls: the global kills are read, the claim
 * is written to the database, and only then does a signal carry the grant to its own command,
 * which looks the items up in the raid table. Kills and claim flags live in the hero's raid data,
 * which the answers fetch anew before writing to it, since the hero can be gone by then. Answers
 * hold either copies of the services and signals or a shared pointer to their command, so nothing
 * they use dies before they arrive.
 */
#include "features/raidboss/RaidRewardCommands.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "av/localization/LocalizationText.h"
#include "core/DLog.h"
#include "dungeon/ports/RaidMetric.h"
#include "features/raidboss/RaidTypeExtends.h"
#include "features/raidboss/RaidUtils.h"
#include "features/raidboss/api/RaidDatabase.h"
#include "platform/inject/InjectionBinder.h"
#include "services/dialogs/ErrorPopupSignal.h"
#include "userdata/MainCharacterData.h"

namespace features {

using userdata::RaidDifficulty;

namespace {

// The localised format filled with the values; the bare text when it does
// not take them.
template <class... Args>
std::string LocalizedFormat(std::string_view key, const Args&... args) {
    const std::string format = av::LocalizationText::GetString(key, true);
    try {
        // The format is known only at run time, so fmt cannot check it while compiling; a
        // placeholder without a matching value throws here instead.
        return fmt::format(fmt::runtime(format), args...);
    } catch (const fmt::format_error&) {
        core::DLog::LogError(fmt::format("The text '{0}' does not take its values", key));
        return format;
    }
}

}  // namespace

// The row keeps its own copy of the bracket, so it does not depend on the table living on. Inside
// the body the name rankReward means the parameter, not the member.
RaidSeasonalRewardRowData::RaidSeasonalRewardRowData(const config::RaidBossConfig& table,
                                                     const config::RaidBossConfig::SeasonalRankRewardValue& rankReward,
                                                     int32_t seasonCode, userdata::MainCharacterData& hero)
    : rankReward(rankReward) {
    const RaidDifficulty difficulty = RaidTypeExtends::ConvertToRaidDifficulty(rankReward.GetDifficulty());
    const int32_t globalKill = hero.GetRaidData().GetGlobalKill(difficulty);
    // The bracket's lowest rank stands for the whole bracket in the lookup: a "top 50" row asks
    // for the items of rank 50.
    rewards = RaidUtils::GetSeasonalRewardsByGlobalProgress(table, difficulty, seasonCode, rankReward.lowestRank, globalKill);
    text = rankReward.IsLastRank() ? av::LocalizationText::GetString("RAID_SEASONAL_REWARD_LAST_ROW", true)
                                   : LocalizedFormat("RAID_SEASONAL_REWARD_TOP", rankReward.lowestRank);
    const config::RaidBossConfig::GlobalReward* reached = RaidUtils::GetGlobalReward(table, difficulty, globalKill);
    // The scale is a factor and the text shows what it adds: 1.25 gives " (+25%)". Rounding comes
    // before the cast because 1.15 - 1.0 lies just under 0.15 in binary, and a bare cast would
    // show 14 instead of 15.
    if (reached != nullptr && reached->killThreshold >= 1)
        text += fmt::format(" (+{0}%)", static_cast<int64_t>(std::round((reached->rewardScale - 1.0) * 100.0)));
}

// The initialisers read the parameters, which hide the members of the same names, so none of them
// depends on the order in which the members are set. The base kills go only into the header text;
// the items come from the milestone alone.
RaidGlobalRewardRowData::RaidGlobalRewardRowData(const config::RaidBossConfig& table,
                                                 const config::RaidBossConfig::GlobalReward& globalReward, int32_t seasonCode,
                                                 int32_t baseKill)
    : globalReward(globalReward), seasonCode(seasonCode),
      text(LocalizedFormat("RAID_GLOBAL_REWARD_ROW_HEADER", RaidUtils::GlobalKillFormat(globalReward, baseKill),
                           globalReward.minRequireKill)),
      rewards(RaidUtils::GenerateGlobalRewards(table, globalReward)) {}

// The services are copied out of the binder, so the command keeps its own set of them.
LoadSeasonalRewardsStatusCmd::LoadSeasonalRewardsStatusCmd(const platform::inject::InjectionBinder& binder)
    : LoadSeasonalRewardsStatusCmd(*binder.Get<RaidServices>(), binder.Get<UpdateRaidTimeLeftViewSignal>()) {}

void LoadSeasonalRewardsStatusCmd::Execute(LoadSeasonalRewardsStatusParameter parameter) {
    userdata::MainCharacterData* hero = services_.hero();
    if (hero == nullptr) {
        core::DLog::LogError("The raid's seasonal rewards cannot be read without a hero");
        return;
    }
    callback_ = std::move(parameter.callback);
    // The whole list is stored before the first difficulty is handled. Done can run inside the
    // loop below, and a list filled step by step could become empty early and run the callback too
    // soon.
    loadingDifficulties = parameter.difficulties;
    // Paired with the Release in Done, which comes when the last difficulty is struck off.
    Retain();
    const std::string uid = RaidUtils::GetUserId(*hero);
    // Each answer holds this pointer, so the list and the callback still exist when it arrives. It
    // requires that the command itself is owned by a shared pointer.
    const auto self = std::static_pointer_cast<LoadSeasonalRewardsStatusCmd>(shared_from_this());
    // Walks the parameter's list and not the member, because Done erases from the member while
    // this loop runs.
    for (const RaidDifficulty difficulty : parameter.difficulties) {
        userdata::RaidData& raid = hero->GetRaidData();
        const std::optional<userdata::RaidLeagueRankData> previous = raid.GetPreviousRankData(difficulty);
        // A read is needed only while the status is unknown and a reward is possible. With the
        // previous ranks loaded, a missing or unranked entry rules a reward out and no call is
        // made; with the ranks not loaded yet, the hero may have been ranked, so the database is
        // asked.
        const bool readNeeded = !raid.IsLoadedRewardStatus(difficulty) &&
                                (!raid.IsLoadedPreviousRank() || (previous.has_value() && !previous->IsUnrank()));
        if (!readNeeded) {
            Done(difficulty);
            continue;
        }
        raid::EndSeasonReward(services_.database, services_.endPoints())
            .ReadStatus(difficulty, uid,
                        [self, difficulty](bool success, const std::string& message, raid::EndSeasonReward::Status status) {
                            core::DLog::Log(fmt::format("Raid seasonal reward status of {0}: success {1}, {2}, status {3}",
                                                        userdata::RaidDifficultyName(difficulty), success, message,
                                                        static_cast<int32_t>(status)));
                            userdata::MainCharacterData* hero = self->services_.hero();
                            if (success && hero != nullptr) {
                                userdata::RaidData& raid = hero->GetRaidData();
                                // Only the answer "yet to be claimed" leaves the reward open;
                                // every other status counts as claimed. The loaded mark is set on
                                // success alone, so after a failure a later run asks again.
                                raid.SetClaimedEndSeasonReward(difficulty, status != raid::EndSeasonReward::Status::YetToBeClaimed);
                                raid.SetLoadedRewardStatus(difficulty);
                                self->timeLeftView_->Dispatch();
                            }
                            // Stands outside the success branch, because a failed read must also
                            // be struck off or the callback would not run.
                            self->Done(difficulty);
                        });
    }
}

// Strikes one difficulty off and finishes the command when none is left. With two listed, the
// first call leaves one and returns; the second empties the list, runs the callback and releases
// the command. A difficulty listed twice needs two calls, as only one entry is erased each time.
void LoadSeasonalRewardsStatusCmd::Done(RaidDifficulty difficulty) {
    const auto found = std::find(loadingDifficulties.begin(), loadingDifficulties.end(), difficulty);
    if (found == loadingDifficulties.end()) return;
    loadingDifficulties.erase(found);
    if (!loadingDifficulties.empty()) return;
    if (callback_) callback_();
    Release();
}

// The error popup is optional: TryGet may find none, and ClaimError then only hides the waiting
// indicator.
RaidClaimServices RaidClaimServices::From(const platform::inject::InjectionBinder& binder) {
    return {*binder.Get<RaidServices>(), binder.TryGet<services::ShowErrorPopupSignal>()};
}

// Ends a failed claim. Both claim commands show the waiting indicator when they start, so each
// failure has to pass through here to take it down again.
void RaidClaimServices::ClaimError(const std::string& message) const {
    services.hideWaiting();
    if (errorPopup)
        errorPopup->Dispatch({av::LocalizationText::GetString(message, true), av::LocalizationText::BTN_OK(), nullptr, true});
}

ClaimRaidEndSeasonRewardCmd::ClaimRaidEndSeasonRewardCmd(const platform::inject::InjectionBinder& binder)
    : ClaimRaidEndSeasonRewardCmd(RaidClaimServices::From(binder),
                                  Signals{binder.Get<AddRewardFromClaimRaidEndSeasonSignal>(),
                                          binder.Get<OnClaimRaidEndSeasonRewardSuccessSignal>(), binder.Get<UpdateRaidTimeLeftViewSignal>()}) {}

void ClaimRaidEndSeasonRewardCmd::Execute(userdata::RaidLeagueRankData rankData) {
    userdata::MainCharacterData* hero = claim_.services.hero();
    if (hero == nullptr) {
        core::DLog::LogError("The raid's seasonal reward cannot be claimed without a hero");
        return;
    }
    const std::string uid = RaidUtils::GetUserId(*hero);
    // Shown once for both database calls; it goes down in ClaimError or after the successful
    // claim.
    claim_.services.showWaiting();
    // The answers capture copies of the services, the signals and the rank, not the command, so
    // this command needs neither Retain nor a pointer to itself.
    raid::GlobalProgress(claim_.services.database, claim_.services.endPoints())
        .ReadPreviousSeasonKill(rankData.difficulty, [claim = claim_, signals = signals_, rankData, uid](
                                                         bool read, const std::string& readMessage, int32_t globalKill) {
            // Nothing has been written at this point, so the player can simply claim again.
            if (!read) return claim.ClaimError(readMessage);
            raid::EndSeasonReward(claim.services.database, claim.services.endPoints())
                .Claim(rankData.difficulty, uid, [claim, signals, rankData, globalKill](bool claimed, const std::string& message) {
                    if (!claimed) return claim.ClaimError(message);
                    core::DLog::Log(fmt::format("Claim reward: {0} - Rank {1}", userdata::RaidDifficultyName(rankData.difficulty),
                                                rankData.rank));
                    claim.services.hideWaiting();
                    userdata::MainCharacterData* hero = claim.services.hero();
                    // Set before the signals go out, so a listener that reads the raid data finds
                    // the reward claimed. The grant below does not depend on the hero being there.
                    if (hero != nullptr) hero->GetRaidData().SetClaimedEndSeasonReward(rankData.difficulty, true);
                    // The kills read in the first step travel with the rank, so the grant is
                    // scaled by the ended season's count and not by the current one in the hero's
                    // raid data.
                    signals.addReward->Dispatch(AddRewardFromClaimRaidEndSeasonParameter{rankData, globalKill});
                    signals.claimed->Dispatch();
                    signals.timeLeftView->Dispatch();
                    // Both the getter and the metric it returns may be missing, hence the two
                    // checks.
                    const auto metric = claim.services.metric ? claim.services.metric() : nullptr;
                    if (metric && hero != nullptr) metric->SendCoreLoopClaimRaidSeasonalReward(*hero, claim.services.SeasonalCode());
                });
        });
}

AddRewardFromClaimRaidEndSeasonCmd::AddRewardFromClaimRaidEndSeasonCmd(const platform::inject::InjectionBinder& binder)
    : AddRewardFromClaimRaidEndSeasonCmd(*binder.Get<RaidServices>()) {}

void AddRewardFromClaimRaidEndSeasonCmd::Execute(AddRewardFromClaimRaidEndSeasonParameter parameter) {
    const auto table = services_.table();
    if (!table) {
        core::DLog::LogError("The raid's seasonal reward cannot be granted without the raid table");
        return;
    }
    // Taken to the scenario difficulty and back, so the lookup uses the raid difficulty to which
    // the scenario difficulty maps.
    const RaidDifficulty difficulty =
        RaidTypeExtends::ConvertToRaidDifficulty(RaidTypeExtends::ConvertToScenarioDifficulty(parameter.RankData.difficulty));
    // The reward belongs to the season before the running one: with season code 12 now, the
    // rewards of season 11 are looked up.
    services_.grant(RaidUtils::GetSeasonalRewardsByGlobalProgress(*table, difficulty, services_.SeasonalCode() - 1,
                                                                  parameter.RankData.rank, parameter.globalKill),
                    userdata::RewardReason::RaidEndSeason);
}

LoadRaidGlobalProgressCmd::LoadRaidGlobalProgressCmd(const platform::inject::InjectionBinder& binder)
    : LoadRaidGlobalProgressCmd(*binder.Get<RaidServices>(), binder.Get<OnLoadRaidGlobalProgressSuccessSignal>()) {}

// Stores the fresh count first, then dispatches the signal, then runs the callback.
// ClaimRaidGlobalRewardCmd relies on this order, as its callback reads the count back from the
// hero's raid data. On failure the stored count stays as it was and only the fail callback, if
// given, hears of it.
void LoadRaidGlobalProgressCmd::Execute(LoadRaidGlobalProgressParameter parameter) {
    raid::GlobalProgress(services_.database, services_.endPoints())
        .ReadCurrentSeasonKill(parameter.difficulty, [services = services_, loaded = loaded_, parameter](
                                                         bool success, const std::string& message, int32_t kills) {
            if (!success) {
                if (parameter.failCallback) parameter.failCallback(message);
                return;
            }
            // Without a hero the count is dropped, yet the signal and the callback still run, so a
            // callback has to check for the hero itself, as ClaimIfReached does.
            if (userdata::MainCharacterData* hero = services.hero()) hero->GetRaidData().SetGlobalKill(parameter.difficulty, kills);
            loaded->Dispatch();
            if (parameter.callback) parameter.callback();
        });
}

LoadRaidGlobalRewardStatusCmd::LoadRaidGlobalRewardStatusCmd(const platform::inject::InjectionBinder& binder)
    : LoadRaidGlobalRewardStatusCmd(*binder.Get<RaidServices>(), binder.Get<OnLoadRaidGlobalRewardStatusSuccessSignal>()) {}

void LoadRaidGlobalRewardStatusCmd::Execute(LoadRaidGlobalRewardStatusParameter parameter) {
    userdata::MainCharacterData* hero = services_.hero();
    if (hero == nullptr) return;
    raid::GlobalReward(services_.database, services_.endPoints())
        .ReadStatus(parameter.difficulty, RaidUtils::GetUserId(*hero),
                    [services = services_, loaded = loaded_, parameter](bool success, const std::string& message,
                                                                        const raid::GlobalRewardStatus& status) {
                        core::DLog::Log(fmt::format("Raid milestone status of {0}: success {1}, {2}, claimed [{3}]",
                                                    userdata::RaidDifficultyName(parameter.difficulty), success, message,
                                                    raid::GlobalReward::ConvertToRawData(status.progress)));
                        userdata::MainCharacterData* hero = services.hero();
                        // Logged above and otherwise silent: neither the signal nor the callback
                        // runs on this path.
                        if (!success || hero == nullptr) return;
                        hero->GetRaidData().SetGlobalRewardStatus(parameter.difficulty, status.progress);
                        loaded->Dispatch();
                        if (parameter.callback) parameter.callback();
                    });
}

ClaimRaidGlobalRewardCmd::ClaimRaidGlobalRewardCmd(const platform::inject::InjectionBinder& binder)
    : ClaimRaidGlobalRewardCmd(RaidClaimServices::From(binder),
                               Signals{binder.Get<LoadRaidGlobalProgressSignal>(), binder.Get<AddRewardFromClaimRaidGlobalSignal>(),
                                       binder.Get<OnClaimGlobalRewardSuccessSignal>()}) {}

// First half of the claim: refreshes the global kills through the load signal, so that the check
// in ClaimIfReached does not rest on an old count. The second half runs as that load's callback.
void ClaimRaidGlobalRewardCmd::Execute(ClaimRaidGlobalRewardParameter parameter) {
    claim_.services.showWaiting();
    // ClaimIfReached is a member, so the command has to live until the kills are in; the failure
    // path needs only a copy of the claim services.
    const auto self = std::static_pointer_cast<ClaimRaidGlobalRewardCmd>(shared_from_this());
    signals_.loadProgress->Dispatch(LoadRaidGlobalProgressParameter{parameter.difficulty,
                                                                    [self, parameter] { self->ClaimIfReached(parameter); },
                                                                    [claim = claim_](const std::string& message) { claim.ClaimError(message); }});
}

// Second half of the claim, run with the waiting indicator still up; each way out has to hide it,
// through ClaimError or in the successful answer.
void ClaimRaidGlobalRewardCmd::ClaimIfReached(const ClaimRaidGlobalRewardParameter& parameter) {
    userdata::MainCharacterData* hero = claim_.services.hero();
    const auto table = claim_.services.table();
    // The table is keyed by scenario difficulty, so the raid difficulty is converted first. A
    // missing table and an unknown reward id both end as a null row.
    const config::RaidBossConfig::GlobalReward* row =
        table ? table->GetGlobalReward(RaidTypeExtends::ConvertToScenarioDifficulty(parameter.difficulty), parameter.rewardId) : nullptr;
    if (hero == nullptr || row == nullptr) {
        claim_.ClaimError(fmt::format("No milestone {0} of {1} to claim", parameter.rewardId,
                                      userdata::RaidDifficultyName(parameter.difficulty)));
        return;
    }
    userdata::RaidData& raid = hero->GetRaidData();
    // Both conditions must hold, and equality is enough. For a threshold of 1000 and a personal
    // minimum of 3, 1200 global kills with 2 own kills are refused, while 1000 with 3 pass.
    if (raid.GetGlobalKill(parameter.difficulty) < row->killThreshold ||
        raid.GetProgress(parameter.difficulty).GetBossKilled() < row->minRequireKill) {
        claim_.ClaimError(LocalizedFormat("RAID_CANNOT_CLAIM_GLOBAL_REWARD", row->killThreshold, row->minRequireKill));
        return;
    }
    raid::GlobalReward(claim_.services.database, claim_.services.endPoints())
        .Claim(parameter.difficulty, RaidUtils::GetUserId(*hero), parameter.rewardId,
               [claim = claim_, signals = signals_, parameter](bool success, const std::string& message,
                                                               const raid::GlobalRewardStatus& status) {
                   if (!success) return claim.ClaimError(message);
                   core::DLog::Log(fmt::format("Claim reward: {0} - Reward ID: {1}", userdata::RaidDifficultyName(parameter.difficulty),
                                               parameter.rewardId));
                   claim.services.hideWaiting();
                   // The claimed set comes from the database's answer rather than from adding this
                   // id locally, and it is stored before the signals so that listeners see it.
                   if (userdata::MainCharacterData* hero = claim.services.hero())
                       hero->GetRaidData().SetGlobalRewardStatus(parameter.difficulty, status.progress);
                   // Only the difficulty and the id are sent; the granting command finds the row
                   // in the table again.
                   signals.addReward->Dispatch(AddRewardFromClaimRaidGlobalParameter{parameter.difficulty, parameter.rewardId});
                   signals.claimed->Dispatch();
                   if (parameter.callback) parameter.callback();
               });
}

AddRewardFromClaimRaidGlobalCmd::AddRewardFromClaimRaidGlobalCmd(const platform::inject::InjectionBinder& binder)
    : AddRewardFromClaimRaidGlobalCmd(*binder.Get<RaidServices>()) {}

void AddRewardFromClaimRaidGlobalCmd::Execute(AddRewardFromClaimRaidGlobalParameter parameter) {
    const auto table = services_.table();
    const config::RaidBossConfig::GlobalReward* row =
        table ? table->GetGlobalReward(RaidTypeExtends::ConvertToScenarioDifficulty(parameter.difficulty), parameter.rewardId) : nullptr;
    // A null row also covers a missing table, so the table can be dereferenced below this check.
    if (row == nullptr) {
        core::DLog::LogError(fmt::format("The raid table has no milestone {0} of {1} to grant", parameter.rewardId,
                                         userdata::RaidDifficultyName(parameter.difficulty)));
        return;
    }
    // Unlike the seasonal grant, no kill count or season code enters here: the items follow from
    // the milestone's row.
    services_.grant(RaidUtils::GenerateGlobalRewards(*table, *row), userdata::RewardReason::RaidGlobalReward);
}

}  // namespace features
