#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "config/ConfigTables.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/registry/ConfigManager.h"
#include "features/devtools/scenes/WorldMapTest.h"
#include "support/config/ShippedTableText.h"
#include "support/core/LogCapture.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/WorldMapRecords.h"

namespace GAME_FILE_LOCAL {

using userdata::NodeStatus;

// The shipped dungeon table and a hero who cleared node 1 with two stars,
// has node 2 unlocked and no record of any other node.
class WorldMapTool : public ::testing::Test {
protected:
    WorldMapTool() {
        configs->MapConfig<config::DungeonConfig>(test_support::ShippedTableText("DungeonConfig"));
        auto map = std::make_unique<userdata::WorldMapData>();
        map->nodeDict.Set("1", userdata::NodeProgress::Of(1));
        map->nodeDict.Set("2", userdata::NodeProgress::Of(2));
        map->UpdateNodeProgress(1, NodeStatus::TWO_STAR);
        map->UpdateNodeProgress(2, NodeStatus::UNLOCKED);
        hero.SetWorldMapData(std::move(map));
    }
    const config::DungeonConfig& Dungeons() { return *configs->GetConfig<config::DungeonConfig>(); }
    NodeStatus StatusOf(int32_t node) { return hero.GetWorldMapData()->GetNodeProgress(node).GetNodeStatus(); }

    std::shared_ptr<config::ConfigManager> configs = std::make_shared<config::ConfigManager>(
        config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
    userdata::MainCharacterData hero;
};

// Unlocking every node raises the locked ones only: stars stay.
TEST_F(WorldMapTool, UnlockingEveryNodeLowersNone) {
    features::WorldMapTest::UnlockAllNode(hero, Dungeons());
    struct Case {
        int32_t node;
        NodeStatus status;
    };
    const Case cases[] = {{1, NodeStatus::TWO_STAR}, {2, NodeStatus::UNLOCKED}, {3, NodeStatus::UNLOCKED},
                          {999, NodeStatus::UNLOCKED}};
    for (const Case& c : cases) EXPECT_EQ(StatusOf(c.node), c.status) << "node " << c.node;
    for (const auto& [key, dungeon] : Dungeons().dungeons)
        EXPECT_NE(StatusOf(dungeon.id), NodeStatus::LOCKED) << "node " << dungeon.id;
}

// Every node, or the one named, takes the chosen status; a node the table
// does not know is refused with a log line and changes nothing.
TEST_F(WorldMapTool, StarsGoToEveryNodeOrToTheOneNamed) {
    features::WorldMapTest::SetStarToNode(hero, Dungeons(), 3, NodeStatus::THREE_STAR);
    EXPECT_EQ(StatusOf(3), NodeStatus::THREE_STAR);
    EXPECT_EQ(StatusOf(1), NodeStatus::TWO_STAR);
    {
        test_support::LogCapture log;
        const std::size_t records = hero.GetWorldMapData()->nodeDict.Count();
        features::WorldMapTest::SetStarToNode(hero, Dungeons(), 123456, NodeStatus::ONE_STAR);
        EXPECT_TRUE(log.HasError("Node ID doesn't exist!"));
        EXPECT_EQ(hero.GetWorldMapData()->nodeDict.Count(), records);
    }
    features::WorldMapTest::SetStarToAllNode(hero, Dungeons(), NodeStatus::ONE_STAR);
    for (const auto& [key, dungeon] : Dungeons().dungeons)
        EXPECT_EQ(StatusOf(dungeon.id), NodeStatus::ONE_STAR) << "node " << dungeon.id;
}

}  // namespace GAME_FILE_LOCAL
