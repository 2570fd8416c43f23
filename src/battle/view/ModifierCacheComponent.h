#pragma once

#include "core/ecs/IComponent.h"

namespace battle {

// Marks a fighter whose modifiers the HUD shows; the battle HUD keeps its
// icons here.
class ModifierCacheComponent final : public core::IComponent {};

}  // namespace battle
