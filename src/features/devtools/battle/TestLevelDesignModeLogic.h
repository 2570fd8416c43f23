#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/dungeon/Dungeon.h"
#include "config/dungeon/Stage.h"
#include "dungeon/mode/IBattleModeLogic.h"

namespace config {
class DungeonConfig;
class TestLevelDesignDungeonConfig;
}  // namespace config
namespace battle {
class HeroRunData;
}
namespace dungeon {
class EquipmentVisualRules;
}

namespace features {

// The level-design test's battle: the account's selected hero plays a
// dungeon row a level designer filled in (whole resource paths of the
// stage layout, terrain, terrain collider and stage camera, and the stage
// ids), with its stages and monster level stats from the level-design
// tables. A win grants nothing; leaving goes back to the level-design scene.
class TestLevelDesignModeLogic final : public dungeon::IBattleModeLogic {
public:
    struct Services {
        std::shared_ptr<config::ConfigManager> configs;
        dungeon::EquipmentVisualRules* equipmentVisuals = nullptr;
        // The account's selected hero.
        std::shared_ptr<userdata::MainCharacterData> hero;
    };

    // The set-up steps in the order they run.
    static std::vector<std::string> SetUpSequence();

    // The mode keeps its own copy of the row. A missing service or
    // level-design table throws.
    TestLevelDesignModeLogic(const config::Dungeon& row, Services services);
    ~TestLevelDesignModeLogic() override;

    void OnStartLoadScene() override {}
    // The hero's run data, the set-up sequence, then the interface, win and
    // lose logics over the scene's signals.
    void MapBindingContext(platform::inject::InjectionBinder& injectionBinder,
                           platform::inject::CommandBinder& commandBinder) override;
    std::unique_ptr<dungeon::IBattleEnvironmentAssetsPath> BattleEnvironmentAssetsPath() override;
    // Level stats from the level-design monster table at the row's
    // difficulty, basic stats from the monster table.
    std::shared_ptr<config::MonsterData> GenerateMonsterData(int32_t groupId, int32_t subId, int32_t level,
                                                             config::ConfigManager& configManager) override;
    int32_t CurrentlyEnterDungeonId() override { return row.id; }
    const config::IDungeonInfo& CurrentlyEnterDungeonInfo() override { return row; }
    // The row, whatever the id.
    bool FindDungeonInfo(int32_t id, const config::IDungeonInfo*& di) override;
    config::BattleMode BattleMode() override { return config::BattleMode::Adventure; }
    // The level-design table's stage, else its stage 0, else an empty stage.
    const config::Stage& GetStageInfo(int32_t stageId) override;
    // These three throw until MapBindingContext has run.
    dungeon::IOnBattleLoseLogic& OnDungeonLoseLogic() override;
    dungeon::IOnBattleWinLogic& OnDungeonWinLogic() override;
    dungeon::IBattleInterfaceLogic& GetDungeonInterfaceLogic() override;
    dungeon::IEquippedEquipmentVisualInfo& EquippedEquipmentVisualInfo() override { return *visualInfo; }
    std::shared_ptr<dungeon::IDungeonStartLogic> GetDungeonStartLogic() override;
    bool IsCanResurrection() override { return true; }
    void SendUseHpPotionMetric(dungeon::Metric&, const userdata::MainCharacterData&,
                               const battle::HealthComponent&) override {}
    int32_t KeyRequire() override { return 0; }
    const userdata::MainCharacterData& MainCharacterData() override { return *services.hero; }
    void ConsumeBoostItem(userdata::BoostItemType type) override;
    void SetControllerLayoutId(int32_t layoutId) override;
    userdata::Preset GetPreset() override { return userdata::Preset::PVE; }

private:
    config::Dungeon row;
    Services services;
    std::shared_ptr<const config::TestLevelDesignDungeonConfig> levelDesign;
    std::shared_ptr<const config::DungeonConfig> dungeons;
    config::Stage emptyStage;
    std::unique_ptr<dungeon::IEquippedEquipmentVisualInfo> visualInfo;
    std::unique_ptr<battle::HeroRunData> runData;
    std::unique_ptr<dungeon::IBattleInterfaceLogic> interfaceLogic;
    std::unique_ptr<dungeon::IOnBattleWinLogic> winLogic;
    std::unique_ptr<dungeon::IOnBattleLoseLogic> loseLogic;
};

}  // namespace features
