/*
 * Builds a full-screen card with a camera of its own, counts time on it, then removes it and
 * reports back. Present creates the objects and gives the clock and the callback to a component on
 * the root, whose Update does the rest. The clock is held by pointer, so it must outlive the card.
 */
#include "ui/ads/LocalAdCard.h"

#include <utility>

#include "platform/engine/Camera.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/engine/scene/Layers.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Texture.h"
#include "platform/ui/UiCamera.h"
#include "services/scenes/SceneLoaderSubSystem.h"

namespace ui {
namespace {

// The game's 1280x720 interface.
constexpr float kWidth = 1280.0f;
constexpr float kHeight = 720.0f;
// Over the interface cameras and the frame-rate label.
constexpr float kCameraDepth = 20.0f;
constexpr const char* kLayerName = "HUD";

platform::engine::SceneObject& Child(platform::engine::Scene& scene, const char* name, platform::engine::SceneObject& parent,
                                     int layer) {
    platform::engine::SceneObject& child = scene.CreateObject(name, &parent);
    child.SetLayer(layer);
    return child;
}

}  // namespace

void LocalAdCard::Present(platform::engine::Scene& scene, const platform::engine::TimeSource& time,
                          std::function<void()> done) {
    const int layer = platform::engine::Layers::NameToLayer(kLayerName);
    platform::engine::SceneObject& root = scene.CreateObject(kObjectName);
    root.SetLayer(layer);
    auto& camera = root.AddComponent<platform::engine::Camera>();
    camera.SetOrthographic(true);
    // The orthographic size is half the visible height: 360 here, which makes one unit one pixel
    // of the 720-high interface.
    camera.SetOrthographicSize(kHeight / 2.0f);
    camera.depth = kCameraDepth;
    // A negative layer means the name was not found; shifting by it would be undefined, so the
    // mask becomes 0. Layer 5 would give 32.
    camera.cullingMask = layer >= 0 ? 1u << layer : 0u;
    root.AddComponent<platform::ui::UiCamera>();

    auto& backdrop = Child(scene, "Backdrop", root, layer).AddComponent<platform::ui::Texture>();
    backdrop.mainTexture = platform::ui::Picture{"", {kWidth, kHeight}, {0.08f, 0.08f, 0.1f, 1.0f}};
    backdrop.width = kWidth;
    backdrop.height = kHeight;
    auto& label = Child(scene, "Label", root, layer).AddComponent<platform::ui::Label>();
    label.text = kText;
    label.fontSize = 40;
    label.width = kWidth;
    label.height = 60.0f;
    label.depth = 1;

    auto& card = root.AddComponent<LocalAdCard>();
    card.time = &time;
    card.done = std::move(done);
    // Only a card made in the scene manager's current scene is kept across loads.
    if (platform::engine::SceneManager* scenes = app::GameSceneManager(); scenes && &scenes->GetScene() == &scene)
        scenes->DontDestroyOnLoad(root);
}

void LocalAdCard::Update(float) {
    shown += time->UnscaledDeltaTime();
    if (shown < kSeconds || !done) return;
    // The callback is moved to a local because the component goes with its object. Clearing the
    // member makes the check above stop any later Update from finishing twice.
    auto finished = std::move(done);
    done = nullptr;
    platform::engine::SceneObject::Destroy(Owner());
    finished();
}

}  // namespace ui
