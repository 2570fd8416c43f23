#pragma once

#include "dungeon/ports/LiveEventsPort.h"

namespace platform::inject {
class InjectionBinder;
}

namespace features {

// What battles ask of the seasonal events: whether the anniversary quests
// count, and the Christmas war's report of a run (one run, the bonus given),
// which counts only while the war is not over.
class SeasonalEventHooks final : public dungeon::SeasonalEvents {
public:
    // The binder holds the hooks, so it outlives them.
    explicit SeasonalEventHooks(const platform::inject::InjectionBinder& binder) : binder(binder) {}
    bool IsEnableQuestEvent() override;
    void UpdateWarKillQuest(config::BattleMode mode, config::ScenarioDifficulty difficulty, int32_t bonusValue) override;

private:
    const platform::inject::InjectionBinder& binder;
};

// Binds the hooks for the battles; the binder holds them.
void BindSeasonalEventHooks(platform::inject::InjectionBinder& binder);

}  // namespace features
