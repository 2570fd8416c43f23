/*
 * Starts from the defaults and only ever switches flags off, so the two conditions are independent
 * and may both apply to one win.
 */
#include "dungeon/run/DungeonWinCinematicData.h"

#include "dungeon/run/DungeonDataManager.h"

namespace dungeon {

DungeonWinCinematicData::DungeonWinCinematicData(const DungeonDataManager& manager,
                                                 const DungeonWinParameter& parameter) {
    if (parameter.memoryShardInfo) enableSlowMotion = false;
    if (manager.IsTestMode()) {
        enableShowWinPopup = false;
        enableShowWinAnimation = false;
    }
}

}  // namespace dungeon
