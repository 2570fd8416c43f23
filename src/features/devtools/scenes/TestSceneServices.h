#pragma once

#include <functional>
#include <memory>

namespace config {
class BloodyTowerFloorInfo;
class ConfigManager;
class Dungeon;
}  // namespace config
namespace dungeon {
class GameStaticData;
class HeroProgress;
}  // namespace dungeon
namespace userdata {
class UserData;
}

namespace features {

struct TestDungeonTools;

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
};

}  // namespace features
