#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/memory/RecycledBlocks.h"

namespace core {

class Entity;

// Which entity holds each tag ("m" the main hero, "b" the boss). A tag names
// at most one entity: the latest to take it holds it.
class TagManager {
public:
    // The entity registered under the tag, or null.
    Entity* GetEntity(std::string_view tag) const;
    bool IsRegistered(std::string_view tag) const { return entityByTag_.find(tag) != entityByTag_.end(); }

private:
    friend class Entity;
    friend class EntityManager;
    friend class EntityWorld;

    void Register(std::string_view tag, Entity& entity);
    void Unregister(Entity& entity);
    void Clear() { entityByTag_.clear(); }

    // On recycled nodes: a battle's boss takes the node an ended battle's
    // boss left.
    std::map<std::string, Entity*, std::less<>,
             platform::memory::RecyclingAllocator<std::pair<const std::string, Entity*>>>
        entityByTag_;
};

}  // namespace core
