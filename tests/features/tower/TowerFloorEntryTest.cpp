/*
 * Checks the two steps before a tower floor is played: filling the hero's floor records up from
 * the shipped table, and deciding whether a given floor may be entered. The first adds what is
 * missing and leaves existing records alone; the second answers with a refusal text, empty when
 * entry is granted, together with the floor's table row.
 */
#include "features/tower/TowerFloorEntry.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfigTables.h"
#include "config/dungeon/tower/BloodyTowerConfig.h"
#include "config/registry/ConfigManager.h"
#include "support/config/ShippedTableText.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/WorldMapRecords.h"

namespace GAME_FILE_LOCAL {

using userdata::FloorStatus;

// The shipped tower table.
std::shared_ptr<config::ConfigManager> ShippedTower() {
    // The loader lambda yields no text for any table, so the tower's table is the only one mapped
    // with content.
    auto configs = std::make_shared<config::ConfigManager>(
        config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
    configs->MapConfig<config::BloodyTowerConfig>(test_support::ShippedTableText("BloodyTowerConfig"));
    return configs;
}

TEST(TowerFloorEntryTest, ANewHeroGetsEveryFloorLockedButTheFirstAndAHeroWithRecordsKeepsThemCompleted) {
    const auto configs = ShippedTower();
    userdata::MainCharacterData hero;
    app::PrepareHeroForTheTower(hero, *configs);
    const auto& floors = hero.GetBloodyTowerProgressData().bloodyTowerFloorDatas;
    // Asserted before the loop, since a hero with no records at all would otherwise pass it
    // without a single check.
    ASSERT_EQ(floors.size(), configs->GetConfig<config::BloodyTowerConfig>()->floors.Count());
    for (std::size_t i = 0; i < floors.size(); ++i) {
        // Floors count from 1 and the list from 0, so floor 1 stands at index 0.
        EXPECT_EQ(floors[i].floor, static_cast<int32_t>(i + 1)) << "by ascending floor";
        EXPECT_EQ(floors[i].floorStatus, i == 0 ? FloorStatus::Unlocked : FloorStatus::Locked) << floors[i].floor;
    }

    userdata::MainCharacterData climbed;
    // Only two records are given. Floor 3 and those above must be appended as locked, while the
    // two stars on floor 1 and the open floor 2 survive.
    climbed.GetBloodyTowerProgressData().bloodyTowerFloorDatas = {{1, FloorStatus::Cleared2Star},
                                                                 {2, FloorStatus::Unlocked}};
    app::PrepareHeroForTheTower(climbed, *configs);
    const auto& climbedFloors = climbed.GetBloodyTowerProgressData().bloodyTowerFloorDatas;
    ASSERT_EQ(climbedFloors.size(), floors.size()) << "completed up to the highest playable floor";
    EXPECT_EQ(climbedFloors[0].floorStatus, FloorStatus::Cleared2Star);
    EXPECT_EQ(climbedFloors[1].floorStatus, FloorStatus::Unlocked);
    EXPECT_EQ(climbedFloors[2].floorStatus, FloorStatus::Locked);
}

TEST(TowerFloorEntryTest, AFloorIsEnteredOnlyWhenTheTowerHasItAndTheHeroHasUnlockedIt) {
    const auto configs = ShippedTower();
    userdata::MainCharacterData hero;
    // These two ids make up the "1_1" in the refusal texts.
    hero.groupId = 1;
    hero.subId = 1;
    hero.GetBloodyTowerProgressData().bloodyTowerFloorDatas = {
        {1, FloorStatus::Cleared3Star}, {2, FloorStatus::Unlocked}, {3, FloorStatus::Locked}, {4, FloorStatus::UnAvailable}};
    struct Case {
        int32_t floor;
        std::string refusal;
    };
    // Floor 5 is in the table but has no record, and is refused just like a locked one. Floor 999
    // is not in the table at all and gets a different text.
    const std::vector<Case> cases{
        {1, ""},
        {2, ""},
        {3, "Tower floor 3 is locked for hero 1_1"},
        {4, "Tower floor 4 is locked for hero 1_1"},
        {5, "Tower floor 5 is locked for hero 1_1"},  // no record
        {999, "The tower has no floor 999"},
    };
    for (const Case& c : cases) {
        const app::FloorEntry entry = app::CheckFloorEntry(hero, *configs, c.floor);
        EXPECT_EQ(entry.refusal, c.refusal) << c.floor;
        // A locked floor is refused yet still comes with its table row, so the row alone does not
        // mean that entry was granted.
        if (c.floor != 999) {
            ASSERT_NE(entry.floor, nullptr) << c.floor;
            EXPECT_EQ(entry.floor->floor, c.floor);
        }
    }
}

}  // namespace GAME_FILE_LOCAL
