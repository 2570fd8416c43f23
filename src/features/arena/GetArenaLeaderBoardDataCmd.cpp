/*
 * Execute starts one shared LeaderBoardFetch, which runs two chains of requests side by side: the
 * league's divisions one after another, and both season boards in a single call. The callbacks
 * hold the fetch alive, so it lasts as long as an answer is pending. Each chain sets its own done
 * flag, and whichever finishes second publishes the league and dispatches the signal. For a grand
 * champion the season answer fills the league as well, and the division chain does not start.
 */
#include "features/arena/GetArenaLeaderBoardDataCmd.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/DLog.h"
#include "features/arena/ArenaLeaderBoardCacheData.h"
#include "features/arena/ArenaSeasonEntry.h"
#include "features/arena/ArenaUtilities.h"
#include "features/arena/api/ArenaCalls.h"
#include "helpers/EnumNames.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

// Also the order of asking, so rows of ONE lead the league and later divisions fill what room is
// left.
constexpr std::array kLeagueDivisions{userdata::ArenaDivision::ONE, userdata::ArenaDivision::TWO,
                                      userdata::ArenaDivision::THREE, userdata::ArenaDivision::FOUR,
                                      userdata::ArenaDivision::FIVE};

// One request's progress: the two parts and the league rows collected.
struct LeaderBoardFetch : std::enable_shared_from_this<LeaderBoardFetch> {
    // Cache() reads this without a null check; that holds because Execute returns before its first
    // use when there are no services.
    std::shared_ptr<const ArenaOnlineServices> services;
    std::shared_ptr<OnUpdateArenaLeaderBoardSignal> updated;
    std::shared_ptr<const HttpEndPoints> endPoints;
    userdata::TierName tier = userdata::TierName::Undefined;
    // Both flags start false, and a failed request leaves its own that way, which keeps the signal
    // from being dispatched.
    bool leagueDone = false;
    bool seasonsDone = false;
    // Goes up only after a good answer, so it is a valid index of kLeagueDivisions whenever
    // FetchNextDivision runs.
    std::size_t nextDivision = 0;
    std::vector<UserAndRank> league;

    ArenaLeaderBoardCacheData* Cache() const { return services->cache ? services->cache() : nullptr; }

    // A success that carries no result counts as a failure too. The caller must stop on false,
    // since its result pointer may be null.
    template <class Result>
    bool Answered(std::string_view call, bool success, StatusCode status, const std::string& message, const Result* result) {
        core::DLog::Log(fmt::format("{0}: {1} {2} {3} {4}", call, success, helpers::EnumToString(status), message,
                                    result != nullptr ? "with a result" : "without a result"));
        if (success && result != nullptr) return true;
        if (services->showTooltip) services->showTooltip(ArenaUtilities::GetArenaErrorMessage(status, message));
        return false;
    }

    // Asks for one division and, from its callback, for the next. Going one at a time keeps the
    // rows in division order and saves the requests that a full league does not need.
    void FetchNextDivision() {
        GetDivisionLeaderboard(endPoints, tier, kLeagueDivisions[nextDivision])
            .Get([self = shared_from_this()](bool success, StatusCode status, const std::string& message,
                                             const GetDivisionLeaderboardResult* result) {
                if (!self->Answered("GetDivisionLeaderboard", success, status, message, result)) return;
                ++self->nextDivision;
                for (const UserAndRank& row : result->leaderboard.userAndRankList) {
                    // With answers of 30, 15 and 20 rows, the third adds 5 to reach 50, and FOUR
                    // is not asked for.
                    if (self->league.size() >= GetArenaLeaderBoardDataCmd::kLeagueRows) break;
                    self->league.push_back(row);
                }
                // Running out of divisions also completes the league, so a short or even empty one
                // is still published.
                if (self->league.size() >= GetArenaLeaderBoardDataCmd::kLeagueRows ||
                    self->nextDivision >= kLeagueDivisions.size()) {
                    self->leagueDone = true;
                    self->FinishWhenBothDone();
                    return;
                }
                self->FetchNextDivision();
            });
    }

    void FetchSeasons() {
        GetLeaderboard(endPoints, {Seasons::current, Seasons::previous})
            .Get([self = shared_from_this()](bool success, StatusCode status, const std::string& message,
                                             const GetLeaderboardResult* result) {
                if (!self->Answered("GetLeaderboard", success, status, message, result)) return;
                const Leaderboard current = result->Current();
                // The whole board becomes the league here, without the cut to kLeagueRows. This
                // must come before FinishWhenBothDone, as nothing else sets leagueDone for this
                // tier.
                if (self->tier == userdata::TierName::GrandChampion) {
                    self->league = current.userAndRankList;
                    self->leagueDone = true;
                }
                // The season boards are stored at once, even if the league is still loading or
                // fails later.
                if (ArenaLeaderBoardCacheData* cache = self->Cache()) {
                    cache->UpdateCurrentSeasonLeaderBoard(current.userAndRankList);
                    cache->UpdatePreviousSeasonLeaderBard(result->Previous().userAndRankList);
                }
                self->seasonsDone = true;
                self->FinishWhenBothDone();
            });
    }

    void FinishWhenBothDone() {
        if (!leagueDone || !seasonsDone) return;
        // The cache is filled and marked before the signal, so listeners that read it find the new
        // league. Without a cache the signal still goes out.
        if (ArenaLeaderBoardCacheData* cache = Cache()) {
            cache->UpdateCurrentLeague(league);
            cache->SetHasGetArenaLeaderBoardDataFromServer(true);
        }
        if (updated) updated->Dispatch();
    }
};

}  // namespace

GetArenaLeaderBoardDataCmd::GetArenaLeaderBoardDataCmd(const platform::inject::InjectionBinder& binder)
    : GetArenaLeaderBoardDataCmd(binder.Get<ArenaOnlineServices>(), binder.TryGet<OnUpdateArenaLeaderBoardSignal>()) {}

void GetArenaLeaderBoardDataCmd::Execute() {
    auto fetch = std::make_shared<LeaderBoardFetch>();
    fetch->services = services_;
    fetch->updated = updated_;
    fetch->endPoints = services_ && services_->endPoints ? services_->endPoints() : nullptr;
    if (!fetch->endPoints) {
        core::DLog::Log("The arena's boards cannot be asked for: no cloud-function addresses");
        return;
    }
    // Reset only after the address check, so a request that cannot start leaves the old boards in
    // place.
    if (ArenaLeaderBoardCacheData* cache = fetch->Cache()) cache->ResetLeaderBoard();
    const std::shared_ptr<userdata::MainCharacterData> hero = services_->hero ? services_->hero() : nullptr;
    const userdata::UserSeasonProgress* progress = hero ? hero->GetDuelArenaData().GetUserSeasonProgress() : nullptr;
    // Without a hero or season progress the tier is Undefined, and the divisions are still asked
    // for with it.
    fetch->tier = progress != nullptr ? progress->ShowTier() : userdata::TierName::Undefined;
    if (fetch->tier != userdata::TierName::GrandChampion) fetch->FetchNextDivision();
    fetch->FetchSeasons();
}

}  // namespace features
