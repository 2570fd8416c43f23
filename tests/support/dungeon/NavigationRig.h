#pragma once

#include <memory>

#include "dungeon/scene/DungeonService.h"
#include "dungeon/signals/StageSignals.h"
#include "dungeon/signals/WinSignals.h"
#include "dungeon/ui/HUDConfigInScene.h"
#include "platform/ui/Atlas.h"
#include "support/battle/BattleSystemsWorld.h"
#include "support/dungeon/BattleSceneDoubles.h"

namespace platform::engine {
class Camera;
class ComponentRegistry;
class SceneObject;
}  // namespace platform::engine

namespace dungeon_test {

// Loads the shipped atlases and lets templates name the interface kit's
// widgets and tweens and the navigation's views, as the game does.
void RegisterNavigationTemplateKinds(platform::engine::ComponentRegistry& registry,
                                     platform::ui::AtlasLibrary& atlases);

// The battle's fighters and camera (at x = 0, seeing about 10.3 units to
// each side at the ground) with what the navigation and the next-stage
// effect work with: the shipped templates and atlases, the popup interface
// camera "UI_Camera1" (1280 x 720 units, drawing the interface layer only)
// with the HUD root under it, the blackboard's camera entity and HUD set-up,
// and the stage signals.
class NavigationRig {
public:
    NavigationRig();
    ~NavigationRig();
    NavigationRig(const NavigationRig&) = delete;
    NavigationRig& operator=(const NavigationRig&) = delete;

    // The world x at which the battle camera sees the ground at that
    // viewport x.
    float WorldXAt(float viewportX) const;
    platform::engine::Camera& InterfaceCamera() const;

    battle::testing::BattleSystemsWorld battle{3};
    platform::ui::AtlasLibrary atlases;
    SynchronousResources resources{battle.assets};
    dungeon::DungeonService board;
    dungeon::HUDConfigInScene hud;
    platform::engine::SceneObject* interfaceCameraObject = nullptr;
    std::shared_ptr<dungeon::OnEnterDungeonStageSignal> enterStage = std::make_shared<dungeon::OnEnterDungeonStageSignal>();
    std::shared_ptr<dungeon::OnDungeonStageClearSignal> stageClear = std::make_shared<dungeon::OnDungeonStageClearSignal>();
    std::shared_ptr<dungeon::DungeonWinSignal> win = std::make_shared<dungeon::DungeonWinSignal>();
};

}  // namespace dungeon_test
