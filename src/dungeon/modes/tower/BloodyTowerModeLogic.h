#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dungeon/modes/ModeCompanions.h"

namespace config {
class BloodyTowerConfig;
class BloodyTowerFloorInfo;
}  // namespace config

namespace dungeon {

// The battle mode of a tower floor: the hero fights the floor's stages with
// the tower table's monsters. Its set-up sequence is the adventure's without
// the death penalty, the player corpses and the item drops, ending in the
// tower's own finish.
class BloodyTowerModeLogic : public CompanionModeLogic {
public:
    // The player's current hero, asked at every call.
    using CurrentHero = std::function<std::shared_ptr<userdata::MainCharacterData>()>;

    // A missing floor, hero source or service throws "{0} is null".
    BloodyTowerModeLogic(std::shared_ptr<const config::BloodyTowerFloorInfo> floorInfo, CurrentHero currentHero,
                         ModeServices services);
    ~BloodyTowerModeLogic() override;

    // The set-up steps in the order they run; a step whose class the game
    // does not have yet runs as a pass-through of that name.
    static std::vector<std::string> SetUpSequence();

    const config::BloodyTowerFloorInfo& Floor() const { return *info; }

    void MapBindingContext(platform::inject::InjectionBinder& injectionBinder,
                           platform::inject::CommandBinder& commandBinder) override;
    std::unique_ptr<IBattleEnvironmentAssetsPath> BattleEnvironmentAssetsPath() override;
    // Level stats from the tower table's sheet of the floor, basic stats from
    // the monster table.
    std::shared_ptr<config::MonsterData> GenerateMonsterData(int32_t groupId, int32_t subId, int32_t level,
                                                             config::ConfigManager& configManager) override;
    int32_t CurrentlyEnterDungeonId() override;
    // Throws "BloodyTowerConfig does not contain floor of id <id>".
    const config::IDungeonInfo& CurrentlyEnterDungeonInfo() override;
    // Whether the tower table has a floor of that id; di is that floor.
    bool FindDungeonInfo(int32_t id, const config::IDungeonInfo*& di) override;
    config::BattleMode BattleMode() override { return config::BattleMode::BloodyTower; }
    // Throws for a stage the tower table lacks.
    const config::Stage& GetStageInfo(int32_t stageId) override;
    // A new start logic at every call.
    std::shared_ptr<IDungeonStartLogic> GetDungeonStartLogic() override;
    // The tower's switch, read from the registry's tower table at every
    // call, so a table loaded again during the run counts.
    bool IsCanResurrection() override;
    // The floor's stamina cost.
    int32_t KeyRequire() override;
    const userdata::MainCharacterData& MainCharacterData() override;
    void ConsumeBoostItem(userdata::BoostItemType type) override;
    void SetControllerLayoutId(int32_t layoutId) override;

protected:
    // Binds the set-up sequence to FinishLoadDungeonSignal.
    virtual void ProtectMapBindingContext(platform::inject::InjectionBinder& injectionBinder,
                                          platform::inject::CommandBinder& commandBinder);

private:
    // Throws until MapBindingContext has run.
    const config::BloodyTowerConfig& Table() const;

    std::shared_ptr<const config::BloodyTowerFloorInfo> info;
    CurrentHero currentHero;
    std::shared_ptr<config::ConfigManager> configManager;
    std::shared_ptr<const config::BloodyTowerConfig> bloodyTowerConfig;
    // The hero handed out last, kept while it is read.
    std::shared_ptr<userdata::MainCharacterData> hero;
};

}  // namespace dungeon
