#pragma once

#include "config/dungeon/raid/RaidBossConfig.h"
#include "dungeon/mode/BattleModeParts.h"

namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

// A lost raid battle: when the raid reports results (online, or single-mode
// rewards left on) the run's play time is added to the hero's local battle
// time and the defeat goes to the raid service, whose answer (or failure
// tooltip) comes before the lose popup; otherwise the popup opens at once.
// Either way it has no video offer. Then the end of the match goes to
// analytics and the war quest is told.
class OnRaidBossLoseLogic final : public IOnBattleLoseLogic {
public:
    // The binder must outlive the logic.
    OnRaidBossLoseLogic(config::RaidBossConfig::Room roomInfo, platform::inject::InjectionBinder& injectionBinder);

    void OnExcute(Metric& metric, config::ConfigManager& configManager, battle::DungeonLoseReason reason) override;

private:
    config::RaidBossConfig::Room roomInfo;
    platform::inject::InjectionBinder& injectionBinder;
};

}  // namespace dungeon
