/*
 * Turns the state of a finished daily-challenge run into results and books them on the player.
 * DailyChallengeRunResults reads the battle's run record, builds the end parameters and remembers
 * the latest ones, so that they can be found again from their win result. Booking goes through a
 * signal, and UpdateChallengeResultCmd writes the numbers to the hero's data before it reports
 * them to analytics. The share for the invasion event is worked out separately and exists only
 * while that event is available.
 */
#include "features/dailychallenge/screens/ChallengeResults.h"

#include <fmt/format.h>

#include <utility>

#include "core/DLog.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/run/DungeonWinParameter.h"
#include "dungeon/win/WinBookings.h"
#include "features/dailychallenge/DailyChallengeSignalManager.h"
#include "features/dailychallenge/DailyChallengeAnalytics.h"
#include "features/liveevents/DemonInvasionUtils.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/MainCharacterData.h"

namespace features {

std::optional<config::DemonInvasionRank> InvasionRankReached(const std::vector<config::DemonInvasionRank>& ranks,
                                                             int32_t seconds, bool isWin) {
    if (ranks.empty()) return std::nullopt;
    // A single rank is returned for a win too, which also keeps size() - 2 below from wrapping
    // around.
    if (!isWin || ranks.size() < 2) return ranks.back();
    // With times 60, 120 and 180, a win in 90 seconds takes the second rank. A win in 150 seconds
    // matches neither 60 nor 120 and falls through to the second as well, as the last rank is kept
    // for losses. The first match in table order counts, so the order of the rows matters.
    for (std::size_t i = 0; i + 1 < ranks.size(); ++i)
        if (ranks[i].time >= seconds) return ranks[i];
    return ranks[ranks.size() - 2];
}

std::shared_ptr<dungeon::ChallengeEndParameters> DailyChallengeRunResults::GenerateEndParameter(
    config::ScenarioDifficulty difficulty, bool win) {
    const dungeon::WinBookings bookings = dungeon::WinBookings::Of(battle);
    dungeon::DungeonDataManager& run = bookings.Record();
    const auto playState = battle.TryGet<dungeon::GameStaticData>();
    const auto mode = playState ? playState->GetBattleModeLogic() : nullptr;
    const auto inventory = battle.TryGet<dungeon::HeroInventory>();
    // Without a hero or a mode logic the result is still made, with 0 for the experience and the
    // dungeon id.
    const userdata::MainCharacterData* player = inventory ? inventory->GetMainCharacterData() : nullptr;
    auto end = std::make_shared<dungeon::ChallengeEndParameters>();
    end->rewards = run.GetRewards();
    // The win result gets its own clones, so its reward list is separate from the one in the end
    // parameters.
    auto rewards = std::make_shared<dungeon::RewardList>();
    for (const userdata::ItemInfo& item : end->rewards) rewards->push_back(item.Clone());
    end->winParameter = std::make_shared<dungeon::DungeonWinParameter>(
        run.GetDisplayName(), player ? player->GetExp() : 0, mode ? mode->CurrentlyEnterDungeonId() : 0, 0, 0, 0, 0,
        run.GetDamageTaken(), run.GetTimePlayed(), nullptr, nullptr, nullptr, std::move(rewards), std::nullopt);
    end->isWin = win;
    end->roundOrder = run.GetCurrentStage();
    end->enemiesKilled = run.GetDungeonMonsterKilledManager().GetListMonsterKilledExcluteSpawner();
    end->difficulty = difficulty;
    // The caller and this object share the same end parameters, so later changes by the caller
    // show up in EndParametersOf too. The next call replaces them.
    last = end;
    return end;
}

std::shared_ptr<const dungeon::ChallengeEndParameters> DailyChallengeRunResults::EndParametersOf(
    const dungeon::DungeonWinParameter* winParameter) const {
    // The match is by address, not by content: an equal copy of the win result finds nothing, and
    // neither does null.
    return last && winParameter != nullptr && last->winParameter.get() == winParameter ? last : nullptr;
}

std::shared_ptr<const dungeon::ChallengeEndParametersWithDemonInvasion>
DailyChallengeRunResults::EndParametersWithDemonInvasion(bool win) {
    const DemonInvasionUtils invasion = DemonInvasionUtils::Of(battle);
    if (!invasion.IsEventAvailable()) return nullptr;
    const dungeon::DungeonDataManager& run = dungeon::WinBookings::Of(battle).Record();
    const auto rank = InvasionRankReached(invasion.GetRanks(), run.GetTimePlayed(), win);
    // The rank is missing only when the table is empty, since every other case falls back to some
    // row.
    if (!rank) {
        core::DLog::LogError("The invasion table has no ranks: the run earns no invasion reward");
        return nullptr;
    }
    auto share = std::make_shared<dungeon::ChallengeEndParametersWithDemonInvasion>();
    share->idRank = rank->id;
    share->rewards.emplace_back(userdata::ItemType::Soul, rank->soul, 1);
    share->rewards.emplace_back(userdata::ItemType::WarToken, rank->token, 1);
    return share;
}

// Without the signal the result is logged and dropped, and nothing is kept for a later attempt.
void DailyChallengeRunResults::UpdateChallengeResult(const dungeon::ChallengeEndParameters& parameters) {
    const auto signals = battle.TryGet<DailyChallengeSignalManager>();
    if (!signals || !signals->UpdateChallengeResultSignal) {
        core::DLog::LogError("The daily challenge's result has no booking to go to");
        return;
    }
    // The booking reads the run's numbers; the rewards are granted apart.
    auto booked = std::make_shared<dungeon::ChallengeEndParameters>();
    // The win result has to go along because UpdateChallengeResultCmd takes the battle time from
    // it.
    booked->winParameter = parameters.winParameter;
    booked->isWin = parameters.isWin;
    booked->roundOrder = parameters.roundOrder;
    booked->enemiesKilled = parameters.enemiesKilled;
    booked->difficulty = parameters.difficulty;
    signals->UpdateChallengeResultSignal->Dispatch(std::move(booked));
}

// A null result is ignored silently, while a missing hero is logged. Neither reaches analytics.
void UpdateChallengeResultCmd::Execute(std::shared_ptr<const dungeon::ChallengeEndParameters> endParameters) {
    if (!endParameters) return;
    const auto inventory = binder.TryGet<dungeon::HeroInventory>();
    userdata::MainCharacterData* hero = inventory ? inventory->GetMainCharacterData() : nullptr;
    if (hero == nullptr) {
        core::DLog::LogError("The daily challenge's result has no hero to be booked on");
        return;
    }
    // A result without a win part is still booked, with a battle time of 0.
    const int32_t battleTime = endParameters->winParameter ? endParameters->winParameter->battleTime : 0;
    userdata::DailyChalllengeData& record = hero->GetDailyChalllengeData();
    record.AddLocalResult(endParameters->difficulty, endParameters->roundOrder, endParameters->enemiesKilled,
                          battleTime);
    // Read after the booking so that the count includes this run.
    const int32_t battleCount = record.GetProgress(endParameters->difficulty).battleCount;
    // Analytics is optional: by this point the run is already booked, so a missing metric loses
    // only the event.
    if (const auto metric = binder.TryGet<DailyChallengeMetric>())
        metric->SendEventWarEndChallenge(
            *hero, endParameters->difficulty, endParameters->isWin, battleCount,
            userdata::DailyChallengeRecord{endParameters->roundOrder, endParameters->enemiesKilled, battleTime});
}

}  // namespace features
