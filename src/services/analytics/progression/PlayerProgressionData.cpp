/*
 * Answers the progression events' questions about a hero and packs the answers into the two
 * generations of base bags. DefaultPlayerProgressionData reads the hero record and tables on each
 * call, while other descriptions wrap one and replace some answers; the bag builders use only the
 * interface, so they accept any of them. An ordinary absence, such as no open node, becomes the
 * text "null", but a missing table or missing stats throws when needed. The hero record and
 * dungeon table are held as plain pointers and must outlive the description.
 */
#include "services/analytics/progression/PlayerProgressionData.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <fmt/format.h>

#include "config/dungeon/DungeonConfig.h"
#include "config/dungeon/tower/BloodyTowerConfig.h"
#include "config/economy/WorldMapUtils.h"
#include "config/fighters/HeroData.h"
#include "config/stats/EntityAbilities.h"
#include "helpers/EnumNames.h"
#include "services/analytics/EventData.h"
#include "services/analytics/MetricValues.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/ArenaRankRules.h"

namespace services {

namespace {

const userdata::MainCharacterData& Required(const userdata::MainCharacterData* hero) {
    if (!hero) throw std::invalid_argument(fmt::format("{0} is null", "mainCharacterData"));
    return *hero;
}

}  // namespace

// Members are initialised in the order they are declared, so the comma expression for baseData
// checks the hero before the pointer is stored, and a null hero leaves no object behind. A null
// dungeon table is accepted here and throws only once a node label or value needs it.
DefaultPlayerProgressionData::DefaultPlayerProgressionData(const userdata::MainCharacterData* mainCharacterData,
                                                           int32_t nodeId, const config::DungeonConfig* dungeonConfig,
                                                           BaseData baseData,
                                                           std::shared_ptr<config::HeroData> heroData)
    : heroData(std::move(heroData)), baseData((Required(mainCharacterData), std::move(baseData))),
      mainCharacterData(mainCharacterData), nodeId(nodeId), dungeonConfig(dungeonConfig) {}

const config::DungeonConfig& DefaultPlayerProgressionData::Dungeons() const {
    if (!dungeonConfig) throw std::logic_error("The progression data have no dungeon table");
    return *dungeonConfig;
}

std::string DefaultPlayerProgressionData::Version() const { return baseData.Version(); }

config::CharacterName DefaultPlayerProgressionData::CharacterName() const { return baseData.CharacterName(); }

std::string DefaultPlayerProgressionData::LevelString() const { return baseData.LevelString(); }

int32_t DefaultPlayerProgressionData::Level() const { return baseData.Level(); }

std::string DefaultPlayerProgressionData::NodeId() const { return metric_values::NodeId(nodeId, Dungeons()).Value(); }

int32_t DefaultPlayerProgressionData::CurrentGold() const { return mainCharacterData->GetSoul(); }

int32_t DefaultPlayerProgressionData::CurrentCrystal() const { return mainCharacterData->GetCrystal(); }

float DefaultPlayerProgressionData::PlayingTime() const {
    return static_cast<float>(mainCharacterData->GetTotalTimePlayed());
}

float DefaultPlayerProgressionData::RealMoneySpent() const {
    return static_cast<float>(mainCharacterData->GetRealMoneySpent());
}

std::string DefaultPlayerProgressionData::NodeValue() const {
    // Node -1 must not reach Dungeons(), which throws without a table; this lets a run with no
    // node report "null" even when no table was given.
    return metric_values::NodeValue(nodeId, nodeId == -1 ? nullptr : &Dungeons()).Value();
}

// The world map is checked first, so a hero without one gives "null" with no table needed. With a
// world map the table is required, even if the node being played is -1.
std::string DefaultPlayerProgressionData::HighestNodeValue() const {
    const userdata::WorldMapData* worldMap = Record().GetWorldMapData();
    if (!worldMap) return "null";
    const userdata::NodeProgress* highest = config::WorldMapUtils::GetHighestNodeWithHigherOrSameStatus(
        *worldMap, Dungeons(), userdata::NodeStatus::UNLOCKED);
    return highest ? metric_values::NodeValue(highest->nodeId, &Dungeons()).Value() : "null";
}

double DefaultPlayerProgressionData::Blood() const {
    const std::unique_ptr<config::EntityAbilities> stats = TotalStats();
    if (!stats) throw std::logic_error("The progression data have no fighter stats of the hero");
    return stats->HP;
}

// The caller owns the returned object; Blood copies the hit points out before its own is freed.
std::unique_ptr<config::EntityAbilities> DefaultPlayerProgressionData::TotalStats() const {
    return heroData ? heroData->GetTotalStats() : nullptr;
}

std::string DefaultPlayerProgressionData::Arena() const { return ArenaStandingOf(*mainCharacterData); }

std::string ArenaStandingOf(const userdata::MainCharacterData& hero) {
    // The record's arena getter is not const; it is only read here.
    const userdata::UserSeasonProgress* progress =
        const_cast<userdata::MainCharacterData&>(hero).GetDuelArenaData().GetUserSeasonProgress();
    if (!progress) return "null";
    const userdata::LadderPosition position = userdata::LadderPositionOf(progress->s);
    const auto champion = static_cast<int64_t>(userdata::ArenaTier::CHAMPION);
    // This test must come before the enum name is looked up, since a tier past the champion's has
    // no division to show and may have no name.
    if (position.tier >= champion) return "champion";
    std::string tier = helpers::EnumToString(static_cast<userdata::ArenaTier>(position.tier));
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char can hold.
    std::transform(tier.begin(), tier.end(), tier.begin(), [](unsigned char c) { return std::tolower(c); });
    return fmt::format("{0}_{1}", tier, position.division);
}

std::string TowerNodeId::Value() const {
    const config::BloodyTowerFloorInfo* floor = nullptr;
    // The id is looked up, but the label shows the floor's own number, which may differ from it. A
    // null table is reported with the same message as an unknown id.
    if (!btc || !btc->FindFloorById(nodeId, floor) || !floor)
        throw std::out_of_range(fmt::format("Cannot find floor of id '{0}'", nodeId));
    return fmt::format("Floor_{0}", floor->floor);
}

// Must be replaced together with Level(): the first-generation bag reads this text and the second
// reads the number, so they would otherwise disagree.
std::string LevelUpPlayerProgressionData::LevelString() const { return metric_values::Level(level).Value(); }

CustomEventData PlayerProgressionCustomEventData::CustomEventData() const {
    const PlayerProgressionData& data = *playerProgressionData;
    // The services:: prefix is needed because, inside this method, the bare name means the member
    // function and not the bag type.
    services::CustomEventData bag(data.CharacterName());
    bag.AddLevel(data.LevelString())
        .AddNodeId(data.NodeId())
        .AddNodeValue(data.NodeValue())
        .AddCurrentGold(data.CurrentGold())
        .AddCurrentCrystal(data.CurrentCrystal())
        .AddPlayingTime(data.PlayingTime())
        .AddRealMoneySpent(data.RealMoneySpent());
    return bag;
}

// Does not ask for NodeId, so it also works for node -1, where "node" becomes "null". It does need
// fighter stats, because Blood throws without them.
NewCustomEventData PlayerProgressionCustomEventData::NewCustomEventData() const {
    const PlayerProgressionData& data = *playerProgressionData;
    services::NewCustomEventData bag(data.CharacterName());
    bag.AddLevel(data.Level());
    bag.AddBlood(data.Blood());
    bag.AddHighestNode(data.HighestNodeValue());
    bag.AddNode(data.NodeValue());
    // The first generation's key and kind, as the catalogue has it.
    bag.CustomEventData::AddPlayingTime(data.PlayingTime());
    return bag;
}

NewCustomEventData PlayerProgressionCustomEventData::NewCustomEventDataWithRealMoneySpent() const {
    // The call on the right is the member function above, not a constructor, so the bag already
    // holds the hero's keys.
    services::NewCustomEventData bag = NewCustomEventData();
    bag.AddRealMoneySpent(playerProgressionData->RealMoneySpent());
    return bag;
}

}  // namespace services
