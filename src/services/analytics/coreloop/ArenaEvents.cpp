/*
 * Sends the arena and duel events, each by filling a bag and passing it to a Sender under its
 * metric name. Events about the hero's progress start from a bag made by CoreloopCustomEventData;
 * the rune choice and the matchup start from an empty one. EndPvp works in two steps: SendData
 * stores the duel's outcome, and OnSend later builds the event from it.
 */
#include "services/analytics/coreloop/ArenaEvents.h"

#include <stdexcept>

#include "config/stats/EntityAbilities.h"
#include "services/analytics/EventData.h"
#include "services/analytics/Sender.h"
#include "services/analytics/coreloop/AncientEvents.h"
#include "services/analytics/coreloop/CoreloopData.h"

namespace services {

namespace {

// Shared by the start and end events, so both describe the fighter under the same keys.
void AddFighter(NewCustomEventData& bag, const PvpFighter& hero, int32_t rivalPower) {
    bag.AddPower(hero.power).AddAttack(hero.attack).AddDef(hero.defense).AddHp(hero.hp).AddRivalCharacterPower(rivalPower);
}

}  // namespace

void Arena::Send(Sender& sender) const {
    CustomEventData bag = CoreloopCustomEventData(*coreloopData).CustomEventData();
    bag.AddArenaSeasonalCode(seasonalCode);
    sender.Send(metricName, bag);
}

void ArenaRankup::Send(Sender& sender) const {
    CustomEventData bag = CoreloopCustomEventData(*coreloopData).CustomEventData();
    bag.AddHighestRankId(coreloopData->HighestRankId());
    sender.Send(MetricName::CoreLoopArenaHighestRank, bag);
}

void ChooseRune::Send(Sender& sender) const {
    CustomEventData bag;
    bag.AddArenaSeasonalCode(seasonalCode).AddRuneName(runeName);
    sender.Send(MetricName::CoreloopChooseRune, bag);
}

void Matchup::Send(Sender& sender) const {
    CustomEventData bag;
    bag.AddWinner(winnerName).AddArenaSeasonalCode(seasonalCode);
    sender.Send(metricName, bag);
}

void NewClaimRewardPvp::Send(Sender& sender) const {
    NewCustomEventData bag = CoreloopCustomEventData(*coreloopData).NewCustomEventData();
    bag.AddArenaSeasonalCode(seasonalCode);
    sender.Send(NewMetricName::core_claim_pvpseason_reward, bag);
}

// The values are filled in by position: attack, defense, hp, power. The casts drop any fraction,
// so an attack of 152.9 would be reported as 152.
PvpFighter PvpFighter::Of(const config::EntityAbilities& heroEntity, int32_t power) {
    return {static_cast<int32_t>(heroEntity.FinalAttack()), static_cast<int32_t>(heroEntity.FinalDef()),
            static_cast<int32_t>(heroEntity.FinalHp()), power};
}

void StartPvp::Send(Sender& sender) const {
    // Both duel events use the bag without currency, unlike the season reward claim.
    NewCustomEventData bag = CoreloopCustomEventData(*coreloopData).NewCustomEventDataWithoutCurrency();
    AddAncientParams(bag, ancient1);
    AddAncientParams(bag, ancient2);
    bag.AddArena(arena).AddArenaSeasonalCode(seasonalCode);
    AddFighter(bag, hero, rivalPower);
    sender.Send(NewMetricName::core_start_pvp, bag);
}

// Sends nothing itself. It keeps a pointer to data, which must therefore live until OnSend has
// run; rivalPower is not set here.
void EndPvp::SendData(const CoreloopData& data, int32_t code, std::string arenaText, bool lost, PvpFighter fighter) {
    coreloopData = &data;
    seasonalCode = code;
    arena = std::move(arenaText);
    isLose = lost;
    hero = fighter;
}

void EndPvp::OnSend(double duration) {
    // A null pointer means SendData has not run, so the event fails loudly instead of reporting a
    // duel without data.
    if (!coreloopData) throw std::logic_error("EndPvp was sent before its duel's data were given");
    NewCustomEventData bag = CoreloopCustomEventData(*coreloopData).NewCustomEventDataWithoutCurrency();
    bag.AddResult(isLose ? "lose" : "win").AddArena(arena).AddArenaSeasonalCode(seasonalCode);
    AddFighter(bag, hero, rivalPower);
    // Whole units only: a duration of 95.8 is sent as 95.
    bag.AddMatchTime(static_cast<int32_t>(duration));
    sender->Send(NewMetricName::core_end_pvp, bag);
}

}  // namespace services
