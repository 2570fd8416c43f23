#include "core/ecs/TagManager.h"

#include "core/ecs/Entity.h"

namespace core {

Entity* TagManager::GetEntity(std::string_view tag) const {
    const auto found = entityByTag_.find(tag);
    return found == entityByTag_.end() ? nullptr : found->second;
}

void TagManager::Register(std::string_view tag, Entity& entity) {
    Unregister(entity);
    if (tag.empty()) return;
    const auto found = entityByTag_.find(tag);
    if (found == entityByTag_.end()) {
        entityByTag_.emplace(std::string(tag), &entity);
    } else {
        // The former holder loses the tag, so its own removal later cannot
        // take the tag away from the new holder.
        found->second->record_->tag.clear();
        found->second = &entity;
    }
    entity.record_->tag = std::string(tag);
}

void TagManager::Unregister(Entity& entity) {
    std::string& tag = entity.record_->tag;
    if (tag.empty()) return;
    const auto found = entityByTag_.find(tag);
    if (found != entityByTag_.end() && found->second == &entity) entityByTag_.erase(found);
    tag.clear();
}

}  // namespace core
