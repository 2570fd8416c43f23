/*
 * Forwards each arena event to the analytics facade, which is fetched anew on every call, so an
 * event without a getter or with a null facade is dropped. Events about the hero describe it
 * through OfRunningGame at the moment of sending, and the duel events add figures from the
 * DuelFigures callbacks, with defaults where a callback is unset. The end of a duel depends on
 * order: it is sent only while the facade reports tracking, which StartTrackCoreLoopEndPvp asks
 * for at the start.
 */
#include "features/arena/ArenaAnalytics.h"

#include "services/analytics/BaseData.h"
#include "services/analytics/Metric.h"
#include "services/analytics/coreloop/CoreloopData.h"
#include "services/analytics/progression/PlayerProgressionData.h"

namespace features {

void ArenaAnalytics::SendCoreLoopArena(const userdata::MainCharacterData& hero, services::MetricName metricName,
                                       int32_t seasonalCode) {
    // The getter is tested first because calling an empty std::function throws.
    if (const auto facade = metric ? metric() : nullptr)
        facade->SendCoreLoopArena(services::DefaultCoreloopData::OfRunningGame(hero), metricName, seasonalCode);
}

void ArenaAnalytics::SendCoreLoopClaimRewardPvp(const userdata::MainCharacterData& hero, int32_t seasonalCode) {
    if (const auto facade = metric ? metric() : nullptr)
        facade->SendCoreLoopClaimRewardPvp(services::DefaultCoreloopData::OfRunningGame(hero), seasonalCode);
}

void ArenaAnalytics::SendCoreLoopArenaRankup(const userdata::MainCharacterData& hero) {
    if (const auto facade = metric ? metric() : nullptr)
        facade->SendCoreLoopArenaRankup(services::DefaultCoreloopData::OfRunningGame(hero));
}

void ArenaAnalytics::SendCoreLoopMatchup(services::MetricName metricName, const std::string& winnerName, int32_t seasonalCode) {
    if (const auto facade = metric ? metric() : nullptr) facade->SendCoreLoopMatchup(metricName, winnerName, seasonalCode);
}

void ArenaAnalytics::SendCoreLoopStartPvp(userdata::MainCharacterData& hero, int32_t seasonalCode, int32_t rivalPower) {
    const auto facade = metric ? metric() : nullptr;
    if (!facade) return;
    // RelicsOf pads its list to two entries, so relics[0] and relics[1] exist even for a hero
    // without relics.
    const std::vector<dungeon::AncientEquipmentMetric> relics = RelicsOf(hero);
    facade->SendCoreLoopStartPvp(services::DefaultCoreloopData::OfRunningGame(hero), seasonalCode,
                                 services::ArenaStandingOf(hero), relics[0], relics[1], FighterOf(hero), rivalPower);
}

void ArenaAnalytics::StartTrackCoreLoopEndPvp(int32_t rivalPower) {
    if (const auto facade = metric ? metric() : nullptr) facade->StartTrackCoreLoopEndPvp(Now(), rivalPower);
}

void ArenaAnalytics::SendCoreLoopEndPvp(userdata::MainCharacterData& hero, int32_t seasonalCode, bool isLose) {
    const auto facade = metric ? metric() : nullptr;
    // Without tracking there is no start to measure the duel from, so the end is left out.
    if (!facade || !facade->IsTrackingCoreLoopEndPvp()) return;
    facade->SendCoreLoopEndPvp(Now(), services::DefaultCoreloopData::OfRunningGame(hero), seasonalCode,
                               services::ArenaStandingOf(hero), isLose, FighterOf(hero));
}

void ArenaAnalytics::SendAncientEnterPvP(userdata::MainCharacterData& hero) {
    const auto facade = metric ? metric() : nullptr;
    if (!facade) return;
    const std::vector<dungeon::AncientEquipmentMetric> relics = RelicsOf(hero);
    facade->SendAncientEnterPvP(services::BaseData::OfRunningGame(hero), relics[0], relics[1]);
}

services::PvpFighter ArenaAnalytics::FighterOf(userdata::MainCharacterData& hero) const {
    return duel.fighter ? duel.fighter(hero) : services::PvpFighter{};
}

std::vector<dungeon::AncientEquipmentMetric> ArenaAnalytics::RelicsOf(userdata::MainCharacterData& hero) const {
    std::vector<dungeon::AncientEquipmentMetric> relics = duel.relics ? duel.relics(hero) : std::vector<dungeon::AncientEquipmentMetric>{};
    // With one relic the loop starts at 2 and adds slot 2 as empty; with none it adds slots 1 and
    // 2; with two or more it adds nothing.
    for (int32_t index = static_cast<int32_t>(relics.size()) + 1; index <= 2; ++index) relics.push_back({index, "", -1});
    return relics;
}

}  // namespace features
