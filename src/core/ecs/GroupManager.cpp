/*
 * Files entity pointers under group names without owning them; a group starts with its first Add.
 */
#include "core/ecs/GroupManager.h"

#include "core/ecs/Entity.h"

namespace core {

const Bag<Entity*>& GroupManager::GetEntities(std::string_view group) const {
    // Shared by all unknown names: a reference taken before a group's first Add never shows that
    // group.
    static const Bag<Entity*> kEmpty(0);
    const auto found = entitiesByGroup_.find(group);
    return found == entitiesByGroup_.end() ? kEmpty : found->second;
}

void GroupManager::Add(std::string_view group, Entity& entity) {
    auto found = entitiesByGroup_.find(group);
    if (found == entitiesByGroup_.end()) found = entitiesByGroup_.emplace(std::string(group), Bag<Entity*>()).first;
    found->second.Add(&entity);
}

void GroupManager::Remove(std::string_view group, Entity& entity) {
    const auto found = entitiesByGroup_.find(group);
    // An emptied group keeps its map entry, so references to its bag hold until Clear.
    if (found != entitiesByGroup_.end()) found->second.RemoveIf([&](Entity* e) { return e == &entity; });
}

}  // namespace core
