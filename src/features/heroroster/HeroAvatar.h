#pragma once

#include "config/economy/roster/CharacterSelectionUtils.h"
#include "platform/engine/scene/ObjectHandle.h"

namespace features {

// Shows the hero code's avatar on the sprite part at its picture's size,
// then resized to that height keeping its aspect, in whole pixels.
void ShowHeroAvatar(const platform::engine::ObjectHandle& sprite, config::CharacterCode code, float height);

}  // namespace features
