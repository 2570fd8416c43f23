#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "config/heroes/CharacterName.h"
#include "services/analytics/BaseData.h"

namespace config {
class BloodyTowerConfig;
class DungeonConfig;
class EntityAbilities;
class HeroData;
}  // namespace config

namespace userdata {
class MainCharacterData;
}

namespace services {

class CustomEventData;
class NewCustomEventData;

// The hero as every progression event describes it. Each read happens when
// it is asked, over the live hero record and tables, so an event sent at a
// run's end carries the balances and play time of that moment.
class PlayerProgressionData {
public:
    virtual ~PlayerProgressionData() = default;

    // "Version_" and the application version.
    virtual std::string Version() const = 0;
    virtual config::CharacterName CharacterName() const = 0;
    // "Level_" and the level.
    virtual std::string LevelString() const = 0;
    virtual int32_t Level() const = 0;
    // The label of the node being played ("1_3", "1_3_HARD", "Floor_7").
    virtual std::string NodeId() const = 0;
    // Souls and crystals held.
    virtual int32_t CurrentGold() const = 0;
    virtual int32_t CurrentCrystal() const = 0;
    // Seconds played in all.
    virtual float PlayingTime() const = 0;
    virtual float RealMoneySpent() const = 0;
    // The sortable value of the node being played ("00_01_03", "null").
    virtual std::string NodeValue() const = 0;
    // The same of the highest world-map node open to the hero.
    virtual std::string HighestNodeValue() const = 0;
    // The hero's final maximum hit points.
    virtual double Blood() const = 0;
};

// The hero record on a world-map node (-1 for none: arena and raid). The
// hero's fighter data at its current level are made once, at construction;
// `heroData` none makes Blood an error.
class DefaultPlayerProgressionData final : public PlayerProgressionData {
public:
    // No hero record throws "mainCharacterData is null".
    DefaultPlayerProgressionData(const userdata::MainCharacterData* mainCharacterData, int32_t nodeId,
                                 const config::DungeonConfig* dungeonConfig, BaseData baseData,
                                 std::shared_ptr<config::HeroData> heroData);

    std::string Version() const override;
    config::CharacterName CharacterName() const override;
    std::string LevelString() const override;
    int32_t Level() const override;
    // A node the dungeon table lacks, or -1, is an error.
    std::string NodeId() const override;
    int32_t CurrentGold() const override;
    int32_t CurrentCrystal() const override;
    float PlayingTime() const override;
    float RealMoneySpent() const override;
    // "null" for node -1; a node the table lacks is an error.
    std::string NodeValue() const override;
    // "null" when no node is open.
    std::string HighestNodeValue() const override;
    double Blood() const override;

    // The hero's arena standing, as ArenaStandingOf tells it.
    std::string Arena() const;
    // The hero's fighter stats, made at construction; none without them.
    std::unique_ptr<config::EntityAbilities> TotalStats() const;

private:
    const config::DungeonConfig& Dungeons() const;
    // The record's world map and arena getters are not const; they are only
    // read here.
    userdata::MainCharacterData& Record() const { return const_cast<userdata::MainCharacterData&>(*mainCharacterData); }

    std::shared_ptr<config::HeroData> heroData;
    BaseData baseData;
    const userdata::MainCharacterData* mainCharacterData;
    int32_t nodeId;
    const config::DungeonConfig* dungeonConfig;
};

// The hero's arena standing: "null" without this season's progress, else
// the tier's lower-case name, "_" and the division ("silver_5"); the
// champion tier, and any count past it, alone ("champion").
std::string ArenaStandingOf(const userdata::MainCharacterData& hero);

// A tower floor's label: "Floor_" and the number of the floor of that id.
class TowerNodeId {
public:
    TowerNodeId(int32_t nodeId, const config::BloodyTowerConfig* btc) : nodeId(nodeId), btc(btc) {}
    // A floor id the table lacks throws "Cannot find floor of id '{id}'".
    std::string Value() const;

private:
    int32_t nodeId;
    const config::BloodyTowerConfig* btc;
};

// A tower floor run: the floor's label and its id as the node, the wrapped
// description for everything else (the highest node stays the world map's).
class TowerPlayerProgressionData final : public PlayerProgressionData {
public:
    TowerPlayerProgressionData(std::shared_ptr<const PlayerProgressionData> ppd, const config::BloodyTowerConfig* btc,
                               int32_t nodeId)
        : ppd(std::move(ppd)), btc(btc), nodeId(nodeId) {}

    std::string Version() const override { return ppd->Version(); }
    config::CharacterName CharacterName() const override { return ppd->CharacterName(); }
    std::string LevelString() const override { return ppd->LevelString(); }
    int32_t Level() const override { return ppd->Level(); }
    std::string NodeId() const override { return TowerNodeId(nodeId, btc).Value(); }
    int32_t CurrentGold() const override { return ppd->CurrentGold(); }
    int32_t CurrentCrystal() const override { return ppd->CurrentCrystal(); }
    float PlayingTime() const override { return ppd->PlayingTime(); }
    float RealMoneySpent() const override { return ppd->RealMoneySpent(); }
    std::string NodeValue() const override { return std::to_string(nodeId); }
    std::string HighestNodeValue() const override { return ppd->HighestNodeValue(); }
    double Blood() const override { return ppd->Blood(); }

private:
    std::shared_ptr<const PlayerProgressionData> ppd;
    const config::BloodyTowerConfig* btc;
    int32_t nodeId;
};

// The wrapped description at a fixed level.
class LevelUpPlayerProgressionData final : public PlayerProgressionData {
public:
    LevelUpPlayerProgressionData(int32_t level, std::shared_ptr<const PlayerProgressionData> playerProgressionData)
        : level(level), playerProgressionData(std::move(playerProgressionData)) {}

    std::string Version() const override { return playerProgressionData->Version(); }
    config::CharacterName CharacterName() const override { return playerProgressionData->CharacterName(); }
    std::string LevelString() const override;
    int32_t Level() const override { return level; }
    std::string NodeId() const override { return playerProgressionData->NodeId(); }
    int32_t CurrentGold() const override { return playerProgressionData->CurrentGold(); }
    int32_t CurrentCrystal() const override { return playerProgressionData->CurrentCrystal(); }
    float PlayingTime() const override { return playerProgressionData->PlayingTime(); }
    float RealMoneySpent() const override { return playerProgressionData->RealMoneySpent(); }
    std::string NodeValue() const override { return playerProgressionData->NodeValue(); }
    std::string HighestNodeValue() const override { return playerProgressionData->HighestNodeValue(); }
    double Blood() const override { return playerProgressionData->Blood(); }

private:
    int32_t level;
    std::shared_ptr<const PlayerProgressionData> playerProgressionData;
};

// The base bags of the progression events over one description.
class PlayerProgressionCustomEventData {
public:
    explicit PlayerProgressionCustomEventData(const PlayerProgressionData& playerProgressionData)
        : playerProgressionData(&playerProgressionData) {}

    // "heroName", "level", "nodeId", "nodeValue", "currentGold",
    // "currentCrystal", "playingTime", "realMoneySpent".
    services::CustomEventData CustomEventData() const;
    // "hero_name", "level", "blood", "highest_node", "node", "playingTime".
    services::NewCustomEventData NewCustomEventData() const;
    // The same and "real_money_spent", whole.
    services::NewCustomEventData NewCustomEventDataWithRealMoneySpent() const;

private:
    const PlayerProgressionData* playerProgressionData;
};

}  // namespace services
