#pragma once

#include "platform/engine/scene/Component.h"

namespace platform::engine {
class SceneObject;
}

namespace ui {

// The frame-rate meter: a label at the top left of an interface camera
// that shows the frames of the last half second of game time as frames per
// second.
class HUDFPS final : public platform::engine::Component {
public:
    static constexpr const char* kObjectName = "HUDFPS";
    static constexpr float kSampleSeconds = 0.5f;

    // Shows or hides the meter under the interface camera's object, made
    // there the first time it is shown.
    static void Enable(platform::engine::SceneObject& camera, bool enable);

    int Fps() const { return fps_; }

protected:
    void Update(float deltaTime) override;

private:
    int frames_ = 0;
    float elapsed_ = 0.0f;
    int fps_ = 0;
};

}  // namespace ui
