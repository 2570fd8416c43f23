/*
 * Builds and sends the tutorial events. The combat steps read a CombatTutorialData, which holds
 * copied values, so later changes to the hero's gold, crystals or time don't reach an event made
 * from it. StartCombat reports a step in the first-generation bag and ProgressTutorial in the
 * second. The hub and cinematic events own their few values and need no such snapshot.
 */
#include "services/analytics/tutorial/TutorialEvents.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "config/dungeon/DungeonConfig.h"
#include "config/economy/WorldMapUtils.h"
#include "config/registry/ConfigManager.h"
#include "services/analytics/BaseData.h"
#include "services/analytics/EventData.h"
#include "services/analytics/MetricValues.h"
#include "services/analytics/Sender.h"
#include "services/state/PlayState.h"
#include "userdata/MainCharacterData.h"

namespace services {

CombatTutorialData::CombatTutorialData(config::CharacterName characterName, int32_t highestNode,
                                       std::shared_ptr<const config::DungeonConfig> dungeons, int32_t currentGold,
                                       int32_t currentCrystal, float playingTime)
    : characterName(characterName),
      highestNode(highestNode),
      dungeons(std::move(dungeons)),
      currentGold(currentGold),
      currentCrystal(currentCrystal),
      playingTime(playingTime) {}

CombatTutorialData CombatTutorialData::OfHero(const userdata::MainCharacterData& hero) {
    const auto playState = app::PlayState();
    const auto configs = playState ? playState->GetConfigManager() : nullptr;
    std::shared_ptr<const config::DungeonConfig> dungeons = configs ? configs->GetConfig<config::DungeonConfig>() : nullptr;
    // The record's world-map getter is not const; it is only read here.
    const userdata::WorldMapData* worldMap = const_cast<userdata::MainCharacterData&>(hero).GetWorldMapData();
    // A missing world map, a missing table or no playable node all give null here, which is stored
    // as -1 below. A real node is therefore found only when the table is present, and the table is
    // kept with it for naming the node later.
    const userdata::NodeProgress* highest =
        worldMap && dungeons ? config::WorldMapUtils::GetHighestPlayableNode(*worldMap, *dungeons) : nullptr;
    const BaseData baseData = BaseData::OfRunningGame(hero);
    return CombatTutorialData(baseData.CharacterName(), highest ? highest->nodeId : -1, std::move(dungeons),
                              hero.GetSoul(), hero.GetCrystal(), static_cast<float>(hero.GetTotalTimePlayed()));
}

std::string CombatTutorialData::HighestNodeId() const {
    // Checked before the table, so a snapshot without a node needs no table.
    if (highestNode == -1) return "null";
    // Reached only through the public constructor, which accepts a node without a table; OfHero
    // stores -1 in that case.
    if (!dungeons) throw std::runtime_error(fmt::format("No dungeon table to name node {0}", highestNode));
    return metric_values::NodeId(highestNode, *dungeons).Value();
}

CustomEventData CombatTutorialCustomEventData::CustomEventData() const {
    services::CustomEventData bag(ctd->CharacterName());
    bag.AddHighestNodeId(ctd->HighestNodeId())
        .AddCurrentGold(ctd->CurrentGold())
        .AddCurrentCrystal(ctd->CurrentCrystal())
        .AddPlayingTime(ctd->PlayingTime());
    return bag;
}

// The bag names the highest node, so a throw from HighestNodeId leaves before anything is sent.
void StartCombat::Send(Sender& sender) const {
    CustomEventData bag = CombatTutorialCustomEventData(*ctd).CustomEventData();
    // The number goes into both texts unpadded: step "aim" with value 12 gives "12.aim" and
    // "0_0_12".
    bag.AddStepName(fmt::format("{0}.{1}", stepValue, step)).AddStepValue(fmt::format("0_0_{0}", stepValue));
    sender.Send(MetricName::TutorialCombat2, bag);
}

// The highest node is left out, so this event never needs the dungeon table.
void ProgressTutorial::Send(Sender& sender) const {
    NewCustomEventData bag;
    bag.AddStepName(step);
    bag.AddCurrentGold(ctd->CurrentGold());
    bag.AddCurrentCrystal(ctd->CurrentCrystal());
    bag.AddPlayingTime(static_cast<int32_t>(ctd->PlayingTime()));
    sender.Send(NewMetricName::progress_tutorial, bag);
}

void HubLevel::Send(Sender& sender) const {
    CustomEventData bag(characterName);
    bag.AddHubLevel1Node(level1Node).AddHubLevel2Node(level2Node);
    sender.Send(MetricName::TutorialHubLevel, bag);
}

// The derived events differ only in the metricName they pass to the constructor; the bag is the
// same for each.
void TutorialActionMetric::Send(Sender& sender) const {
    CustomEventData bag(characterName);
    bag.AddAction(action);
    sender.Send(metricName, bag);
}

}  // namespace services
