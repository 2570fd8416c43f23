#pragma once

#include "dungeon/death/LoseBookings.h"
#include "dungeon/mode/BattleModeParts.h"

namespace config {
class BloodyTowerFloorInfo;
}

namespace dungeon {

// A lost tower floor, in this order: analytics (the loss with the monster
// that hit the hero last, the end of the match), the lose popup without the
// video offer, the anniversary and war quests. No souls are taken, no
// progress recorded, no corpse left.
class OnBloodyTowerLoseLogic final : public IOnBattleLoseLogic {
public:
    // Everything must outlive the logic.
    OnBloodyTowerLoseLogic(const config::BloodyTowerFloorInfo& floorInfo,
                           platform::inject::InjectionBinder& injectionBinder);

    void OnExcute(Metric& metric, config::ConfigManager& configManager, battle::DungeonLoseReason reason) override;

private:
    const config::BloodyTowerFloorInfo& floorInfo;
    platform::inject::InjectionBinder& injectionBinder;
};

}  // namespace dungeon
