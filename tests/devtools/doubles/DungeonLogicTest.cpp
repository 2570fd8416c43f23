/*
 * Runs the dungeon logic on levels from the project's data directory and reads the outcome from
 * the log. Each case builds its own LevelWorld, which supplies the keyboard, scene and assets, and
 * starts the logic on them. The case's key frames are then pressed one at a time, each followed by
 * an Update, and the logged lines with chosen prefixes are compared with the expected ones. The
 * second test covers levels that cannot start and checks the error text instead.
 */
#include "devtools/doubles/DungeonLogic.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "config/dungeon/level/LevelTemplateComponents.h"
#include "dungeon/model/Dungeon.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "support/core/LogCapture.h"
#include "support/devtools/BenchKeys.h"

namespace devtools {
namespace GAME_FILE_LOCAL {

using platform::engine::KeyCode;
using testing::KeyFrame;
using Strings = std::vector<std::string>;

constexpr const char* kLevel = "MapConfig/Map1/Spawner/node_01";
constexpr float kFrame = 0.5f;

// Lists the same keys as pressed and released, so a tap is complete within one frame.
KeyFrame Taps(std::vector<KeyCode> keys) { return {.down = keys, .up = keys, .dt = kFrame}; }

// The shipped assets and tables, and a scene that knows the level components.
struct LevelWorld {
    // Registration has to come before a level is loaded into the scene, and the constructor is
    // early enough for every test.
    LevelWorld() { config::RegisterLevelTemplateComponents(registry); }

    // Keeps the log's order and takes lines that begin with one of the prefixes. A line that
    // matched two prefixes would be listed twice, so the prefixes passed in should not overlap.
    Strings Lines(const Strings& prefixes) const {
        Strings lines;
        for (const auto& [level, line] : log.Lines())
            for (const std::string& prefix : prefixes)
                if (line.rfind(prefix, 0) == 0) lines.push_back(line);
        return lines;
    }

    // Declared first, so it is built before the other members and destroyed after them. Likewise
    // queue precedes assets and registry precedes scene, since the later one is built from the
    // earlier.
    test_support::LogCapture log;
    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore assets{std::filesystem::path(GAME_SOURCE_DIR) / "data", queue};
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    platform::engine::Input keyboard;
};

// The shipped level's dungeon from key frames to its results: the dungeon
// is described once, each new result logged once, and Space starts it again.
TEST(DungeonLogic, KeyFramesTakeTheLevelsDungeonToItsResults) {
    struct Case {
        const char* name;
        std::vector<KeyFrame> frames;
        Strings lines;
    };
    // In the second case one empty frame of 0.5 comes before the keys, and the expected death line
    // carries '0.5'. In the first, empty frames follow each End, which shows that a result is not
    // logged again on later updates.
    const std::vector<Case> cases = {
        {"End fails the dungeon once; Space revives and starts it again",
         {Taps({KeyCode::End}), {}, {}, Taps({KeyCode::Space}), {}, Taps({KeyCode::End}), {}},
         {"DUNGEON RESULT: Failed", "Revive hero", "DUNGEON RESULT: Failed"}},
        {"Delete and End in one frame: the hero falls, then the death is recorded",
         {{}, Taps({KeyCode::Delete, KeyCode::End}), {}},
         {"Monster type 'Normal' die at '0.5'", "DUNGEON RESULT: Failed"}},
        {"without a key the hero lives and the dungeon runs on", std::vector<KeyFrame>(6), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelWorld world;
        DungeonLogic logic(world.keyboard, world.scene, world.assets, kLevel);
        logic.Start();
        EXPECT_EQ(world.Lines({"Dungeon\n"}).size(), 1u) << "the dungeon is described once";
        EXPECT_TRUE(logic.HeroObject().ActiveInHierarchy());
        for (const KeyFrame& frame : c.frames) {
            // A copy, because the cases are const. Setting dt here gives the empty frames the same
            // length of 0.5 as the taps.
            KeyFrame timed = frame;
            timed.dt = kFrame;
            // The keys must be in the keyboard before Update, since the logic was given that same
            // keyboard to read.
            testing::Press(world.keyboard, timed);
            logic.Update(timed.dt);
        }
        EXPECT_EQ(world.Lines({"DUNGEON RESULT", "Revive hero", "Monster type"}), c.lines);
    }
}

// A level that cannot make a dungeon stops the start with what is wrong.
TEST(DungeonLogic, ALevelWithoutItsDefinitionFailsNamingIt) {
    struct Case {
        const char* path;
        std::string message;
    };
    // The first path fails for want of a component, with the full message expected; for the second
    // it is enough that the error names the node.
    const std::vector<Case> cases = {
        {"GUIPrefabs/Dungeon/HUDContainerRoot",
         "The level 'GUIPrefabs/Dungeon/HUDContainerRoot' has no DungeonConfigInspector"},
        {"MapConfig/Map1/Spawner/node_404", "node_404"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        LevelWorld world;
        DungeonLogic logic(world.keyboard, world.scene, world.assets, c.path);
        try {
            logic.Start();
            // Unlike FAIL, this does not leave the test, so the remaining case still runs.
            ADD_FAILURE() << "started";
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace devtools
