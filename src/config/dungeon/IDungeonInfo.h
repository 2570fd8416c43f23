#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/enums/ScenarioDifficulty.h"
#include "config/registry/TableMaps.h"

namespace config {

// The dungeon being played, as the dungeon runtime reads it: the dungeon
// table's rows and the battle modes' floor, room and ground records.
struct IDungeonInfo {
    virtual ~IDungeonInfo() = default;

    int32_t id = 0;
    std::string cameraId;
    std::string terrainId;
    std::string terrainColliderId;
    std::string stageCameraId;
    std::string heroSpawnLocation;
    std::vector<int32_t> stageIds;
    std::vector<int32_t> gateIds;
    std::vector<int32_t> stageActivatorIds;
    std::string nodeSpawner;
    std::string movementInfluenceId;
    // A ScenarioDifficulty member name.
    std::string difficulty;
    int32_t nodeOrder = 0;
    int32_t mapId = 0;
    int32_t maxPotion = 0;

    // The keys of these members, for the records' field lists.
    static const FieldTable<IDungeonInfo>& CommonFields();

    virtual ScenarioDifficulty GetDifficulty() const = 0;
    virtual bool MayMimicAppear() const = 0;
    virtual float MimicAppearRate() const = 0;
    // The mimic's monster id; asked only when a mimic is to appear.
    virtual std::string MimicId() const = 0;

protected:
    IDungeonInfo() = default;
    IDungeonInfo(const IDungeonInfo&) = default;
    IDungeonInfo& operator=(const IDungeonInfo&) = default;
};

}  // namespace config
