#pragma once

#include <cstdint>
#include <memory>

#include "battle/camera/MonsterNavigatorComponent.h"
#include "core/ecs/EntitySystem.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "platform/memory/SpareNames.h"
#include "platform/render/CameraVisibility.h"

namespace core {
class ResourcesLoader;
}
namespace platform::engine {
class Camera;
class Scene;
}  // namespace platform::engine

namespace dungeon {

class DungeonService;
struct OnDungeonStageClearSignal;
struct OnEnterDungeonStageSignal;

// The off-screen arrows of monsters and drops (layer 19), over the entities
// with a MonsterNavigatorComponent. An entity outside the battle camera's
// view whose body no camera shows has an arrow at that edge of the screen;
// once a stage is cleared, monsters' arrows hide until the next stage is
// entered, drops' stay.
//
// The system gives each navigator its arrow, under the HUD root, when it
// first meets it after the HUD is set up. Without a camera entity on the
// blackboard it does nothing.
class DungeonNavigationSystem final
    : public core::ComponentProcessingSystem<DungeonNavigationSystem, battle::MonsterNavigatorComponent> {
public:
    static constexpr int kLayer = 19;

    struct Services {
        DungeonService* board = nullptr;
        platform::engine::Scene* scene = nullptr;
        core::ResourcesLoader* resources = nullptr;
        std::shared_ptr<OnEnterDungeonStageSignal> enterStage;
        std::shared_ptr<OnDungeonStageClearSignal> stageClear;
    };

    // Throws "{0} is null" for a missing service.
    DungeonNavigationSystem(bool subscribeSimTime, Services services);
    ~DungeonNavigationSystem() override;
    DungeonNavigationSystem(const DungeonNavigationSystem&) = delete;
    DungeonNavigationSystem& operator=(const DungeonNavigationSystem&) = delete;

    using ComponentProcessingSystem::Process;
    void Process() override;
    void Process(core::Entity& entity, battle::MonsterNavigatorComponent& navigator, float deltaTime);

    // The blackboard's camera entity, kept once found; null until then.
    core::Entity* GetCameraEntity();
    // Shows the fighter's arrow while it is out of the battle camera's view.
    void CheckPosition(core::Entity& camera, core::Entity& monster, battle::MonsterNavigatorComponent& navigator);
    // Whether a camera shows the fighter's body; the cameras are collected
    // once per pass, at the first fighter asked of.
    bool IsBodyVisible(core::Entity& monster);

    void OnEnterStage(int32_t stageOrder);
    void OnClearStage(int32_t stageOrder);

    bool IsClearStage() const { return isClearStage; }

private:
    // Gives the navigator its arrow once the HUD root is there; a template
    // that cannot be made is logged once and no arrow is made after it.
    void AttachArrow(battle::MonsterNavigatorComponent& navigator);
    platform::engine::Camera* InterfaceCamera() const;

    Services services;
    core::Entity* cameraEntity = nullptr;
    bool isClearStage = false;
    platform::engine::ObjectHandle interfaceCameraObject;
    bool arrowTemplateFailed = false;
    platform::render::CameraVisibility visibility;
    bool visibilityCollected = false;
    // Room for the names of the arrows first made in play, lent while an
    // arrow is made: the arrows of a wave's monsters out of view come at
    // once, before any ended arrow has handed its name back.
    platform::memory::TextReserve arrowNames{8, 32};
};

}  // namespace dungeon
