#pragma once

#include <cstdint>
#include <string>

#include "config/enums/ScenarioDifficulty.h"
#include "services/analytics/MetricNames.h"

namespace userdata {
struct DailyChallengeRecord;
}

namespace services {

class BaseData;
class CustomEventData;
class Sender;

// The event war's and the daily challenge's events, first generation only:
// "heroName" and "level", then the event's own keys. Each event holds the
// hero it was made with, which must outlive it.
class BaseEventWarMetric {
public:
    virtual ~BaseEventWarMetric() = default;
    void Send(Sender& sender) const;

protected:
    BaseEventWarMetric(MetricName metricName, const BaseData& baseData) : metricName(metricName), baseData(&baseData) {}
    virtual void AddParams(CustomEventData& bag) const = 0;

private:
    MetricName metricName;
    const BaseData* baseData;
};

// An event-war reward claimed with the tokens held: "rewardId", "token".
class EventWarClaim final : public BaseEventWarMetric {
public:
    EventWarClaim(const BaseData& baseData, int32_t rewardId, int32_t token)
        : BaseEventWarMetric(MetricName::FeatureEventWarClaim, baseData), rewardId(rewardId), token(token) {}

private:
    void AddParams(CustomEventData& bag) const override;
    int32_t rewardId;
    int32_t token;
};

// Event-war tokens earned: "token" (the total), "quantity", "source".
class EventWarTokenIn final : public BaseEventWarMetric {
public:
    EventWarTokenIn(const BaseData& baseData, int32_t token, int32_t quantity, std::string source)
        : BaseEventWarMetric(MetricName::FeatureEventWarTokenIn, baseData),
          token(token),
          quantity(quantity),
          source(std::move(source)) {}

private:
    void AddParams(CustomEventData& bag) const override;
    int32_t token;
    int32_t quantity;
    std::string source;
};

// A daily challenge entered: "difficulty", "battleCount".
class EventWarStartChallenge final : public BaseEventWarMetric {
public:
    EventWarStartChallenge(const BaseData& baseData, config::ScenarioDifficulty difficulty, int32_t battleCount)
        : BaseEventWarMetric(MetricName::FeatureEventWarStartChallenge, baseData),
          difficulty(difficulty),
          battleCount(battleCount) {}

private:
    void AddParams(CustomEventData& bag) const override;
    config::ScenarioDifficulty difficulty;
    int32_t battleCount;
};

// A daily challenge ended: "difficulty", "isWin", "battleCount",
// "playingTime" (the battle's seconds), "round", "kill".
class EventWarEndChallenge final : public BaseEventWarMetric {
public:
    EventWarEndChallenge(const BaseData& baseData, config::ScenarioDifficulty difficulty, bool isWin,
                         int32_t battleCount, const userdata::DailyChallengeRecord& record);

private:
    void AddParams(CustomEventData& bag) const override;
    config::ScenarioDifficulty difficulty;
    bool isWin;
    int32_t battleCount;
    int32_t battleTime;
    int32_t round;
    int32_t kill;
};

// A daily-challenge stage begun or cleared: "round", "difficulty".
class EventWarRound final : public BaseEventWarMetric {
public:
    EventWarRound(MetricName metricName, const BaseData& baseData, config::ScenarioDifficulty difficulty, int32_t round)
        : BaseEventWarMetric(metricName, baseData), difficulty(difficulty), round(round) {}

private:
    void AddParams(CustomEventData& bag) const override;
    config::ScenarioDifficulty difficulty;
    int32_t round;
};

}  // namespace services
