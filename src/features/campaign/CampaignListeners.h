#pragma once

#include <cstdint>

#include "userdata/records/ArenaAndRaidRecords.h"

namespace config {
class DungeonConfig;
}
namespace userdata {
struct BloodyTowerProgressData;
struct CampaignData;
struct WorldMapData;
}  // namespace userdata

// The small objects that turn the game's state into campaign metric
// updates, each made where it is needed and used at once. All report through
// UpdateCampaignQuestSignal; each logs its own failure and lets the game go
// on.
namespace campaign {

class CampaignLogic;
struct UpdateCampaignQuestSignal;

// One check-in a UTC day: the first call on a later day than the last
// check-in counts (a new record is stamped with its creation, so the
// creation day counts nothing).
class CheckInListener {
public:
    CheckInListener(userdata::CampaignData& data, UpdateCampaignQuestSignal& updates) : data(data), updates(updates) {}
    void OnUpdateCheckIn();

private:
    userdata::CampaignData& data;
    UpdateCampaignQuestSignal& updates;
};

// Brings the level counter to the hero's level by the difference.
class CharacterLevelListener {
public:
    CharacterLevelListener(const CampaignLogic& logic, UpdateCampaignQuestSignal& updates) : logic(logic), updates(updates) {}
    void OnUpdateCharacterLevel(int32_t heroLevel);

private:
    const CampaignLogic& logic;
    UpdateCampaignQuestSignal& updates;
};

// Brings the star counter to the world map's total by the difference.
class AdventureTotalStarListener {
public:
    AdventureTotalStarListener(const CampaignLogic& logic, UpdateCampaignQuestSignal& updates)
        : logic(logic), updates(updates) {}
    void OnUpdateTotalStars(const userdata::WorldMapData& worldMapData);

private:
    const CampaignLogic& logic;
    UpdateCampaignQuestSignal& updates;
};

// Credits once every tower-floor target at or below the highest cleared
// floor.
class HighestTowerFloorListener {
public:
    HighestTowerFloorListener(const userdata::BloodyTowerProgressData& tower, const CampaignLogic& logic,
                              UpdateCampaignQuestSignal& updates)
        : tower(tower), logic(logic), updates(updates) {}
    void OnUpdateHighestFloor();

private:
    const userdata::BloodyTowerProgressData& tower;
    const CampaignLogic& logic;
    UpdateCampaignQuestSignal& updates;
};

// Credits once every dungeon target (map id, node order, difficulty) that
// the world-map record has cleared.
class AdventureProgressListener {
public:
    AdventureProgressListener(const userdata::WorldMapData& worldMap, const config::DungeonConfig& dungeons,
                              const CampaignLogic& logic, UpdateCampaignQuestSignal& updates)
        : worldMap(worldMap), dungeons(dungeons), logic(logic), updates(updates) {}
    void OnUpdateMapProgress();

private:
    const userdata::WorldMapData& worldMap;
    const config::DungeonConfig& dungeons;
    const CampaignLogic& logic;
    UpdateCampaignQuestSignal& updates;
};

// Credits once every arena target (tier, division) the rank has reached: a
// lower tier, or the same tier at the division or below it (ONE is a
// tier's best).
class ArenaRankListener {
public:
    ArenaRankListener(const CampaignLogic& logic, UpdateCampaignQuestSignal& updates) : logic(logic), updates(updates) {}
    void OnUpdateRank(userdata::ArenaTier tier, userdata::ArenaDivision division, int32_t rank);

private:
    const CampaignLogic& logic;
    UpdateCampaignQuestSignal& updates;
};

}  // namespace campaign
