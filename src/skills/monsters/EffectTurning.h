#pragma once

#include "platform/engine/Vector2.h"

namespace platform::engine {
class SceneObject;
}

namespace skills {

// Turns the object about z so that its up axis (0, 1) points along the
// direction; a zero direction leaves it as it is.
void TurnUpAxisAlong(platform::engine::SceneObject& object, platform::engine::Vector2 direction);

}  // namespace skills
