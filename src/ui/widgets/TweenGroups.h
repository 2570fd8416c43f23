#pragma once

#include <optional>

namespace platform::engine {
class SceneObject;
}

namespace ui {

// Resets the object's tweens of that group and plays them forward; a delay
// or duration given replaces the template's.
void PlayTweenGroup(platform::engine::SceneObject& object, int group, std::optional<float> delay = std::nullopt,
                    std::optional<float> duration = std::nullopt);

// Stops the object's tweens of that group at their start.
void ResetTweenGroup(platform::engine::SceneObject& object, int group);

}  // namespace ui
