/*
 * Settles a finished duel, live or replayed. For a live one ArenaDuelResultReport sends the
 * outcome to the server and, only in the success callback, updates the season progress, stores a
 * replay and shows the result. A replay goes through ArenaReplayResult, which shows the recorded
 * result and sends nothing. Both reach the scene through ArenaDuelBattle, so clips, popups and
 * delays stay in one place. The callbacks carry their own copies and shared pointers, because the
 * command that started them may be gone when the answer arrives.
 */
#include "features/arena/duel/ArenaDuelResults.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "av/sound/SoundManager.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/templates/HeroRunData.h"
#include "config/economy/roster/CharacterSelectionUtils.h"
#include "core/BlackBoard.h"
#include "core/DLog.h"
#include "core/ecs/Entity.h"
#include "core/routines/RoutineRunner.h"
#include "core/routines/Routines.h"
#include "dungeon/modes/arena/PlayArenaWinEffectCmd.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/setup/BattleField.h"
#include "features/arena/ArenaCurrentSeasonDataManager.h"
#include "features/arena/ArenaLeaderBoardCacheData.h"
#include "features/arena/ArenaSeasonEntry.h"
#include "features/arena/ArenaUtilities.h"
#include "features/arena/DuelArenaStaticData.h"
#include "features/arena/api/ArenaCalls.h"
#include "features/arena/duel/ArenaDuelEntry.h"
#include "helpers/EnumNames.h"
#include "platform/inject/InjectionBinder.h"
#include "services/analytics/MetricNames.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/ArenaRankRules.h"

namespace features {

namespace {

using Keys = battle::DungeonBlackBoardName;

void CallIfGiven(const std::function<void()>& action) {
    if (action) action();
}

// A result step that must not stop the others: its failure is logged.
void GuardedResultStep(const char* what, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format("The duel result's {0} failed: {1}", what, error.what()));
    }
}

// The parameters are taken by value because they live in the coroutine's frame: references to the
// caller's objects could dangle once the first wait suspends it.
core::Routine DuelResultAfterSeconds(float seconds, std::weak_ptr<const dungeon::BattleField> field, bool bound,
                                     std::function<void()> then) {
    co_await core::WaitSeconds{seconds};
    // A field that existed at the start and is gone now means the battle was left, so the action
    // is dropped. Without a field at the start there is nothing to compare with, and the action
    // runs after the wait.
    if (bound && field.expired()) co_return;
    then();
}

// The battle scene's share of a duel's result.
class SceneDuelBattle final : public ArenaDuelBattle {
public:
    explicit SceneDuelBattle(const platform::inject::InjectionBinder& battle)
        : board(battle.Get<core::BlackBoard>()),
          routines(battle.Get<core::RoutineRunner>()),
          sounds(battle.TryGet<av::SoundManager>()),
          field(battle.TryGet<dungeon::BattleField>()),
          bound(!field.expired()),
          winEffect(battle.Get<dungeon::PlayArenaWinEffectSignal>()),
          winPopup(battle.Get<dungeon::ShowDuelArenaWinPopupSignal>()),
          losePopup(battle.Get<dungeon::ShowArenaLosePopupSignal>()) {}

    int32_t PlayedSeconds() override {
        // Counts as 0 seconds when the blackboard has no dungeon data.
        const auto* run = board->GetEntry<dungeon::DungeonDataManager*>(Keys::DUNGEON_DATA_MANAGER);
        return run != nullptr ? run->GetTimePlayed() : 0;
    }
    battle::InputLogDataComponent::InputLog PlayerInputs() override {
        // A missing hero or a hero without the log component gives an empty log, so the replay is
        // still recorded, only without inputs.
        auto* hero = board->GetEntry<core::Entity*>(Keys::MAIN_CHARACTER);
        const auto* log = hero != nullptr ? hero->GetComponent<battle::InputLogDataComponent>() : nullptr;
        return log != nullptr ? log->GetInputLog() : battle::InputLogDataComponent::InputLog{};
    }
    // Win uses the returned seconds as the delay before its popup.
    float PlayVictory() override { return dungeon::PlayArenaFighterClip(*board, "Victory"); }
    void StopMusic() override {
        if (sounds) sounds->stopMusic();
    }
    void After(float seconds, std::function<void()> then) override {
        routines->StartCoroutine(DuelResultAfterSeconds(seconds, field, bound, std::move(then)), true);
    }
    void PlayWinEffect(std::function<void()> onFinish) override { winEffect->Dispatch(std::move(onFinish)); }
    void ShowWinPopup(const dungeon::ArenaResultData& data) override { winPopup->Dispatch(data); }
    void ShowLosePopup(const dungeon::ArenaResultData& data) override { losePopup->Dispatch(data); }

private:
    std::shared_ptr<core::BlackBoard> board;
    std::shared_ptr<core::RoutineRunner> routines;
    std::shared_ptr<av::SoundManager> sounds;
    // Weak, so that a pending wait does not keep the battlefield alive and can notice that it has
    // gone.
    std::weak_ptr<const dungeon::BattleField> field;
    // Initialised from field, so it must stay declared after it: members are initialised in
    // declaration order.
    bool bound;
    std::shared_ptr<dungeon::PlayArenaWinEffectSignal> winEffect;
    std::shared_ptr<dungeon::ShowDuelArenaWinPopupSignal> winPopup;
    std::shared_ptr<dungeon::ShowArenaLosePopupSignal> losePopup;
};

// Throws instead of returning null, so the callers use the hero without a check.
std::shared_ptr<userdata::MainCharacterData> DuelHero(const ArenaDuelServices& services) {
    auto hero = services.online && services.online->hero ? services.online->hero() : nullptr;
    if (!hero) throw std::invalid_argument("MainCharacterData is null");
    return hero;
}

int32_t DuelSeasonalCode(const ArenaOnlineServices& online) {
    ArenaCurrentSeasonDataManager* season = online.season ? online.season() : nullptr;
    return season ? season->GetSeasonalCode() : 1;
}

// Whether the duel is the one the opponent search entered: a duel from a
// script (a hero file as the opponent) has no duel on the server to report.
bool DuelToReport(const ArenaDuelServices& services, const battle::ArenaModeParameter& duel) {
    // Matching goes by the opponent's id alone, against the one WithRank stored before the duel
    // was entered.
    const DuelArenaStaticData* entered = services.duel ? services.duel() : nullptr;
    if (entered != nullptr && entered->GetArenaOpponentInfo().opponentId == duel.OpponentId) return true;
    core::DLog::Log(fmt::format("The duel against {0} was not entered through the opponent search: nothing is reported",
                                duel.OpponentId));
    return false;
}

}  // namespace

std::shared_ptr<ArenaDuelBattle> ArenaDuelBattle::Of(const platform::inject::InjectionBinder& battle) {
    return std::make_shared<SceneDuelBattle>(battle);
}

// Turns the star totals before and after into ladder positions. The caller must pass the progress
// as it was before the server's answer is applied, otherwise both sides describe the same
// position.
dungeon::ArenaResultData ArenaResultDataOf(const userdata::UserSeasonProgress& before, const UpdateDuelResultData& after,
                                           bool isWin, int32_t battleTime) {
    const userdata::LadderPosition from = userdata::LadderPositionOf(before.s);
    const userdata::LadderPosition to = userdata::LadderPositionOf(after.s);
    dungeon::ArenaResultData data;
    data.TierBefore = static_cast<userdata::ArenaTier>(from.tier);
    // Only a champion's MMR moves: a win that moved it was a champion's.
    if (isWin && before.m != after.m) data.TierBefore = userdata::ArenaTier::CHAMPION;
    data.DivisionBefore = static_cast<userdata::ArenaDivision>(from.division);
    data.starBefore = from.star;
    // Counted in the direction of the result, so the usual change is positive: a win from 10 to 12
    // stars gives 2, a loss from 12 to 11 gives 1, and a loss that costs nothing gives 0.
    data.starChanged = static_cast<int32_t>(isWin ? after.s - before.s : before.s - after.s);
    data.TierAfter = static_cast<userdata::ArenaTier>(to.tier);
    data.DivisionAfter = static_cast<userdata::ArenaDivision>(to.division);
    data.rankAfter = after.rank;
    data.battleTime = battleTime;
    return data;
}

// No name means no matchup metric. Two heroes of the same character are an expected case and
// return silently; a pair absent from the table is logged as missing configuration.
std::optional<services::MetricName> MatchupMetricName(int32_t mainGroupId, int32_t opponentGroupId) {
    using config::CharacterCode;
    const CharacterCode main = config::CharacterSelectionUtils::GetCharacterCode(mainGroupId);
    const CharacterCode opponent = config::CharacterSelectionUtils::GetCharacterCode(opponentGroupId);
    if (main == opponent) return std::nullopt;
    struct Pair {
        CharacterCode a, b;
        services::MetricName name;
    };
    // Each unordered pair stands here once: four characters make 4 * 3 / 2 = 6 rows. A fifth
    // character would need four more, one against each of the others.
    static constexpr Pair kPairs[] = {
        {CharacterCode::Daz, CharacterCode::Ruzoz, services::MetricName::CoreloopMatchupMaxVsRuzoz},
        {CharacterCode::Daz, CharacterCode::Dorav, services::MetricName::CoreloopMatchupMaxVsDorav},
        {CharacterCode::Daz, CharacterCode::Mount, services::MetricName::CoreloopMatchupMaxVsMount},
        {CharacterCode::Ruzoz, CharacterCode::Dorav, services::MetricName::CoreloopMatchupRuzozVsDorav},
        {CharacterCode::Ruzoz, CharacterCode::Mount, services::MetricName::CoreloopMatchupRuzozVsMount},
        {CharacterCode::Dorav, CharacterCode::Mount, services::MetricName::CoreloopMatchupDoravVsMount},
    };
    // Both orders are tried, so Mount against Daz finds the row written as Daz, Mount.
    for (const Pair& pair : kPairs)
        if ((pair.a == main && pair.b == opponent) || (pair.a == opponent && pair.b == main)) return pair.name;
    core::DLog::LogError(fmt::format("Missing config for matchup between {0} and {1}", helpers::EnumToString(main),
                                     helpers::EnumToString(opponent)));
    return std::nullopt;
}

// Sends the outcome and calls onSuccess only when the server accepted it and returned data. On
// failure the opponent stays in the leaderboard cache, so the next arena check can still send the
// duel.
void ArenaDuelResultReport::Report(const battle::ArenaModeParameter& duel, DuelResult result,
                                   std::function<void(const UpdateDuelResultData&)> onSuccess) const {
    const ArenaOnlineServices& online = *services_->online;
    const auto hero = DuelHero(*services_);
    CallIfGiven(online.wait);
    const auto endPoints = online.endPoints ? online.endPoints() : nullptr;
    const int32_t level = online.level ? online.level(*hero) : 1;
    const int64_t power = online.power ? online.power(*hero) : 0;
    // Captures the services pointer and not this, because the answer may come after this report
    // object is destroyed.
    const auto failed = [services = services_](StatusCode status, const std::string& message) {
        CallIfGiven(services->online->release);
        if (services->showResultError)
            services->showResultError(ArenaUtilities::GetArenaErrorMessage(status, message), services->openArena);
    };
    // The wait is already raised here, so even this early exit goes through failed, which releases
    // it.
    if (!endPoints) return failed(StatusCode::ERROR, "");
    UpdateDuelResult(endPoints, ArenaUtilities::GetCharacterId(*hero), duel.OpponentId, result, level, power)
        .Update([services = services_, failed, onSuccess = std::move(onSuccess)](
                    bool success, StatusCode status, const std::string& message, const UpdateDuelResultData* returned) {
            if (!success || returned == nullptr) return failed(status, message);
            // Reported: the duel is no longer one to send again.
            if (ArenaLeaderBoardCacheData* cache = services->online->cache ? services->online->cache() : nullptr)
                cache->RemoveLastOpponent();
            CallIfGiven(services->online->release);
            // Runs last: should it throw, the duel is already off the list of those to send and
            // the wait is released.
            onSuccess(*returned);
        });
}

// Builds the replay PlayArenaReplay later reads. Without the cache or the duel's static data
// nothing is recorded, and the result is shown all the same.
void ArenaDuelResultReport::Record(bool isWin, const dungeon::ArenaResultData& data) const {
    ArenaLeaderBoardCacheData* cache = services_->online->cache ? services_->online->cache() : nullptr;
    DuelArenaStaticData* duel = services_->duel ? services_->duel() : nullptr;
    if (cache == nullptr || duel == nullptr) return;
    ArenaReplayData replay;
    for (const auto& [frame, inputs] : battle_->PlayerInputs()) replay.inputs[frame] = inputs;
    // The clone made when the duel was entered and not the live hero, whose play time and season
    // progress have moved on since then.
    replay.mainCharacterData = duel->GetEnteredHero();
    replay.opponentData = duel->GetArenaOpponentInfo().MainCharacterData;
    replay.arenaResultData = data;
    replay.SelectArenaRuneParameter = duel->GetRuneParameter();
    // The seed belongs with the inputs above: PlayArenaReplay hands both to the battle together.
    replay.randomSeed = duel->GetRandomSeed();
    cache->AddRecord(isWin, duel->GetArenaOpponentInfo(), std::move(replay));
}

// Keeps two separate records, the highest rank data and the highest rank id. The first only
// decides whether the rank-up event is sent; the second decides the tooltip and the promotion
// reward.
void ArenaDuelResultReport::Promote(userdata::MainCharacterData& hero, const UpdateDuelResultData& returned) const {
    userdata::DuelArenaData& arena = hero.GetDuelArenaData();
    const userdata::RankData rank = ArenaUtilities::ParseToRankData(returned, returned.rank);
    if (arena.TrySetHighestRankData(rank) && services_->online->metric)
        GuardedResultStep("rank-up analytics", [&] { services_->online->metric->SendCoreLoopArenaRankup(hero); });
    const int32_t rankId = ArenaUtilities::ConvertToRankID(rank);
    // Strictly higher is required: with a highest id of 12, coming back to 12 gives nothing and 13
    // goes on. This keeps a player who drops and climbs again from being rewarded twice for one
    // rank.
    if (rankId <= arena.GetHighestRankID()) return;
    // Only the tooltip waits. The id and the reward flag below are set at once, so leaving the
    // battle during the delay loses the message but not the reward.
    battle_->After(kPromotionTooltipDelay, [services = services_] {
        if (services->showTimedTooltip)
            services->showTimedTooltip(av::LocalizationText::GetString("ARENA_PROMOTION_NEW_RANK_POPUP", true),
                                       kPromotionTooltipSeconds);
    });
    arena.SetHighestRankID(rankId);
    arena.SetCanClaimPromotionReward(true);
}

// Called before the result is reported, so this event goes out even when the server later refuses
// the duel.
void ArenaDuelResultReport::SendDuelEnd(userdata::MainCharacterData& hero, bool isLose) const {
    const ArenaOnlineServices& online = *services_->online;
    if (!online.metric) return;
    GuardedResultStep("duel end analytics", [&] { online.metric->SendCoreLoopEndPvp(hero, DuelSeasonalCode(online), isLose); });
}

// Sends the win or lose event and the matchup event under separate guards, so a failure in one
// leaves the other.
void ArenaDuelResultReport::SendResultMetrics(userdata::MainCharacterData& hero, const battle::ArenaModeParameter& duel,
                                              bool isWin) const {
    const ArenaOnlineServices& online = *services_->online;
    if (!online.metric) return;
    const int32_t season = DuelSeasonalCode(online);
    GuardedResultStep("result analytics", [&] {
        online.metric->SendCoreLoopArena(hero, isWin ? services::MetricName::CoreloopWinAMatch : services::MetricName::CoreloopLoseAMatch,
                                         season);
    });
    GuardedResultStep("matchup analytics", [&] {
        if (!duel.rightData) return;
        const auto name = MatchupMetricName(hero.groupId, duel.rightData->groupId);
        if (!name) return;
        // The matchup event names the winner's character: the hero's on a win, the opponent's on a
        // loss.
        const int32_t winner = isWin ? hero.groupId : duel.rightData->groupId;
        online.metric->SendCoreLoopMatchup(*name, helpers::EnumToString(config::CharacterSelectionUtils::GetCharacterCode(winner)),
                                           season);
    });
}

// The local steps come first, then the win effect, then the report, and everything that depends on
// the server's answer sits in the innermost callback.
void ArenaDuelResultReport::Win(const battle::ArenaModeParameter& duel) {
    if (!DuelToReport(*services_, duel)) return;
    const auto hero = DuelHero(*services_);
    SendDuelEnd(*hero, false);
    // Read now, while the battle is still as it ended; the callbacks reuse this number for the
    // shown battle time.
    const int32_t played = battle_->PlayedSeconds();
    hero->GetDuelArenaData().AddToPlayTime(played);
    // Copied because the callbacks outlive the reference passed in.
    const auto mode = std::make_shared<battle::ArenaModeParameter>(duel);
    // The report waits for the effect to finish, so the wait indicator does not come up over it.
    battle_->PlayWinEffect([self = *this, mode, hero, played] {
        self.Report(*mode, DuelResult::Win, [self, mode, hero, played](const UpdateDuelResultData& returned) {
            userdata::DuelArenaData& arena = hero->GetDuelArenaData();
            // Taken by value, since the update below overwrites the stored progress. A hero with
            // no progress yet starts from a default record.
            const userdata::UserSeasonProgress before = arena.GetUserSeasonProgress() ? *arena.GetUserSeasonProgress()
                                                                                      : userdata::UserSeasonProgress{};
            // Must stay ahead of UpdateUserSeasonProgress, because it compares the old progress
            // with the returned one.
            const dungeon::ArenaResultData data = ArenaResultDataOf(before, returned, true, played);
            arena.UpdateUserSeasonProgress(returned, returned.rank);
            arena.GetTodayData().Participate();
            self.Record(true, data);
            self.SendResultMetrics(*hero, *mode, true);
            if (self.services_->countWarWin) self.services_->countWarWin(data.ShowsWinStreak() ? 1 : 0);
            const float victory = self.battle_->PlayVictory();
            // Holds the battle and the data by copy, and is dropped if the battlefield disappears
            // during the clip.
            self.battle_->After(victory, [battle = self.battle_, data] {
                battle->ShowWinPopup(data);
                battle->StopMusic();
            });
            // Only a win promotes; Lose has no such step.
            self.Promote(*hero, returned);
            // Comes last, so the requested save follows the changes to progress, participation and
            // promotion.
            CallIfGiven(self.services_->requestSave);
        });
    });
}

// Follows the same path as Win but reports at once, with no effect to wait for. It leaves out the
// war count and the promotion.
void ArenaDuelResultReport::Lose(const battle::ArenaModeParameter& duel) {
    if (!DuelToReport(*services_, duel)) return;
    const auto hero = DuelHero(*services_);
    SendDuelEnd(*hero, true);
    const int32_t played = battle_->PlayedSeconds();
    hero->GetDuelArenaData().AddToPlayTime(played);
    const auto mode = std::make_shared<battle::ArenaModeParameter>(duel);
    Report(*mode, DuelResult::Lose, [self = *this, mode, hero, played](const UpdateDuelResultData& returned) {
        userdata::DuelArenaData& arena = hero->GetDuelArenaData();
        // The same rule as in Win: the old progress is copied before the update replaces it.
        const userdata::UserSeasonProgress before = arena.GetUserSeasonProgress() ? *arena.GetUserSeasonProgress()
                                                                                  : userdata::UserSeasonProgress{};
        const dungeon::ArenaResultData data = ArenaResultDataOf(before, returned, false, played);
        arena.UpdateUserSeasonProgress(returned, returned.rank);
        arena.GetTodayData().Participate();
        self.battle_->StopMusic();
        // Shown as soon as the server has answered, without the delay a win has.
        self.battle_->ShowLosePopup(data);
        self.Record(false, data);
        self.SendResultMetrics(*hero, *mode, false);
        CallIfGiven(self.services_->requestSave);
    });
}

OnWinArenaCmd::OnWinArenaCmd(const platform::inject::InjectionBinder& binder)
    : report(binder.Get<ArenaDuelServices>(), ArenaDuelBattle::Of(binder)) {}

void OnWinArenaCmd::Execute(dungeon::ArenaMode duel) {
    // A null duel is refused here because the report takes it by reference.
    if (!duel) throw std::invalid_argument("ArenaModeParameter is null");
    report.Win(*duel);
}

OnLoseArenaCmd::OnLoseArenaCmd(const platform::inject::InjectionBinder& binder)
    : report(binder.Get<ArenaDuelServices>(), ArenaDuelBattle::Of(binder)) {}

void OnLoseArenaCmd::Execute(dungeon::ArenaMode duel) {
    if (!duel) throw std::invalid_argument("ArenaModeParameter is null");
    report.Lose(*duel);
}

// Returns a copy, so a popup shown later does not depend on DuelArenaStaticData still holding the
// result. With nothing recorded it gives a default result, and the popup still opens.
dungeon::ArenaResultData ArenaReplayResult::Recorded() const {
    DuelArenaStaticData* duel = services_->duel ? services_->duel() : nullptr;
    if (duel == nullptr || !duel->GetReplayResult()) {
        core::DLog::LogError("The replay has no recorded result: an empty one shows");
        return {};
    }
    return *duel->GetReplayResult();
}

void ArenaReplayResult::Win() const {
    // Recorded() is evaluated when the wait starts, not when it ends. The delay is fixed here,
    // while a live win waits for the length PlayVictory returns.
    battle_->After(kWinPopupDelay, [battle = battle_, data = Recorded()] { battle->ShowWinPopup(data); });
    battle_->StopMusic();
    battle_->PlayVictory();
}

void ArenaReplayResult::Lose() const {
    battle_->StopMusic();
    battle_->ShowLosePopup(Recorded());
}

// Builds an ArenaReplayResult and not a report, so watching a duel again changes neither the
// season progress nor the stored records.
OnWinArenaInReplayModeCmd::OnWinArenaInReplayModeCmd(const platform::inject::InjectionBinder& binder)
    : result(binder.Get<ArenaDuelServices>(), ArenaDuelBattle::Of(binder)) {}

OnLoseArenaInReplayModeCmd::OnLoseArenaInReplayModeCmd(const platform::inject::InjectionBinder& binder)
    : result(binder.Get<ArenaDuelServices>(), ArenaDuelBattle::Of(binder)) {}

}  // namespace features
