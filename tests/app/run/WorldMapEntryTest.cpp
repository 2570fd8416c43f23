/*
 * Checks how a hero is made ready for the world map and when it may enter a node, using the
 * shipped dungeon table and game constants. Each test builds a registry from those two tables,
 * prepares a new or a saved hero with it, and reads the hero's nodes and stamina. The entry cases
 * then pass the prepared hero to CheckNodeEntry, which must report a refusal without changing the
 * stamina.
 */
#include "app/run/WorldMapEntry.h"

#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "config/ConfigTables.h"
#include "config/constants/GameConfigConstant.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/registry/ConfigManager.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/WorldMapRecords.h"

namespace GAME_FILE_LOCAL {

using userdata::NodeStatus;

// A file that cannot be opened yields an empty string here, not an error.
std::string ShippedTable(const std::string& name) {
    std::ifstream file(std::string(GAME_SOURCE_DIR) + "/data/config/" + name + ".json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The shipped dungeon table and game constants.
std::shared_ptr<config::ConfigManager> ShippedWorldMapTables() {
    // The loader finds nothing for any name, so the tables mapped below are the only ones given
    // any text.
    auto configs = std::make_shared<config::ConfigManager>(
        config::GameTableTypes(), [](const std::string&) { return std::optional<std::string>(); }, "1.0");
    configs->MapConfig<config::DungeonConfig>(ShippedTable("DungeonConfig"));
    configs->MapConfig<config::GameConfigConstant>(ShippedTable("GameConfigConstant"));
    return configs;
}

NodeStatus StatusOf(userdata::MainCharacterData& hero, int32_t node) {
    const userdata::NodeProgress* progress = hero.GetWorldMapData()->nodeDict.Find(std::to_string(node));
    // A node without an entry gives a marker value instead of a null access, so a missing node
    // shows up as a failed comparison.
    return progress ? progress->status : static_cast<NodeStatus>(-99);
}

TEST(WorldMapEntryTest, ANewHeroStartsAtTheConstantsNodeWithFullStamina) {
    const auto configs = ShippedWorldMapTables();
    userdata::MainCharacterData hero;
    app::PrepareHeroForTheWorldMap(hero, *configs);
    ASSERT_NE(hero.GetWorldMapData(), nullptr);
    // "1_1_NORMAL": the tutorial's node 0 below it counts as cleared.
    EXPECT_EQ(StatusOf(hero, 0), NodeStatus::ONE_STAR);
    EXPECT_EQ(StatusOf(hero, 1), NodeStatus::UNLOCKED);
    for (const int32_t locked : {2, 10, 11, 50}) EXPECT_EQ(StatusOf(hero, locked), NodeStatus::LOCKED) << locked;
    // The 51 entries are node 0 and nodes 1 to 50, which is why 51 serves below as the node that
    // does not exist.
    EXPECT_EQ(hero.GetWorldMapData()->nodeDict.Count(), 51u) << "node 0 and every node of the table";
    EXPECT_EQ(hero.GetStaminaData().maxKey, 60);
    EXPECT_EQ(hero.GetStaminaData().interval, 300);
    EXPECT_FLOAT_EQ(hero.GetStaminaData().curKey, 60.0f);
}

TEST(WorldMapEntryTest, ASavedHeroKeepsItsMapAndItsStaminaUnderTheCountersCapacity) {
    const auto configs = ShippedWorldMapTables();
    userdata::MainCharacterData hero;
    auto worldMap = std::make_unique<userdata::WorldMapData>();
    userdata::NodeProgress cleared;
    cleared.nodeId = 4;
    cleared.status = NodeStatus::TWO_STAR;
    worldMap->nodeDict.Set("4", cleared);
    // The map is set before the preparation, which must leave an existing one alone: the count
    // stays 1 and does not grow to 51.
    hero.SetWorldMapData(std::move(worldMap));
    hero.GetStaminaData().curKey = 12.0f;
    // These values differ from the configured 60 and 300, so the checks below prove that the
    // preparation replaces both while the 12 points in hand stay.
    hero.SetStaminaKeyConfig(30, 10);
    app::PrepareHeroForTheWorldMap(hero, *configs);
    EXPECT_EQ(hero.GetWorldMapData()->nodeDict.Count(), 1u);
    EXPECT_EQ(StatusOf(hero, 4), NodeStatus::TWO_STAR);
    EXPECT_FLOAT_EQ(hero.GetStaminaData().curKey, 12.0f);
    EXPECT_EQ(hero.GetStaminaData().maxKey, 60);
    EXPECT_EQ(hero.GetStaminaData().interval, 300);
}

// The entry command pays (EnterAdventureDungeonCmdTest).
TEST(WorldMapEntryTest, EntriesAreCheckedForTheNodeItsUnlockAndTheStamina) {
    const auto configs = ShippedWorldMapTables();
    struct Case {
        const char* label;
        int32_t node;
        float stamina;
        // When true, a locked node is refused; when false, the lock is ignored and the stamina
        // still counts. Node 2 is tried both ways.
        bool unlockedOnly;
        std::string refusal;
    };
    // An empty refusal means the hero may enter. Node 1 needs 5 points, so 5 is enough and 4 is
    // one short; node 21 needs 6, so the same 5 is refused there.
    const Case cases[] = {
        {"an unlocked node", 1, 60.0f, true, ""},
        {"exactly the stamina needed", 1, 5.0f, true, ""},
        {"one point short", 1, 4.0f, true, "Not enough stamina to enter node 1: it needs 5, the hero has 4"},
        {"a locked node from the command line", 2, 60.0f, true, "Node 2 is locked: the hero has not unlocked it yet"},
        {"a node the popup offers", 2, 60.0f, false, ""},
        {"HARD costs more", 21, 5.0f, false, "Not enough stamina to enter node 21: it needs 6, the hero has 5"},
        {"the tutorial", 0, 60.0f, false, "Node 0 is the tutorial's battle, not a world-map node"},
        {"no such node", 51, 60.0f, false, "The world map has no node 51"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        userdata::MainCharacterData hero;
        app::PrepareHeroForTheWorldMap(hero, *configs);
        // Set after the preparation, which fills a new hero's stamina to 60 and would overwrite
        // the case's value.
        hero.GetStaminaData().curKey = c.stamina;
        // With the last recovery set to now, no elapsed time can add points and lift a case such
        // as 4 over the limit of 5.
        hero.GetStaminaData().lastTimeRecovery = std::to_string(std::time(nullptr));
        const app::NodeEntry entry = app::CheckNodeEntry(hero, *configs, c.node, c.unlockedOnly);
        EXPECT_EQ(entry.refusal, c.refusal);
        EXPECT_FLOAT_EQ(hero.GetStaminaData().curKey, c.stamina) << "checking pays nothing";
        // The node is returned even with a refusal, for the locked node and the tutorial as well;
        // just the unknown 51 gives null.
        EXPECT_EQ(entry.node != nullptr, c.node != 51);
    }
}

}  // namespace GAME_FILE_LOCAL
