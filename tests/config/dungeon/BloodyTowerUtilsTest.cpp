/*
 * Checks the Bloody Tower rules against a small generated table: unlocking, the daily entry limit,
 * entry costs and floor states. Tower builds the table with chosen limits and can leave out floor
 * 1, while each test fills a BloodyTowerProgressData by hand as the player's side. Unlocking also
 * writes notification flags to the preference store, so those cases run in a fixture that installs
 * an in-memory one. The other tests work without a store of their own.
 */
#include "config/dungeon/tower/BloodyTowerUtils.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../TableFixtures.h"
#include "config/dungeon/tower/BloodyTowerConfig.h"
#include "config/registry/ConfigDataError.h"
#include "helpers/PlayerPrefsX.h"
#include "support/core/LogCapture.h"
#include "support/platform/MemoryPreferenceStore.h"

namespace config {
namespace GAME_FILE_LOCAL {

using userdata::BloodyTowerProgressData;
using userdata::FloorStatus;

// A tower of three floors whose first needs level 8; entries 3 and up cost
// 30 crystals, entries 5 and up 50.
std::shared_ptr<BloodyTowerConfig> Tower(int32_t freeEntries, int32_t maxEntries, bool withFloorOne = true) {
    // The trailing comma belongs to this fragment, so the JSON stays valid whether or not floor 1
    // is included. Its braces are single because it is passed as an argument and not parsed as a
    // format string.
    const std::string floorOne =
        withFloorOne ? R"("301": {"floor": 1, "id": 301, "stageId": 3001, "levelRequire": 8},)" : "";
    // Doubled braces come out as single JSON braces; {0}, {1} and {2} take the free entries, the
    // daily maximum and the floor 1 fragment.
    return config_test::LoadTable<BloodyTowerConfig>(fmt::format(
        R"({{"constants": {{"0": {{"highestFloorPlayable": 3, "freeEntriesPerDay": {0}, "maxDailyEntry": {1}}}}},
            "entries": {{"1": {{"entry": 3, "cost": 30}}, "2": {{"entry": 5, "cost": 50}}}},
            "floors": {{{2}
                       "302": {{"floor": 2, "id": 302, "stageId": 3002, "levelRequire": 9}},
                       "303": {{"floor": 3, "id": 303, "stageId": 3003, "levelRequire": 10}}}}}})",
        freeEntries, maxEntries, floorOne));
}

class BloodyTowerUtilsUnlock : public ::testing::Test {
protected:
    BloodyTowerUtilsUnlock() { helpers::PlayerPrefsX::SetStore(&preferences); }
    // The destructor body runs before the members are destroyed, so the static store pointer is
    // cleared while preferences still exists.
    ~BloodyTowerUtilsUnlock() override { helpers::PlayerPrefsX::SetStore(nullptr); }

    test_support::MemoryPreferenceStore preferences;
};

TEST_F(BloodyTowerUtilsUnlock, TheTowerOpensWithItsFeatureAtFloorOnesLevel) {
    struct Case {
        const char* name;
        bool alreadyUnlocked;
        bool feature;
        int32_t level;
        bool withFloorOne;
        bool unlocksNow;
    };
    const std::vector<Case> cases{
        {"feature and level", false, true, 8, true, true},
        {"a level above", false, true, 30, true, true},
        {"a level short", false, true, 7, true, false},
        {"the feature locked", false, false, 30, true, false},
        {"already unlocked", true, true, 30, true, false},
        {"no first floor", false, true, 30, false, false},
    };
    for (const Case& c : cases) {
        test_support::LogCapture log;
        // The store outlives a single case, so both flags are lowered here; otherwise the first
        // unlock would leave them raised for the cases after it.
        helpers::PlayerPrefsX::SetBool(helpers::PlayerPrefsX::CHALLENGE_MAP_BUTTON_BLOODYTOWER_NOTIFY, false);
        helpers::PlayerPrefsX::SetBool(helpers::PlayerPrefsX::MAIN_SCENE_BUTTON_CHALLENGE_NOTIFY, false);
        BloodyTowerProgressData progress;
        progress.hasUnlock = c.alreadyUnlocked;
        const auto tower = Tower(2, 3, c.withFloorOne);
        EXPECT_EQ(BloodyTowerUtils::CheckUnLockBloodyTower(progress, *tower, c.level, c.feature), c.unlocksNow)
            << c.name;
        // An unlocked tower stays unlocked, though the call itself answers false because nothing
        // changed.
        EXPECT_EQ(progress.hasUnlock, c.unlocksNow || c.alreadyUnlocked) << c.name;
        // The flags go up just on the call that performs the unlock, so a player whose tower is
        // already open is not notified again.
        EXPECT_EQ(helpers::PlayerPrefsX::GetBool(helpers::PlayerPrefsX::CHALLENGE_MAP_BUTTON_BLOODYTOWER_NOTIFY),
                  c.unlocksNow)
            << c.name;
        EXPECT_EQ(helpers::PlayerPrefsX::GetBool(helpers::PlayerPrefsX::MAIN_SCENE_BUTTON_CHALLENGE_NOTIFY),
                  c.unlocksNow)
            << c.name;
        // A level too low or a locked feature is refused without this error; it is expected in the
        // case that lacks floor 1.
        EXPECT_EQ(log.HasError("Cannot find floor info of floor 1"), !c.withFloorOne && c.feature) << c.name;
    }
}

TEST(BloodyTowerUtilsEntries, ZeroMeansNoDailyLimit) {
    struct Case {
        int32_t maxEntries;
        int32_t entries;
        bool atMost;
    };
    // The limit is reached at equality, so 3 entries of 3 already count as the maximum. A negative
    // maximum acts like 0 and sets no limit.
    for (const Case& c : std::vector<Case>{{0, 0, false}, {0, 99, false}, {3, 2, false}, {3, 3, true}, {3, 4, true},
                                           {-1, 5, false}}) {
        BloodyTowerProgressData progress;
        progress.entryCount = c.entries;
        EXPECT_EQ(BloodyTowerUtils::IsMaxEntryToday(progress, *Tower(2, c.maxEntries)), c.atMost)
            << c.maxEntries << " a day, " << c.entries << " entered";
    }
}

TEST(BloodyTowerUtilsEntries, EntriesPastTheFreeOnesCostTheirRow) {
    struct Case {
        int32_t freeEntries;
        int32_t entries;
        bool free;
        int32_t cost;
    };
    // The price is for the next entry, entryCount + 1: after 2 entries the third costs 30, the
    // fourth still takes the row of entry 3, and the fifth costs 50. With no free entries, the
    // first and second lie below the lowest row, so they cost 0 without being reported as free.
    for (const Case& c : std::vector<Case>{{2, 0, true, 0}, {2, 1, true, 0}, {2, 2, false, 30}, {2, 3, false, 30},
                                           {2, 4, false, 50}, {0, 0, false, 0}, {0, 1, false, 0}}) {
        BloodyTowerProgressData progress;
        progress.entryCount = c.entries;
        // Starts at -1 so that a call which left the output untouched would not pass for a cost of
        // 0.
        int32_t cost = -1;
        EXPECT_EQ(BloodyTowerUtils::GetCurrentEntryCost(progress, *Tower(c.freeEntries, 0), cost), c.free)
            << c.freeEntries << " free, " << c.entries << " entered";
        EXPECT_EQ(cost, c.cost) << c.freeEntries << " free, " << c.entries << " entered";
    }
}

TEST(BloodyTowerUtilsFloors, LevelsAndStars) {
    const auto tower = Tower(2, 3);
    EXPECT_EQ(BloodyTowerUtils::GetHighestFloorPlayable(*tower), 3);
    EXPECT_EQ(BloodyTowerUtils::GetLevelRequiredToUnlockFloor(2, *tower), 9);
    {
        test_support::LogCapture log;
        // Unlike GetFloorStatus, this lookup throws for a floor without a row.
        EXPECT_THROW(BloodyTowerUtils::GetLevelRequiredToUnlockFloor(4, *tower), ConfigDataError);
    }
    struct Case {
        int32_t star;
        FloorStatus status;
    };
    // Star counts outside 1 to 3 give Unlocked, so 0 and 4 are treated alike.
    for (const Case& c : std::vector<Case>{{1, FloorStatus::Cleared1Star}, {2, FloorStatus::Cleared2Star},
                                           {3, FloorStatus::Cleared3Star}, {0, FloorStatus::Unlocked},
                                           {4, FloorStatus::Unlocked}}) {
        EXPECT_EQ(BloodyTowerUtils::ParseStarToFloorStatus(c.star), c.status) << c.star;
    }
}

TEST(BloodyTowerUtilsFloors, AFloorPastTheTowerOrMissingFromTheTableIsUnavailable) {
    // Floors 2 and 3 of a table of three that lacks floor 1.
    const auto tower = Tower(2, 3, false);
    BloodyTowerProgressData progress;
    // Floor 1 has saved progress but no table row, and floor 3 has a row but no progress.
    progress.bloodyTowerFloorDatas = {{1, FloorStatus::Unlocked}, {2, FloorStatus::Cleared2Star}};
    struct Case {
        int32_t floor;
        FloorStatus status;
        bool logged;
    };
    // Saved progress does not rescue floor 1: without its row it is unavailable, and the gap is
    // logged. Floor 3 is playable but has no saved state, so it reads as Locked. Floors 0 and 4
    // lie outside 1 to 3 and are turned down without an error.
    for (const Case& c : std::vector<Case>{{1, FloorStatus::UnAvailable, true},
                                           {2, FloorStatus::Cleared2Star, false},
                                           {3, FloorStatus::Locked, false},
                                           {4, FloorStatus::UnAvailable, false},
                                           {0, FloorStatus::UnAvailable, false}}) {
        // A new capture per case keeps the error logged for floor 1 out of the later checks.
        test_support::LogCapture log;
        EXPECT_EQ(BloodyTowerUtils::GetFloorStatus(progress, *tower, c.floor), c.status) << c.floor;
        EXPECT_EQ(log.HasError(fmt::format("Cannot find floor info of floor {0}", c.floor)), c.logged) << c.floor;
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace config
