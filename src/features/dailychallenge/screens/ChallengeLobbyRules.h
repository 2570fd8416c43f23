#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/enums/ScenarioDifficulty.h"
#include "userdata/records/WorldMapRecords.h"

namespace app {
class MainScenePort;
}
namespace config {
class DailyChallengeConfig;
}
namespace platform::inject {
class InjectionBinder;
}

namespace features {

// The entry rules and the record's arithmetic as the lobby shows them and
// the result booking applies them: the daily maximum (remote "dc_max_entry",
// 2 without a value, none at 0 or below), the free entries, the price of
// the next entry, and the progress per difficulty with its best run.
class ChallengeLobbyRules {
public:
    static constexpr const char* kMaxEntryKey = "dc_max_entry";
    static constexpr int32_t kDefaultMaxEntry = 2;

    ChallengeLobbyRules(std::shared_ptr<const config::DailyChallengeConfig> table,
                        std::shared_ptr<app::MainScenePort> remote);
    static ChallengeLobbyRules Of(const platform::inject::InjectionBinder& binder);

    int32_t GetMaxEntryPerDay() const;
    int32_t GetFreeEntriesPerDay() const;
    // The cost row's price of the entry with that number (from 1).
    int32_t GetConfigEntryCost(int32_t entry) const;
    bool IsMaxEntryToday(const userdata::DailyChalllengeData& record) const;
    // True with cost 0 while a free entry is left; else false with the
    // price of the next entry.
    bool GetCurrentEntryCost(const userdata::DailyChalllengeData& record, int32_t& cost) const;
    // NORMAL without a table.
    config::ScenarioDifficulty GetHighestDifficulty() const;
    int32_t GetPowerRecommend(config::ScenarioDifficulty difficulty) const;

    // The progress at the difficulty, made empty on first use.
    static userdata::DailyChallengeProgress& GetProgress(userdata::DailyChalllengeData& record,
                                                        config::ScenarioDifficulty difficulty);
    // One more finished run; the record replaces the best run only when it
    // is strictly better.
    static void AddLocalResult(userdata::DailyChalllengeData& record, config::ScenarioDifficulty difficulty,
                               int32_t round, int32_t enemiesKilled, int32_t battleTime);
    // 100 x sign(round) + 10 x sign(enemies) + sign(the other's time - this one's).
    static int32_t CompareTo(const userdata::DailyChallengeRecord& record, const userdata::DailyChallengeRecord& other);

private:
    std::shared_ptr<const config::DailyChallengeConfig> table;
    std::shared_ptr<app::MainScenePort> remote;
};

}  // namespace features
