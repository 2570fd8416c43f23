#pragma once

#include <cstdint>

#include "dungeon/ports/Metric.h"
#include "services/analytics/MetricNames.h"

namespace services {

class BaseData;
class CustomEventData;
class NewCustomEventData;
class Sender;

// Adds a relic record's name and skill id to a bag of either generation,
// under the keys that bag gives the record's index (visualName1, skillId1;
// visual_name_1, skill_id1).
void AddAncientParams(CustomEventData& bag, const dungeon::AncientEquipmentMetric& ancient);

// The relic events: the hero's name, level and id and the first relic under
// the event's dotted name; the enhancement also sends its second
// generation. The hero's values must outlive the event.
class AncientMetric {
public:
    virtual ~AncientMetric() = default;
    void Send(Sender& sender) const;

protected:
    AncientMetric(const BaseData& baseData, dungeon::AncientEquipmentMetric ancient1)
        : baseData(&baseData), ancient1(std::move(ancient1)) {}

    virtual MetricName GetMetricName() const = 0;
    virtual NewMetricName GetNewMetricName() const { return NewMetricName::none; }
    virtual void AddParams(CustomEventData&) const {}
    virtual void AddParams(NewCustomEventData&) const {}

private:
    const BaseData* baseData;
    dungeon::AncientEquipmentMetric ancient1;
};

// "Ancient.Craft": a relic crafted.
class AncientCraft final : public AncientMetric {
public:
    AncientCraft(const BaseData& baseData, dungeon::AncientEquipmentMetric ancient1)
        : AncientMetric(baseData, std::move(ancient1)) {}

protected:
    MetricName GetMetricName() const override { return MetricName::AncientCraft; }
};

// "Ancient.Enhance" and core_enhance with the level reached.
class AncientEnhance final : public AncientMetric {
public:
    AncientEnhance(const BaseData& baseData, dungeon::AncientEquipmentMetric ancient1, int32_t targetLevel)
        : AncientMetric(baseData, std::move(ancient1)), targetLevel(targetLevel) {}

protected:
    MetricName GetMetricName() const override { return MetricName::AncientEnhance; }
    NewMetricName GetNewMetricName() const override { return NewMetricName::core_enhance; }
    void AddParams(CustomEventData& bag) const override;
    void AddParams(NewCustomEventData& bag) const override;

private:
    int32_t targetLevel;
};

// "Ancient.EnterPve": an adventure or tower run entered with both worn
// relics.
class AncientEnterPvE : public AncientMetric {
public:
    AncientEnterPvE(const BaseData& baseData, dungeon::AncientEquipmentMetric ancient1,
                    dungeon::AncientEquipmentMetric ancient2)
        : AncientMetric(baseData, std::move(ancient1)), ancient2(std::move(ancient2)) {}

protected:
    MetricName GetMetricName() const override { return MetricName::AncientEnterPve; }
    using AncientMetric::AddParams;
    void AddParams(CustomEventData& bag) const override;

private:
    dungeon::AncientEquipmentMetric ancient2;
};

// "Ancient.EnterPvp": an arena duel entered.
class AncientEnterPvP final : public AncientEnterPvE {
public:
    using AncientEnterPvE::AncientEnterPvE;

protected:
    MetricName GetMetricName() const override { return MetricName::AncientEnterPvp; }
};

// "Ancient.EnterRaid": a raid fight entered.
class AncientEnterRaid final : public AncientEnterPvE {
public:
    using AncientEnterPvE::AncientEnterPvE;

protected:
    MetricName GetMetricName() const override { return MetricName::AncientEnterRaid; }
};

}  // namespace services
