/*
 * Takes a player into the arena: a chain of server requests that ends in the preparation popup or
 * an error message. The chain goes from server time to season info, then to the hero's progress,
 * and from there to a join, a resend of an interrupted duel or straight to the popup. Each step
 * skips what the season manager or hero already holds. Joining is a separate command reached by
 * signal, which uploads the hero's snapshot before it asks the server. The steps share one Flow
 * object, kept alive by the callbacks that capture it.
 */
#include "features/arena/ArenaSeasonEntry.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "core/DLog.h"
#include "core/routines/KRELCoroutiner.h"
#include "features/arena/ArenaCurrentSeasonDataManager.h"
#include "features/arena/ArenaLeaderBoardCacheData.h"
#include "features/arena/ArenaSignals.h"
#include "features/arena/ArenaUtilities.h"
#include "features/arena/api/ArenaCalls.h"
#include "features/arena/api/ArenaRewardCalls.h"
#include "features/arena/api/MainCharacterDataStorage.h"
#include "features/arena/api/PeriodicSnapshotUpload.h"
#include "features/arena/api/ServerCurrentTimeInMillis.h"
#include "helpers/EnumNames.h"
#include "platform/inject/InjectionBinder.h"
#include "services/analytics/MetricNames.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

// An unset function and one that answers null are treated alike: both throw, and the name ends up
// in the logged message. Callers must run inside a try or Guarded.
template <class T>
T* Required(const std::function<T*()>& source, const char* name) {
    T* value = source ? source() : nullptr;
    if (value == nullptr) throw std::runtime_error(fmt::format("the arena's {0} is not available", name));
    return value;
}

// Returned as a shared pointer so that request callbacks can hold the hero until their answer
// arrives, even if the current hero changes meanwhile.
std::shared_ptr<userdata::MainCharacterData> RequiredHero(const ArenaOnlineServices& services) {
    auto hero = services.hero ? services.hero() : nullptr;
    if (!hero) throw std::runtime_error("the arena has no current hero");
    return hero;
}

std::shared_ptr<const HttpEndPoints> RequiredEndPoints(const ArenaOnlineServices& services) {
    auto endPoints = services.endPoints ? services.endPoints() : nullptr;
    if (!endPoints) throw std::runtime_error("the arena has no cloud-function addresses");
    return endPoints;
}

// Hooks such as wait, release and the input blocks are optional; an empty std::function would
// throw when called.
void Call(const std::function<void()>& action) {
    if (action) action();
}

// The parameters are taken by value because the coroutine suspends: copies live in its frame,
// while references could dangle after the wait. Input is unblocked before the next step, so a
// popup opened there can be used.
core::Routine AfterBlockedInput(std::shared_ptr<const ArenaOnlineServices> services, std::function<void()> then) {
    Call(services->blockInput);
    co_await core::WaitSeconds{CheckShowArenaPopupCmd::kBlockSeconds};
    Call(services->unblockInput);
    then();
}

}  // namespace

ArenaJoinNewSeasonCmd::ArenaJoinNewSeasonCmd(const platform::inject::InjectionBinder& binder)
    : ArenaJoinNewSeasonCmd(binder.Get<ArenaOnlineServices>()) {}

// Runs in two stages: the snapshot is saved, and only a successful save leads to Join. When
// refused, callBack is not called; the tooltip and the release here end the attempt instead, so
// the waiting entry gets no answer.
void ArenaJoinNewSeasonCmd::Execute(std::function<void(const ArenaJoinNewSeasonCallBack&)> callBack) {
    const std::shared_ptr<const ArenaOnlineServices> services = services_;
    // Without a stored snapshot there is no join: the player is told and may
    // try again.
    const auto refused = [services](const std::string& why) {
        core::DLog::LogError(fmt::format("The arena snapshot was not uploaded before the join: {0}", why));
        if (services->showTooltip)
            services->showTooltip(ArenaUtilities::GetArenaErrorMessage(StatusCode::ERROR_MAIN_CHARACTER_DATA_NOT_EXISTED, why));
        Call(services->release);
    };
    try {
        const auto hero = RequiredHero(*services);
        MainCharacterDataStorage* storage = Required(services->storage, "snapshot storage");
        // Reset before the hero is handed to Save, not after its answer, so a refused upload
        // leaves the play time reset as well.
        hero->GetDuelArenaData().ResetPlayTimeOfCurrentSeason();
        storage->Save(*hero, [services, hero, callBack, refused](bool saved, const std::string& message) {
            if (!saved) return refused(message);
            Join(services, hero, callBack);
        });
    } catch (const std::exception& error) {
        // A missing hero or storage ends the same way as a failed upload, with the exception's
        // text as the reason.
        refused(error.what());
    }
}

// Sends the join and then refreshes the season info. Every failure from here on goes through
// callBack, which lets the entry choose what to show.
void ArenaJoinNewSeasonCmd::Join(const std::shared_ptr<const ArenaOnlineServices>& services,
                                 const std::shared_ptr<userdata::MainCharacterData>& hero,
                                 const std::function<void(const ArenaJoinNewSeasonCallBack&)>& callBack) {
    std::shared_ptr<const HttpEndPoints> endPoints;
    try {
        endPoints = RequiredEndPoints(*services);
    } catch (const std::exception& error) {
        core::DLog::LogError(error.what());
        callBack(ArenaJoinNewSeasonCallBack(false, StatusCode::ERROR, error.what(), std::nullopt));
        return;
    }
    // Missing sources fall back to level 1, power 0 and an empty client version, so the join is
    // still sent.
    const int32_t level = services->level ? services->level(*hero) : 1;
    const int64_t power = services->power ? services->power(*hero) : 0;
    JoinSeason(endPoints, ArenaUtilities::GetCharacterId(*hero), level, power, services->clientVersion ? services->clientVersion() : "")
        .Join([services, hero, callBack, endPoints](bool success, StatusCode status, const std::string& message,
                                                    const JoinSeasonResult* result) {
            // The result is copied into the answer because the answer is held until a second
            // request returns, when the pointer may no longer be valid.
            ArenaJoinNewSeasonCallBack answer(success, status, message,
                                              result ? std::optional<JoinSeasonResult>(*result) : std::nullopt);
            if (!success) {
                callBack(answer);
                return;
            }
            // This second request only updates the season times. callBack gets the join's own
            // answer whether or not the refresh worked, so a failed refresh does not undo a
            // successful join.
            GetCurrentSeasonInfo(endPoints).Get([services, hero, callBack, answer](bool infoOk, StatusCode, const std::string&,
                                                                               const GetCurrentSeasonInfoResult* info) {
                ArenaCurrentSeasonDataManager* season = services->season ? services->season() : nullptr;
                // The new times are set before callBack runs, so the entry continues with the
                // season just joined.
                if (infoOk && season != nullptr)
                    season->SetSeasonInfo(info->currentSeasonStartTime, info->currentSeasonEndTime, info->seasonCount);
                callBack(answer);
                if (services->metric)
                    services->metric->SendCoreLoopArena(*hero, services::MetricName::CoreloopJoinArena, season ? season->GetSeasonalCode() : 1);
            });
        });
}

// One entry into the arena, alive until its last answer arrived.
struct CheckShowArenaPopupCmd::Flow : std::enable_shared_from_this<CheckShowArenaPopupCmd::Flow> {
    // Bundles the optional hooks and data sources; callbacks reach them through the flow.
    std::shared_ptr<const ArenaOnlineServices> services;
    std::shared_ptr<ArenaJoinNewSeasonSignal> join;
    std::shared_ptr<ShowArenaPreparationPopupSignal> showPreparation;
    std::shared_ptr<ShowStartNewSeasonPopupSignal> showStartNewSeason;
    // Filled by FetchProgress, or built by JoinSucceeded when no fetch was made. NewSeasonPopup
    // reads it without a check, so it must be set by then.
    std::optional<GetUserSeasonProgressesAndRewardStatusResult> getProgressResult;

    // Throws when the manager is missing, so this, Cache and Now may be called only from inside
    // Guarded.
    ArenaCurrentSeasonDataManager& Season() const { return *Required(services->season, "season manager"); }
    ArenaLeaderBoardCacheData& Cache() const { return *Required(services->cache, "duel records"); }
    int64_t Now() const { return Season().GetCurrentTime(); }

    // Runs one step; an exception ends the entry as a failed request.
    template <class Step>
    void Guarded(Step step) {
        // The catch covers just the synchronous part of a step. A server answer arrives later on
        // its own call stack, so each callback wraps its work in Guarded again.
        try {
            step();
        } catch (const std::exception& error) {
            core::DLog::LogError(fmt::format("The arena entry failed: {0}", error.what()));
            Error(StatusCode::ERROR);
        }
    }

    void Start() {
        Guarded([&] { ServerTime(); });
    }

    // A time loaded by an earlier entry is reused and the request skipped.
    void ServerTime() {
        if (Season().HasLoadServerTime()) {
            SeasonInfo();
            return;
        }
        Call(services->wait);
        // Capturing self keeps the flow alive until the answer; a bare this could dangle once the
        // command is destroyed.
        ServerCurrentTimeInMillis(RequiredEndPoints(*services))
            .Request([self = shared_from_this()](bool success, StatusCode status, const std::string&, int64_t millis) {
                self->Guarded([&] {
                    if (!success) return self->Error(status);
                    self->Season().SetServerTime(millis);
                    self->SeasonInfo();
                });
            });
    }

    // Same pattern as the server time: known season info goes straight on, otherwise it is fetched
    // and stored first, because Transition compares the clock with the season's start and end.
    void SeasonInfo() {
        if (Season().HasLoadSeasonInfo()) {
            Transition();
            return;
        }
        Call(services->wait);
        GetCurrentSeasonInfo(RequiredEndPoints(*services))
            .Get([self = shared_from_this()](bool success, StatusCode status, const std::string&, const GetCurrentSeasonInfoResult* info) {
                self->Guarded([&] {
                    if (!success) return self->Error(status);
                    self->Season().SetSeasonInfo(info->currentSeasonStartTime, info->currentSeasonEndTime, info->seasonCount);
                    self->Transition();
                });
            });
    }

    // Decides where the entry goes, and the order of the tests matters. A season that has not
    // started stops everything, unloaded progress is fetched next, and only a hero with loaded
    // progress is tested for a season change.
    void Transition() {
        ArenaCurrentSeasonDataManager& season = Season();
        // With a start at 2000 and a clock at 1500 the arena is between seasons, so neither
        // progress nor a join is requested.
        if (season.HasLoadServerTime() && Now() < season.GetServerStartTime()) return Error(StatusCode::ERROR_SEASON_UNDER_TRANSITION);
        const auto hero = RequiredHero(*services);
        if (!hero->GetDuelArenaData().hasLoadSeasonProgress) return FetchProgress(hero);
        // The end moment itself counts as over: with an end at 5000, a clock at 4999 shows the
        // arena and 5000 joins the next season. The flag set in Joined forces a join even when the
        // stored times look current.
        if (season.HasLoadServerTime() && (Now() >= season.GetSeasonEndTime() || season.IsAnotherSeasonStart())) return Join();
        Show();
    }

    // Asks for the current season, the previous one and the reward state in one request, then lets
    // the server's joined flag choose between continuing and joining.
    void FetchProgress(const std::shared_ptr<userdata::MainCharacterData>& hero) {
        Call(services->wait);
        GetUserSeasonProgressesAndRewardStatus(RequiredEndPoints(*services),
                                               {SeasonsAndReward::current, SeasonsAndReward::previous, SeasonsAndReward::reward},
                                               ArenaUtilities::GetCharacterId(*hero))
            .Get([self = shared_from_this(), hero](bool success, StatusCode status, const std::string&,
                                                   const GetUserSeasonProgressesAndRewardStatusResult* result) {
                self->Guarded([&] {
                    if (!success) return self->Error(status);
                    self->getProgressResult = *result;
                    if (result->currentSeason.joined) {
                        const MmrRank& rank = result->mmrRankOfCurrentSeason;
                        // A hero the ranking does not hold yet gets rank 0.
                        hero->GetDuelArenaData().LoadSeasonProgress(result->currentSeason.data, rank.existed ? rank.rank : 0);
                        // Progress, upload and reward state are in place before Resend, which may
                        // show the arena immediately.
                        self->EnableUpload(hero);
                        self->RewardState(hero, *result);
                        self->Resend(hero);
                        Call(self->services->updateArenaQuest);
                    } else {
                        // The reward of the previous season is worked out before the join, so it
                        // is known even if joining fails.
                        self->RewardState(hero, *result);
                        self->Join();
                    }
                });
            });
    }

    void EnableUpload(const std::shared_ptr<userdata::MainCharacterData>& hero) const {
        if (PeriodicSnapshotUpload* upload = services->upload ? services->upload() : nullptr) upload->Enable(hero);
    }

    void Join() {
        Call(services->wait);
        // The answer comes back through the callback sent with the signal. It is guarded again
        // because it runs after network requests, outside the step that dispatched it.
        join->Dispatch([self = shared_from_this()](const ArenaJoinNewSeasonCallBack& answer) {
            self->Guarded([&] { self->Joined(answer); });
        });
    }

    // A success without a result is handled as a failure, since JoinSucceeded needs the new
    // season's progress.
    void Joined(const ArenaJoinNewSeasonCallBack& answer) {
        if (answer.Success && answer.JoinSeasonResult) return JoinSucceeded(*answer.JoinSeasonResult);
        // When the challenge map is not showing, a failed join opens the map instead of an error
        // message. An unset hook counts as not showing.
        if (!(services->challengeMapShown && services->challengeMapShown())) {
            Call(services->release);
            Call(services->showChallengeMap);
            return;
        }
        if (answer.StatusCode != StatusCode::ERROR_SEASON_UNDER_TRANSITION) return Error(answer.StatusCode);
        // The server reports a change of season, so the stored times are out of date. Fresh ones
        // are fetched and the flag is set, which makes a later entry join; this entry still ends
        // with the transition error, whether or not the fetch worked.
        GetCurrentSeasonInfo(RequiredEndPoints(*services))
            .Get([self = shared_from_this()](bool success, StatusCode, const std::string&, const GetCurrentSeasonInfoResult* info) {
                self->Guarded([&] {
                    if (success) {
                        self->Season().SetSeasonInfo(info->currentSeasonStartTime, info->currentSeasonEndTime, info->seasonCount);
                        self->Season().SetAnotherSeasonStart(true);
                    }
                    self->Error(StatusCode::ERROR_SEASON_UNDER_TRANSITION);
                });
            });
    }

    void JoinSucceeded(const JoinSeasonResult& result) {
        const auto hero = RequiredHero(*services);
        userdata::DuelArenaData& arena = hero->GetDuelArenaData();
        // Nothing was fetched when the hero's progress was already loaded and the season ran out
        // during play. What the hero holds now then becomes the previous season, so it must be
        // read before LoadSeasonProgress below replaces it.
        if (!getProgressResult) {
            GetUserSeasonProgressesAndRewardStatusResult held;
            held.previousSeason.joined = true;
            if (const userdata::UserSeasonProgress* progress = arena.GetUserSeasonProgress()) held.previousSeason.data = *progress;
            held.mmrRankOfPreviousSeason.existed = true;
            held.mmrRankOfPreviousSeason.rank = arena.GetMMrRank();
            held.rewardClaimStatus = false;
            getProgressResult = held;
        }
        getProgressResult->currentSeason.joined = true;
        getProgressResult->currentSeason.data = result.newSeasonProgress;
        getProgressResult->rewardClaimStatus = false;
        // A default MmrRank stands for a season with no ranking yet, in line with the rank 0
        // loaded below.
        getProgressResult->mmrRankOfCurrentSeason = MmrRank{};
        EnableUpload(hero);
        ArenaLeaderBoardCacheData& cache = Cache();
        // Leaderboard, this user's duel records and the last opponent belong to the finished
        // season. Dropping the opponent also keeps Resend from later reporting an old duel into
        // the new season.
        cache.ResetLeaderBoard();
        cache.ResetRecord(cache.UserId());
        // Left set, the flag would make Transition join again at the next entry.
        Season().SetAnotherSeasonStart(false);
        cache.RemoveLastOpponent();
        arena.LoadSeasonProgress(result.newSeasonProgress, 0);
        RewardState(hero, *getProgressResult);
        // Needs the progress result completed above and shows the arena itself, so no separate
        // Show follows.
        NewSeasonPopup();
        Call(services->updateArenaQuest);
    }

    // The previous season's final rank becomes claimable when the hero took
    // part in it and its reward is not claimed yet.
    static void RewardState(const std::shared_ptr<userdata::MainCharacterData>& hero, const GetUserSeasonProgressesAndRewardStatusResult& result) {
        userdata::DuelArenaData& arena = hero->GetDuelArenaData();
        if (result.previousSeason.joined && !result.rewardClaimStatus) {
            // The hero's data owns the standing; assigning a new one frees the one held before.
            arena.previousRankdata = std::make_unique<userdata::RankData>(
                ArenaUtilities::ParseToRankData(result.previousSeason.data, result.mmrRankOfPreviousSeason.rank));
            arena.hasClaimEndSeasonReward = false;
        } else {
            arena.hasClaimEndSeasonReward = true;
        }
    }

    // A last opponent still stored means a duel began and its result was never settled. It is
    // reported as a loss, then the flow goes on to the rank and the popup; with no such opponent
    // the arena is shown directly.
    void Resend(const std::shared_ptr<userdata::MainCharacterData>& hero) {
        ArenaLeaderBoardCacheData& cache = Cache();
        const LastArenaOpponentInfo* last = cache.GetLastOpponentInfo();
        if (last == nullptr) return Show();
        // Copied because the callback removes the stored opponent and still needs its data
        // afterwards.
        const LastArenaOpponentInfo opponent = *last;
        // The duel id is not among the arguments of UpdateDuelResult; it is placed in this shared
        // static before the request is made.
        FindOpponent::DUEL_ID = opponent.duelId;
        const int32_t level = services->level ? services->level(*hero) : 1;
        const int64_t power = services->power ? services->power(*hero) : 0;
        const auto endPoints = RequiredEndPoints(*services);
        UpdateDuelResult(endPoints, ArenaUtilities::GetCharacterId(*hero), opponent.ArenaOpponentInfo.opponentId, DuelResult::Lose,
                         level, power)
            .Update([self = shared_from_this(), hero, opponent, endPoints](bool success, StatusCode, const std::string& message,
                                                                          const UpdateDuelResultData* result) {
                self->Guarded([&] {
                    // Removed before the outcome is looked at, so the duel is sent once: after a
                    // failure the arena opens normally and the next entry does not try again.
                    self->Cache().RemoveLastOpponent();
                    if (!success) {
                        core::DLog::LogWarning(fmt::format("The interrupted duel was not sent: {0}", message));
                        return self->Show();
                    }
                    // The progress is copied by value because the rank request below outlives this
                    // callback.
                    const userdata::UserSeasonProgress progress = *result;
                    // Recorded as soon as the server has accepted the loss, so the record does not
                    // depend on the rank request.
                    self->Cache().AddRecord(false, opponent.ArenaOpponentInfo, std::nullopt);
                    ArenaUtilities::GetUserCurrentSeasonMMRRank(
                        endPoints, ArenaUtilities::GetCharacterId(*hero), progress, [self, hero, progress](int32_t rank) {
                            self->Guarded([&] { self->LostByDisconnect(hero, progress, rank); });
                        });
                });
            });
    }

    void LostByDisconnect(const std::shared_ptr<userdata::MainCharacterData>& hero, const userdata::UserSeasonProgress& progress,
                          int32_t rank) {
        userdata::DuelArenaData& arena = hero->GetDuelArenaData();
        // The interrupted duel counts as one of today's, just as a finished one would advance the
        // daily participation.
        arena.GetTodayData().Participate();
        arena.UpdateUserSeasonProgress(progress, rank);
        // The hero's progress and rank are updated first, so the arena shown here already reflects
        // the loss; the message follows on top of it.
        AfterShow([self = shared_from_this()] {
            if (self->services->showError)
                self->services->showError(av::LocalizationText::GetString(kLostByDisconnectKey, true), {});
        });
    }

    void NewSeasonPopup() {
        ShowStartNewSeasonParameter parameter;
        const GetUserSeasonProgressesAndRewardStatusResult& result = *getProgressResult;
        // Both standings are parsed into the parameter now, so the delayed dispatch works on its
        // own copy and not on the flow's result.
        parameter.currentRank = ArenaUtilities::ParseToRankData(result.currentSeason.data, result.mmrRankOfCurrentSeason.rank);
        // A hero who did not join the previous season has no old standing to show, so previousRank
        // is left unset.
        if (result.previousSeason.joined)
            parameter.previousRank = ArenaUtilities::ParseToRankData(result.previousSeason.data, result.mmrRankOfPreviousSeason.rank);
        AfterShow([self = shared_from_this(), parameter] {
            if (self->showStartNewSeason) self->showStartNewSeason->Dispatch(parameter);
        });
    }

    // Shows the arena, then runs the next step behind half a second of
    // blocked input.
    void AfterShow(std::function<void()> then) {
        // Show comes first because it ends the wait; the input block then covers the short gap
        // until the next step.
        Show();
        core::KRELCoroutiner::StartCoroutine(AfterBlockedInput(services, std::move(then)), true);
    }

    void Show() {
        Call(services->release);
        if (showPreparation) showPreparation->Dispatch();
    }

    // The single failing end of the flow: the tutorial is suspended and the wait released before
    // the message appears. The empty callback means closing the message triggers nothing more.
    void Error(StatusCode status) {
        core::DLog::LogWarning(fmt::format("The arena entry ends with {0}", helpers::EnumToString(status)));
        Call(services->suspendTutorial);
        Call(services->release);
        if (services->showError) services->showError(ArenaUtilities::GetArenaErrorMessage(status, ""), {});
    }
};

CheckShowArenaPopupCmd::CheckShowArenaPopupCmd(std::shared_ptr<const ArenaOnlineServices> services,
                                               std::shared_ptr<ArenaJoinNewSeasonSignal> join,
                                               std::shared_ptr<ShowArenaPreparationPopupSignal> showPreparation,
                                               std::shared_ptr<ShowStartNewSeasonPopupSignal> showStartNewSeason)
    : flow_(std::make_shared<Flow>()) {
    // The flow is created with make_shared because its steps call shared_from_this, which throws
    // on an object no shared_ptr owns.
    flow_->services = std::move(services);
    flow_->join = std::move(join);
    flow_->showPreparation = std::move(showPreparation);
    flow_->showStartNewSeason = std::move(showStartNewSeason);
}

// The new-season signal is fetched with TryGet and tested before use, so the entry works without
// it. The join signal is dispatched without a test and has to be bound.
CheckShowArenaPopupCmd::CheckShowArenaPopupCmd(const platform::inject::InjectionBinder& binder)
    : CheckShowArenaPopupCmd(binder.Get<ArenaOnlineServices>(), binder.Get<ArenaJoinNewSeasonSignal>(),
                             binder.Get<ShowArenaPreparationPopupSignal>(), binder.TryGet<ShowStartNewSeasonPopupSignal>()) {}

// The command only starts the flow; later answers hold the flow itself, so the command need not
// live until they arrive.
void CheckShowArenaPopupCmd::Execute() { flow_->Start(); }

}  // namespace features
