#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "config/dungeon/raid/RaidBossConfig.h"

namespace config {
class BloodyTowerFloorInfo;
class ConfigManager;
class Dungeon;
}  // namespace config
namespace battle {
struct ArenaModeParameter;
}
namespace core {
class ResourcesLoader;
}
namespace platform::cloud {
class Database;
class RemoteConfig;
}  // namespace platform::cloud
namespace dungeon {
class EquipmentVisualRules;
class GameStaticData;
class HeroProgress;
class IBattleModeLogic;
struct RaidTeamData;
}  // namespace dungeon
namespace userdata {
class MainCharacterData;
class UserData;
}  // namespace userdata

namespace features {

struct DevTools;
struct EnterDailyChallengeParameters;
struct TestDailyChallengeData;
struct TestDungeonTools;
struct TestLevelDesignTool;
struct TestRaidTool;

// What the developer test scenes reach of the running game. The command
// that loads a test scene registers it in core::Service; a test scene
// without it logs that and does nothing.
struct TestSceneServices {
    std::shared_ptr<config::ConfigManager> configs;
    dungeon::HeroProgress* progress = nullptr;
    dungeon::GameStaticData* playState = nullptr;
    // The test dungeon's record and the developer switches (with the PvP
    // test's two heroes), which live as long as the process.
    TestDungeonTools* testDungeonTools = nullptr;
    DevTools* devTools = nullptr;
    TestDailyChallengeData* testDailyChallengeData = nullptr;
    // Why a hero read from a file cannot be fielded; none when it can.
    std::function<std::optional<std::string>(userdata::MainCharacterData&)> checkHero;
    // Registers a fresh test account in the sandbox and validates it as
    // after a sign-in.
    std::function<void(std::shared_ptr<userdata::UserData>)> useTestAccount;
    // Enters the adventure dungeon with the current account's hero as the
    // world map's entry does once its checks passed, without those checks.
    std::function<void(const config::Dungeon&)> enterDungeon;
    // Enters the tower floor through the tower's own entry.
    std::function<void(std::shared_ptr<const config::BloodyTowerFloorInfo>)> enterTower;
    // Loads the battle scene with an arena duel of that parameter.
    std::function<void(std::shared_ptr<battle::ArenaModeParameter>)> enterDuel;
    // The daily challenge's entry with that hero and those rounds.
    std::function<void(std::shared_ptr<const EnterDailyChallengeParameters>)> enterDailyChallenge;
    // Loads the developer scene directly.
    std::function<void()> loadDevScene;
    // Loads that test scene directly, keeping these services.
    std::function<void(const std::string& scene)> loadTestScene;
    // Leaves the test account and loads the first scene the boot leads to
    // (the title, or the developer scene in a developer start), as the boot
    // controller chooses it.
    std::function<void()> loadFirstScene;
    // The level-design test's record, which lives as long as the process.
    TestLevelDesignTool* testLevelDesignTool = nullptr;
    // The resources the panels make their parts from.
    core::ResourcesLoader* resources = nullptr;
    dungeon::EquipmentVisualRules* equipmentVisuals = nullptr;
    // Loads the battle scene with the mode, seeded like every battle of the
    // run.
    std::function<void(std::shared_ptr<dungeon::IBattleModeLogic>)> loadBattle;
    // Loads the AI test's entry screen directly.
    std::function<void()> loadAIPrepareScene;
    // The database the cloud on this machine serves at the address; null,
    // logged, when the cloud is not there or serves no such address.
    std::function<platform::cloud::Database*(std::string_view url)> cloudDatabase;
    std::shared_ptr<const platform::cloud::RemoteConfig> remoteConfig;
    // The raid test's record, which lives as long as the process.
    TestRaidTool* testRaidTool = nullptr;
    // The raid room entered last in this run; -1 when none.
    std::function<int32_t()> lastRaidRoom;
    // The raid's entry with that room and team: it pays the room's stamina
    // from the account's hero, saves and loads the raid battle.
    std::function<void(std::shared_ptr<const config::RaidBossConfig::Room>, std::shared_ptr<const dungeon::RaidTeamData>)>
        enterRaid;
};

}  // namespace features
