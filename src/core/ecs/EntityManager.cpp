#include "core/ecs/EntityManager.h"

#include <algorithm>
#include <new>

#include "core/ecs/EntityWorld.h"

namespace core {

EntityManager::EntityManager(EntityWorld& world) : world_(world), active_(16) {}

EntityManager::~EntityManager() {
    DestroyAllComponents();
    for (Entity* entity : slots_) entity->~Entity();
}

Entity& EntityManager::Create() {
    uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<uint32_t>(slots_.size());
        // First, so a storage never lacks a slot that exists: one that grew
        // before a later step threw only has a place to spare.
        for (auto& storage : storages_) {
            if (storage) storage->AddSlot();
        }
        Entity::Names& names = names_.emplace_back();
        kindsInAddOrder_.emplace_back();
        activePlaceOfSlot_.push_back(0);
        slots_.push_back(new (entityPlaces_.Take()) Entity(*this, slot, names));
    }
    Entity& entity = *slots_[slot];
    entity.id_ = nextId_++;
    byId_.File(entity.id_, entity);
    activePlaceOfSlot_[slot] = static_cast<uint32_t>(active_.Count());
    active_.Add(&entity);
    for (EntityProcessingSystemWithTime* system : world_.SystemManager().processing_.acceptingBare) system->Admit(entity);
    return entity;
}

Bag<Entity*> EntityManager::GetEntities(const Aspect& aspect) const {
    Bag<Entity*> found(16);
    for (Entity* entity : active_) {
        if (entity && aspect.Interests(entity->ComponentKinds())) found.Add(entity);
    }
    return found;
}

void EntityManager::NotifyAdded(Entity& entity, const ComponentMask& kindsBefore, IComponent& component) {
    if (entity.mask_ != kindsBefore) KindsChanged(entity, kindsBefore);
    // A raise with nobody listening calls nothing; skipping it saves copying
    // the empty list for every component a spawn adds.
    if (!AddedComponentEvent.Empty()) AddedComponentEvent.Raise(entity, component);
}

void EntityManager::KindsChanged(Entity& entity, const ComponentMask& kindsBefore) {
    // A system asked twice (it names two changed kinds) does nothing the
    // second time: the entity is listed or not as its aspect says.
    const auto& namingKind = world_.SystemManager().processing_.namingKind;
    const ComponentMask changed = entity.mask_ ^ kindsBefore;
    for (std::size_t kind = changed._Find_first(); kind < changed.size(); kind = changed._Find_next(kind)) {
        for (EntityProcessingSystemWithTime* system : namingKind[kind]) system->KindsChanged(entity, kindsBefore);
    }
}

void EntityManager::ChangeGroup(Entity& entity, std::string_view group) {
    std::string& current = entity.names_->group;
    if (group == current) return;
    if (!current.empty()) world_.GroupManager().Remove(current, entity);
    current = std::string(group);
    if (!current.empty()) world_.GroupManager().Add(current, entity);
}

void EntityManager::DropKind(Entity& entity, int kind) {
    const ComponentMask kindsBefore = entity.mask_;
    entity.mask_.reset(static_cast<std::size_t>(kind));
    std::erase(kindsInAddOrder_[entity.slot_], static_cast<uint8_t>(kind));
    KindsChanged(entity, kindsBefore);
}

void EntityManager::DestroyComponents(Entity& entity) {
    // A component's destructor may still look at the components that came
    // before it, so each kind leaves the mask as its component goes.
    std::vector<uint8_t>& kinds = kindsInAddOrder_[entity.slot_];
    while (!kinds.empty()) {
        const uint8_t kind = kinds.back();
        kinds.pop_back();
        entity.mask_.reset(kind);
        storages_[kind]->Remove(entity.slot_);
    }
}

void EntityManager::DestroyAllComponents() {
    for (Entity* entity : active_) {
        if (entity) DestroyComponents(*entity);
    }
}

void EntityManager::SetDeletingState(Entity& entity, bool deleting) {
    if (entity.deletingState_ == deleting) return;
    entity.deletingState_ = deleting;
    deletingCount_ += deleting ? 1 : -1;
}

void EntityManager::Delete(Entity& entity) {
    if (entity.leaving_) return;
    entity.leaving_ = true;
    SetDeletingState(entity, true);
    leaving_.push_back(&entity);
    if (!world_.IsUpdating()) ApplyRemovals();
}

void EntityManager::ApplyRemovals() {
    // A deletion made by a system's OnRemoved joins the list being worked on.
    if (applyingRemovals_ || leaving_.empty()) return;
    applyingRemovals_ = true;
    for (std::size_t i = 0; i < leaving_.size(); ++i) {
        Entity& entity = *leaving_[i];
        world_.TagManager().Unregister(entity);
        ChangeGroup(entity, {});
        world_.SystemManager().NotifyRemoved(entity);
    }
    for (Entity* entity : leaving_) Unlist(*entity);
    if (activeHoles_ * 4 >= static_cast<std::size_t>(active_.Count())) CloseActiveHoles();
    for (Entity* entity : leaving_) {
        DestroyComponents(*entity);
        entity->id_ = -1;
        entity->isEnabled_ = true;
        SetDeletingState(*entity, false);
        entity->leaving_ = false;
        freeSlots_.push_back(entity->slot_);
    }
    leaving_.clear();
    applyingRemovals_ = false;
}

void EntityManager::Unlist(Entity& entity) {
    // Each system is asked once: under the lowest kind it requires (which a
    // listed entity carries), or with those requiring none.
    const SystemManager::ProcessingSystems& processing = world_.SystemManager().processing_;
    for (const uint8_t kind : kindsInAddOrder_[entity.slot_]) {
        for (EntityProcessingSystemWithTime* system : processing.requiringFirst[kind]) system->Unlist(entity);
    }
    for (EntityProcessingSystemWithTime* system : processing.requiringNone) system->Unlist(entity);
    active_[static_cast<int>(activePlaceOfSlot_[entity.slot_])] = nullptr;
    ++activeHoles_;
    byId_.Forget(entity.id_);
}

void EntityManager::CloseActiveHoles() {
    if (activeHoles_ == 0) return;
    int kept = 0;
    for (int i = 0; i < active_.Count(); ++i) {
        if (!active_[i]) continue;
        active_[kept] = active_[i];
        activePlaceOfSlot_[active_[kept]->slot_] = static_cast<uint32_t>(kept);
        ++kept;
    }
    active_.Truncate(kept);
    activeHoles_ = 0;
}

void EntityManager::RemoveAll() {
    for (Entity* entity : active_) {
        if (entity && !entity->leaving_) {
            entity->leaving_ = true;
            SetDeletingState(*entity, true);
            leaving_.push_back(entity);
        }
    }
    ApplyRemovals();
}

}  // namespace core
