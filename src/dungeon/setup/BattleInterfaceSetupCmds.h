#pragma once

#include "dungeon/setup/DungeonSetupCommand.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace config {
class ConfigManager;
}
namespace core {
class ResourcesLoader;
}
namespace platform::engine {
class Scene;
}
namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

class BattleField;
class DungeonInterfaceView;
class DungeonService;
class GameStaticData;
class IDungeonInterfaceLogic;

// The dungeon interface view bound in the scene's binder under the empty
// name; null once its object has gone.
struct DungeonInterfaceViewBinding {
    platform::engine::ObjectHandle object;
    DungeonInterfaceView* view = nullptr;

    DungeonInterfaceView* Get() const { return object.Alive() ? view : nullptr; }
};

// What the battle-interface steps work with.
struct BattleInterfaceServices {
    DungeonService* board = nullptr;
    BattleField* battleField = nullptr;
    IBattleModeLogic* battleModeLogic = nullptr;
    platform::engine::Scene* scene = nullptr;
    core::ResourcesLoader* resources = nullptr;
    GameStaticData* playState = nullptr;
    // The scene's binder, where the interface view is bound.
    platform::inject::InjectionBinder* sceneBinder = nullptr;
    SceneLoader* sceneLoader = nullptr;

    static BattleInterfaceServices Of(const platform::inject::InjectionBinder& binder);
};

// A set-up step: the run's HUD configuration on the popup UI camera
// (UI_1), stored under HUD_CONFIG_INSCENE.
class InitHUDPrefabConfigCmd final : public DungeonSetupCommand {
public:
    explicit InitHUDPrefabConfigCmd(BattleInterfaceServices services)
        : DungeonSetupCommand(services.sceneLoader), services(services) {}
    explicit InitHUDPrefabConfigCmd(const platform::inject::InjectionBinder& binder)
        : InitHUDPrefabConfigCmd(BattleInterfaceServices::Of(binder)) {}

private:
    void Run() override;

    BattleInterfaceServices services;
};

// A set-up step: the mode's interface logic makes the battle interface.
// The templates the battle screen makes only when play first needs them
// (the boss's name, a pickup's notice, the resurrection offer, the lose
// popup, the monsters' off-screen arrows and the popup cameras they sit
// under) are read here too, when the resources are given, so that their
// first showing in play reads and parses nothing.
class InitBattleInterfaceCmd final : public DungeonSetupCommand {
public:
    explicit InitBattleInterfaceCmd(BattleInterfaceServices services)
        : DungeonSetupCommand(services.sceneLoader), services(services) {}
    explicit InitBattleInterfaceCmd(const platform::inject::InjectionBinder& binder)
        : InitBattleInterfaceCmd(BattleInterfaceServices::Of(binder)) {}

private:
    void Run() override;

    BattleInterfaceServices services;
};

// On InitDungeonInterfaceSignal: the dungeon interface view, made once per
// scene from its template on the popup UI camera (UI_1) and bound under the
// empty name, initialised with the signal's interface logic every time.
class InitDungeonInterfaceCmd final : public platform::inject::Command<IDungeonInterfaceLogic*> {
public:
    static constexpr const char* kInjectName = "";

    explicit InitDungeonInterfaceCmd(BattleInterfaceServices services) : services(services) {}
    explicit InitDungeonInterfaceCmd(const platform::inject::InjectionBinder& binder)
        : InitDungeonInterfaceCmd(BattleInterfaceServices::Of(binder)) {}

    void Execute(IDungeonInterfaceLogic* interfaceLogic) override;

    // The bound view, made first when none is bound or it has gone.
    static DungeonInterfaceView& GetInstance(const BattleInterfaceServices& services);

private:
    BattleInterfaceServices services;
};

// A set-up step: the boost items that count for the mode's kind of battle,
// in the order HP potion, experience ticket, soul ticket, auto ticket,
// marked in the run record; the tickets add the game's ticket values to the
// run's bonuses and the HP potion adds its button under the interface's
// controls.
class InitBoostItemCmd final : public DungeonSetupCommand {
public:
    explicit InitBoostItemCmd(BattleInterfaceServices services)
        : DungeonSetupCommand(services.sceneLoader), services(services) {}
    explicit InitBoostItemCmd(const platform::inject::InjectionBinder& binder)
        : InitBoostItemCmd(BattleInterfaceServices::Of(binder)) {}

private:
    void Run() override;
    void AddHpPotionButton();

    BattleInterfaceServices services;
};

// A set-up step that makes no pet skill button: the battle has none.
class InitPetButtonSkillCmd final : public DungeonSetupCommand {
public:
    InitPetButtonSkillCmd() : DungeonSetupCommand(nullptr) {}

private:
    void Run() override {}
};

}  // namespace dungeon
