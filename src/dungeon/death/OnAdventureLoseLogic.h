#pragma once

#include <cstdint>

#include "dungeon/death/LoseBookings.h"
#include "dungeon/mode/BattleModeParts.h"

namespace platform::inject {
class InjectionBinder;
}
namespace userdata {
class MainCharacterData;
}

namespace dungeon {

// A lost world-map node, in this order: the play state remembers a loss
// (the mastery tutorial reads it), the hell-difficulty death penalty, the
// dungeon-lose bundle offer, one more loss before the node's first clear,
// analytics, maybe a corpse for other players, the anniversary and war
// quests, then the lose popup with its video offer. The penalty, the offer
// and the corpse are left out when the battle has no part bound for them.
class OnAdventureLoseLogic final : public IOnBattleLoseLogic {
public:
    // Both must outlive the logic; the hero is the run's.
    OnAdventureLoseLogic(platform::inject::InjectionBinder& injectionBinder,
                         userdata::MainCharacterData& mainCharacterData);

    void OnExcute(Metric& metric, config::ConfigManager& configManager, battle::DungeonLoseReason reason) override;

    // The steps of OnExcute, once its bookings are read from the binder.
    void UpdateProgress(int32_t nodeId);
    void SendDungeonLoseMetric(Metric& metric, int32_t nodeId);
    // A draw in [0, 1] of the engine's generator at most the corpse table's
    // send rate uploads the hero where it fell; no hero on the board, no
    // corpse.
    void SendCorpse(config::ConfigManager& configManager, int32_t nodeId);
    void UpdateFirstAnniversaryQuest();
    void UpdateXmasWarQuest(config::ConfigManager& configManager, int32_t dungeonId);

private:
    platform::inject::InjectionBinder& injectionBinder;
    userdata::MainCharacterData& _mainCharacterData;
    LoseBookings bookings;
};

}  // namespace dungeon
