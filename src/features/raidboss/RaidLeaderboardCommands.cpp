/*
 * Fetches the hero's raid ranks and the raid leaderboards from the cloud and stores them for the
 * views. The rank command sends up to two independent requests, one per season, which write to the
 * hero's raid data and may answer in either order. The leaderboard command fills the shared cache
 * for one difficulty and then signals the update. Both commands log an error and stop when what
 * they need is absent, and the response handlers hold their own copies of the services and
 * signals, so they do not depend on the command object.
 */
#include "features/raidboss/RaidLeaderboardCommands.h"

#include <fmt/format.h>

#include <optional>
#include <utility>

#include "av/localization/LocalizationText.h"
#include "core/DLog.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "features/arena/ArenaUtilities.h"
#include "features/raidboss/RaidLeaderboardCacheData.h"
#include "features/raidboss/RaidUtils.h"
#include "features/raidboss/api/RaidCalls.h"
#include "platform/inject/InjectionBinder.h"
#include "services/dialogs/ErrorPopupSignal.h"
#include "userdata/MainCharacterData.h"

namespace features {

using userdata::RaidDifficulty;

namespace {

// An unavailable rank is stored as -1, whatever number came with it.
int32_t RankOf(const raid::Rank& rank) { return rank.isAvailable ? rank.rank : -1; }

}  // namespace

LoadRaidRankDataCmd::LoadRaidRankDataCmd(const platform::inject::InjectionBinder& binder)
    : LoadRaidRankDataCmd(*binder.Get<RaidServices>(),
                          Signals{binder.TryGet<services::ShowErrorPopupSignal>(), binder.Get<UpdateRaidPersonalInfoViewSignal>(),
                                  binder.Get<UpdateRaidTimeLeftViewSignal>()}) {}

void LoadRaidRankDataCmd::Execute(LoadRaidRankDataParameter parameter) {
    userdata::MainCharacterData* hero = services_.hero();
    const auto endPoints = services_.endPoints();
    if (hero == nullptr || !endPoints) {
        core::DLog::LogError("The raid's ranks cannot be loaded without a hero and the raid's cloud");
        return;
    }
    const std::string uid = RaidUtils::GetUserId(*hero);
    const userdata::RaidData& raid = hero->GetRaidData();
    // Shared by both requests, so if both fail it runs twice. The error popup signal is optional
    // and is tested before use.
    const auto fail = [services = services_, errorPopup = signals_.errorPopup](StatusCode status, const std::string& message) {
        services.hideWaiting();
        if (errorPopup)
            errorPopup->Dispatch({ArenaUtilities::GetArenaErrorMessage(status, message), av::LocalizationText::BTN_OK(), nullptr, true});
    };
    // A season already loaded is not asked for again, so when one of two requests failed, running
    // the command again fetches just the missing one.
    if (!raid.IsLoadedCurrentRank()) {
        raid::GetRanking(endPoints, raid::Season::Current, uid)
            .Get([services = services_, signals = signals_, callback = parameter.callback, fail](
                     bool success, StatusCode status, const std::string& message, const raid::GetRankingResponse* ranks) {
                // Fetched anew because the answer may come after the hero seen in Execute is gone;
                // a null hero ends in the failure path.
                userdata::MainCharacterData* hero = services.hero();
                if (!success || ranks == nullptr || hero == nullptr) return fail(status, message);
                userdata::RaidData& raid = hero->GetRaidData();
                // Writes only the difficulties in the answer, each directly into the hero's
                // record.
                for (const auto& [difficulty, rank] : ranks->rankByDifficulty) raid.LoadCurrentRankData(difficulty, RankOf(rank));
                // Set before the check below and before the other season's handler can look at it:
                // whichever answer comes second finds the other season loaded and runs the
                // callback. If the current season comes first, the callback is left to the
                // previous season's handler.
                raid.SetLoadedCurrentRank(true);
                if (callback && raid.IsLoadedPreviousRank()) callback();
                signals.personalInfoView->Dispatch();
            });
    }
    if (!raid.IsLoadedPreviousRank()) {
        raid::GetRanking(endPoints, raid::Season::Previous, uid)
            .Get([services = services_, signals = signals_, callback = parameter.callback, fail](
                     bool success, StatusCode status, const std::string& message, const raid::GetRankingResponse* ranks) {
                userdata::MainCharacterData* hero = services.hero();
                if (!success || ranks == nullptr || hero == nullptr) return fail(status, message);
                userdata::RaidSeasonRankData previous;
                bool anyRank = false;
                for (const auto& [difficulty, rank] : ranks->rankByDifficulty) {
                    previous.SetRankData({difficulty, RankOf(rank)});
                    anyRank = anyRank || rank.isAvailable;
                }
                userdata::RaidData& raid = hero->GetRaidData();
                // Ranks of 12 and unavailable are stored as 12 and -1; if no difficulty has a
                // rank, or the answer lists none, an empty optional is stored instead of a record
                // full of -1.
                raid.SetPreviousSeasonRank(anyRank ? std::optional(previous) : std::nullopt);
                if (callback && raid.IsLoadedCurrentRank()) callback();
                signals.timeLeftView->Dispatch();
            });
    }
}

GetRaidLeaderboardDataCmd::GetRaidLeaderboardDataCmd(const platform::inject::InjectionBinder& binder)
    : GetRaidLeaderboardDataCmd(*binder.Get<RaidServices>(), binder.Get<OnUpdateRaidLeaderboardSignal>(),
                                binder.TryGet<dungeon::ShowTooltipPopupSignal>()) {}

void GetRaidLeaderboardDataCmd::Execute(RaidDifficulty difficulty) {
    const auto boards = services_.leaderboards();
    const auto endPoints = services_.endPoints();
    if (!boards || !endPoints) {
        core::DLog::LogError("The raid's leaderboard cannot be fetched without its cache and the raid's cloud");
        return;
    }
    // Marked before the answer and not taken back on failure, so requested without received means
    // the board is still pending or its request failed.
    boards->SetHasRequestedLeaderboard(difficulty);
    raid::GetLeaderboard(endPoints, static_cast<int32_t>(difficulty))
        .Get([boards, updated = updated_, tooltip = tooltip_, difficulty](bool success, StatusCode status, const std::string& message,
                                                                          const raid::GetLeaderboardResponse* board) {
            // A failure leaves the rows, the received flag and the refresh deadline as they were.
            if (!success || board == nullptr) {
                if (tooltip) tooltip->Dispatch(dungeon::ShowTooltipParameter{ArenaUtilities::GetArenaErrorMessage(status, message)});
                return;
            }
            // Also makes this difficulty the one the timed refresh asks for next, even if another
            // board was requested later but answered earlier.
            boards->UpdateLeaderboard(difficulty, board->leaderboard);
            boards->SetHasGetLeaderboardDataFromServer(difficulty, true);
            // Dispatched last so that listeners reading the cache find both the new rows and the
            // received flag.
            updated->Dispatch();
        });
}

}  // namespace features
