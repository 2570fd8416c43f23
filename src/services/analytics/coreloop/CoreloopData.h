#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/enums/EquipmentEnums.h"
#include "config/heroes/CharacterName.h"
#include "services/analytics/BaseData.h"

namespace config {
class AwakenEquipmentConfig;
class DungeonConfig;
class EquipmentConfig;
}  // namespace config

namespace userdata {
class MainCharacterData;
}

namespace services {

class CustomEventData;
class NewCustomEventData;

// The hero as the core-loop events (economy, arena, raid) describe it at the
// moment of the action.
class CoreloopData {
public:
    virtual ~CoreloopData() = default;

    // "Version_" and the application version.
    virtual std::string Version() const = 0;
    virtual config::CharacterName CharacterName() const = 0;
    // "Level_" and the level.
    virtual std::string LevelString() const = 0;
    virtual int32_t Level() const = 0;
    // The sortable value of the highest playable world-map node.
    virtual std::string HighestNodeId() const = 0;
    // The same of the adventure node entered last; "null" for none.
    virtual std::string HighestNodeValue() const = 0;
    // Souls and crystals held.
    virtual int32_t CurrentGold() const = 0;
    virtual int32_t CurrentCrystal() const = 0;
    // Seconds played in all.
    virtual int32_t PlayingTime() const = 0;
    // The best arena rank reached: tier number (bronze 1) and division, or
    // the rank capped at 4 for a champion; "0_0" before any.
    virtual std::string HighestRankId() const = 0;
    // The worn pieces, each as visual id "_" final main stat ("-1_0" for an
    // empty slot), joined by "_".
    virtual std::string CurrentWeapon() const = 0;
    virtual std::string CurrentArmor() const = 0;
    virtual std::string CurrentAccessory() const = 0;
    virtual std::string CurrentCostume() const = 0;
    virtual std::string CurrentAncient() const = 0;
};

// The tables a hero description reads and the adventure node entered last
// (-1 for none).
struct CoreloopTables {
    std::shared_ptr<const config::DungeonConfig> dungeons;
    std::shared_ptr<const config::EquipmentConfig> equipment;
    std::shared_ptr<const config::AwakenEquipmentConfig> awakenEquipment;
    int32_t lastAdventureNode = -1;

    // The running game's tables and its last adventure entry.
    static CoreloopTables OfRunningGame();
};

// The description over the hero's saved record, read again at every call.
// A node the dungeon table lacks reads "null"; a worn piece is read "-1_0"
// without the equipment tables.
class DefaultCoreloopData : public virtual CoreloopData {
public:
    DefaultCoreloopData(BaseData baseData, const userdata::MainCharacterData& mainCharacterData, CoreloopTables tables);
    // Over the running game's tables, versions and hero table.
    static DefaultCoreloopData OfRunningGame(const userdata::MainCharacterData& hero);

    std::string Version() const override;
    config::CharacterName CharacterName() const override;
    std::string LevelString() const override;
    int32_t Level() const override;
    std::string HighestNodeId() const override;
    std::string HighestNodeValue() const override;
    int32_t CurrentGold() const override;
    int32_t CurrentCrystal() const override;
    int32_t PlayingTime() const override;
    std::string HighestRankId() const override;
    std::string CurrentWeapon() const override;
    std::string CurrentArmor() const override;
    std::string CurrentAccessory() const override;
    std::string CurrentCostume() const override;
    std::string CurrentAncient() const override;

    std::string CharacterId() const { return baseData.CharacterId(); }
    // The piece worn in that type and slot: visual id "_" final main stat.
    std::string GetEquipmentIdAndMainStat(config::EquipmentType equipmentType, config::SlotType slotType) const;

private:
    std::string NodeValueOf(int32_t nodeId) const;

    BaseData baseData;
    const userdata::MainCharacterData* mainCharacterData;
    CoreloopTables tables;
};

// The heads of the core-loop bags over one description.
class CoreloopCustomEventData {
public:
    explicit CoreloopCustomEventData(const CoreloopData& coreloopData) : coreloopData(&coreloopData) {}

    // "heroName", "level", "highestNodeId", "nodeValue", "currentGold",
    // "currentCrystal", "playingTime".
    services::CustomEventData CustomEventData() const;
    // "hero_name", "level", "highest_node", "node", "playing_time".
    services::NewCustomEventData NewCustomEventDataWithoutCurrency() const;
    // The same and "current_gold", "current_crystal".
    services::NewCustomEventData NewCustomEventData() const;
    // The same and "weapon", "armor", "accessory", "costume", "ancient".
    services::NewCustomEventData NewCustomEventDataWithEquippedMainStat() const;

private:
    const CoreloopData* coreloopData;
};

}  // namespace services
