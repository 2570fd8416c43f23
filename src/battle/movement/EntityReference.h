#pragma once

#include "platform/engine/scene/Component.h"

namespace core {
class Entity;
}

namespace battle {

// On a fighter's model: leads from the model (and so from its physics
// colliders) back to the fighter's entity.
class EntityReference : public platform::engine::Component {
public:
    core::Entity* Entity = nullptr;

    void Attach(core::Entity* entity) { Entity = entity; }
};

}  // namespace battle
