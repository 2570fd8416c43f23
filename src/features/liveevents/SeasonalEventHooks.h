#pragma once

#include "config/enums/QuestType.h"
#include "dungeon/ports/LiveEventsPort.h"

namespace platform::inject {
class InjectionBinder;
}

namespace features {

// What battles ask of the seasonal events: whether the anniversary quests
// count, and the Christmas war's reports of a run and of a won duel (one,
// with the bonus given), which count only while the war is not over.
class SeasonalEventHooks final : public dungeon::SeasonalEvents {
public:
    // The binder holds the hooks, so it outlives them.
    explicit SeasonalEventHooks(const platform::inject::InjectionBinder& binder) : binder(binder) {}
    bool IsEnableQuestEvent() override;
    void UpdateWarKillQuest(config::BattleMode mode, config::ScenarioDifficulty difficulty, int32_t bonusValue) override;
    void UpdateWarWinQuest(config::BattleMode mode, int32_t bonusValue, config::ScenarioDifficulty difficulty) override;

private:
    void Report(config::XmasWarQuestType type, config::BattleMode mode, config::ScenarioDifficulty difficulty, int32_t bonusValue);

    const platform::inject::InjectionBinder& binder;
};

// Binds the hooks for the battles; the binder holds them.
void BindSeasonalEventHooks(platform::inject::InjectionBinder& binder);

}  // namespace features
