/*
 * Turns a hero's saved record and the running game's config tables into the strings and numbers
 * that core-loop events carry, then packs them into event bags. DefaultCoreloopData points at the
 * record and reads balances, nodes, rank and worn pieces from it at each call, so an event shows
 * the hero as of the moment its bag is filled, and the record must outlive the description.
 * CoreloopCustomEventData knows only the CoreloopData interface. It builds the second-generation
 * heads in layers: without balances, with them, then with the worn pieces.
 */
#include "services/analytics/coreloop/CoreloopData.h"

#include <algorithm>

#include <fmt/format.h>

#include "config/dungeon/DungeonConfig.h"
#include "config/economy/WorldMapUtils.h"
#include "config/economy/equipment/AwakenEquipmentConfig.h"
#include "config/economy/equipment/EquipmentConfig.h"
#include "config/economy/equipment/EquipmentTools.h"
#include "services/analytics/EventData.h"
#include "services/analytics/MetricValues.h"
#include "services/state/PlayState.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/ArenaAndRaidRecords.h"

namespace services {

namespace {

// Two fields, like a worn piece, so the positions in a joined string do not shift when a slot is
// empty.
constexpr std::string_view kEmptySlot = "-1_0";

// The record's world map and arena getters are not const; they are only
// read here.
userdata::MainCharacterData& Record(const userdata::MainCharacterData& hero) {
    return const_cast<userdata::MainCharacterData&>(hero);
}

}  // namespace

// Fills in as much as the game can give. Without a play state the defaults stay: node -1 and null
// tables. The last node is read before the config manager is asked for, so it is kept even when
// there is no manager.
CoreloopTables CoreloopTables::OfRunningGame() {
    CoreloopTables tables;
    const auto playState = app::PlayState();
    if (!playState) return tables;
    tables.lastAdventureNode = playState->GetCurrentAdventureDungeonEnter();
    const auto configs = playState->GetConfigManager();
    if (!configs) return tables;
    tables.dungeons = configs->GetConfig<config::DungeonConfig>();
    tables.equipment = configs->GetConfig<config::EquipmentConfig>();
    tables.awakenEquipment = configs->GetConfig<config::AwakenEquipmentConfig>();
    return tables;
}

// The tables are shared pointers and live as long as this object; the record is a bare pointer,
// which keeps nothing alive.
DefaultCoreloopData::DefaultCoreloopData(BaseData baseData, const userdata::MainCharacterData& mainCharacterData,
                                         CoreloopTables tables)
    : baseData(std::move(baseData)), mainCharacterData(&mainCharacterData), tables(std::move(tables)) {}

DefaultCoreloopData DefaultCoreloopData::OfRunningGame(const userdata::MainCharacterData& hero) {
    return DefaultCoreloopData(BaseData::OfRunningGame(hero), hero, CoreloopTables::OfRunningGame());
}

std::string DefaultCoreloopData::Version() const { return baseData.Version(); }

config::CharacterName DefaultCoreloopData::CharacterName() const { return baseData.CharacterName(); }

std::string DefaultCoreloopData::LevelString() const { return baseData.LevelString(); }

int32_t DefaultCoreloopData::Level() const { return baseData.Level(); }

// An id the dungeon table lacks, or any id but -1 when there is no table, gives "null". The id -1
// skips that check and goes straight to NodeValue, possibly with a null table.
std::string DefaultCoreloopData::NodeValueOf(int32_t nodeId) const {
    if (nodeId != -1 && (!tables.dungeons || !tables.dungeons->GetDungeonInfo(nodeId))) return "null";
    return metric_values::NodeValue(nodeId, tables.dungeons.get()).Value();
}

// A missing world map, a missing dungeon table and a map with no playable node all end as "null",
// so the key is filled in each case.
std::string DefaultCoreloopData::HighestNodeId() const {
    const userdata::WorldMapData* worldMap = Record(*mainCharacterData).GetWorldMapData();
    if (!worldMap || !tables.dungeons) return "null";
    const userdata::NodeProgress* highest = config::WorldMapUtils::GetHighestPlayableNode(*worldMap, *tables.dungeons);
    return highest ? NodeValueOf(highest->nodeId) : "null";
}

// Reads the node captured when the tables were made, not the world map: it stays put while
// HighestNodeId follows the record.
std::string DefaultCoreloopData::HighestNodeValue() const { return NodeValueOf(tables.lastAdventureNode); }

int32_t DefaultCoreloopData::CurrentGold() const { return mainCharacterData->GetSoul(); }

int32_t DefaultCoreloopData::CurrentCrystal() const { return mainCharacterData->GetCrystal(); }

int32_t DefaultCoreloopData::PlayingTime() const { return baseData.PlayingTime(); }

// Tier and division go out as their enum numbers, the tier raised by one. A tier numbered 0 with a
// division numbered 2 gives "1_2".
std::string DefaultCoreloopData::HighestRankId() const {
    const userdata::RankData* highest = Record(*mainCharacterData).GetDuelArenaData().GetHighestRankData();
    if (!highest) return "0_0";
    const int32_t tier = static_cast<int32_t>(highest->ArenaTier);
    // A champion is told by rank instead of division: rank 2 gives 2, while ranks 4 and 57 both
    // give 4.
    const int32_t second = highest->ArenaTier == userdata::ArenaTier::CHAMPION ? std::min(highest->rank, 4)
                                                                                : static_cast<int32_t>(highest->Division);
    return fmt::format("{0}_{1}", tier + 1, second);
}

// The stat is computed from the piece's config id, enhance level and awaken experience, so it
// needs both equipment tables.
std::string DefaultCoreloopData::GetEquipmentIdAndMainStat(config::EquipmentType equipmentType,
                                                           config::SlotType slotType) const {
    const userdata::EquipmentCollectData* piece =
        config::EquipmentTools::GetEquipmentEquippedInSlot(*mainCharacterData, equipmentType, slotType);
    // An empty slot is answered before the tables are checked, so they are needed only once a
    // piece is worn; a worn piece with either table missing throws.
    if (!piece) return std::string(kEmptySlot);
    if (!tables.equipment || !tables.awakenEquipment)
        throw std::logic_error("The core-loop data have no equipment tables to read a worn piece");
    const userdata::EquipmentStat mainStat = config::EquipmentTools::GetEquipmentMainStatFinal(
        piece->configId, piece->enhanceLevel(), piece->awakenExp(), *tables.equipment, *tables.awakenEquipment);
    return fmt::format("{0}_{1}", piece->configId.visualId, mainStat.value);
}

std::string DefaultCoreloopData::CurrentWeapon() const {
    return GetEquipmentIdAndMainStat(config::EquipmentType::WEAPON, config::SlotType::DEFAULT);
}

// Helmet, chest, pants, two fields each. Helmet 12 with stat 340, no chest and pants 7 with stat
// 95 give "12_340_-1_0_7_95". The order is the only thing that tells the pieces apart.
std::string DefaultCoreloopData::CurrentArmor() const {
    using config::EquipmentType;
    return fmt::format("{0}_{1}_{2}", GetEquipmentIdAndMainStat(EquipmentType::HELMET, config::SlotType::DEFAULT),
                       GetEquipmentIdAndMainStat(EquipmentType::CHEST_ARMOR, config::SlotType::DEFAULT),
                       GetEquipmentIdAndMainStat(EquipmentType::PANT, config::SlotType::DEFAULT));
}

std::string DefaultCoreloopData::CurrentAccessory() const {
    using config::EquipmentType;
    return fmt::format("{0}_{1}", GetEquipmentIdAndMainStat(EquipmentType::AMULET, config::SlotType::DEFAULT),
                       GetEquipmentIdAndMainStat(EquipmentType::RING, config::SlotType::DEFAULT));
}

// Weapon, helmet, chest, wing: eight fields, in an order that readers of the string depend on.
std::string DefaultCoreloopData::CurrentCostume() const {
    using config::EquipmentType;
    return fmt::format("{0}_{1}_{2}_{3}",
                       GetEquipmentIdAndMainStat(EquipmentType::COSMETIC_WEAPON, config::SlotType::DEFAULT),
                       GetEquipmentIdAndMainStat(EquipmentType::COSMETIC_HELMET, config::SlotType::DEFAULT),
                       GetEquipmentIdAndMainStat(EquipmentType::COSMETIC_CHEST_ARMOR, config::SlotType::DEFAULT),
                       GetEquipmentIdAndMainStat(EquipmentType::COSMETIC_WING, config::SlotType::DEFAULT));
}

// Both relics share one equipment type and differ by slot, so swapping them between slots changes
// the string.
std::string DefaultCoreloopData::CurrentAncient() const {
    return fmt::format("{0}_{1}", GetEquipmentIdAndMainStat(config::EquipmentType::ANCIENT, config::SlotType::SLOT_1),
                       GetEquipmentIdAndMainStat(config::EquipmentType::ANCIENT, config::SlotType::SLOT_2));
}

// The first-generation head: level goes in as the "Level_" string and playing time as a float,
// where the second generation takes integers for both.
CustomEventData CoreloopCustomEventData::CustomEventData() const {
    const CoreloopData& data = *coreloopData;
    // The namespace is spelled out because inside this class the plain name means the method, not
    // the bag type.
    services::CustomEventData bag(data.CharacterName());
    bag.AddLevel(data.LevelString())
        .AddHighestNodeId(data.HighestNodeId())
        .AddNodeValue(data.HighestNodeValue())
        .AddCurrentGold(data.CurrentGold())
        .AddCurrentCrystal(data.CurrentCrystal())
        .AddPlayingTime(static_cast<float>(data.PlayingTime()));
    return bag;
}

// The base layer of the second generation; a key added here reaches the other two
// second-generation heads as well.
NewCustomEventData CoreloopCustomEventData::NewCustomEventDataWithoutCurrency() const {
    const CoreloopData& data = *coreloopData;
    services::NewCustomEventData bag(data.CharacterName());
    bag.AddLevel(data.Level()).AddHighestNode(data.HighestNodeId()).AddNode(data.HighestNodeValue());
    bag.AddNewPlayingTime(data.PlayingTime());
    return bag;
}

NewCustomEventData CoreloopCustomEventData::NewCustomEventData() const {
    services::NewCustomEventData bag = NewCustomEventDataWithoutCurrency();
    bag.AddCurrentGold(coreloopData->CurrentGold()).AddCurrentCrystal(coreloopData->CurrentCrystal());
    return bag;
}

// The top layer, and the one that reads worn equipment; through DefaultCoreloopData it can
// therefore throw when the equipment tables are missing.
NewCustomEventData CoreloopCustomEventData::NewCustomEventDataWithEquippedMainStat() const {
    const CoreloopData& data = *coreloopData;
    services::NewCustomEventData bag = NewCustomEventData();
    bag.AddWeapon(data.CurrentWeapon())
        .AddArmor(data.CurrentArmor())
        .AddAccessory(data.CurrentAccessory())
        .AddCostume(data.CurrentCostume())
        .AddAncient(data.CurrentAncient());
    return bag;
}

}  // namespace services
