#pragma once

#include "core/ecs/IComponent.h"

namespace battle {

// The input of a fighter that takes commands, from the player's controls or
// from a replay; only fighters that have one are stepped by the state
// machine system.
class CharacterInputComponent : public core::IComponent {};

}  // namespace battle
