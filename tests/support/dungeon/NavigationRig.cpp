/*
 * Prepares a battle world, an interface camera and a HUD root so that navigation can run against
 * them in a test. Component kinds are registered first, then the camera is set up, the HUD is
 * initialised on it, and both the HUD set-up and the battle camera go on the blackboard as raw
 * pointers. WorldXAt turns a viewport position into a ground position for placing things.
 */
#include "support/dungeon/NavigationRig.h"

#include "dungeon/ui/InterfaceComponents.h"

#include <filesystem>

#include "battle/camera/CameraComponent.h"
#include "platform/engine/Camera.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Layers.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"

namespace dungeon_test {

void RegisterNavigationTemplateKinds(platform::engine::ComponentRegistry& registry,
                                     platform::ui::AtlasLibrary& atlases) {
    atlases.LoadFolder(std::filesystem::path(GAME_SOURCE_DIR) / "data" / "ui" / "atlases");
    dungeon::RegisterInterfaceComponents(registry, atlases);
}

NavigationRig::NavigationRig() {
    // Comes first so that the kinds are known to any template made from here on.
    RegisterNavigationTemplateKinds(battle.registry, atlases);

    const int interfaceLayer = platform::engine::Layers::NameToLayer("UI");
    interfaceCameraObject = &battle.scene.CreateObject("UI_Camera1");
    interfaceCameraObject->SetLayer(interfaceLayer);
    auto& camera = interfaceCameraObject->AddComponent<platform::engine::Camera>();
    camera.SetOrthographic(true);
    // An orthographic size is half the view's height: 360 gives 720 units.
    camera.SetOrthographicSize(360.0f);
    // The mask holds one bit per layer; a layer numbered 5, for instance, would give 32.
    camera.cullingMask = 1u << interfaceLayer;
    hud.Init(*interfaceCameraObject, battle.assets);
    board.SetEntry<dungeon::HUDConfigInScene*>(dungeon::DungeonService::Keys::HUD_CONFIG_INSCENE, &hud);
    board.SetEntry<core::Entity*>(dungeon::DungeonService::Keys::ENTITY_CAMERA, battle.camera);
}

// The systems listen to the signals and hold the scene's objects: they go
// before both.
NavigationRig::~NavigationRig() { battle.world.Clear(); }

float NavigationRig::WorldXAt(float viewportX) const {
    const platform::engine::Camera& camera = *battle.camera->GetComponent<battle::CameraComponent>()->camera;
    // The ground is the plane z = 0 and the camera stands at negative z, so a camera at z = -10 is
    // 10 away. This holds for a camera looking straight along z.
    const float distance = -camera.GetTransform().Position().z;
    return camera.ViewportToWorldPoint({viewportX, 0.5f, distance}).x;
}

platform::engine::Camera& NavigationRig::InterfaceCamera() const {
    return *interfaceCameraObject->GetComponent<platform::engine::Camera>();
}

}  // namespace dungeon_test
