#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/ecs/Bag.h"
#include "platform/memory/RecycledFamily.h"

namespace core {

class Entity;

// The entities of each side, by group name, in the order they joined.
class GroupManager {
public:
    // The group's entities; an empty bag for a name no entity has used. The
    // bag is the group itself: it changes as entities join and leave.
    const Bag<Entity*>& GetEntities(std::string_view group) const;

private:
    friend class EntityManager;
    friend class EntityWorld;

    void Add(std::string_view group, Entity& entity);
    void Remove(std::string_view group, Entity& entity);
    void Clear() { entitiesByGroup_.clear(); }

    // Its nodes come from the size classes, so a later world's groups take
    // the nodes an ended one left.
    std::map<std::string, Bag<Entity*>, std::less<>,
             platform::memory::SizeClassAllocator<std::pair<const std::string, Bag<Entity*>>>>
        entitiesByGroup_;
};

}  // namespace core
