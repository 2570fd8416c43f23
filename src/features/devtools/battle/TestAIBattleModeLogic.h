#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/economy/roster/CharacterSelectionUtils.h"
#include "config/enums/ScenarioDifficulty.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "features/devtools/battle/TestAIInMode.h"

namespace app {
class GameStaticData;
}
namespace battle {
class HeroRunData;
}
namespace config {
class BloodyTowerConfig;
class BloodyTowerFloorInfo;
class Dungeon;
class DungeonConfig;
}  // namespace config
namespace dungeon {
class EquipmentVisualRules;
}

namespace features {

// The AI test's battle: a fresh hero of the chosen code against whatever
// monsters the spawn panel places. The dungeon model is built but never
// started, so no stage begins and no wave spawns. The adventure variant
// plays a copy of the test hall (dungeon 999) at the chosen difficulty, the
// tower variant floor 1 of the tower, whose monsters it looks up in the
// tower's tables.
class TestAIBattleModeLogic final : public dungeon::IBattleModeLogic {
public:
    static constexpr int32_t kTestHallId = 999;
    static constexpr int32_t kTowerFloor = 1;

    struct Services {
        std::shared_ptr<config::ConfigManager> configs;
        app::GameStaticData* playState = nullptr;
        dungeon::EquipmentVisualRules* equipmentVisuals = nullptr;
    };

    // The set-up steps in the order they run.
    static std::vector<std::string> SetUpSequence();

    // A missing service, table, dungeon row or floor throws; so does a hero
    // code that cannot be created.
    TestAIBattleModeLogic(TestAIInMode mode, config::ScenarioDifficulty difficulty, config::CharacterCode characterCode,
                          Services services);
    ~TestAIBattleModeLogic() override;

    TestAIInMode GetTestAiInMode() const { return mode; }
    config::CharacterCode GetCharacterCode() const { return characterCode; }
    // Whether the tables of the variant hold the level row of the monster:
    // the adventure monster table at the run's difficulty, or the tower's
    // sheet of the floor.
    bool HasMonsterStats(int32_t groupId, int32_t subId, int32_t level) const;
    // What the run needs before any set-up step, whichever context runs
    // them: the variant's dungeon recorded as entered, the hero's run data on
    // the blackboard, and the interface, win and lose logics over the
    // scene's signals.
    void PrepareRun(platform::inject::InjectionBinder& binder);

    void OnStartLoadScene() override {}
    // Prepares the run, then binds SetUpSequence.
    void MapBindingContext(platform::inject::InjectionBinder& injectionBinder,
                           platform::inject::CommandBinder& commandBinder) override;
    std::unique_ptr<dungeon::IBattleEnvironmentAssetsPath> BattleEnvironmentAssetsPath() override;
    std::shared_ptr<config::MonsterData> GenerateMonsterData(int32_t groupId, int32_t subId, int32_t level,
                                                             config::ConfigManager& configManager) override;
    int32_t CurrentlyEnterDungeonId() override { return dungeonId; }
    const config::IDungeonInfo& CurrentlyEnterDungeonInfo() override { return *dungeonInfo; }
    // The run's dungeon, whatever the id.
    bool FindDungeonInfo(int32_t id, const config::IDungeonInfo*& di) override;
    config::BattleMode BattleMode() override;
    // The dungeon table's stage in both variants.
    const config::Stage& GetStageInfo(int32_t stageId) override;
    dungeon::IOnBattleLoseLogic& OnDungeonLoseLogic() override;
    dungeon::IOnBattleWinLogic& OnDungeonWinLogic() override;
    // Throws until MapBindingContext has run.
    dungeon::IBattleInterfaceLogic& GetDungeonInterfaceLogic() override;
    dungeon::IEquippedEquipmentVisualInfo& EquippedEquipmentVisualInfo() override { return *visualInfo; }
    std::shared_ptr<dungeon::IDungeonStartLogic> GetDungeonStartLogic() override;
    bool IsCanResurrection() override { return false; }
    void SendUseHpPotionMetric(dungeon::Metric&, const userdata::MainCharacterData&,
                               const battle::HealthComponent&) override {}
    int32_t KeyRequire() override { return 0; }
    // The one hero of the run, the same object at every call.
    const userdata::MainCharacterData& MainCharacterData() override { return *hero; }
    void ConsumeBoostItem(userdata::BoostItemType type) override;
    void SetControllerLayoutId(int32_t layoutId) override;
    userdata::Preset GetPreset() override { return userdata::Preset::PVE; }

private:
    TestAIInMode mode;
    config::ScenarioDifficulty difficulty;
    config::CharacterCode characterCode;
    Services services;
    int32_t dungeonId = 0;
    // The adventure variant's own copy of the test hall's row.
    std::unique_ptr<config::Dungeon> testHall;
    std::shared_ptr<const config::BloodyTowerConfig> towerConfig;
    const config::BloodyTowerFloorInfo* floor = nullptr;
    const config::IDungeonInfo* dungeonInfo = nullptr;
    std::shared_ptr<const config::DungeonConfig> dungeonConfig;
    std::shared_ptr<userdata::MainCharacterData> hero;
    std::unique_ptr<battle::HeroRunData> runData;
    std::unique_ptr<dungeon::IEquippedEquipmentVisualInfo> visualInfo;
    std::unique_ptr<dungeon::IBattleInterfaceLogic> interfaceLogic;
    std::unique_ptr<dungeon::IOnBattleWinLogic> winLogic;
    std::unique_ptr<dungeon::IOnBattleLoseLogic> loseLogic;
};

}  // namespace features
