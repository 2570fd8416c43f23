#pragma once

#include <cstdint>
#include <string>

#include "services/analytics/BaseData.h"

namespace services {

class CustomEventData;
class Sender;

// A player milestone reported once as a marketing event whose name ends in
// the milestone's value: the hero kind, level, version and play time, and
// the milestone's own key. First generation only.
class BaseMarketingMetric {
public:
    explicit BaseMarketingMetric(BaseData baseData) : baseData(std::move(baseData)) {}
    virtual ~BaseMarketingMetric() = default;

    void Send(Sender& sender) const;

protected:
    virtual std::string GetMetricName() const = 0;
    virtual void AddParams(CustomEventData& bag) const = 0;

    BaseData baseData;
};

// "Marketing.PvPBattle_{count}" with "battleCount".
class MarketingPvPBattle final : public BaseMarketingMetric {
public:
    MarketingPvPBattle(BaseData baseData, int32_t battleCount)
        : BaseMarketingMetric(std::move(baseData)), battleCount(battleCount) {}

private:
    std::string GetMetricName() const override;
    void AddParams(CustomEventData& bag) const override;
    int32_t battleCount;
};

// "Marketing.DailyLoginClaimed_{day}" with "dailyCount" as text.
class MarketingDailyLoginClaimed final : public BaseMarketingMetric {
public:
    MarketingDailyLoginClaimed(BaseData baseData, int32_t day) : BaseMarketingMetric(std::move(baseData)), day(day) {}

private:
    std::string GetMetricName() const override;
    void AddParams(CustomEventData& bag) const override;
    int32_t day;
};

// "Marketing.LevelUp_{level}", the level read when it sends.
class MarketingLevelUp final : public BaseMarketingMetric {
public:
    using BaseMarketingMetric::BaseMarketingMetric;

private:
    std::string GetMetricName() const override;
    void AddParams(CustomEventData&) const override {}
};

}  // namespace services
