/*
 * Sends the events of daily missions, the anniversary, the Christmas event and campaigns, in the
 * first-generation format. Daily missions share a bag with the hero and his progress, anniversary
 * and Christmas events start from the level alone, and campaign events fill a common head before
 * AddParams appends their own value. Two lookups turn an anniversary day or quest count into a
 * metric name and throw when there is none.
 */
#include "services/analytics/features/FeatureEvents.h"

#include <fmt/format.h>

#include <stdexcept>

#include "helpers/EnumNames.h"
#include "services/analytics/BaseData.h"
#include "services/analytics/EventData.h"
#include "services/analytics/MetricValues.h"
#include "services/analytics/Sender.h"

namespace services {

namespace {

// Reads everything from the captured data, so both daily-mission events send the same keys and
// differ only in name.
CustomEventData FeatureBag(const FeatureData& data) {
    CustomEventData bag(data.characterName);
    bag.AddLevel(data.level)
        .AddHighestNodeId(data.highestNodeId)
        .AddCurrentGold(data.currentGold)
        .AddCurrentCrystal(data.currentCrystal)
        .AddPlayingTime(data.playingTime);
    return bag;
}

// A live event's bag: the level alone, no hero keys.
CustomEventData LevelBag(int32_t level) {
    CustomEventData bag;
    bag.AddLevel(metric_values::Level(level).Value());
    return bag;
}

}  // namespace

void DailyMissionShow::Send(Sender& sender) const {
    sender.Send(MetricName::FeatureDailyMissionShow, FeatureBag(featureData));
}

void DailyMissionMasterQuestCompleted::Send(Sender& sender) const {
    sender.Send(GetMetricName(), FeatureBag(featureData));
}

// Counts on from the first day's name: day 3 gives FeatureAnniLoginDay1 + 2. This needs the seven
// login-day names to stay consecutive and in order in MetricName. The range check comes first,
// because the cast would accept any number.
MetricName Anniversary::GetMetricNameForAnniversaryLoginOfDay(int32_t day) {
    if (day < 1 || day > 7) throw std::out_of_range(fmt::format("No anniversary event for login day {0}", day));
    return static_cast<MetricName>(static_cast<int32_t>(MetricName::FeatureAnniLoginDay1) + day - 1);
}

// Only these three counts have an event. Any other, such as 7, throws instead of rounding to the
// nearest milestone.
MetricName Anniversary::GetMetricNameForAnniversaryQuest(int32_t questCount) {
    switch (questCount) {
        case 6: return MetricName::FeatureAnniQuest6;
        case 12: return MetricName::FeatureAnniQuest12;
        case 18: return MetricName::FeatureAnniQuest18;
        default: throw std::out_of_range(fmt::format("No anniversary event for quest count {0}", questCount));
    }
}

void Anniversary::Send(Sender& sender) const {
    CustomEventData bag = LevelBag(level);
    bag.AddContinuousDayCount(continuousDayCount);
    sender.Send(metricName, bag);
}

void Xmas::Send(Sender& sender) const {
    CustomEventData bag = LevelBag(level);
    bag.AddMile(mile);
    sender.Send(metricName, bag);
}

void XmasLogin::Send(Sender& sender) const {
    CustomEventData bag = LevelBag(level);
    bag.AddDayLeft(dayLeft).AddMile(mile);
    sender.Send(metricName, bag);
}

// The hero is given twice, once to the bag's constructor and once as the enum's text for the
// character id. The quest id comes before the values of the concrete event.
void BaseCampaignMetric::Send(Sender& sender) const {
    CustomEventData bag(baseData->CharacterName());
    bag.AddLevel(baseData->LevelString())
        .AddCharacterId(std::string(helpers::EnumToString(baseData->CharacterName())))
        .AddQuestId(questId);
    AddParams(bag);
    sender.Send(GetMetricName(), bag);
}

void CampaignClaim::AddParams(CustomEventData& bag) const { bag.AddMile(mile); }

void CampaignMasterClaim::AddParams(CustomEventData& bag) const { bag.Add("visualName", visualName); }

}  // namespace services
