#include <gtest/gtest.h>

#include <vector>

#include "userdata/records/WorldMapRecords.h"

namespace GAME_FILE_LOCAL {

using userdata::BloodyTowerProgressData;
using userdata::FloorStatus;

TEST(BloodyTowerProgressData, AnEntryCountsOneAndMovesTheLastPlayTimeOnlyForward) {
    struct Case {
        int32_t lastTimePlay;
        int32_t now;
        int32_t lastAfter;
    };
    for (const Case& c : std::vector<Case>{{100, 200, 200}, {300, 200, 300}, {200, 200, 200}}) {
        BloodyTowerProgressData progress;
        progress.entryCount = 2;
        progress.lastTimePlay = c.lastTimePlay;
        progress.OnEnterTower(c.now);
        EXPECT_EQ(progress.entryCount, 3);
        EXPECT_EQ(progress.lastTimePlay, c.lastAfter) << c.lastTimePlay << " then " << c.now;
    }
}

TEST(BloodyTowerProgressData, TheHighestFloorUnlockedIsTheHighestPlayableOne) {
    struct Case {
        std::vector<userdata::BloodyTowerFloorData> floors;
        int32_t highest;
    };
    const std::vector<Case> cases{
        {{}, 0},
        {{{1, FloorStatus::Locked}}, 0},
        {{{1, FloorStatus::Cleared3Star}, {2, FloorStatus::Unlocked}, {3, FloorStatus::Locked}}, 2},
        {{{1, FloorStatus::Cleared1Star}, {2, FloorStatus::Cleared2Star}}, 2},
        {{{3, FloorStatus::Unlocked}, {1, FloorStatus::Cleared1Star}, {2, FloorStatus::UnAvailable}}, 3},
    };
    for (const Case& c : cases) {
        BloodyTowerProgressData progress;
        progress.bloodyTowerFloorDatas = c.floors;
        EXPECT_EQ(progress.GetHighestFloorUnlocked(), c.highest) << c.floors.size() << " floors";
    }
}

}  // namespace GAME_FILE_LOCAL
