#pragma once

#include "platform/engine/scene/Component.h"

namespace platform::engine {
class Scene;
}

namespace ui {

// The frame-rate meter: a label at the top left of the screen that shows the
// frames of the last half second of game time as frames per second. There is
// one meter in the game: a root object with an interface camera of its own,
// drawn over every other, kept across scene loads.
class HUDFPS final : public platform::engine::Component {
public:
    // The meter's camera object, and its label below it.
    static constexpr const char* kObjectName = "HUDFPS";
    static constexpr const char* kLabelPath = "HUDFPS/Label";
    // The layer its camera alone draws.
    static constexpr const char* kLayerName = "HUD";
    static constexpr float kSampleSeconds = 0.5f;

    // Shows or hides the meter, made in the scene the first time it is shown
    // and kept across the game's scene loads from then on.
    static void Enable(platform::engine::Scene& scene, bool enable);

    int Fps() const { return fps_; }

protected:
    void Update(float deltaTime) override;

private:
    int frames_ = 0;
    float elapsed_ = 0.0f;
    int fps_ = 0;
};

}  // namespace ui
