/*
 * Passes on the changes that the world's managers must act on, rather than writing the fields
 * here.
 */
#include "core/ecs/Entity.h"

#include "core/ecs/EntityWorld.h"

namespace core {

void Entity::SetGroup(std::string_view group) { manager_->ChangeGroup(*this, group); }

void Entity::SetTag(std::string_view tag) {
    // Setting the same tag again never reaches the tag manager.
    if (tag == record_->tag) return;
    manager_->world_.TagManager().Register(tag, *this);
}

void Entity::SetDeletingState(bool deleting) { manager_->SetDeletingState(*this, deleting); }

}  // namespace core
