/*
 * Answers the lobby's questions about entries, prices and difficulty, and keeps the statistics of
 * finished runs. Limits come from the remote settings and prices from the challenge table, and
 * both sources may be absent, in which case fixed fallbacks apply. The player's record is passed
 * in by the caller and never stored here. Only the static booking functions change it.
 */
#include "features/dailychallenge/screens/ChallengeLobbyRules.h"

#include <charconv>
#include <utility>

#include "app/ports/MainScenePort.h"
#include "config/dungeon/daily/DailyChallengeConfig.h"
#include "config/registry/ConfigManager.h"
#include "dungeon/ports/GameStaticData.h"
#include "helpers/EnumNames.h"
#include "platform/inject/InjectionBinder.h"

namespace features {

namespace {

int32_t Sign(int64_t value) { return value > 0 ? 1 : (value < 0 ? -1 : 0); }

}  // namespace

ChallengeLobbyRules::ChallengeLobbyRules(std::shared_ptr<const config::DailyChallengeConfig> table,
                                         std::shared_ptr<app::MainScenePort> remote)
    : table(std::move(table)), remote(std::move(remote)) {}

ChallengeLobbyRules ChallengeLobbyRules::Of(const platform::inject::InjectionBinder& binder) {
    const auto playState = binder.TryGet<dungeon::GameStaticData>();
    const auto configs = playState ? playState->GetConfigManager() : nullptr;
    return ChallengeLobbyRules(configs ? configs->GetConfig<config::DailyChallengeConfig>() : nullptr,
                               binder.TryGet<app::MainScenePort>());
}

// The whole text must be a number, or the default applies: "3" gives 3, while "3x", " 3", "+3", an
// empty text and a value too large for int32_t give 2. "-1" is a valid number and is returned as
// it is, which lifts the daily limit.
int32_t ChallengeLobbyRules::GetMaxEntryPerDay() const {
    const std::string text = remote ? remote->GetRemoteString(kMaxEntryKey) : std::string();
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size() ? value : kDefaultMaxEntry;
}

int32_t ChallengeLobbyRules::GetFreeEntriesPerDay() const {
    return table ? table->GetConfigConstants().freeEntriesPerDay : 0;
}

int32_t ChallengeLobbyRules::GetConfigEntryCost(int32_t entry) const { return table ? table->GetEntry(entry).cost : 0; }

// With a maximum of 2, an entryCount of 1 may still enter and 2 may not.
bool ChallengeLobbyRules::IsMaxEntryToday(const userdata::DailyChalllengeData& record) const {
    const int32_t most = GetMaxEntryPerDay();
    return most > 0 && record.entryCount >= most;
}

// The daily maximum is not checked here, so callers need IsMaxEntryToday as well. With 1 free
// entry, an entryCount of 0 costs nothing, and an entryCount of 1 is charged the price of entry 2.
bool ChallengeLobbyRules::GetCurrentEntryCost(const userdata::DailyChalllengeData& record, int32_t& cost) const {
    if (record.entryCount < GetFreeEntriesPerDay()) {
        cost = 0;
        return true;
    }
    cost = GetConfigEntryCost(record.entryCount + 1);
    return false;
}

config::ScenarioDifficulty ChallengeLobbyRules::GetHighestDifficulty() const {
    return table ? table->GetConfigConstants().GetHighestDifficulty() : config::ScenarioDifficulty::NORMAL;
}

int32_t ChallengeLobbyRules::GetPowerRecommend(config::ScenarioDifficulty difficulty) const {
    const config::DailyChallengeConfig::Dungeon* row = table ? table->GetDungeonByDifficulty(difficulty) : nullptr;
    return row ? row->powerSuggestion : 0;
}

// Progress is keyed by the difficulty's name rather than its number. Even a plain read can add an
// entry, which is why the record is not const.
userdata::DailyChallengeProgress& ChallengeLobbyRules::GetProgress(userdata::DailyChalllengeData& record,
                                                                  config::ScenarioDifficulty difficulty) {
    return record.progresses.GetOrAdd(helpers::EnumToString(difficulty));
}

void ChallengeLobbyRules::AddLocalResult(userdata::DailyChalllengeData& record, config::ScenarioDifficulty difficulty,
                                         int32_t round, int32_t enemiesKilled, int32_t battleTime) {
    userdata::DailyChallengeProgress& progress = GetProgress(record, difficulty);
    progress.battleCount += 1;
    // Rounds and play time are sums over all runs at this difficulty; only highestRecord describes
    // a single run.
    progress.roundPassed += round;
    progress.totalPlayTime += battleTime;
    const userdata::DailyChallengeRecord run{round, enemiesKilled, battleTime};
    // On a tie the earlier run stays as the best.
    if (CompareTo(progress.highestRecord, run) < 0) progress.highestRecord = run;
}

int32_t ChallengeLobbyRules::CompareTo(const userdata::DailyChallengeRecord& record,
                                       const userdata::DailyChallengeRecord& other) {
    // The weights let the round decide before the kills, and the kills before the time, since 100
    // outweighs 10 + 1. A run one round further with fewer kills and a longer time still scores
    // 100 - 10 - 1 = 89, so it is better. The time is subtracted the other way round because
    // faster is better. Widening to 64 bits keeps the differences from overflowing.
    return 100 * Sign(int64_t{record.round} - other.round) +
           10 * Sign(int64_t{record.enemiesDefeated} - other.enemiesDefeated) +
           Sign(int64_t{other.battleTime} - record.battleTime);
}

}  // namespace features
