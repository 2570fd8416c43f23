#pragma once

#include <array>
#include <string>

#include "platform/engine/scene/ObjectHandle.h"
#include "platform/ui/DevGui.h"

namespace features {

// Keyboard movement with layer switches, for trying a scene's look: the
// "Horizontal" axis moves the object along its own x at moveSpeed whatever
// the push, and four developer buttons along the bottom edge of the screen
// show and hide the fog and the foreground, middle-ground and background
// layers. A layer that is missing only flips its flag and button text.
class SimpleMoveInput final : public platform::ui::DevGuiBehaviour {
public:
    static constexpr float kButtonWidth = 100.0f;
    static constexpr float kButtonHeight = 50.0f;
    static constexpr float kButtonSpacing = 120.0f;

    float moveSpeed = 4.0f;
    platform::engine::ObjectHandle fog;
    platform::engine::ObjectHandle FG;
    platform::engine::ObjectHandle MG;
    platform::engine::ObjectHandle BG;
    bool enableFog = true;
    bool enableFG = true;
    bool enableMG = true;
    bool enableBG = true;
    // Scene paths (from a root) of the layers, which the scene sets; each
    // ties its handle when the behaviour starts, unless it is tied already.
    std::array<std::string, 4> layerPaths;

    void OnDevGui(platform::ui::DevGui& gui) override;
    // One frame's move for the axis value: by its sign alone.
    void Move(float axis, float deltaTime);

private:
    void Start() override;
    void Update(float deltaTime) override;
};

}  // namespace features
