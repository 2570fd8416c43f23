#pragma once

#include <cstdint>
#include <string>

#include "config/heroes/CharacterName.h"
#include "services/analytics/MetricNames.h"

namespace services {

class BaseData;
class CustomEventData;
class Sender;

// The hero as the daily-mission events describe it, taken by the caller.
struct FeatureData {
    config::CharacterName characterName = config::CharacterName::Undefined;
    // "Level_" and the whole level.
    std::string level;
    // The highest playable world-map node's label.
    std::string highestNodeId;
    int32_t currentGold = 0;
    int32_t currentCrystal = 0;
    float playingTime = 0;
};

// The daily-quest screen shown: "Feature.DailyMissionShow" with "heroName",
// "level", "highestNodeId", "currentGold", "currentCrystal", "playingTime".
class DailyMissionShow final {
public:
    explicit DailyMissionShow(FeatureData featureData) : featureData(std::move(featureData)) {}
    void Send(Sender& sender) const;

private:
    FeatureData featureData;
};

// The daily master quest's reward claimed, with the same bag.
class DailyMissionMasterQuestCompleted {
public:
    explicit DailyMissionMasterQuestCompleted(FeatureData featureData) : featureData(std::move(featureData)) {}
    virtual ~DailyMissionMasterQuestCompleted() = default;
    void Send(Sender& sender) const;

protected:
    virtual MetricName GetMetricName() const { return MetricName::FeatureDailyMissionMasterQuestCompleted; }

private:
    FeatureData featureData;
};

// A daily quest's reward claimed.
class DailyMissionMinorQuestCompleted final : public DailyMissionMasterQuestCompleted {
public:
    using DailyMissionMasterQuestCompleted::DailyMissionMasterQuestCompleted;

private:
    MetricName GetMetricName() const override { return MetricName::FeatureDailyMissionMinorQuestCompleted; }
};

// An anniversary login day or quest milestone claimed: "level" and
// "continuousDayCount", without hero keys.
class Anniversary final {
public:
    Anniversary(MetricName metricName, int32_t level, int32_t continuousDayCount)
        : metricName(metricName), level(level), continuousDayCount(continuousDayCount) {}

    // Login days 1 to 7 and quest milestones 6, 12 and 18; any other throws.
    static MetricName GetMetricNameForAnniversaryLoginOfDay(int32_t day);
    static MetricName GetMetricNameForAnniversaryQuest(int32_t questCount);

    void Send(Sender& sender) const;

private:
    MetricName metricName;
    int32_t level;
    int32_t continuousDayCount;
};

// A winter online gift or snow-war milestone claimed: "level" and "mile".
class Xmas final {
public:
    Xmas(MetricName metricName, int32_t level, int32_t mile) : metricName(metricName), level(level), mile(mile) {}
    void Send(Sender& sender) const;

private:
    MetricName metricName;
    int32_t level;
    int32_t mile;
};

// A winter login reward claimed: "level", "dayLeft", "mile".
class XmasLogin final {
public:
    XmasLogin(MetricName metricName, int32_t level, int32_t mile, int32_t dayLeft)
        : metricName(metricName), level(level), mile(mile), dayLeft(dayLeft) {}
    void Send(Sender& sender) const;

private:
    MetricName metricName;
    int32_t level;
    int32_t mile;
    int32_t dayLeft;
};

// A seven-day campaign quest claimed: "heroName", "level", "characterId"
// (the hero class again), "questId", then the event's own key. The hero
// must outlive the event.
class BaseCampaignMetric {
public:
    virtual ~BaseCampaignMetric() = default;
    void Send(Sender& sender) const;

protected:
    BaseCampaignMetric(const BaseData& baseData, int32_t questId) : baseData(&baseData), questId(questId) {}
    virtual MetricName GetMetricName() const = 0;
    virtual void AddParams(CustomEventData& bag) const = 0;

private:
    const BaseData* baseData;
    int32_t questId;
};

// An ordinary quest: "Feature.Campaign" with "mile", the master progress.
class CampaignClaim final : public BaseCampaignMetric {
public:
    CampaignClaim(const BaseData& baseData, int32_t questId, int32_t mile) : BaseCampaignMetric(baseData, questId), mile(mile) {}

private:
    MetricName GetMetricName() const override { return MetricName::FeatureCampaign; }
    void AddParams(CustomEventData& bag) const override;
    int32_t mile;
};

// The master quest: "Feature.CampaignPet" with "visualName".
class CampaignMasterClaim final : public BaseCampaignMetric {
public:
    CampaignMasterClaim(const BaseData& baseData, int32_t questId, std::string visualName)
        : BaseCampaignMetric(baseData, questId), visualName(std::move(visualName)) {}

private:
    MetricName GetMetricName() const override { return MetricName::FeatureCampaignPet; }
    void AddParams(CustomEventData& bag) const override;
    std::string visualName;
};

}  // namespace services
