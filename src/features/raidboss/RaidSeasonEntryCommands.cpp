/*
 * Takes the player from the raid button to the raid screen, and holds two small commands that
 * refresh the season clock and add raid entries. Opening is a chain: server time, season data,
 * season window, the hero's progress, then joining if needed. A step whose data is already loaded
 * passes straight on; otherwise it shows the waiting indicator, asks the cloud and goes on from
 * the answer. After a join, ranks and reward states are loaded before the screen opens. Each step
 * leans on what earlier ones stored in the season clock and the hero's raid data, so their order
 * matters.
 */
#include "features/raidboss/RaidSeasonEntryCommands.h"

#include <fmt/format.h>

#include <utility>

#include "av/localization/LocalizationText.h"
#include "core/DLog.h"
#include "dungeon/ports/RaidMetric.h"
#include "features/arena/ArenaUtilities.h"
#include "features/arena/api/ServerCurrentTimeInMillis.h"
#include "features/raidboss/RaidBossSignals.h"
#include "features/raidboss/RaidCurrentSeasonDataManager.h"
#include "features/raidboss/RaidLeaderboardCacheData.h"
#include "features/raidboss/RaidUtils.h"
#include "features/raidboss/api/RaidCalls.h"
#include "platform/inject/InjectionBinder.h"
#include "services/dialogs/ErrorPopupSignal.h"
#include "ui/screens/ChallengeMapSignals.h"
#include "userdata/MainCharacterData.h"

namespace features {

using userdata::RaidDifficulty;
using userdata::RaidProgress;

namespace {

void LogAnswer(std::string_view call, bool success, StatusCode status, const std::string& message) {
    core::DLog::Log(fmt::format("Raid {0}: success {1}, status {2}, message {3}", call, success, StatusCodeMethods::IntValue(status),
                                message));
}

// Turns the cloud's answer into the form the raid data takes. A difficulty the answer lacks stays
// out of the map instead of getting a zero entry.
std::map<RaidDifficulty, RaidProgress> ProgressOf(const raid::SeasonProgress& season) {
    std::map<RaidDifficulty, RaidProgress> progress;
    for (const auto& [difficulty, answer] : season.progressByDifficulty)
        progress.emplace(difficulty, RaidProgress(answer.battleCount, answer.bossKill, answer.totalPlayTime));
    return progress;
}

}  // namespace

// The error popup and the challenge map are optional and are tested before use; the other signals
// are dispatched without a test and must be bound.
CheckShowRaidPopupCmd::CheckShowRaidPopupCmd(const platform::inject::InjectionBinder& binder)
    : CheckShowRaidPopupCmd(*binder.Get<RaidServices>(),
                            Signals{binder.TryGet<services::ShowErrorPopupSignal>(), binder.TryGet<ui::ShowChallengeMapPopupSignal>(),
                                    binder.Get<ShowRaidPreparationPopupSignal>(), binder.Get<LoadRaidRankDataSignal>(),
                                    binder.Get<LoadSeasonalRewardsStatusSignal>(), binder.Get<ShowRaidStartNewSeasonPopupSignal>()}) {}

// The answers capture this pointer, which keeps the command alive while a call is under way.
std::shared_ptr<CheckShowRaidPopupCmd> CheckShowRaidPopupCmd::Self() {
    return std::static_pointer_cast<CheckShowRaidPopupCmd>(shared_from_this());
}

void CheckShowRaidPopupCmd::Execute() {
    // Checked before Retain, so nothing has to be undone when something is missing. The hero is
    // checked again after waits, since he may be gone when an answer arrives.
    if (!services_.hero() || !services_.table() || !services_.season() || !services_.endPoints()) {
        core::DLog::LogError("The raid cannot open without a hero, the raid table, its season clock and its cloud");
        return;
    }
    // From here on each way out has to call Release: Fail, an opened screen, a finished join or
    // the return to the challenge map.
    Retain();
    LoadServerTime();
}

void CheckShowRaidPopupCmd::LoadServerTime() {
    if (services_.season()->HasLoadServerTime()) {
        LoadSeasonData();
        return;
    }
    services_.showWaiting();
    raid::ServerCurrentTimeInMillis(services_.endPoints())
        .Request([self = Self()](bool success, StatusCode status, const std::string& message, int64_t millis) {
            LogAnswer("server time", success, status, message);
            if (!success) return self->Fail(status, message);
            self->services_.season()->SetServerTime(millis);
            self->LoadSeasonData();
        });
}

void CheckShowRaidPopupCmd::LoadSeasonData() {
    const auto season = services_.season();
    core::DLog::Log(fmt::format("Current time: {0}", season->GetCurrentTime()));
    // Season data is read again once the season is outdated, even if it was loaded before; the
    // server time must be known by then.
    if (season->HasLoadSeasonInfo() && !season->IsOutdatedSeason()) {
        CheckSeasonWindow();
        return;
    }
    services_.showWaiting();
    raid::GetSeasonData(services_.endPoints())
        .Get([self = Self()](bool success, StatusCode status, const std::string& message, const raid::GetSeasonDataResult* result) {
            LogAnswer("season data", success, status, message);
            if (!success || result == nullptr) return self->Fail(status, message);
            self->services_.season()->SetSeasonInfo(*result);
            // Progress loaded earlier may belong to the season just replaced. Clearing the mark
            // makes CheckSeasonWindow load it again rather than reuse it.
            if (userdata::MainCharacterData* hero = self->services_.hero()) hero->GetRaidData().SetLoadedSeasonProgress(false);
            self->CheckSeasonWindow();
        });
}

void CheckShowRaidPopupCmd::CheckSeasonWindow() {
    // Between seasons the raid stays closed, whether or not the hero has joined.
    if (services_.season()->IsUnderProcess()) return Fail(StatusCode::ERROR_SEASON_UNDER_TRANSITION, "");
    userdata::MainCharacterData* hero = services_.hero();
    if (hero == nullptr) return Fail(StatusCode::ERROR, "No hero");
    if (hero->GetRaidData().IsLoadedSeasonProgress()) {
        JoinOrOpen();
    } else {
        LoadUserProgress();
    }
}

// Expects a hero, which CheckSeasonWindow has checked just before. Both seasons are asked for in
// one call.
void CheckShowRaidPopupCmd::LoadUserProgress() {
    userdata::MainCharacterData* hero = services_.hero();
    services_.showWaiting();
    raid::GetUserProgress(services_.endPoints(), {raid::Season::Current, raid::Season::Previous}, RaidUtils::GetUserId(*hero))
        .Get([self = Self()](bool success, StatusCode status, const std::string& message, const raid::GetUserProgressResult* result) {
            LogAnswer("user progress", success, status, message);
            userdata::MainCharacterData* hero = self->services_.hero();
            if (!success || result == nullptr || hero == nullptr) return self->Fail(status, message);
            userdata::RaidData& raid = hero->GetRaidData();
            const auto& seasons = result->seasonProgressBySeason;
            // A season missing from the answer leaves the stored progress of that season
            // untouched.
            if (const auto current = seasons.find(raid::Season::Current); current != seasons.end())
                raid.LoadCurrentSeasonProgress(current->second.joined, ProgressOf(current->second));
            if (const auto previous = seasons.find(raid::Season::Previous); previous != seasons.end())
                raid.LoadPreviousSeasonProgress(ProgressOf(previous->second));
            // Covers a hero who joined earlier; for one who joins now, OnJoined starts the
            // uploads.
            if (raid.HasJoinedSeason()) self->services_.startSnapshotUploads();
            self->JoinOrOpen();
        });
}

void CheckShowRaidPopupCmd::JoinOrOpen() {
    userdata::MainCharacterData* hero = services_.hero();
    if (hero == nullptr) return Fail(StatusCode::ERROR, "No hero");
    if (hero->GetRaidData().HasJoinedSeason()) {
        OpenScreen();
        // Released here and not in OpenScreen, because OpenScreen also runs at the end of the join
        // path, where OnJoined has already released the command.
        Release();
    } else {
        Join();
    }
}

// Expects a hero, as checked in JoinOrOpen. A failure ends in one of three ways: back to the
// challenge map when it is not shown, an error popup, or, for a season in transition, a fresh read
// of the season data followed by the popup.
void CheckShowRaidPopupCmd::Join() {
    services_.showWaiting();
    raid::JoinSeason(services_.endPoints(), RaidUtils::GetUserId(*services_.hero()), services_.clientVersion())
        .Join([self = Self()](bool success, StatusCode status, const std::string& message, const raid::NoResult*) {
            LogAnswer("join", success, status, message);
            if (success) return self->OnJoined();
            if (!self->services_.isChallengeMapShown()) {
                self->services_.hideWaiting();
                if (self->signals_.challengeMap) self->signals_.challengeMap->Dispatch();
                return self->Release();
            }
            if (status != StatusCode::ERROR_SEASON_UNDER_TRANSITION) return self->Fail(status, message);
            raid::GetSeasonData(self->services_.endPoints())
                .Get([self](bool seasonRead, StatusCode seasonStatus, const std::string& seasonMessage,
                            const raid::GetSeasonDataResult* result) {
                    LogAnswer("season data", seasonRead, seasonStatus, seasonMessage);
                    // A failed read keeps the old season data; the transition error is shown
                    // either way.
                    if (seasonRead && result != nullptr) self->services_.season()->SetSeasonInfo(*result);
                    self->Fail(StatusCode::ERROR_SEASON_UNDER_TRANSITION, "");
                });
        });
}

void CheckShowRaidPopupCmd::OnJoined() {
    userdata::MainCharacterData* hero = services_.hero();
    const auto table = services_.table();
    if (hero == nullptr || !table) return Fail(StatusCode::ERROR, "No hero");
    userdata::RaidData& raid = hero->GetRaidData();
    raid.JoinSeason();
    RaidUtils::ValidateRaidEntry(*table, *hero);
    services_.startSnapshotUploads();
    if (const auto boards = services_.leaderboards()) boards->ResetLeaderboard();
    // The rank loading skips sets that are marked loaded, so both marks are cleared to have the
    // ranks read afresh after the join.
    raid.SetLoadedCurrentRank(false);
    raid.SetLoadedPreviousRank(false);
    // The rank loading's own error popup ends the flow when it fails; the
    // waiting indicator then goes with it.
    signals_.loadRanks->Dispatch(LoadRaidRankDataParameter{[self = Self()] { self->OnRanksLoaded(); }});
    if (const auto metric = services_.metric ? services_.metric() : nullptr) metric->SendCoreLoopJoinRaid(*hero, services_.SeasonalCode());
    // The loading started above may still be running; its callback holds the command through Self,
    // so the later steps can still use it.
    Release();
}

void CheckShowRaidPopupCmd::OpenScreen() {
    services_.hideWaiting();
    signals_.preparation->Dispatch();
}

// Comes after the ranks because the reward status command uses the previous ranks to decide which
// difficulties need a read. Without the table the screen opens at once and the new season popup is
// left out.
void CheckShowRaidPopupCmd::OnRanksLoaded() {
    const auto table = services_.table();
    if (!table) return OpenScreen();
    signals_.loadRewardStatus->Dispatch(
        LoadSeasonalRewardsStatusParameter{RaidUtils::GetAvailableDifficulties(*table), [self = Self()] { self->OnRewardStatusLoaded(); }});
}

// Runs even when some status reads failed, since those count as done.
void CheckShowRaidPopupCmd::OnRewardStatusLoaded() {
    userdata::MainCharacterData* hero = services_.hero();
    OpenScreen();
    if (hero == nullptr) return;
    const userdata::RaidData& raid = hero->GetRaidData();
    // Copied by value, as the popup is dispatched later, when the raid data may have changed.
    ShowRaidStartNewSeasonParameter ranks{raid.GetCurrentSeasonRankData(), raid.GetPreviousSeasonRankData()};
    services_.afterInputBlock([startNewSeason = signals_.startNewSeason, ranks = std::move(ranks)] { startNewSeason->Dispatch(ranks); });
}

// Common end of the failed steps: it releases the command, so callers must return right after it.
void CheckShowRaidPopupCmd::Fail(StatusCode status, const std::string& message) {
    services_.hideWaiting();
    if (signals_.errorPopup)
        signals_.errorPopup->Dispatch(
            {ArenaUtilities::GetArenaErrorMessage(status, message), av::LocalizationText::BTN_OK(), nullptr, true});
    Release();
}

UpdateRaidSeasonEndTimeCmd::UpdateRaidSeasonEndTimeCmd(const platform::inject::InjectionBinder& binder)
    : UpdateRaidSeasonEndTimeCmd(*binder.Get<RaidServices>(), binder.Get<OnUpdateRaidSeasonEndTimeSuccessSignal>()) {}

// Refreshes the clock quietly: no waiting indicator and no error popup, and a failure leaves the
// old time in place. The answer holds the season getter, not the command, and asks it for the
// clock only on arrival.
void UpdateRaidSeasonEndTimeCmd::Execute() {
    const auto endPoints = services_.endPoints();
    if (!endPoints) return;
    raid::ServerCurrentTimeInMillis(endPoints).Request(
        [season = services_.season, updated = updated_](bool success, StatusCode status, const std::string& message, int64_t millis) {
            LogAnswer("server time", success, status, message);
            const auto clock = season();
            if (!success || !clock) return;
            clock->SetServerTime(millis);
            updated->Dispatch();
        });
}

AddCharacterRaidEntryCmd::AddCharacterRaidEntryCmd(const platform::inject::InjectionBinder& binder)
    : AddCharacterRaidEntryCmd(*binder.Get<RaidServices>()) {}

void AddCharacterRaidEntryCmd::Execute(int32_t value) {
    userdata::MainCharacterData* hero = services_.hero();
    const auto table = services_.table();
    if (hero == nullptr || !table) {
        core::DLog::LogError(fmt::format("{0} raid entries cannot be added without a hero and the raid table", value));
        return;
    }
    userdata::RaidData& raid = hero->GetRaidData();
    // The maximum handed over depends on the difficulty last played, so the same value can meet a
    // different limit.
    raid.AddEntry(value, RaidUtils::GetMaxEntryCount(*table, raid.GetLastDifficulty()));
    // Saved at once, so the added entries do not wait for another save.
    services_.save();
}

}  // namespace features
