#pragma once

#include "platform/engine/scene/Component.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace battle {

// Designer data on a fighter's scene object: its attack speed, which the
// battle does not read.
class AttackConfigData final : public platform::engine::Component {
public:
    float attackSpeed = 0.0f;
};

// Designer data on a fighter's scene object: how many seconds the dead body
// stays before the death system removes it. A skill that makes its caster
// commit suicide writes its own duration here. Without one, as without the
// component, a death lasts 3 seconds.
class CharacterDeathConfigData final : public platform::engine::Component {
public:
    float deathDuration = 3.0f;
};

// The fighter data components that templates may name.
void RegisterDamageComponents(platform::engine::ComponentRegistry& registry);

}  // namespace battle
