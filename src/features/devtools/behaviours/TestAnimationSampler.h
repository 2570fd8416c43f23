#pragma once

#include <string>

#include "platform/engine/scene/ObjectHandle.h"
#include "platform/ui/DevGui.h"

namespace features {

// Holds a character frozen at one frame of a clip: on every developer GUI
// pass the clip `animationName` of the clip component on `animation` stands
// at `frame` / 30 seconds (30 frames a second) and does not move on. A clip
// or component that is not there does nothing.
class TestAnimationSampler final : public platform::ui::DevGuiBehaviour {
public:
    static constexpr float kFramesPerSecond = 30.0f;

    platform::engine::ObjectHandle animation;
    std::string animationName;
    float frame = 1.0f;

    void OnDevGui(platform::ui::DevGui& gui) override;
};

}  // namespace features
