/*
 * Keeps one root object that counts frames into the metrics service and, through its "Label"
 * child, shows the measured rate. Enable finds that root by name or has MakeMeter build it, then
 * switches the child alone on or off. Update runs on the root, so the count goes on while the
 * label is hidden.
 */
#include "ui/settings/HUDFPS.h"


#include "core/Service.h"
#include "platform/engine/Camera.h"
#include "platform/engine/scene/Layers.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiCamera.h"
#include "services/analytics/FrameRateMeter.h"
#include "services/analytics/Metric.h"
#include "services/scenes/SceneLoaderSubSystem.h"

namespace ui {
namespace {

// The game's 1280x720 interface; the label sits at its top left, a little
// inside.
constexpr float kHalfHeight = 360.0f;
// The 1280-wide interface has its left edge at -640, so -540 lies 100 units in from it.
constexpr float kLeft = -540.0f;
// The top edge is at +360, so 340 leaves 20 units above.
constexpr float kTop = 340.0f;
// Over the interface cameras, whose depths run from 1 to 5.
constexpr float kCameraDepth = 10.0f;

platform::engine::Color ColourOf(services::FrameRateMeter::Colour colour) {
    switch (colour) {
        case services::FrameRateMeter::Colour::White: return {1.0f, 1.0f, 1.0f, 1.0f};
        case services::FrameRateMeter::Colour::Red: return {1.0f, 0.0f, 0.0f, 1.0f};
        case services::FrameRateMeter::Colour::Yellow: break;
    }
    // Yellow leaves the switch and lands here, as would a value outside the enumerators.
    return {1.0f, 0.92f, 0.016f, 1.0f};
}

platform::engine::SceneObject& MakeMeter(platform::engine::Scene& scene) {
    const int layer = platform::engine::Layers::NameToLayer(HUDFPS::kLayerName);
    platform::engine::SceneObject& root = scene.CreateObject(HUDFPS::kObjectName);
    root.SetLayer(layer);
    auto& camera = root.AddComponent<platform::engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(kHalfHeight);
    camera.depth = kCameraDepth;
    // A negative layer means the name is unknown: shifting by it would be undefined, so the mask
    // becomes 0 and the camera draws nothing. Layer 8, for example, gives 256.
    camera.cullingMask = layer >= 0 ? 1u << layer : 0u;
    root.AddComponent<platform::ui::UiCamera>();

    platform::engine::SceneObject& meter = scene.CreateObject("Label", &root);
    meter.SetLayer(layer);
    meter.GetTransform().SetLocalPosition({kLeft, kTop, 0.0f});
    auto& label = meter.AddComponent<platform::ui::Label>();
    label.fontSize = 18;
    label.width = 160.0f;
    label.height = 28.0f;
    label.horizontal = platform::render::HorizontalAlignment::Left;
    // Added to the root and not to the label, since Enable deactivates the label.
    root.AddComponent<HUDFPS>();
    if (platform::engine::SceneManager* scenes = app::GameSceneManager(); scenes && &scenes->GetScene() == &scene)
        scenes->DontDestroyOnLoad(root);
    return root;
}

}  // namespace

void HUDFPS::Enable(platform::engine::Scene& scene, bool enable) {
    platform::engine::SceneObject* meter = scene.FindRoot(kObjectName);
    // A first call with enable false builds the meter too, so that counting starts with the label
    // hidden.
    if (meter == nullptr) meter = &MakeMeter(scene);
    if (platform::engine::SceneObject* label = meter->FindChild("Label")) label->SetActive(enable);
}

void HUDFPS::Update(float deltaTime) {
    const auto metric = core::Service::Get<services::Metric>();
    if (!metric) return;
    // Counted before the label is looked up, so the early return below loses no frame.
    metric->CountFrame(deltaTime);
    platform::engine::SceneObject* shown = Owner().FindChild("Label");
    auto* label = shown ? shown->GetComponent<platform::ui::Label>() : nullptr;
    if (!label) return;
    const services::FrameRateMeter& meter = metric->FrameRate();
    label->text = "FPS: " + meter.Text();
    label->color = ColourOf(meter.WindowColour());
}

}  // namespace ui
