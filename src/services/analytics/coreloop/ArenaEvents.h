#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "dungeon/ports/Metric.h"
#include "services/analytics/DurationMetric.h"
#include "services/analytics/MetricNames.h"

namespace config {
class EntityAbilities;
}

namespace services {

class CoreloopData;
class NewCustomEventData;
class Sender;

// Every event holds the description of the hero it was made with, which
// must outlive it.

// An arena season or match milestone, first generation only: the core-loop
// head and "pvpSeasonalCode", under the milestone's name.
class Arena {
public:
    Arena(MetricName metricName, const CoreloopData& coreloopData, int32_t seasonalCode)
        : metricName(metricName), coreloopData(&coreloopData), seasonalCode(seasonalCode) {}

    void Send(Sender& sender) const;

private:
    MetricName metricName;
    const CoreloopData* coreloopData;
    int32_t seasonalCode;
};

// "Coreloop.ArenaHighestRank": the head and the best rank reached.
class ArenaRankup {
public:
    explicit ArenaRankup(const CoreloopData& coreloopData) : coreloopData(&coreloopData) {}

    void Send(Sender& sender) const;

private:
    const CoreloopData* coreloopData;
};

// "Coreloop.ChooseRune": the season and the rune chosen, nothing of the
// hero.
class ChooseRune {
public:
    ChooseRune(std::string runeName, int32_t seasonalCode) : runeName(std::move(runeName)), seasonalCode(seasonalCode) {}

    void Send(Sender& sender) const;

private:
    std::string runeName;
    int32_t seasonalCode;
};

// A duel's pairing of hero classes, under the pairing's name: the winner
// and the season, nothing of the hero.
class Matchup {
public:
    Matchup(MetricName metricName, std::string winnerName, int32_t seasonalCode)
        : metricName(metricName), winnerName(std::move(winnerName)), seasonalCode(seasonalCode) {}

    void Send(Sender& sender) const;

private:
    MetricName metricName;
    std::string winnerName;
    int32_t seasonalCode;
};

// core_claim_pvpseason_reward: the head with the balances and
// "pvp_season_code".
class NewClaimRewardPvp {
public:
    NewClaimRewardPvp(const CoreloopData& coreloopData, int32_t seasonalCode)
        : coreloopData(&coreloopData), seasonalCode(seasonalCode) {}

    void Send(Sender& sender) const;

private:
    const CoreloopData* coreloopData;
    int32_t seasonalCode;
};

// The hero's fighting figures in a duel: the final attack, defence and
// health cut toward zero, and the power of the uncut values, which the
// arena computes.
struct PvpFighter {
    int32_t attack = 0;
    int32_t defense = 0;
    int32_t hp = 0;
    int32_t power = 0;

    static PvpFighter Of(const config::EntityAbilities& heroEntity, int32_t power);
};

// core_start_pvp: the head without balances, both worn relics, the arena,
// the season, the hero's figures and the rival's power.
class StartPvp {
public:
    StartPvp(const CoreloopData& coreloopData, int32_t seasonalCode, std::string arena,
             dungeon::AncientEquipmentMetric ancient1, dungeon::AncientEquipmentMetric ancient2, PvpFighter hero,
             int32_t rivalPower)
        : coreloopData(&coreloopData), seasonalCode(seasonalCode), arena(std::move(arena)),
          ancient1(std::move(ancient1)), ancient2(std::move(ancient2)), hero(hero), rivalPower(rivalPower) {}

    void Send(Sender& sender) const;

private:
    const CoreloopData* coreloopData;
    int32_t seasonalCode;
    std::string arena;
    dungeon::AncientEquipmentMetric ancient1;
    dungeon::AncientEquipmentMetric ancient2;
    PvpFighter hero;
    int32_t rivalPower;
};

// core_end_pvp, timed from the duel's entry: made with the rival's power at
// the entry, given the rest at the duel's end (SendData) and sent with the
// whole seconds between.
class EndPvp final : public DurationMetric {
public:
    EndPvp(Sender& sender, int32_t rivalPower) : sender(&sender), rivalPower(rivalPower) {}

    void SendData(const CoreloopData& coreloopData, int32_t seasonalCode, std::string arena, bool isLose,
                  PvpFighter hero);

protected:
    std::string_view ClassName() const override { return "EndPvp"; }
    void OnSend(double duration) override;

private:
    Sender* sender;
    int32_t rivalPower;
    const CoreloopData* coreloopData = nullptr;
    int32_t seasonalCode = 0;
    std::string arena;
    bool isLose = false;
    PvpFighter hero;
};

}  // namespace services
