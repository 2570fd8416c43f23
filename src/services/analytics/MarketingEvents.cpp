/*
 * Sends milestone events through one fixed sequence: Send fills the common hero values, lets the
 * subclass add its own key through AddParams, then asks it for the event name. Send keeps no
 * state, so each call sends the event again.
 */
#include "services/analytics/MarketingEvents.h"

#include <fmt/format.h>

#include "services/analytics/EventData.h"
#include "services/analytics/MetricNames.h"
#include "services/analytics/Sender.h"

namespace services {

namespace {

// Joins the metric's text and the value with an underscore: a battle count of 10 ends the name in
// "_10".
std::string Milestone(MetricName name, int32_t value) {
    return fmt::format("{0}_{1}", MetricNameMethods::Value(name), value);
}

}  // namespace

void BaseMarketingMetric::Send(Sender& sender) const {
    CustomEventData bag(baseData.CharacterName());
    bag.AddLevel(baseData.LevelString())
        .AddVersion(baseData.Version())
        .AddPlayingTime(static_cast<float>(baseData.PlayingTime()));
    AddParams(bag);
    sender.Send(GetMetricName(), bag);
}

std::string MarketingPvPBattle::GetMetricName() const { return Milestone(MetricName::MarketingPvPBattle, battleCount); }

void MarketingPvPBattle::AddParams(CustomEventData& bag) const { bag.AddBattleCount(battleCount); }

std::string MarketingDailyLoginClaimed::GetMetricName() const {
    return Milestone(MetricName::MarketingDailyLoginClaimed, day);
}

void MarketingDailyLoginClaimed::AddParams(CustomEventData& bag) const { bag.AddDailyCount(std::to_string(day)); }

// Takes the number from the same baseData that gives the bag its level text, hence no key of its
// own.
std::string MarketingLevelUp::GetMetricName() const { return Milestone(MetricName::MarketingLevelUp, baseData.Level()); }

}  // namespace services
