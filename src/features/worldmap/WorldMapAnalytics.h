#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/economy/WorldMapUtils.h"
#include "config/enums/BattleMode.h"
#include "dungeon/ports/Metric.h"
#include "dungeon/ports/TowerEntryMetric.h"

namespace config {
class EntityAbilities;
}

namespace features {

// The analytics of entering an adventure node, sent in the entry's order.
// Times are the engine's game time in seconds. The StartTrack events open
// the tracking that the run's win, death and loss close.
class AdventureEntryMetric {
public:
    virtual ~AdventureEntryMetric() = default;

    virtual void StartTrackEnterDungeonMode(const dungeon::DefaultPlayerProgressionData& generalData, double now) = 0;
    virtual void StartTrackPlayerProgressionLoseDungeonMode(const dungeon::DefaultPlayerProgressionData& data,
                                                            double now) = 0;
    virtual void StartTrackPlayerProgressionDieInDungeonMode(const dungeon::DefaultPlayerProgressionData& data,
                                                             double now) = 0;
    virtual void StartTrackPlayerProgressionWinDungeonMode(const dungeon::DefaultPlayerProgressionData& data,
                                                           double now) = 0;
    virtual void SetAncientOfPlayerProgressionWinDungeonMode(const dungeon::AncientEquipmentMetric& ancient1,
                                                             const dungeon::AncientEquipmentMetric& ancient2) = 0;
    virtual void SetEntityAbilitiesOfPlayerProgressionWinDungeonMode(const config::EntityAbilities& totalStats) = 0;
    virtual void SendPlayerProgressionEnterDungeonMode(const dungeon::DefaultPlayerProgressionData& data,
                                                       bool expBoosterUsed, bool soulBoosterUsed, bool hpPotionUsed,
                                                       const dungeon::AncientEquipmentMetric& ancient1,
                                                       const dungeon::AncientEquipmentMetric& ancient2) = 0;
    virtual void SendPlayerProgressionStartMatch(const dungeon::DefaultPlayerProgressionData& data,
                                                 config::BattleMode battleMode, const std::string& arena,
                                                 int32_t season) = 0;
    virtual void StartTrackPlayerProgressionEndMatch(const dungeon::DefaultPlayerProgressionData& data,
                                                     config::BattleMode battleMode, const std::string& arena,
                                                     int32_t season, double now) = 0;
    virtual void SendAncientEnterPvE(const dungeon::DefaultPlayerProgressionData& baseData,
                                     const dungeon::AncientEquipmentMetric& ancient1,
                                     const dungeon::AncientEquipmentMetric& ancient2) = 0;
};

// The world map's analytics until the analytics service carries them: each
// event is written to the log and kept, oldest first. The tracking the
// battle closes (the loading time, the times to a death and to a loss) is
// started on the battle's analytics facade as well. The entry of a run
// counts as tracked from its StartTrackEnterDungeonMode on.
class WorldMapAnalytics final : public AdventureEntryMetric, public config::WorldMapClearMetric {
public:
    // The facade must outlive the analytics; none starts nothing there.
    explicit WorldMapAnalytics(dungeon::Metric* battleMetric) : battleMetric(battleMetric) {}

    void StartTrackEnterDungeonMode(const dungeon::DefaultPlayerProgressionData& generalData, double now) override;
    void StartTrackPlayerProgressionLoseDungeonMode(const dungeon::DefaultPlayerProgressionData& data,
                                                    double now) override;
    void StartTrackPlayerProgressionDieInDungeonMode(const dungeon::DefaultPlayerProgressionData& data,
                                                     double now) override;
    void StartTrackPlayerProgressionWinDungeonMode(const dungeon::DefaultPlayerProgressionData& data,
                                                   double now) override;
    void SetAncientOfPlayerProgressionWinDungeonMode(const dungeon::AncientEquipmentMetric& ancient1,
                                                     const dungeon::AncientEquipmentMetric& ancient2) override;
    void SetEntityAbilitiesOfPlayerProgressionWinDungeonMode(const config::EntityAbilities& totalStats) override;
    void SendPlayerProgressionEnterDungeonMode(const dungeon::DefaultPlayerProgressionData& data, bool expBoosterUsed,
                                               bool soulBoosterUsed, bool hpPotionUsed,
                                               const dungeon::AncientEquipmentMetric& ancient1,
                                               const dungeon::AncientEquipmentMetric& ancient2) override;
    void SendPlayerProgressionStartMatch(const dungeon::DefaultPlayerProgressionData& data,
                                         config::BattleMode battleMode, const std::string& arena,
                                         int32_t season) override;
    void StartTrackPlayerProgressionEndMatch(const dungeon::DefaultPlayerProgressionData& data,
                                             config::BattleMode battleMode, const std::string& arena, int32_t season,
                                             double now) override;
    void SendAncientEnterPvE(const dungeon::DefaultPlayerProgressionData& baseData,
                             const dungeon::AncientEquipmentMetric& ancient1,
                             const dungeon::AncientEquipmentMetric& ancient2) override;

    bool IsTrackingEnterDungeonMode() override { return trackingEntry; }
    void SetFirstWinOfPlayerProgressionWinDungeonMode(bool firstWin) override;
    void SetLoseBeforeClearOfPlayerProgressionWinDungeonMode(int32_t loseBeforeClear) override;
    void SendPlayerProgressionUnlockDungeonNode(int32_t nodeId) override;

    // The events, oldest first: the event's name and its values.
    const std::vector<std::string>& Sent() const { return sent; }

private:
    void Send(std::string event);

    dungeon::Metric* battleMetric;
    bool trackingEntry = false;
    std::vector<std::string> sent;
};

}  // namespace features
