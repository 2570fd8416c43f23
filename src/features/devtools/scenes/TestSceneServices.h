#pragma once

#include <functional>
#include <memory>

namespace config {
class BloodyTowerFloorInfo;
class ConfigManager;
class Dungeon;
}  // namespace config
namespace core {
class ResourcesLoader;
}
namespace dungeon {
class EquipmentVisualRules;
class GameStaticData;
class HeroProgress;
class IBattleModeLogic;
}  // namespace dungeon
namespace userdata {
class UserData;
}

namespace features {

struct TestDungeonTools;
struct TestLevelDesignTool;

// What the developer test scenes reach of the running game. The command
// that loads a test scene registers it in core::Service; a test scene
// without it logs that and does nothing.
struct TestSceneServices {
    std::shared_ptr<config::ConfigManager> configs;
    dungeon::HeroProgress* progress = nullptr;
    dungeon::GameStaticData* playState = nullptr;
    // The test dungeon's record, which lives as long as the process.
    TestDungeonTools* testDungeonTools = nullptr;
    // Registers a fresh test account in the sandbox and validates it as
    // after a sign-in.
    std::function<void(std::shared_ptr<userdata::UserData>)> useTestAccount;
    // Enters the adventure dungeon with the current account's hero as the
    // world map's entry does once its checks passed, without those checks.
    std::function<void(const config::Dungeon&)> enterDungeon;
    // Enters the tower floor through the tower's own entry.
    std::function<void(std::shared_ptr<const config::BloodyTowerFloorInfo>)> enterTower;
    // Loads the developer scene directly.
    std::function<void()> loadDevScene;
    // The level-design test's record, which lives as long as the process.
    TestLevelDesignTool* testLevelDesignTool = nullptr;
    core::ResourcesLoader* resources = nullptr;
    dungeon::EquipmentVisualRules* equipmentVisuals = nullptr;
    // Loads the battle scene with the mode, seeded like every battle of the
    // run.
    std::function<void(std::shared_ptr<dungeon::IBattleModeLogic>)> loadBattle;
    // Loads the AI test's entry screen directly.
    std::function<void()> loadAIPrepareScene;
};

}  // namespace features
