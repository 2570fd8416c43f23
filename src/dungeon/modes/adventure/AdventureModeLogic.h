#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dungeon/mode/IBattleModeLogic.h"

namespace config {
class Dungeon;
class DungeonConfig;
}  // namespace config

namespace dungeon {

class AdventurePlayState;
class DefaultEquippedEquipmentVisualInfo;
class EquipmentVisualRules;
class GameStaticData;

// The battle mode of a world-map node: the hero fights one dungeon of the
// dungeon table. Its set-up sequence, bound to FinishLoadDungeonSignal, runs
// the 24 steps of SetUpSequence() in order, each waiting for the one before.
class AdventureModeLogic : public IBattleModeLogic {
public:
    struct Services {
        GameStaticData* playState = nullptr;
        AdventurePlayState* adventureState = nullptr;
        EquipmentVisualRules* equipmentVisuals = nullptr;
        // The mode's screen for the node, made once the battle's bindings
        // exist (it reads the battle's blackboard): its object is the node's
        // IDungeonInterfaceLogic too.
        std::function<std::unique_ptr<IBattleInterfaceLogic>(const config::Dungeon& node,
                                                             platform::inject::InjectionBinder& injectionBinder)>
            makeInterfaceLogic;
        // The win books onto the hero, which the mode shares with its owner.
        std::function<std::unique_ptr<IOnBattleWinLogic>(platform::inject::InjectionBinder& injectionBinder,
                                                         userdata::MainCharacterData& hero)>
            makeWinLogic;
        // The loss books onto the hero too.
        std::function<std::unique_ptr<IOnBattleLoseLogic>(platform::inject::InjectionBinder& injectionBinder,
                                                          userdata::MainCharacterData& hero)>
            makeLoseLogic;
    };

    // The hero is the player's selected hero, or the first tutorial
    // battle's. A missing service or hero throws "{0} is null".
    AdventureModeLogic(const config::Dungeon& dungeon, std::shared_ptr<userdata::MainCharacterData> hero,
                       Services services);
    ~AdventureModeLogic() override;

    // The set-up steps in the order they run; a step whose class the game
    // does not have yet runs as a pass-through of that name.
    static std::vector<std::string> SetUpSequence();

    void OnStartLoadScene() override;
    void MapBindingContext(platform::inject::InjectionBinder& injectionBinder,
                           platform::inject::CommandBinder& commandBinder) override;
    std::unique_ptr<IBattleEnvironmentAssetsPath> BattleEnvironmentAssetsPath() override;
    // The row's statScale multiplies the attack, defence and health of a
    // "mob" only.
    std::shared_ptr<config::MonsterData> GenerateMonsterData(int32_t groupId, int32_t subId, int32_t level,
                                                             config::ConfigManager& configManager) override;
    int32_t CurrentlyEnterDungeonId() override;
    const config::IDungeonInfo& CurrentlyEnterDungeonInfo() override;
    bool FindDungeonInfo(int32_t id, const config::IDungeonInfo*& di) override;
    config::BattleMode BattleMode() override { return config::BattleMode::Adventure; }
    const config::Stage& GetStageInfo(int32_t stageId) override;
    IOnBattleLoseLogic& OnDungeonLoseLogic() override;
    IOnBattleWinLogic& OnDungeonWinLogic() override;
    // Throws until MapBindingContext has run.
    IBattleInterfaceLogic& GetDungeonInterfaceLogic() override;
    IEquippedEquipmentVisualInfo& EquippedEquipmentVisualInfo() override;
    std::shared_ptr<IDungeonStartLogic> GetDungeonStartLogic() override;
    bool IsCanResurrection() override;
    // The potion event of the hero at the node entered, with its health now.
    void SendUseHpPotionMetric(Metric& metric, const userdata::MainCharacterData& mcd,
                               const battle::HealthComponent& healthComponent) override;
    // The node's stamina cost.
    int32_t KeyRequire() override;
    const userdata::MainCharacterData& MainCharacterData() override { return *mainCharacterData; }
    void ConsumeBoostItem(userdata::BoostItemType type) override;
    void SetControllerLayoutId(int32_t layoutId) override;
    userdata::Preset GetPreset() override { return userdata::Preset::PVE; }

protected:
    // Binds the set-up sequence to FinishLoadDungeonSignal.
    virtual void ProtectMapBindingContext(platform::inject::InjectionBinder& injectionBinder,
                                          platform::inject::CommandBinder& commandBinder);

private:
    // Throws until MapBindingContext has run.
    const config::DungeonConfig& Table() const;

    const config::Dungeon& dungeon;
    Services services;
    std::shared_ptr<config::ConfigManager> configManager;
    std::shared_ptr<const config::DungeonConfig> dungeonConfig;
    platform::inject::InjectionBinder* injectionBinder = nullptr;
    std::unique_ptr<IBattleInterfaceLogic> interfaceLogic;
    std::unique_ptr<IOnBattleWinLogic> adventureWinLogic;
    std::unique_ptr<IOnBattleLoseLogic> adventureLoseLogic;
    std::unique_ptr<DefaultEquippedEquipmentVisualInfo> defaultEquippedEquipmentVisualInfo;
    std::shared_ptr<userdata::MainCharacterData> mainCharacterData;
};

}  // namespace dungeon
