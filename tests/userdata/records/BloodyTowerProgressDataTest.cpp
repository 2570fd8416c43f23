/*
 * Exercises the tower progress of a hero: counting and resetting entries, filling the floor list
 * from the configured floor count, and raising floors as they are cleared. ValidateWithConfig
 * creates the floor records, so the tests that clear or look up floors call it first. Floor states
 * move upward only, and clearing a floor opens the one after it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "userdata/records/WorldMapRecords.h"

namespace GAME_FILE_LOCAL {

using userdata::BloodyTowerProgressData;
using userdata::FloorStatus;

// The time kept is the later of the two, so a clock that went back from 300 to 200 leaves 300 in
// place, while the entry is counted in any case.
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

// Locked and UnAvailable floors do not count as playable, and the others do. The last case lists
// floor 3 first, so the whole list has to be searched and its order must not matter.
TEST(BloodyTowerProgressData, TheHighestFloorUnlockedIsTheHighestPlayableOne) {
    struct Case {
        std::vector<userdata::BloodyTowerFloorData> floors;
        int32_t highest;
    };
    // Floor 1 is always playable, also before any record exists.
    const std::vector<Case> cases{
        {{}, 1},
        {{{1, FloorStatus::Locked}}, 1},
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

// Keeps the order of the list, so comparing the result also checks that each status sits at the
// right position.
std::vector<FloorStatus> StatusesOf(const BloodyTowerProgressData& progress) {
    std::vector<FloorStatus> statuses;
    for (const userdata::BloodyTowerFloorData& data : progress.bloodyTowerFloorDatas) statuses.push_back(data.floorStatus);
    return statuses;
}

TEST(BloodyTowerProgressData, ValidationCompletesTheFloorsAndOpensTheOneAfterEachClear) {
    // A new hero: 30 floors, only the first open.
    BloodyTowerProgressData progress;
    progress.ValidateWithConfig(30);
    ASSERT_EQ(progress.bloodyTowerFloorDatas.size(), 30u);
    std::vector<FloorStatus> expected(30, FloorStatus::Locked);
    expected[0] = FloorStatus::Unlocked;
    EXPECT_EQ(StatusesOf(progress), expected);
    // Floors are numbered from 1, so floor 30 sits at index 29.
    EXPECT_EQ(progress.bloodyTowerFloorDatas[29].floor, 30);
    // 0 stands for no cleared floor, while the highest playable floor is already 1.
    EXPECT_EQ(progress.GetHighestClearedFloor(), 0);
    EXPECT_EQ(progress.GetHighestFloorUnlocked(), 1);

    // Every floor cleared, then the table grows to 40 floors.
    for (userdata::BloodyTowerFloorData& data : progress.bloodyTowerFloorDatas) data.floorStatus = FloorStatus::Cleared2Star;
    // Floors 31 to 40 are appended. Floor 30 is cleared, so 31 opens, and 32 stays locked because
    // 31 itself is not cleared yet.
    progress.ValidateWithConfig(40);
    ASSERT_EQ(progress.bloodyTowerFloorDatas.size(), 40u);
    EXPECT_EQ(progress.GetBloodyTowerFloorData(31)->floorStatus, FloorStatus::Unlocked);
    EXPECT_EQ(progress.GetBloodyTowerFloorData(32)->floorStatus, FloorStatus::Locked);
    EXPECT_EQ(progress.GetHighestClearedFloor(), 30);
    EXPECT_EQ(progress.GetHighestFloorUnlocked(), 31);

    // A table that shrank leaves the list as it is.
    progress.ValidateWithConfig(10);
    EXPECT_EQ(progress.bloodyTowerFloorDatas.size(), 40u);
}

// ClearFloor returns the record of the next floor, or null when there is none, either after the
// last floor or when the floor asked for has no record. A result with fewer stars leaves the
// better status in place. With 0 stars the floor keeps its status, yet floor 2 is still opened and
// returned.
TEST(BloodyTowerProgressData, AClearRaisesTheFloorAndOpensTheNextOne) {
    struct Case {
        const char* name;
        int32_t floor;
        FloorStatus before;
        int32_t star;
        FloorStatus after;
        // The number of the floor ClearFloor must return, or empty when it must return null.
        std::optional<int32_t> unlocked;
    };
    const std::vector<Case> cases{
        {"a first 1-star win", 1, FloorStatus::Unlocked, 1, FloorStatus::Cleared1Star, 2},
        {"a weaker win", 1, FloorStatus::Cleared3Star, 2, FloorStatus::Cleared3Star, 2},
        {"a better win", 1, FloorStatus::Cleared1Star, 3, FloorStatus::Cleared3Star, 2},
        {"no stars", 1, FloorStatus::Unlocked, 0, FloorStatus::Unlocked, 2},
        {"the last floor", 3, FloorStatus::Unlocked, 3, FloorStatus::Cleared3Star, std::nullopt},
        {"a floor without a record", 7, FloorStatus::Unlocked, 3, FloorStatus::Unlocked, std::nullopt},
    };
    for (const Case& c : cases) {
        BloodyTowerProgressData progress;
        progress.ValidateWithConfig(3);
        // Floor 7 has no record after validating 3 floors, so its before value is not applied.
        if (userdata::BloodyTowerFloorData* data = progress.GetBloodyTowerFloorData(c.floor)) data->floorStatus = c.before;
        const userdata::BloodyTowerFloorData* next = progress.ClearFloor(c.floor, c.star);
        // This has to stop the test on a mismatch, because the block below reads the optional
        // whenever next is not null.
        ASSERT_EQ(next != nullptr, c.unlocked.has_value()) << c.name;
        if (next) {
            EXPECT_EQ(next->floor, *c.unlocked) << c.name;
            EXPECT_EQ(next->floorStatus, FloorStatus::Unlocked) << c.name;
        }
        if (const auto* data = progress.GetBloodyTowerFloorData(c.floor)) {
            EXPECT_EQ(data->floorStatus, c.after) << c.name;
        } else {
            EXPECT_EQ(progress.bloodyTowerFloorDatas.size(), 3u) << "no record is made for " << c.name;
        }
    }
}

// UpdateStatus takes a new status only when it is higher than the present one, so a later unlock
// cannot erase a clear.
TEST(BloodyTowerProgressData, AFloorStatusNeverFalls) {
    userdata::BloodyTowerFloorData data{4, FloorStatus::Cleared2Star};
    data.UpdateStatus(FloorStatus::Unlocked);
    EXPECT_EQ(data.GetFloorStatus(), FloorStatus::Cleared2Star);
    data.UpdateStatus(FloorStatus::Cleared3Star);
    EXPECT_EQ(data.GetFloorStatus(), FloorStatus::Cleared3Star);
}

TEST(BloodyTowerProgressData, EntriesResetOnALaterCalendarDayOnly) {
    constexpr int32_t kDay = 86400;
    // 10:00 on day 20000 since the epoch. The reset compares day numbers and not elapsed time: the
    // start of day 20001 is only 14 hours later and already clears the entries. The values stay
    // below the int32_t limit of 2147483647.
    const int32_t lastPlay = 20000 * kDay + 10 * 3600;
    struct Case {
        const char* name;
        int32_t now;
        int32_t entriesAfter;
    };
    for (const Case& c : std::vector<Case>{{"the same day", lastPlay + 3600, 3},
                                           {"the same day, just before midnight", 20001 * kDay - 1, 3},
                                           {"the next day", 20001 * kDay, 0},
                                           {"days later", lastPlay + 5 * kDay, 0}}) {
        BloodyTowerProgressData progress;
        progress.entryCount = 3;
        progress.lastTimePlay = lastPlay;
        progress.ResetEntry(c.now);
        EXPECT_EQ(progress.entryCount, c.entriesAfter) << c.name;
    }
}

#ifdef GAME_DEVELOPER_TOOLS
// Built only with GAME_DEVELOPER_TOOLS. Floors that are already cleared keep their stars.
TEST(BloodyTowerProgressData, TheDeveloperUnlockOpensEveryLockedFloor) {
    BloodyTowerProgressData progress;
    progress.ValidateWithConfig(3);
    progress.bloodyTowerFloorDatas[0].floorStatus = FloorStatus::Cleared1Star;
    progress.UnlockAllFloor();
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(StatusesOf(progress),
              (std::vector<FloorStatus>{FloorStatus::Cleared1Star, FloorStatus::Unlocked, FloorStatus::Unlocked}));
}
#endif

}  // namespace GAME_FILE_LOCAL
