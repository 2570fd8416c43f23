/*
 * Wins tower floor 4 through the win logic and checks what is paid, recorded and logged. TowerWin
 * puts a floor record into the hero's tables, LoseStars spoils the run's figures, and Play builds
 * the logic from the mapped tower table and runs it; the rig's recorders then hold the grants,
 * metric events and calls that the tests read. LoseStars and changes to the tables or events must
 * come before Play, and the result may be read after it. The amounts expected come from the
 * shipped tower table, so an edit to floor 4 there shows up here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "config/dungeon/tower/BloodyTowerConfig.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/run/DungeonWinParameter.h"
#include "dungeon/win/OnBloodyTowerWinLogic.h"
#include "support/dungeon/WinBookingRig.h"
#include "userdata/records/WorldMapRecords.h"

namespace GAME_FILE_LOCAL {

using dungeon_test::CallLog;
using dungeon_test::WinBookingRig;
using userdata::FloorStatus;

// The floor above, kFloor + 1, is floor 5, which the call log check spells out as "new floor 5".
constexpr int32_t kFloor = 4;

// Reads the table from the source tree at run time, so a changed JSON file takes effect without a
// rebuild. A file that cannot be opened gives an empty string rather than an error here.
std::string ShippedTowerTable() {
    std::ifstream file(std::string(GAME_SOURCE_DIR) + "/data/config/BloodyTowerConfig.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The shipped tower with every star reward of another kind.
std::string TowerTableWithRewards(const std::string& rewardType) {
    std::string text = ShippedTowerTable();
    const std::string shipped = "\"rewardType\": \"Crystal\"";
    // The search resumes at the start of the text just put in, so the loop ends because the new
    // kind no longer matches; rewardType must therefore differ from "Crystal".
    for (auto at = text.find(shipped); at != std::string::npos; at = text.find(shipped, at))
        text.replace(at, shipped.size(), "\"rewardType\": \"" + rewardType + "\"");
    return text;
}

// A tower floor won with the hero's record of it and of the floor above.
class TowerWin {
public:
    explicit TowerWin(std::vector<userdata::BloodyTowerFloorData> floors) : rig(run_test::RunRecordTables::kNoKillDungeon) {
        // The record has to be in place before Play, since the statuses in it decide which stars
        // count as new.
        rig.tables.hero.GetBloodyTowerProgressData().bloodyTowerFloorDatas = std::move(floors);
    }

    // Loses the stars: over 150 s, a potion drunk and more damage than the
    // tower allows (the hero holds 1000 health).
    void LoseStars(int32_t count) {
        // The steps add up: a count of 2 exceeds the time and drinks the potion, and 3 also sets
        // 500 damage, half of the hero's 1000 health.
        if (count >= 1) rig.record->Update(151.0f);
        if (count >= 2) rig.record->UseHpPotion();
        if (count >= 3) rig.record->dungeonDamageTaken.damageTaken = 500.0f;
    }

    void Play() {
        // The table is fetched here and not in the constructor, so that a test can map another
        // tower table between building TowerWin and playing it.
        const auto table = rig.tables.configs->GetConfig<config::BloodyTowerConfig>();
        logic = std::make_unique<dungeon::OnBloodyTowerWinLogic>(table->GetBloodyTowerFloorInfo(kFloor), *rig.metric,
                                                                 *rig.achievements, rig.tables.hero, rig.binder);
        logic->OnExcute();
    }

    // Needs Play first, because logic is null until then.
    const dungeon::DungeonWinParameter& Won() const { return *logic->GenerateDungeonWinParameter(); }
    // A floor with no record reads as UnAvailable, the same as one recorded with that status, so
    // the case with the missing floor can expect UnAvailable.
    FloorStatus Status(int32_t floor) {
        const auto* data = rig.tables.hero.GetBloodyTowerProgressData().GetBloodyTowerFloorData(floor);
        return data ? data->GetFloorStatus() : FloorStatus::UnAvailable;
    }
    // Keeps the order of the grants, so a comparison also checks that lower stars are paid first.
    std::vector<int32_t> RewardValues() const {
        std::vector<int32_t> values;
        for (const auto& item : rig.rewards->granted) values.push_back(item->value);
        return values;
    }

    // Declared before logic so that it is destroyed after it; the logic is built on the rig's
    // metric, achievements, hero and binder.
    WinBookingRig rig;
    std::unique_ptr<dungeon::OnBloodyTowerWinLogic> logic;
};

// One clear of floor 4 (star rewards 10, 20, 30 crystals, pass gift 800
// souls) with its record before, the stars lost, and what it pays and
// records.
struct StarRewardCase {
    const char* label;
    // The floor above must be the last entry, because the test takes its unchanged status from
    // floors.back().
    std::vector<userdata::BloodyTowerFloorData> floors;
    int32_t starsLost;
    std::vector<int32_t> paid;
    FloorStatus after;
    // Also selects the word "first" or "again" expected in the metric event.
    bool nextUnlocked;
};

// Pays the stars between the recorded status and the new one. From Cleared1Star, a win with 3
// stars pays 20 and 30 but not 10; from Cleared3Star, a win with 1 star pays nothing and the
// status stays.
TEST(TowerWinTest, PaysEachStarRewardOnceRaisesTheFloorAndUnlocksTheNext) {
    const StarRewardCase cases[] = {
        {"a first clear with 3 stars pays all three", {{kFloor, FloorStatus::Unlocked}, {kFloor + 1, FloorStatus::Locked}},
         0, {10, 20, 30}, FloorStatus::Cleared3Star, true},
        {"a floor cleared with 3 stars pays none again",
         {{kFloor, FloorStatus::Cleared3Star}, {kFloor + 1, FloorStatus::Unlocked}}, 0, {}, FloorStatus::Cleared3Star,
         false},
        {"a later clear with more stars pays only the new ones",
         {{kFloor, FloorStatus::Cleared1Star}, {kFloor + 1, FloorStatus::Unlocked}}, 0, {20, 30},
         FloorStatus::Cleared3Star, false},
        {"fewer stars than before pay none and lower nothing",
         {{kFloor, FloorStatus::Cleared3Star}, {kFloor + 1, FloorStatus::Unlocked}}, 2, {}, FloorStatus::Cleared3Star,
         false},
        {"zero stars set the floor Unlocked only and still unlock the next",
         {{kFloor, FloorStatus::Locked}, {kFloor + 1, FloorStatus::Locked}}, 3, {}, FloorStatus::Unlocked, true},
        {"a floor recorded below Unlocked pays from the first star",
         {{kFloor, FloorStatus::UnAvailable}, {kFloor + 1, FloorStatus::Locked}}, 1, {10, 20}, FloorStatus::Cleared2Star,
         true},
        {"a floor missing from the record pays no star reward and opens nothing", {{kFloor + 1, FloorStatus::Locked}},
         0, {}, FloorStatus::UnAvailable, false},
    };
    for (const StarRewardCase& c : cases) {
        SCOPED_TRACE(c.label);
        TowerWin win(c.floors);
        win.LoseStars(c.starsLost);

        win.Play();

        EXPECT_EQ(win.Won().star, 3 - c.starsLost);
        EXPECT_EQ(win.RewardValues(), c.paid);
        EXPECT_EQ(win.Status(kFloor), c.after);
        // Without an unlock the floor above must keep the status it began with, whether that was
        // Locked or already Unlocked.
        EXPECT_EQ(win.Status(kFloor + 1), c.nextUnlocked ? FloorStatus::Unlocked : c.floors.back().floorStatus);
        const std::string first = c.nextUnlocked ? "first" : "again";
        // rfind with position 0 can match only at the start, so a result of 0 means the event
        // begins with this text; whatever follows the star count is left unchecked.
        EXPECT_EQ(win.rig.metric->events.front().rfind("tower win " + first + " star " + std::to_string(3 - c.starsLost), 0),
                  0u)
            << win.rig.metric->events.front();
        const auto newFloor = std::find(win.rig.calls.begin(), win.rig.calls.end(), "new floor 5");
        EXPECT_EQ(newFloor != win.rig.calls.end(), c.nextUnlocked);
    }
}

// The floor already has 3 stars, so no star reward is due ("rewards 0") and the 800 souls come
// from the pass gift alone.
TEST(TowerWinTest, EveryClearPaysThePassGiftAfterTheBookingsAndEndsInTheEffectAndASave) {
    TowerWin win({{kFloor, FloorStatus::Cleared3Star}, {kFloor + 1, FloorStatus::Unlocked}});
    win.rig.events->questEventOn = true;

    win.Play();

    EXPECT_EQ(win.Won().soulCollected, 800);
    EXPECT_EQ(win.Won().expCollected, 0);
    // The whole log is compared, so an additional call or two swapped ones fail the test. The
    // souls must come after the achievement, quest, war and campaign bookings, and the effect must
    // come last.
    const CallLog expected = {
        "rewards 0 Reward.BloodyTower BloodyTower",
        "achievement 12 1 4",
        "quest 7 1",
        "quest 0 0",
        "war BloodyTower NORMAL 4",
        "campaign 6 1 4",
        "soul 800 Reward.BloodyTower BloodyTower",
        "mask off",
        "win effect slow motion",
    };
    EXPECT_EQ(win.rig.calls, expected);
    ASSERT_EQ(win.rig.metric->events.size(), 2u);
    EXPECT_EQ(win.rig.metric->events[1].rfind("end match 1 won", 0), 0u) << win.rig.metric->events[1];
    EXPECT_TRUE(win.rig.Saved()) << "a crash on the win popup must not lose the floor";
}

// The record starts at Cleared2Star and the win has 3 stars, so just the third reward is due and
// exactly one item is expected.
TEST(TowerWinTest, RandomRewardsArriveAsConcreteItems) {
    struct Case {
        const char* rewardType;
        userdata::ItemType paidAs;
    };
    for (const Case& c : {Case{"RandomEquipment", userdata::ItemType::Equipment},
                          Case{"RandomRune", userdata::ItemType::Rune}}) {
        SCOPED_TRACE(c.rewardType);
        TowerWin win({{kFloor, FloorStatus::Cleared2Star}, {kFloor + 1, FloorStatus::Unlocked}});
        // Replaces the tower table before Play looks it up.
        win.rig.tables.configs->MapConfig<config::BloodyTowerConfig>(TowerTableWithRewards(c.rewardType));

        win.Play();

        ASSERT_EQ(win.rig.rewards->granted.size(), 1u);
        const userdata::ItemInfo& paid = *win.rig.rewards->granted.front();
        EXPECT_EQ(paid.type, c.paidAs);
        // The third reward's 30 shows up in different places: as the visualId of an equipment and
        // as the quantity of a rune.
        if (c.paidAs == userdata::ItemType::Equipment) {
            ASSERT_TRUE(paid.EquipmentConfigId);
            EXPECT_EQ(paid.EquipmentConfigId->visualId, 30) << "rolled from the 3-star reward's recipe";
        } else {
            ASSERT_TRUE(paid.Rune);
            EXPECT_EQ(paid.quantity, 30);
        }
    }
}

}  // namespace GAME_FILE_LOCAL
