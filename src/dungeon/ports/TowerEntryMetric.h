#pragma once

#include <cstdint>
#include <string>

#include "config/enums/BattleMode.h"
#include "dungeon/ports/Metric.h"

namespace config {
class BloodyTowerConfig;
}

namespace dungeon {

// The player-progression record of a tower run: the hero, the floor's
// dungeon id and the tower table that numbers it (outliving the run).
struct TowerPlayerProgressionData {
    DefaultPlayerProgressionData progression;
    int32_t floorId = 0;
    const config::BloodyTowerConfig* tower = nullptr;
};

// The hero's boost toggles as the tower counts them.
struct TowerEntryBoosts {
    bool expTicket = false;
    bool soulTicket = false;
    bool hpPotion = false;
};

// The analytics events of entering a tower floor, sent in this order. Times
// are the engine's game time in seconds; the floor and the highest floor
// unlocked are decimal texts. The three StartTrack events open the tracking
// that the run's win, death and loss close. Every operation logs its own
// errors and never throws. Implemented by the analytics facade.
class TowerEntryMetric {
public:
    virtual ~TowerEntryMetric() = default;

    virtual void SendPlayerProgressionEnterTowerMode(const TowerPlayerProgressionData& data,
                                                     const TowerEntryBoosts& boosts,
                                                     const AncientEquipmentMetric& ancient1,
                                                     const AncientEquipmentMetric& ancient2, const std::string& floor,
                                                     const std::string& highest) = 0;
    virtual void StartTrackPlayerProgressionWinInTowerMode(double now, const TowerPlayerProgressionData& data,
                                                           const AncientEquipmentMetric& ancient1,
                                                           const AncientEquipmentMetric& ancient2,
                                                           const std::string& floor, const std::string& highest) = 0;
    virtual void StartTrackPlayerProgressionDieInTowerMode(const TowerPlayerProgressionData& data,
                                                           const AncientEquipmentMetric& ancient1,
                                                           const AncientEquipmentMetric& ancient2, double now,
                                                           const std::string& floor, const std::string& highest) = 0;
    virtual void StartTrackPlayerProgressionLoseTowerMode(const TowerPlayerProgressionData& data,
                                                          const AncientEquipmentMetric& ancient1,
                                                          const AncientEquipmentMetric& ancient2,
                                                          const std::string& losingReason, double now,
                                                          const std::string& floor, const std::string& highest) = 0;
    virtual void SendPlayerProgressionStartMatch(const TowerPlayerProgressionData& data, config::BattleMode battleMode,
                                                 const std::string& arena, int32_t season) = 0;
    virtual void StartTrackPlayerProgressionEndMatch(const TowerPlayerProgressionData& data,
                                                     config::BattleMode battleMode, const std::string& arena,
                                                     int32_t season, double now) = 0;
    // The hero's kind and the two relic slots.
    virtual void SendAncientEnterPvE(int32_t heroGroupId, int32_t heroSubId, const AncientEquipmentMetric& ancient1,
                                     const AncientEquipmentMetric& ancient2) = 0;
};

}  // namespace dungeon
