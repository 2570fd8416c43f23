#include "ui/settings/HUDFPS.h"

#include <cmath>
#include <string>

#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"

namespace ui {
namespace {

// The top left of the game's 1280x720 interface, a little inside.
constexpr float kLeft = -560.0f;
constexpr float kTop = 340.0f;
constexpr int kDepth = 1000;

}  // namespace

void HUDFPS::Enable(platform::engine::SceneObject& camera, bool enable) {
    platform::engine::SceneObject* meter = camera.FindChild(kObjectName);
    if (meter == nullptr) {
        if (!enable) return;
        meter = &camera.OwnerScene().CreateObject(kObjectName, &camera);
        meter->SetLayer(camera.Layer());
        meter->GetTransform().SetLocalPosition({kLeft, kTop, 0.0f});
        auto& label = meter->AddComponent<platform::ui::Label>();
        label.fontSize = 18;
        label.width = 160.0f;
        label.height = 28.0f;
        label.depth = kDepth;
        label.horizontal = platform::render::HorizontalAlignment::Left;
        meter->AddComponent<HUDFPS>();
    }
    meter->SetActive(enable);
}

void HUDFPS::Update(float deltaTime) {
    if (deltaTime <= 0.0f) return;
    ++frames_;
    elapsed_ += deltaTime;
    if (elapsed_ < kSampleSeconds) return;
    fps_ = static_cast<int>(std::lround(frames_ / elapsed_));
    frames_ = 0;
    elapsed_ = 0.0f;
    if (auto* label = Owner().GetComponent<platform::ui::Label>()) label->text = "FPS: " + std::to_string(fps_);
}

}  // namespace ui
