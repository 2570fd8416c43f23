/*
 * Answers questions about the tower by joining two things the caller passes in, the hero's
 * progress record and the tower table. The functions keep no state of their own, and only
 * CheckUnLockBloodyTower writes: to the record and to two saved preferences. The table throws for
 * a floor it lacks; CheckUnLockBloodyTower and GetFloorStatus turn that into an answer, while
 * GetLevelRequiredToUnlockFloor lets it through to its caller.
 */
#include "config/dungeon/tower/BloodyTowerUtils.h"

#include "config/dungeon/tower/BloodyTowerConfig.h"
#include "config/registry/ConfigDataError.h"
#include "helpers/PlayerPrefsX.h"

namespace config {

using userdata::BloodyTowerProgressData;
using userdata::FloorStatus;

int32_t BloodyTowerUtils::GetHighestFloorPlayable(const BloodyTowerConfig& tower) {
    return tower.GetConfigConstant().highestFloorPlayable;
}

int32_t BloodyTowerUtils::GetHighestFloorUnlocked(const BloodyTowerProgressData& progress) {
    return progress.GetHighestFloorUnlocked();
}

int32_t BloodyTowerUtils::GetHighestClearedFloor(const BloodyTowerProgressData& progress) {
    return progress.GetHighestClearedFloor();
}

int32_t BloodyTowerUtils::GetLevelRequiredToUnlockFloor(int32_t floor, const BloodyTowerConfig& tower) {
    return tower.GetBloodyTowerFloorInfo(floor).levelRequire;
}

bool BloodyTowerUtils::CheckUnLockBloodyTower(BloodyTowerProgressData& progress, const BloodyTowerConfig& tower,
                                              int32_t characterLevel, bool towerFeatureUnlocked) {
    // An already marked record ends the call here, so repeated calls never switch the two badges
    // on again.
    if (progress.hasUnlock || !towerFeatureUnlocked) return false;
    try {
        if (characterLevel < GetLevelRequiredToUnlockFloor(1, tower)) return false;
    } catch (const ConfigDataError&) {
        // The table has logged its missing first floor.
        return false;
    }
    progress.hasUnlock = true;
    helpers::PlayerPrefsX::SetBool(helpers::PlayerPrefsX::CHALLENGE_MAP_BUTTON_BLOODYTOWER_NOTIFY, true);
    helpers::PlayerPrefsX::SetBool(helpers::PlayerPrefsX::MAIN_SCENE_BUTTON_CHALLENGE_NOTIFY, true);
    return true;
}

FloorStatus BloodyTowerUtils::GetFloorStatus(const BloodyTowerProgressData& progress, const BloodyTowerConfig& tower,
                                             int32_t floor) {
    // The range is tested before the lookup, so with a highest playable floor of 20, floor 21 is
    // answered without the table logging a missing row.
    if (floor < 1 || floor > GetHighestFloorPlayable(tower)) return FloorStatus::UnAvailable;
    try {
        // Called only for its throw; the row it returns is not used.
        tower.GetBloodyTowerFloorInfo(floor);
    } catch (const ConfigDataError&) {
        return FloorStatus::UnAvailable;
    }
    const userdata::BloodyTowerFloorData* record = progress.GetBloodyTowerFloorData(floor);
    return record ? record->GetFloorStatus() : FloorStatus::Locked;
}

FloorStatus BloodyTowerUtils::ParseStarToFloorStatus(int32_t star) {
    switch (star) {
        case 1: return FloorStatus::Cleared1Star;
        case 2: return FloorStatus::Cleared2Star;
        case 3: return FloorStatus::Cleared3Star;
        default: return FloorStatus::Unlocked;
    }
}

int32_t BloodyTowerUtils::GetMaxEntryPerDay(const BloodyTowerConfig& tower) {
    return tower.GetConfigConstant().maxDailyEntry;
}

int32_t BloodyTowerUtils::GetFreeEntriesPerDay(const BloodyTowerConfig& tower) {
    return tower.GetConfigConstant().freeEntriesPerDay;
}

bool BloodyTowerUtils::IsMaxEntryToday(const BloodyTowerProgressData& progress, const BloodyTowerConfig& tower) {
    const int32_t most = GetMaxEntryPerDay(tower);
    // With a limit of 5, an entryCount of 4 still passes and 5 is the maximum.
    return most > 0 && progress.entryCount >= most;
}

bool BloodyTowerUtils::GetCurrentEntryCost(const BloodyTowerProgressData& progress, const BloodyTowerConfig& tower,
                                           int32_t& cost) {
    if (progress.entryCount < GetFreeEntriesPerDay(tower)) {
        cost = 0;
        return true;
    }
    // entryCount holds the entries already made and the cost rows count from 1, hence the plus
    // one: with 2 free entries and 2 made, row 3 gives the cost.
    cost = GetConfigEntryCost(progress.entryCount + 1, tower);
    return false;
}

int32_t BloodyTowerUtils::GetConfigEntryCost(int32_t entryCount, const BloodyTowerConfig& tower) {
    return tower.GetEntry(entryCount).cost;
}

}  // namespace config
