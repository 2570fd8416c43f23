/*
 * Checks which node the world map opens on for the current, highest and specific node types. One
 * table of cases runs the constructor over the same dungeons with a started or an empty record,
 * then reads back the target node and the type, which the constructor may change.
 */
#include "features/worldmap/ShowWorldmapParameter.h"

#include <gtest/gtest.h>

#include <vector>

#include "WorldMapEntryRig.h"
#include "config/constants/GameConfig.h"
#include "config/economy/WorldMapUtils.h"

namespace GAME_FILE_LOCAL {

using config::ShowWorldMapType;

TEST(ShowWorldmapParameterTest, TheMapOpensOnTheNodeItsTypeNames) {
    const auto configs = worldmap_test::ShippedWorldMapTables();
    const auto dungeons = configs->GetConfig<config::DungeonConfig>();
    config::GameConfig constants;
    constants.highestDungeonUnlockWhenInit = "1_4_NORMAL";
    // Nodes 0 to 3 cleared, node 4 unlocked.
    const auto record = config::WorldMapUtils::CreateWorldMapData(constants, *dungeons);
    const auto empty = std::make_unique<userdata::WorldMapData>();
    struct Case {
        const char* name;
        ShowWorldMapType type;
        const userdata::WorldMapData* record;
        int32_t current;
        int32_t target;
        ShowWorldMapType typeAfter;
    };
    // The columns after the record are the current node, the expected target and the expected
    // type. A current node of -1 means no run yet: the target falls back to node 4, the highest
    // open one, and the type becomes HighestNode. With an empty record there is no highest node,
    // so the current node 2 stays the target.
    const std::vector<Case> cases{
        {"the current node", ShowWorldMapType::CurrentNode, record.get(), 2, 2, ShowWorldMapType::CurrentNode},
        {"before any run", ShowWorldMapType::CurrentNode, record.get(), -1, 4, ShowWorldMapType::HighestNode},
        {"the highest node", ShowWorldMapType::HighestNode, record.get(), 2, 4, ShowWorldMapType::HighestNode},
        {"no playable node", ShowWorldMapType::HighestNode, empty.get(), 2, 2, ShowWorldMapType::HighestNode},
        {"a specific node", ShowWorldMapType::SpecificNode, record.get(), 2, 17, ShowWorldMapType::SpecificNode},
    };
    for (const Case& c : cases) {
        // Node 17 is passed in all cases, but it is the target just for SpecificNode.
        const features::ShowWorldmapParameter parameter(c.type, true, 17, false, *c.record, *dungeons, c.current);
        EXPECT_EQ(parameter.GetNodeTarget(), c.target) << c.name;
        EXPECT_EQ(parameter.type, c.typeAfter) << c.name;
        EXPECT_TRUE(parameter.ShowInfo());
        EXPECT_FALSE(parameter.EnableInterstitialAds());
    }
}

}  // namespace GAME_FILE_LOCAL
