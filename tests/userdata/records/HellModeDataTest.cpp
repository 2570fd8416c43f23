/*
 * Checks the list of death locations kept for hell mode. The record holds the last id given out
 * next to the list, so ids grow steadily and the smallest one marks the oldest location. Dropping
 * the oldest also remembers it until it is cleared.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "userdata/records/DungeonRunRecords.h"

namespace userdata {
namespace GAME_FILE_LOCAL {

std::vector<int32_t> IdsOf(const std::vector<DeathLocation>& locations) {
    std::vector<int32_t> ids;
    for (const DeathLocation& location : locations) ids.push_back(location.id);
    return ids;
}

// A record that has given out ids up to 9 and still holds 5, 7 and 9.
HellModeData RecordHolding5To9() {
    HellModeData data;
    // The counter is set by hand along with the list and must not lie below the largest id in it,
    // or the next location would repeat an id.
    data.id = 9;
    // The smallest id is deliberately not first, so a lookup that took the front of the list would
    // be noticed.
    data.deathLocations = {{7, 41, 1.0f, 70}, {5, 42, 2.0f, 50}, {9, 41, 3.0f, 90}};
    return data;
}

TEST(HellModeDataTest, NewLocationsTakeTheNextIdAndKeepTheirAddingOrder) {
    HellModeData data;
    const DeathLocation& first = data.AddDeathLocation(41, 12.5f, 300);
    // The fields are read before more locations are added, because first may refer into a list
    // that moves its elements when it grows.
    EXPECT_EQ(first.id, 1);
    EXPECT_EQ(first.dungeonId, 41);
    EXPECT_FLOAT_EQ(first.x, 12.5f);
    EXPECT_EQ(first.soul, 300);
    data.AddDeathLocation(42, 1.0f, 0);
    data.AddDeathLocation(41, 3.0f, 20);

    EXPECT_EQ(data.id, 3);
    EXPECT_EQ(IdsOf(data.ShowDeathLocations()), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(IdsOf(data.FindDeathLocationsOfDungeon(41)), (std::vector<int32_t>{1, 3}));
    EXPECT_TRUE(data.FindDeathLocationsOfDungeon(99).empty());
    EXPECT_EQ(data.GetNumberOfDeathLocations(), 3);
}

TEST(HellModeDataTest, TheOldestIsTheSmallestIdAndIdsAreNeverGivenOutAgain) {
    HellModeData data = RecordHolding5To9();
    ASSERT_NE(data.GetOldestDeathLocation(), nullptr);
    EXPECT_EQ(data.GetOldestDeathLocation()->id, 5) << "the smallest id, not the first in the list";

    EXPECT_TRUE(data.RemoveDeathLocation(5));
    // The next id comes from the counter, 9 + 1 = 10, and not from the freed 5.
    EXPECT_EQ(data.AddDeathLocation(41, 0.0f, 1).id, 10);
    EXPECT_EQ(IdsOf(data.ShowDeathLocations()), (std::vector<int32_t>{7, 9, 10}));
}

TEST(HellModeDataTest, DroppingTheOldestRemembersItUntilCleared) {
    HellModeData data = RecordHolding5To9();
    EXPECT_EQ(data.GetLastestRemovedLocation(), nullptr);

    EXPECT_TRUE(data.RemoveOldestDeathLocation());
    ASSERT_NE(data.GetLastestRemovedLocation(), nullptr);
    EXPECT_EQ(data.GetLastestRemovedLocation()->id, 5);
    EXPECT_EQ(data.GetLastestRemovedLocation()->soul, 50);
    EXPECT_EQ(IdsOf(data.ShowDeathLocations()), (std::vector<int32_t>{7, 9}));

    data.ClearLastestRemovedLocation();
    EXPECT_EQ(data.GetLastestRemovedLocation(), nullptr);
    EXPECT_EQ(data.GetNumberOfDeathLocations(), 2) << "clearing forgets only the dropped location";
}

TEST(HellModeDataTest, RemovalsThatFindNothingChangeNothing) {
    HellModeData data = RecordHolding5To9();
    EXPECT_FALSE(data.RemoveDeathLocation(6));
    // A failed removal also leaves the order as it was: 7, 5, 9.
    EXPECT_EQ(IdsOf(data.ShowDeathLocations()), (std::vector<int32_t>{7, 5, 9}));

    HellModeData empty;
    EXPECT_EQ(empty.GetOldestDeathLocation(), nullptr);
    // With nothing to drop the call returns false, and no removed location is remembered.
    EXPECT_FALSE(empty.RemoveOldestDeathLocation());
    EXPECT_EQ(empty.GetLastestRemovedLocation(), nullptr);
    EXPECT_FALSE(empty.RemoveDeathLocation(1));
}

}  // namespace GAME_FILE_LOCAL
}  // namespace userdata
