#include "features/dailychallenge/screens/ChallengeResults.h"

#include <fmt/format.h>

#include <utility>

#include "core/DLog.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/signals/RaidAndChallengeSignals.h"
#include "dungeon/win/WinBookings.h"
#include "features/dailychallenge/DailyChallengeSignalManager.h"
#include "features/dailychallenge/screens/EventWindows.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/MainCharacterData.h"

namespace features {

std::optional<config::DemonInvasionRank> InvasionRankReached(const std::vector<config::DemonInvasionRank>& ranks,
                                                             int32_t seconds, bool isWin) {
    if (ranks.empty()) return std::nullopt;
    if (!isWin || ranks.size() < 2) return ranks.back();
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
    const userdata::MainCharacterData* player = inventory ? inventory->GetMainCharacterData() : nullptr;
    auto result = std::make_shared<ChallengeEndParameters>(
        run.GetDisplayName(), player ? player->GetExp() : 0, mode ? mode->CurrentlyEnterDungeonId() : 0, 0, 0, 0, 0,
        run.GetDamageTaken(), run.GetTimePlayed(), nullptr, nullptr, nullptr,
        std::make_shared<dungeon::RewardList>(run.GetRewards()), std::nullopt);
    result->SetEnemiesKilled(run.GetDungeonMonsterKilledManager().GetListMonsterKilledExcluteSpawner());
    result->SetRound(run.GetCurrentStage());
    result->SetWin(win);
    result->SetDifficulty(difficulty);
    auto end = std::make_shared<dungeon::ChallengeEndParameters>();
    end->rewards = *result->rewards;
    end->winParameter = std::move(result);
    return end;
}

std::shared_ptr<const dungeon::ChallengeEndParametersWithDemonInvasion>
DailyChallengeRunResults::EndParametersWithDemonInvasion(bool win) {
    EventWindows events = EventWindows::Of(battle);
    if (!events.IsDemonInvasionAvailable()) return nullptr;
    const dungeon::DungeonDataManager& run = dungeon::WinBookings::Of(battle).Record();
    const auto rank = InvasionRankReached(events.GetRanks(), run.GetTimePlayed(), win);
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

void DailyChallengeRunResults::UpdateChallengeResult(const dungeon::ChallengeEndParameters& parameters) {
    auto result = std::dynamic_pointer_cast<ChallengeEndParameters>(parameters.winParameter);
    if (!result) {
        core::DLog::LogError("A daily-challenge end without the challenge's result is not booked");
        return;
    }
    const auto signals = battle.TryGet<DailyChallengeSignalManager>();
    if (signals && signals->UpdateChallengeResultSignal) signals->UpdateChallengeResultSignal->Dispatch(result);
}

void UpdateChallengeResultCmd::Execute(std::shared_ptr<const ChallengeEndParameters> endParameters) {
    if (!endParameters) return;
    const auto inventory = binder.TryGet<dungeon::HeroInventory>();
    userdata::MainCharacterData* hero = inventory ? inventory->GetMainCharacterData() : nullptr;
    if (hero == nullptr) {
        core::DLog::LogError("The daily challenge's result has no hero to be booked on");
        return;
    }
    userdata::DailyChalllengeData& record = hero->GetDailyChalllengeData();
    record.AddLocalResult(endParameters->Difficulty(), endParameters->RoundOrder(), endParameters->EnemiesKilled(),
                          endParameters->battleTime);
    const int32_t battleCount = record.GetProgress(endParameters->Difficulty()).battleCount;
    core::DLog::Log(fmt::format("event_war_end_challenge {0} win {1} battles {2} round {3} enemies {4} time {5}",
                                helpers::EnumToString(endParameters->Difficulty()), endParameters->IsWin(), battleCount,
                                endParameters->RoundOrder(), endParameters->EnemiesKilled(),
                                endParameters->battleTime));
}

}  // namespace features
