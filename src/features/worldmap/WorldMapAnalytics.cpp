/*
 * Turns analytics events of a dungeon run into lines of text and passes them to Send, which logs
 * each one and appends it to the list of sent events. Starting to track an entry, a loss or a
 * death also starts the matching tracking on the battle's facade, if there is one, before the line
 * is sent; the starts for a win and for a match end are recorded as text only. Hero and Slots
 * format the parts that several events share, so those lines keep one shape.
 */
#include "features/worldmap/WorldMapAnalytics.h"

#include <fmt/format.h>

#include <utility>

#include "config/stats/EntityAbilities.h"
#include "core/DLog.h"
#include "helpers/EnumNames.h"

namespace features {

namespace {

// Group 1, sub 2, node 15 and map 3 give "hero 1_2 node 15 map 3". Changing the pattern changes
// every event that calls this.
std::string Hero(const dungeon::DefaultPlayerProgressionData& data) {
    return fmt::format("hero {0}_{1} node {2} map {3}", data.heroGroupId, data.heroSubId, data.nodeId, data.mapId);
}

// The visual name stands in quotes so that an empty one still shows: index 1, no name and skill 0
// read "ancient 1 '' 0".
std::string Slots(const dungeon::AncientEquipmentMetric& ancient1, const dungeon::AncientEquipmentMetric& ancient2) {
    return fmt::format("ancient {0} '{1}' {2}, ancient {3} '{4}' {5}", ancient1.index, ancient1.visualName,
                       ancient1.skillId, ancient2.index, ancient2.visualName, ancient2.skillId);
}

}  // namespace

void WorldMapAnalytics::StartTrackEnterDungeonMode(const dungeon::DefaultPlayerProgressionData& generalData,
                                                   double now) {
    // Set even without a battle facade, and not cleared by any method of this class, so
    // IsTrackingEnterDungeonMode stays true from the first entry on.
    trackingEntry = true;
    if (battleMetric) battleMetric->StartTrackEnterDungeonMode(now);
    // Times are written with three decimals: 12.5 becomes "at 12.500".
    Send(fmt::format("General.StartTrackEnterDungeonMode {0} at {1:.3f}", Hero(generalData), now));
}

void WorldMapAnalytics::StartTrackPlayerProgressionLoseDungeonMode(const dungeon::DefaultPlayerProgressionData& data,
                                                                   double now) {
    // The facade receives only the time; the hero, node and map go into the text line alone.
    if (battleMetric) battleMetric->StartTrackPlayerProgressionLoseDungeonMode(now);
    Send(fmt::format("PlayerProgression.StartTrackLoseDungeonMode {0} at {1:.3f}", Hero(data), now));
}

void WorldMapAnalytics::StartTrackPlayerProgressionDieInDungeonMode(const dungeon::DefaultPlayerProgressionData& data,
                                                                    double now) {
    if (battleMetric) battleMetric->StartTrackPlayerProgressionDieInDungeonMode(now);
    Send(fmt::format("PlayerProgression.StartTrackDieInDungeonMode {0} at {1:.3f}", Hero(data), now));
}

void WorldMapAnalytics::StartTrackPlayerProgressionWinDungeonMode(const dungeon::DefaultPlayerProgressionData& data,
                                                                  double now) {
    Send(fmt::format("PlayerProgression.StartTrackWinDungeonMode {0} at {1:.3f}", Hero(data), now));
}

// The details of a win go out as events of their own under the WinDungeonMode prefix. They carry
// no hero or node, so only their position in the list ties them to the win they describe.
void WorldMapAnalytics::SetAncientOfPlayerProgressionWinDungeonMode(const dungeon::AncientEquipmentMetric& ancient1,
                                                                    const dungeon::AncientEquipmentMetric& ancient2) {
    Send(fmt::format("PlayerProgression.WinDungeonMode.Ancient {0}", Slots(ancient1, ancient2)));
}

void WorldMapAnalytics::SetEntityAbilitiesOfPlayerProgressionWinDungeonMode(const config::EntityAbilities& totalStats) {
    Send(fmt::format("PlayerProgression.WinDungeonMode.EntityAbilities HP {0} Atk {1} Def {2}", totalStats.HP,
                     totalStats.Atk, totalStats.Def));
}

void WorldMapAnalytics::SendPlayerProgressionEnterDungeonMode(const dungeon::DefaultPlayerProgressionData& data,
                                                              bool expBoosterUsed, bool soulBoosterUsed,
                                                              bool hpPotionUsed,
                                                              const dungeon::AncientEquipmentMetric& ancient1,
                                                              const dungeon::AncientEquipmentMetric& ancient2) {
    // fmt prints bools as words, so a run with just the soul booster reads "exp booster false soul
    // booster true hp potion false".
    Send(fmt::format("PlayerProgression.EnterDungeonMode {0} exp booster {1} soul booster {2} hp potion {3}, {4}",
                     Hero(data), expBoosterUsed, soulBoosterUsed, hpPotionUsed, Slots(ancient1, ancient2)));
}

void WorldMapAnalytics::SendPlayerProgressionStartMatch(const dungeon::DefaultPlayerProgressionData& data,
                                                        config::BattleMode battleMode, const std::string& arena,
                                                        int32_t season) {
    Send(fmt::format("PlayerProgression.StartMatch {0} mode {1} arena {2} season {3}", Hero(data),
                     helpers::EnumToString(battleMode), arena, season));
}

void WorldMapAnalytics::StartTrackPlayerProgressionEndMatch(const dungeon::DefaultPlayerProgressionData& data,
                                                            config::BattleMode battleMode, const std::string& arena,
                                                            int32_t season, double now) {
    Send(fmt::format("PlayerProgression.StartTrackEndMatch {0} mode {1} arena {2} season {3} at {4:.3f}", Hero(data),
                     helpers::EnumToString(battleMode), arena, season, now));
}

void WorldMapAnalytics::SendAncientEnterPvE(const dungeon::DefaultPlayerProgressionData& baseData,
                                            const dungeon::AncientEquipmentMetric& ancient1,
                                            const dungeon::AncientEquipmentMetric& ancient2) {
    // Leaves out the node and map, which is why the hero is formatted here and not through Hero.
    Send(fmt::format("Ancient.EnterPvE hero {0}_{1}, {2}", baseData.heroGroupId, baseData.heroSubId,
                     Slots(ancient1, ancient2)));
}

// This method and the two after it implement config::WorldMapClearMetric, so what a node clear
// reports lands in the same list as the entry's events, in call order.
void WorldMapAnalytics::SetFirstWinOfPlayerProgressionWinDungeonMode(bool firstWin) {
    Send(fmt::format("PlayerProgression.WinDungeonMode.FirstWin {0}", firstWin));
}

void WorldMapAnalytics::SetLoseBeforeClearOfPlayerProgressionWinDungeonMode(int32_t loseBeforeClear) {
    Send(fmt::format("PlayerProgression.WinDungeonMode.LoseBeforeClear {0}", loseBeforeClear));
}

void WorldMapAnalytics::SendPlayerProgressionUnlockDungeonNode(int32_t nodeId) {
    Send(fmt::format("PlayerProgression.UnlockDungeonNode node {0}", nodeId));
}

// Logging comes first because the move leaves the string's content unspecified. The push may
// reallocate the list, so iterators or element references taken from Sent() must not be used after
// the next event.
void WorldMapAnalytics::Send(std::string event) {
    core::DLog::Log("Analytics: " + event);
    sent.push_back(std::move(event));
}

}  // namespace features
