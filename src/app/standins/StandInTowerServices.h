#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dungeon/ports/TowerEntryMetric.h"

namespace dungeon {
struct ShowBloodyTowerPopupSignal;
}
namespace platform::inject {
class InjectionBinder;
}

namespace app {

// The tower analytics until the analytics service lands: each event is
// written to the log.
class StandInTowerEntryMetric final : public dungeon::TowerEntryMetric {
public:
    void SendPlayerProgressionEnterTowerMode(const dungeon::TowerPlayerProgressionData& data,
                                             const dungeon::TowerEntryBoosts& boosts,
                                             const dungeon::AncientEquipmentMetric& ancient1,
                                             const dungeon::AncientEquipmentMetric& ancient2, const std::string& floor,
                                             const std::string& highest) override;
    void StartTrackPlayerProgressionWinInTowerMode(double now, const dungeon::TowerPlayerProgressionData& data,
                                                   const dungeon::AncientEquipmentMetric& ancient1,
                                                   const dungeon::AncientEquipmentMetric& ancient2,
                                                   const std::string& floor, const std::string& highest) override;
    void StartTrackPlayerProgressionDieInTowerMode(const dungeon::TowerPlayerProgressionData& data,
                                                   const dungeon::AncientEquipmentMetric& ancient1,
                                                   const dungeon::AncientEquipmentMetric& ancient2, double now,
                                                   const std::string& floor, const std::string& highest) override;
    void StartTrackPlayerProgressionLoseTowerMode(const dungeon::TowerPlayerProgressionData& data,
                                                  const dungeon::AncientEquipmentMetric& ancient1,
                                                  const dungeon::AncientEquipmentMetric& ancient2,
                                                  const std::string& losingReason, double now,
                                                  const std::string& floor, const std::string& highest) override;
    void SendPlayerProgressionStartMatch(const dungeon::TowerPlayerProgressionData& data, config::BattleMode battleMode,
                                         const std::string& arena, int32_t season) override;
    void StartTrackPlayerProgressionEndMatch(const dungeon::TowerPlayerProgressionData& data,
                                             config::BattleMode battleMode, const std::string& arena, int32_t season,
                                             double now) override;
    void SendAncientEnterPvE(int32_t heroGroupId, int32_t heroSubId, const dungeon::AncientEquipmentMetric& ancient1,
                             const dungeon::AncientEquipmentMetric& ancient2) override;
};

// The tower popup is not in the game yet: the player stays in, or goes back
// to, the main scene. The binder holds the signal, so it outlives it.
std::shared_ptr<dungeon::ShowBloodyTowerPopupSignal> TowerPopupAsMainScene(platform::inject::InjectionBinder& application);

// Binds, where nothing binds them, the tower popup (as the main scene) and
// the tower analytics (the log) in the application's binder; answers the
// names of the stand-ins it bound.
std::vector<std::string> BindTowerStandIns(platform::inject::InjectionBinder& application);

}  // namespace app
