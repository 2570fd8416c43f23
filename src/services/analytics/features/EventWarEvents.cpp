/*
 * Sends the event-war and daily-challenge events through one shared routine.
 * BaseEventWarMetric::Send starts a bag with the hero's name and level, lets the concrete event
 * append its own values through AddParams, and sends the bag under the name given at construction.
 */
#include "services/analytics/features/EventWarEvents.h"

#include "helpers/EnumNames.h"
#include "services/analytics/BaseData.h"
#include "services/analytics/EventData.h"
#include "services/analytics/Sender.h"
#include "userdata/records/WorldMapRecords.h"

namespace services {

namespace {

// Makes the text for every event here that carries a difficulty, so they all spell it alike.
std::string DifficultyName(config::ScenarioDifficulty difficulty) {
    return std::string(helpers::EnumToString(difficulty));
}

}  // namespace

void BaseEventWarMetric::Send(Sender& sender) const {
    CustomEventData bag(baseData->CharacterName());
    bag.AddLevel(baseData->LevelString());
    // Must run before the send below, which passes on the bag as filled so far.
    AddParams(bag);
    sender.Send(metricName, bag);
}

void EventWarClaim::AddParams(CustomEventData& bag) const { bag.AddRewardId(rewardId).AddToken(token); }

void EventWarTokenIn::AddParams(CustomEventData& bag) const {
    bag.AddToken(token).AddQuantity(quantity).AddSource(source);
}

void EventWarStartChallenge::AddParams(CustomEventData& bag) const {
    bag.AddDifficulty(DifficultyName(difficulty)).AddBattleCount(battleCount);
}

// Copies the battle's time, round and kills out of the record at once, so the record need not
// outlive this constructor, unlike the hero's data.
EventWarEndChallenge::EventWarEndChallenge(const BaseData& baseData, config::ScenarioDifficulty difficulty, bool isWin,
                                           int32_t battleCount, const userdata::DailyChallengeRecord& record)
    : BaseEventWarMetric(MetricName::FeatureEventWarEndChallenge, baseData),
      difficulty(difficulty),
      isWin(isWin),
      battleCount(battleCount),
      battleTime(record.BattleTime()),
      round(record.Round()),
      kill(record.EnemiesDefeated()) {}

void EventWarEndChallenge::AddParams(CustomEventData& bag) const {
    bag.AddDifficulty(DifficultyName(difficulty))
        .AddWin(isWin)
        .AddBattleCount(battleCount)
        .AddPlayingTime(static_cast<float>(battleTime))
        .AddRound(round)
        .AddKill(kill);
}

// Doesn't depend on whether the stage was begun or cleared; that shows only in the metric name the
// caller passed in.
void EventWarRound::AddParams(CustomEventData& bag) const {
    bag.AddRound(round).AddDifficulty(DifficultyName(difficulty));
}

}  // namespace services
