#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "battle/DungeonLoseReason.h"
#include "dungeon/mode/paths/IBattleEnvironmentAssetsPath.h"
#include "platform/engine/loop/Routine.h"

namespace config {
class ConfigManager;
}
namespace platform::inject {
class InjectionBinder;
}
namespace platform::engine {
class SceneObject;
}
namespace userdata {
class MainCharacterData;
}

namespace dungeon {

// The analytics record a mode reports a run's end and its potions with; the
// analytics service defines it.
class Metric;
// What the hero shows of one equipment slot; the equipment visuals define it.
struct CharacterVisualInfo;
struct PetCollectVisualData;

// A mode's opening and the moment its run begins.
class IDungeonStartLogic {
public:
    virtual ~IDungeonStartLogic() = default;
    // Run to its end while the battle is switched off.
    virtual platform::engine::Routine EffectPrepare(platform::inject::InjectionBinder& injectionBinder) = 0;
    virtual void OnDungeonStart() = 0;
};

// The HUD labels and the start banner of a mode.
class IDungeonInterfaceLogic {
public:
    virtual ~IDungeonInterfaceLogic() = default;
    virtual std::string GetDungeonName() = 0;
    virtual std::string GetStageDesc() = 0;
    virtual bool EnableStartWarning() = 0;
    virtual std::string StartWarningMainText() = 0;
    virtual std::string StartWarningSubText() = 0;
};

// A mode's screen behaviour; the same object is its IDungeonInterfaceLogic.
class IBattleInterfaceLogic {
public:
    virtual ~IBattleInterfaceLogic() = default;
    virtual void Instantiate() = 0;
    virtual void InstantiateButtonInWinPopup(platform::engine::SceneObject& parent) = 0;
    virtual void SetActiveButtonInWinPopup(bool active) = 0;
    virtual bool IsEnableWatchAdsToDoubleReward() = 0;
    virtual void DungeonPausePopupExit() = 0;
    virtual void DungeonLosePopupClickExit() = 0;
    // True: the pause popup asks DUNGEON_GIVE_UP_CONFIRM first.
    virtual bool WarningWhenClickExitInPopupPause() = 0;
};

// Which equipment and cosmetics the hero shows.
class IEquippedEquipmentVisualInfo {
public:
    virtual ~IEquippedEquipmentVisualInfo() = default;
    virtual void GetWeaponInfo(const userdata::MainCharacterData& mainCharacterData, CharacterVisualInfo& weapon,
                               CharacterVisualInfo& cosmeticWeapon) = 0;
    virtual void GetHelmetInfo(const userdata::MainCharacterData& mainCharacterData, CharacterVisualInfo& helmet,
                               CharacterVisualInfo& cosmeticHelmet) = 0;
    virtual void GetChestArmorInfo(const userdata::MainCharacterData& mainCharacterData,
                                   CharacterVisualInfo& chestArmor, CharacterVisualInfo& cosmeticChestArmor) = 0;
    virtual void GetWingInfo(const userdata::MainCharacterData& mainCharacterData, CharacterVisualInfo& wing) = 0;
    virtual void GetPetCollectData(const userdata::MainCharacterData& mainCharacterData,
                                   PetCollectVisualData& petCollectData) = 0;
};

// A mode's reward and progress work after a win.
class IOnBattleWinLogic {
public:
    virtual ~IOnBattleWinLogic() = default;
    virtual void OnExcute() = 0;
};

// A mode's work after a loss.
class IOnBattleLoseLogic {
public:
    virtual ~IOnBattleLoseLogic() = default;
    virtual void OnExcute(Metric& metric, config::ConfigManager& configManager, battle::DungeonLoseReason reason) = 0;
};

}  // namespace dungeon
