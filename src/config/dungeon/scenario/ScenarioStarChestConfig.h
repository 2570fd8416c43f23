#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/enums/ScenarioDifficulty.h"
#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"
#include "userdata/records/ItemInfo.h"

namespace config {

// A chest of a world map that opens at a number of stars of one difficulty.
struct ScenarioStarChestRewardInfo {
    int32_t id = 0;
    int32_t mapId = 0;
    int32_t requireStar = 0;
    // An ItemType member name.
    std::string rewardType;
    int32_t value = 0;
    int32_t quantity = 0;
    // A ScenarioDifficulty member name.
    std::string difficulty;

    static const FieldTable<ScenarioStarChestRewardInfo>& JsonFields();

    // The member name or number of difficulty; NORMAL on any failure.
    ScenarioDifficulty GetDifficulty() const;
    // The reward; a type that names no item kind is logged and gives the
    // kind Invalid.
    userdata::ItemInfo GetItemInfo() const;
};

// The star chests of the world maps, by map and difficulty.
class ScenarioStarChestConfig : public IConfig {
public:
    // Keys are not used.
    OrderedMap<ScenarioStarChestRewardInfo> chests;

    static const TableType& Type();
    static const FieldTable<ScenarioStarChestConfig>& JsonFields();

    // Files every chest under its map and difficulty, by ascending stars.
    void OnMapValue(const std::string& content) override;

    // The chests of a map at a difficulty by ascending stars; an empty list
    // when there are none.
    std::vector<const ScenarioStarChestRewardInfo*> GetChestRewardInfos(int32_t mapId, ScenarioDifficulty difficulty) const;

private:
    // Map id, "_" and difficulty name ("2_HELL").
    OrderedMap<std::vector<const ScenarioStarChestRewardInfo*>> cache;
};

}  // namespace config
