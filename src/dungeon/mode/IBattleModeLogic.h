#pragma once

#include <cstdint>
#include <memory>

#include "config/enums/BattleMode.h"
#include "dungeon/mode/BattleModeParts.h"
#include "userdata/SkillEquippedData.h"

namespace battle {
class HealthComponent;
}
namespace config {
class ConfigManager;
class MonsterData;
struct IDungeonInfo;
struct Stage;
}  // namespace config
namespace platform::inject {
class CommandBinder;
class InjectionBinder;
}  // namespace platform::inject
namespace userdata {
class MainCharacterData;
enum class BoostItemType : int32_t;
}  // namespace userdata

namespace dungeon {

// One kind of battle, for one run: everything the battle scene, its set-up
// and end commands, the HUD and the templates know of the mode. The object
// owns its companion objects for the run.
class IBattleModeLogic {
public:
    virtual ~IBattleModeLogic() = default;

    // Once, as the battle scene starts loading.
    virtual void OnStartLoadScene() = 0;
    // After the scene's own bindings: binds the finish-load signal to the
    // mode's set-up sequence.
    virtual void MapBindingContext(platform::inject::InjectionBinder& injectionBinder,
                                   platform::inject::CommandBinder& commandBinder) = 0;
    virtual std::unique_ptr<IBattleEnvironmentAssetsPath> BattleEnvironmentAssetsPath() = 0;
    // Once per monster spawn.
    virtual std::shared_ptr<config::MonsterData> GenerateMonsterData(int32_t groupId, int32_t subId, int32_t level,
                                                                     config::ConfigManager& configManager) = 0;
    virtual int32_t CurrentlyEnterDungeonId() = 0;
    virtual const config::IDungeonInfo& CurrentlyEnterDungeonInfo() = 0;
    // False, and di untouched, for an id the mode has no dungeon of.
    virtual bool FindDungeonInfo(int32_t id, const config::IDungeonInfo*& di) = 0;
    virtual config::BattleMode BattleMode() = 0;
    virtual const config::Stage& GetStageInfo(int32_t stageId) = 0;
    virtual IOnBattleLoseLogic& OnDungeonLoseLogic() = 0;
    virtual IOnBattleWinLogic& OnDungeonWinLogic() = 0;
    // Its object is the mode's IDungeonInterfaceLogic too.
    virtual IBattleInterfaceLogic& GetDungeonInterfaceLogic() = 0;
    virtual IEquippedEquipmentVisualInfo& EquippedEquipmentVisualInfo() = 0;
    // Asked twice per run; a mode may hand out a new object each time.
    virtual std::shared_ptr<IDungeonStartLogic> GetDungeonStartLogic() = 0;
    virtual bool IsCanResurrection() = 0;
    virtual void SendUseHpPotionMetric(Metric& metric, const userdata::MainCharacterData& mcd,
                                       const battle::HealthComponent& healthComponent) = 0;
    // The run's entry cost (stamina or the mode's keys).
    virtual int32_t KeyRequire() = 0;
    // The hero the run fights with, read-only: the mode owns it.
    virtual const userdata::MainCharacterData& MainCharacterData() = 0;
    // The hero of MainCharacterData() spends one boost item of that type
    // (a potion drunk in battle); nothing when it has none or no inventory.
    virtual void ConsumeBoostItem(userdata::BoostItemType type) = 0;
    // The hero of MainCharacterData() takes the controller layout the player
    // chose during the run; nothing when it has no skill record.
    virtual void SetControllerLayoutId(int32_t layoutId) = 0;
    virtual userdata::Preset GetPreset() = 0;
};

}  // namespace dungeon
