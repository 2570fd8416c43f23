#pragma once

#include "dungeon/setup/DungeonSetupCommand.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace config {
class ConfigManager;
}
namespace core {
class ResourcesLoader;
}
namespace av {
class SoundManager;
}
namespace platform::engine {
class Scene;
}
namespace platform::render {
class FontMetrics;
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
    // The fonts the interface is measured with, and the sounds; the
    // interface set-up prepares what it can with those given.
    const platform::render::FontMetrics* fonts = nullptr;
    av::SoundManager* sounds = nullptr;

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
// under, the screen's black mask) are read here too, when the resources
// are given, so that their first showing in play reads and parses nothing.
// With the fonts given, the texts of those templates, of the HUD's
// templates and of the HUD's styles (numbers, status words) are measured,
// so that their first layout in play opens no font; with the sounds given,
// the boss warning's sound is loaded.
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
