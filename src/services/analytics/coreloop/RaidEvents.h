/*
 * Declares the raid events as two small hierarchies in which the base class owns the sending and
 * the derived classes supply names and extra values. JoinRaid is usable by itself and lends its
 * Send to the season reward claim. RaidBattleMetric can't be created alone: its Send asks the
 * derived class for two names and calls one AddParam overload per generation. The enums for mode
 * and losing reason come with name tables, since events carry their names and not their numbers.
 */
#pragma once

#include <cstdint>
#include <string>

#include "dungeon/ports/Metric.h"
#include "helpers/EnumNames.h"
#include "services/analytics/MetricNames.h"
#include "userdata/records/ArenaAndRaidRecords.h"

namespace services {

class CoreloopData;
class CustomEventData;
class NewCustomEventData;
class Sender;

// Every event holds the description of the hero it was made with, which
// must outlive it.

// A raid season joined: "Coreloop.JoinRaid" and core_start_raid, each the
// head and "raidSeasonalCode".
class JoinRaid {
public:
    JoinRaid(const CoreloopData& coreloopData, int32_t seasonalCode)
        : coreloopData(&coreloopData), seasonalCode(seasonalCode) {}
    // Virtual because ClaimRaidSeasonalReward derives from this class and may be deleted through a
    // JoinRaid pointer.
    virtual ~JoinRaid() = default;

    // Not virtual: a derived event changes the names through the two getters below, while the
    // order and content of both sends stay the same.
    void Send(Sender& sender) const;

protected:
    virtual MetricName GetMetricName() const { return MetricName::CoreloopJoinRaid; }
    // EnterRaid reports core_start_raid too, so the name alone doesn't tell a joined season from a
    // started fight; the parameters do.
    virtual NewMetricName GetNewMetricName() const { return NewMetricName::core_start_raid; }

private:
    // Not owned. It is read when Send runs, not when the event is made, so the sent values are
    // those the description gives at that moment.
    const CoreloopData* coreloopData;
    int32_t seasonalCode;
};

// The raid season's end reward claimed: "Coreloop.ClaimRaidSeasonalReward"
// and core_claim_raidseason_reward.
class ClaimRaidSeasonalReward final : public JoinRaid {
public:
    using JoinRaid::JoinRaid;

protected:
    // Only the names differ from JoinRaid; the season code and the head are sent by the inherited
    // Send.
    MetricName GetMetricName() const override { return MetricName::CoreloopClaimRaidSeasonalReward; }
    NewMetricName GetNewMetricName() const override { return NewMetricName::core_claim_raidseason_reward; }
};

// A raid fight's events: the hero's name and level, both powers, the
// difficulty, whether it was fought alone or online and the season, then
// the event's own values.
class RaidBattleMetric {
public:
    enum class Mode : int32_t { Single = 0, Multiple = 1 };

    virtual ~RaidBattleMetric() = default;
    // Sends the first generation, then the second, calling the matching AddParam after the shared
    // values are in the bag.
    void Send(Sender& sender) const;

protected:
    RaidBattleMetric(const CoreloopData& coreloopData, int32_t characterPower, int32_t bossPower,
                     userdata::RaidDifficulty difficulty, Mode mode, int32_t seasonalCode)
        : coreloopData(&coreloopData), characterPower(characterPower), bossPower(bossPower), difficulty(difficulty),
          mode(mode), seasonalCode(seasonalCode) {}

    // Both names are pure virtual, so a new fight event doesn't compile into a usable class until
    // it has one for each generation.
    virtual MetricName GetMetricName() const = 0;
    virtual NewMetricName GetNewMetricName() const = 0;
    // The AddParam overloads are empty by default rather than pure, so an event overrides only the
    // generation to which it adds something.
    virtual void AddParam(CustomEventData&) const {}
    virtual void AddParam(NewCustomEventData&) const {}

private:
    const CoreloopData* coreloopData;
    int32_t characterPower;
    int32_t bossPower;
    userdata::RaidDifficulty difficulty;
    Mode mode;
    int32_t seasonalCode;
};

// Only the argument's type matters, which is why it has no name: it selects this table among the
// EnumNames overloads. The function stands in the namespace that encloses the enum, where
// argument-dependent lookup finds it. A new mode needs a row here, as its name is what the events
// send.
constexpr auto EnumNames(RaidBattleMetric::Mode) {
    using E = RaidBattleMetric::Mode;
    return helpers::MakeEnumNames<E>("Mode", {
        {E::Single, "Single"},
        {E::Multiple, "Multiple"},
    });
}

// "Coreloop.EnterRaid"; core_start_raid with the hero's raid rank and both
// worn relics.
class EnterRaid final : public RaidBattleMetric {
public:
    EnterRaid(const CoreloopData& coreloopData, int32_t characterPower, int32_t bossPower,
              userdata::RaidDifficulty difficulty, Mode mode, int32_t seasonalCode, std::string rank,
              dungeon::AncientEquipmentMetric ancient1, dungeon::AncientEquipmentMetric ancient2)
        : RaidBattleMetric(coreloopData, characterPower, bossPower, difficulty, mode, seasonalCode),
          rank(std::move(rank)), ancient1(std::move(ancient1)), ancient2(std::move(ancient2)) {}

protected:
    MetricName GetMetricName() const override { return MetricName::CoreloopEnterRaid; }
    NewMetricName GetNewMetricName() const override { return NewMetricName::core_start_raid; }
    using RaidBattleMetric::AddParam;
    // Overrides the second generation only, so "Coreloop.EnterRaid" goes out with the shared
    // values and neither rank nor relics. Declaring one overload would hide the other by name; the
    // using declaration keeps the inherited one visible.
    void AddParam(NewCustomEventData& bag) const override;

private:
    std::string rank;
    dungeon::AncientEquipmentMetric ancient1;
    dungeon::AncientEquipmentMetric ancient2;
};

// "Coreloop.WinRaid" with the battle's minutes; core_end_raid, won.
class WinRaid final : public RaidBattleMetric {
public:
    WinRaid(const CoreloopData& coreloopData, int32_t characterPower, int32_t bossPower,
            userdata::RaidDifficulty difficulty, Mode mode, int32_t seasonalCode, int32_t battleDurationInMinutes)
        : RaidBattleMetric(coreloopData, characterPower, bossPower, difficulty, mode, seasonalCode),
          battleDurationInMinutes(battleDurationInMinutes) {}

protected:
    MetricName GetMetricName() const override { return MetricName::CoreloopWinRaid; }
    NewMetricName GetNewMetricName() const override { return NewMetricName::core_end_raid; }
    void AddParam(CustomEventData& bag) const override;
    void AddParam(NewCustomEventData& bag) const override;

private:
    // Whole minutes, used by both generations.
    int32_t battleDurationInMinutes;
};

// "Coreloop.LoseRaid" with the reason; core_end_raid, lost, with the
// battle's minutes and the reason.
class LoseRaid final : public RaidBattleMetric {
public:
    // Sent by name in both generations, so Timeout arrives as "Timeout" and not as 1.
    enum class Reason : int32_t { Die = 0, Timeout = 1 };

    LoseRaid(const CoreloopData& coreloopData, int32_t characterPower, int32_t bossPower,
             userdata::RaidDifficulty difficulty, Mode mode, int32_t seasonalCode, Reason reason,
             int32_t battleDurationInMinutes)
        : RaidBattleMetric(coreloopData, characterPower, bossPower, difficulty, mode, seasonalCode), reason(reason),
          battleDurationInMinutes(battleDurationInMinutes) {}

protected:
    MetricName GetMetricName() const override { return MetricName::CoreloopLoseRaid; }
    NewMetricName GetNewMetricName() const override { return NewMetricName::core_end_raid; }
    void AddParam(CustomEventData& bag) const override;
    void AddParam(NewCustomEventData& bag) const override;

private:
    Reason reason;
    // Whole minutes, read only by the second-generation AddParam.
    int32_t battleDurationInMinutes;
};

// Works like the table for Mode: the argument's type selects it, and a new reason needs its own
// row.
constexpr auto EnumNames(LoseRaid::Reason) {
    using E = LoseRaid::Reason;
    return helpers::MakeEnumNames<E>("Reason", {
        {E::Die, "Die"},
        {E::Timeout, "Timeout"},
    });
}

}  // namespace services
