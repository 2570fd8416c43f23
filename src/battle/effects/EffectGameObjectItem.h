#pragma once

#include <functional>
#include <memory>

#include "core/pool/GameObjectItem.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace battle {

class EffectPool;

// The pooled-item component of an effect template's root. An action set
// during one life of the effect (undoing a flip or a move) runs once, at
// its next return.
class EffectGameObjectItem : public core::pool::UndoableGameObjectItem {
public:
    // Instances the pool makes of the template at warm-up (one when below 1).
    int initialSize = 1;
};

// The name other callers use for the same component.
using EffectSceneObjectItem = EffectGameObjectItem;

// Makes the pool's instances as the general factory does, numbering their
// names by every instance of the template made so far, and gives the pool
// to the instance's ParticleAutoReturnToPool so the effect returns by
// itself.
class EffectGameObjectItemFactory final : public core::pool::GameObjectItemFactory {
public:
    // The pool must be owned by a shared pointer (EffectPool::Create) and
    // outlive the factory.
    explicit EffectGameObjectItemFactory(EffectPool& ep);

    std::shared_ptr<core::pool::Item> Produce(const core::pool::Definition& definition, int itemIndex) override;

private:
    EffectPool& ep_;
};

// Lets templates name "EffectGameObjectItem" (field "initialSize").
void RegisterEffectPoolComponents(platform::engine::ComponentRegistry& registry);

}  // namespace battle
