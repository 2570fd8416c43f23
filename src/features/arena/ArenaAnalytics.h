#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "dungeon/ports/Metric.h"
#include "features/arena/ArenaSeasonEntry.h"
#include "services/analytics/coreloop/ArenaEvents.h"

namespace services {
class Metric;
}

namespace features {

// What the duel's events read of the hero beside its record: its fighting
// figures with its equipment at its level (an error when its tables lack
// it), the two relic slots it wears, and the engine's clock in seconds.
struct DuelFigures {
    std::function<services::PvpFighter(userdata::MainCharacterData&)> fighter;
    std::function<std::vector<dungeon::AncientEquipmentMetric>(userdata::MainCharacterData&)> relics;
    std::function<double()> now;
};

// The arena's analytics events through the game's analytics facade, asked
// for at each event (none: nothing is sent), each describing the hero as
// saved at that moment.
class ArenaAnalytics final : public ArenaMetric {
public:
    explicit ArenaAnalytics(std::function<std::shared_ptr<services::Metric>()> metric, DuelFigures duel = {})
        : metric(std::move(metric)), duel(std::move(duel)) {}

    void SendCoreLoopArena(const userdata::MainCharacterData& hero, services::MetricName metricName,
                           int32_t seasonalCode) override;
    void SendCoreLoopClaimRewardPvp(const userdata::MainCharacterData& hero, int32_t seasonalCode) override;
    void SendCoreLoopArenaRankup(const userdata::MainCharacterData& hero) override;
    void SendCoreLoopMatchup(services::MetricName metricName, const std::string& winnerName, int32_t seasonalCode) override;
    void SendCoreLoopStartPvp(userdata::MainCharacterData& hero, int32_t seasonalCode, int32_t rivalPower) override;
    void StartTrackCoreLoopEndPvp(int32_t rivalPower) override;
    void SendCoreLoopEndPvp(userdata::MainCharacterData& hero, int32_t seasonalCode, bool isLose) override;
    void SendAncientEnterPvP(userdata::MainCharacterData& hero) override;

private:
    services::PvpFighter FighterOf(userdata::MainCharacterData& hero) const;
    // Slots 1 and 2, empty where the hero wears no relic.
    std::vector<dungeon::AncientEquipmentMetric> RelicsOf(userdata::MainCharacterData& hero) const;
    double Now() const { return duel.now ? duel.now() : 0.0; }

    std::function<std::shared_ptr<services::Metric>()> metric;
    DuelFigures duel;
};

}  // namespace features
