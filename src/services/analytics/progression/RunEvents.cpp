/*
 * Builds the analytics events of dungeon and tower runs and hands them to the sender. The trackers
 * gather reasons, counts and rewards through their setters, and OnSend turns what they hold, plus
 * the duration it is given, into events, so the setters must have run by then. The free functions
 * do the same at once from their arguments. Either way a bag starts from the progression data,
 * gets the event's own keys, partly through the small helpers, and goes out under a metric name.
 * Where an event has two generations, each gets its own bag and the older one is sent first.
 */
#include "services/analytics/progression/RunEvents.h"

#include <cmath>
#include <stdexcept>

#include "config/stats/EntityAbilities.h"
#include "services/analytics/EventData.h"
#include "services/analytics/MetricNames.h"
#include "services/analytics/MetricValues.h"
#include "services/analytics/Sender.h"
#include "services/analytics/progression/PlayerProgressionData.h"

namespace services::PlayerProgressions {

namespace {

// The wrapper around the data is a temporary, gone when the call returns; callers get a bag by
// value and add their own keys to it.
CustomEventData CamelBase(const PlayerProgressionData& data) {
    return PlayerProgressionCustomEventData(data).CustomEventData();
}

NewCustomEventData SnakeBase(const PlayerProgressionData& data) {
    return PlayerProgressionCustomEventData(data).NewCustomEventData();
}

// The outcome trackers and the resurrection start from this bag, while the two start events use
// SnakeBase.
NewCustomEventData SnakeBaseWithMoney(const PlayerProgressionData& data) {
    return PlayerProgressionCustomEventData(data).NewCustomEventDataWithRealMoneySpent();
}

// Each relic is passed on with the index it carries itself, not its place in the argument list, so
// swapping the arguments changes only the order of adding.
void AddAncients(NewCustomEventData& bag, const dungeon::AncientEquipmentMetric& ancient1,
                 const dungeon::AncientEquipmentMetric& ancient2) {
    for (const dungeon::AncientEquipmentMetric* ancient : {&ancient1, &ancient2}) {
        bag.AddVisualName(ancient->visualName, ancient->index);
        bag.AddSkillId(ancient->skillId, ancient->index);
    }
}

// The power is worked out from the unrounded stats, while the stats themselves lose their
// fraction: an attack of 12.9 is sent as 12. Recomputing the power from the sent numbers can
// therefore give a slightly different result.
void AddPower(NewCustomEventData& bag, const HeroPower& power) {
    bag.AddCharacterPower(power.CharacterPower());
    bag.AddAttack(static_cast<int32_t>(power.attack));
    bag.AddHp(static_cast<int32_t>(power.hp));
    bag.AddDef(static_cast<int32_t>(power.defense));
}

void AddTowerNodes(NewCustomEventData& bag, const TowerRun& run) {
    bag.AddTowerNode(run.towerNode);
    bag.AddTowerHighestNode(run.towerHighestNode);
}

// Takes the first-generation type by reference, and also accepts the second bag of the start
// events because NewCustomEventData converts to it. The flags are passed on whether true or false.
void AddBoosts(CustomEventData& bag, const EntryBoosts& boosts) {
    bag.AddUseExpBooster(boosts.expBoosterUsed)
        .AddUseSoulBooster(boosts.soulBoosterUsed)
        .AddUseHpPotion(boosts.hpPotionUsed);
}

}  // namespace

HeroPower HeroPower::Of(const config::EntityAbilities& stats) { return HeroPower{stats.Atk, stats.HP, stats.Def}; }

int32_t HeroPower::CharacterPower() const {
    // Attack 10, hp 50 and defence 20 give sqrt(10 x (50 + 2)) = 22.8, which is returned as 22.
    const double power = std::sqrt(attack * (hp + 0.1 * defense));
    // A negative product makes sqrt return NaN, and converting NaN or infinity to an integer is
    // undefined, so both become 0.
    return std::isfinite(power) ? static_cast<int32_t>(power) : 0;
}

// Cuts toward zero instead of rounding: 95.8 seconds becomes 95.
int32_t RunTracker::MatchTime(double duration) { return static_cast<int32_t>(duration); }

// The potion count goes into both events; the reason and the time of death only into the second.
void DieInDungeonMode::OnSend(double duration) {
    CustomEventData first = CamelBase(*playerProgressionData);
    first.AddHpPotionUsageCount(hpPotionUsageCount);
    sender->Send(MetricName::PlayerProgressionDieInDungeonMode, first);
    NewCustomEventData second = SnakeBaseWithMoney(*playerProgressionData);
    second.AddDieReason(reason);
    second.AddMatchTimeUntilDie(MatchTime(duration));
    second.AddHpPotionUsageCount(hpPotionUsageCount);
    sender->Send(NewMetricName::progress_die_dungeon, second);
}

// The reason travels only in the first event, the try count, time and potions only in the second,
// so the whole loss is seen by reading both.
void LoseDungeonMode::OnSend(double duration) {
    CustomEventData first = CamelBase(*playerProgressionData);
    first.AddLosingReason(reason);
    sender->Send(MetricName::PlayerProgressionLoseDungeonMode, first);
    NewCustomEventData second = SnakeBaseWithMoney(*playerProgressionData);
    second.AddTryCount(tryCount);
    second.AddMatchTime(MatchTime(duration));
    second.AddHpPotionUsageCount(hpPotionUsageCount);
    sender->Send(NewMetricName::progress_lose_dungeon, second);
}

void WinDungeonMode::OnSend(double duration) {
    CustomEventData first = CamelBase(*playerProgressionData);
    first.AddGainedExp(gainedExp)
        .AddGainedSould(gainedSoul)
        .AddGainedItemCount(metric_values::GainedItemCount(gainedItemCount).Value())
        .AddCurrentPlayingTime(static_cast<float>(duration));
    first.RemovePlayingTime();
    sender->Send(MetricName::PlayerProgressionWinDungeonMode, first);
    // The check comes after the first Send, so a run without SetEntity still gets that event out
    // before the exception leaves OnSend. It also guards the dereference of the optional below.
    if (!entity) throw std::logic_error("WinDungeonMode has no stats of the hero");
    NewCustomEventData second = SnakeBaseWithMoney(*playerProgressionData);
    // The losses before the clear go out as the try count: a value of 3 is sent as 3, without
    // adding the winning try.
    second.AddTryCount(loseBeforeClear);
    second.AddMatchTime(MatchTime(duration));
    AddAncients(second, ancient1, ancient2);
    AddPower(second, *entity);
    // One name or the other is used, so a total of all wins has to add the two names together.
    sender->Send(isFirstTime ? NewMetricName::progress_first_win_dungeon : NewMetricName::progress_win_dungeon,
                 second);
}

// Floors, relics and hero stats come from the TowerRun given to the constructor. It has no setter,
// so it must be filled in by then, and no check for missing stats is needed here.
void DieInTowerMode::OnSend(double duration) {
    CustomEventData first = CamelBase(*playerProgressionData);
    first.AddHpPotionUsageCount(hpPotionUsageCount);
    // Tower deaths share the dungeon death's name.
    sender->Send(MetricName::PlayerProgressionDieInDungeonMode, first);
    NewCustomEventData second = SnakeBaseWithMoney(*playerProgressionData);
    second.AddDieReason(reason);
    second.AddMatchTimeUntilDie(MatchTime(duration));
    second.AddHpPotionUsageCount(hpPotionUsageCount);
    AddTowerNodes(second, run);
    AddAncients(second, run.ancient1, run.ancient2);
    AddPower(second, run.entity);
    sender->Send(NewMetricName::progress_die_tower, second);
}

// Two reasons are kept apart: losingReason, fixed at construction, goes into the first event, and
// reason, set later through Reason(), goes into the second as the die reason. It stays empty if
// Reason() is not called.
void LoseTowerMode::OnSend(double duration) {
    CustomEventData first = CamelBase(*playerProgressionData);
    first.AddLosingReason(losingReason);
    sender->Send(MetricName::PlayerProgressionLoseTowerMode, first);
    NewCustomEventData second = SnakeBaseWithMoney(*playerProgressionData);
    second.AddDieReason(reason);
    second.AddTryCount(tryCount);
    second.AddMatchTime(MatchTime(duration));
    second.AddHpPotionUsageCount(hpPotionUsageCount);
    AddTowerNodes(second, run);
    AddAncients(second, run.ancient1, run.ancient2);
    AddPower(second, run.entity);
    sender->Send(NewMetricName::progress_lose_tower, second);
}

void WinTowerMode::OnSend(double duration) {
    // The first event is the bare base; stars, time, relics, power and floors are added to the
    // second alone.
    sender->Send(MetricName::PlayerProgressionWinTowerMode, CamelBase(*playerProgressionData));
    NewCustomEventData second = SnakeBaseWithMoney(*playerProgressionData);
    second.AddStar(star);
    second.AddMatchTime(MatchTime(duration));
    AddAncients(second, run.ancient1, run.ancient2);
    AddPower(second, run.entity);
    AddTowerNodes(second, run);
    sender->Send(firstWin ? NewMetricName::progress_first_win_tower : NewMetricName::progress_win_tower, second);
}

void SendEnterDungeonMode(Sender& sender, const PlayerProgressionData& data, const EntryBoosts& boosts,
                          const dungeon::AncientEquipmentMetric& ancient1,
                          const dungeon::AncientEquipmentMetric& ancient2) {
    CustomEventData first = CamelBase(data);
    AddBoosts(first, boosts);
    sender.Send(MetricName::PlayerProgressionEnterDungeonMode, first);
    NewCustomEventData second = SnakeBase(data);
    second.AddDungeonMode();
    AddBoosts(second, boosts);
    AddAncients(second, ancient1, ancient2);
    sender.Send(NewMetricName::progress_start_dungeon, second);
}

void SendEnterTowerMode(Sender& sender, const PlayerProgressionData& data, const EntryBoosts& boosts,
                        const dungeon::AncientEquipmentMetric& ancient1, const dungeon::AncientEquipmentMetric& ancient2,
                        const std::string& towerNode, const std::string& towerHighestNode) {
    // Unlike the dungeon start, the first event carries no boosts here; they go into the second
    // alone.
    sender.Send(MetricName::PlayerProgressionEnterTowerMode, CamelBase(data));
    NewCustomEventData second = SnakeBase(data);
    second.AddTowerMode();
    AddBoosts(second, boosts);
    AddAncients(second, ancient1, ancient2);
    second.AddTowerNode(towerNode);
    second.AddTowerHighestNode(towerHighestNode);
    sender.Send(NewMetricName::progress_start_tower, second);
}

void SendRessurectInDungeonMode(Sender& sender, const PlayerProgressionData& data) {
    sender.Send(MetricName::PlayerProgressionRessurectInDungeonMode, CamelBase(data));
    sender.Send(NewMetricName::progress_resurrect_dungeon, SnakeBaseWithMoney(data));
}

void SendUseHpPotionInDungeonMode(Sender& sender, const PlayerProgressionData& data, int32_t currentHp, int32_t maxHp) {
    CustomEventData bag = CamelBase(data);
    // Both sides are cast before dividing, so 30 of 120 gives 0.25 where integer division would
    // give 0.
    bag.AddCurrentHp(currentHp).AddMaxHp(maxHp).AddHpRatio(static_cast<float>(currentHp) / static_cast<float>(maxHp));
    sender.Send(MetricName::PlayerProgressionUseHpPotionInDungeonMode, bag);
}

void SendUnlockDungeonNode(Sender& sender, const PlayerProgressionData& data) {
    sender.Send(MetricName::PlayerProgressionUnlockDungeonNode, CamelBase(data));
}

// Sends a first-generation event only, with the losses as its fail count.
void SendFirstTimeClearDungeon(Sender& sender, const PlayerProgressionData& data, int32_t loseCount) {
    CustomEventData bag = CamelBase(data);
    bag.AddFailCount(loseCount);
    sender.Send(MetricName::PlayerProgressionFirstTimeClearDungeon, bag);
}

}  // namespace services::PlayerProgressions
