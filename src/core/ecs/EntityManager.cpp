#include "core/ecs/EntityManager.h"

#include <algorithm>

#include "core/Errors.h"
#include "core/ecs/EntityWorld.h"
#include "core/ecs/ProcessingList.h"

namespace core {

EntityManager::EntityManager(EntityWorld& world) : world_(world), active_(16) {
    firstPlaceOfKind_.fill(NoPlaces());
}

std::byte* EntityManager::NoPlaces() {
    // Reading it only maps the system's zero page: it takes no memory.
    static const platform::memory::ReservedRange none(ComponentStorageBase::kMaxSlots * ComponentStorageBase::kMaxComponentBytes);
    return none.Begin();
}

EntityManager::~EntityManager() { DestroyAllComponents(); }

Entity& EntityManager::Create() {
    uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        if (slotCount_ == ComponentStorageBase::kMaxSlots) {
            throw InvalidOperationError("An entity world holds at most 65,536 entities at once");
        }
        slot = slotCount_;
        if (slot % kRecordsPerPage == 0) recordPages_.push_back(std::make_unique<RecordPage>());
        ++slotCount_;
    }
    const int32_t id = nextId_++;
    Entity& entity = byId_.Take(id);
    entity.manager_ = this;
    entity.slot_ = slot;
    entity.record_ = &recordPages_[slot / kRecordsPerPage]->records[slot % kRecordsPerPage];
    entity.id_ = id;
    entity.filedId_ = id;
    // The holes wait until a joining entity needs their room.
    if (active_.Count() == active_.Capacity() &&
        CloseUpRatherThanGrow(activeHoles_, static_cast<std::size_t>(active_.Count()))) {
        CloseActiveHoles();
    }
    entity.record_->activePlace = static_cast<uint32_t>(active_.Count()) + activePlaceBase_;
    active_.Add(&entity);
    const SystemManager::ProcessingSystems& processing = world_.SystemManager().processing_;
    if (admittingAtOnce_) {
        for (EntityProcessingSystemWithTime* system : processing.acceptingBare) system->Admit(entity);
    } else if (!processing.all.empty()) {
        // Made between passes: it joins the lists before the next pass with
        // the kinds it has gained by then, so adding its components tells no
        // system. A world without such systems queues nothing, however many
        // entities it makes without a pass.
        AdmitAtNextPass(entity);
    }
    return entity;
}

Bag<Entity*> EntityManager::GetEntities(const Aspect& aspect) const {
    Bag<Entity*> found(16);
    for (Entity* entity : active_) {
        if (entity && aspect.Interests(entity->ComponentKinds())) found.Add(entity);
    }
    return found;
}

void EntityManager::RaiseAdded(Entity& entity, IComponent& component) { AddedComponentEvent.Raise(entity, component); }

IComponent& EntityManager::KindAdded(Entity& entity, int kind, IComponent& component) {
    if (kindsSystemsName_[static_cast<std::size_t>(kind)]) {
        if (admittingAtOnce_) {
            KindGained(entity, kind);
        } else if (!entity.waitingAdmission_) {  // its first such kind since the last pass
            AdmitAtNextPass(entity);
        }
    }
    if (!AddedComponentEvent.Empty()) RaiseAdded(entity, component);
    return component;
}

void EntityManager::KindGained(Entity& entity, int kind) {
    for (EntityProcessingSystemWithTime* system : world_.SystemManager().processing_.namingKind[static_cast<std::size_t>(kind)]) {
        system->KindGained(entity, kind);
    }
}

void EntityManager::KindLost(Entity& entity, int kind) {
    for (EntityProcessingSystemWithTime* system : world_.SystemManager().processing_.namingKind[static_cast<std::size_t>(kind)]) {
        system->KindLost(entity);
    }
}

void EntityManager::ChangeGroup(Entity& entity, std::string_view group) {
    std::string& current = entity.record_->group;
    if (group == current) return;
    if (!current.empty()) world_.GroupManager().Remove(current, entity);
    current = std::string(group);
    if (!current.empty()) world_.GroupManager().Add(current, entity);
}

void EntityManager::DropKind(Entity& entity, int kind) {
    entity.mask_.reset(static_cast<std::size_t>(kind));
    Entity::Record& record = *entity.record_;
    uint8_t* const kinds = record.kindsInAddOrder.data();
    record.kindCount = static_cast<uint32_t>(std::remove(kinds, kinds + record.kindCount, static_cast<uint8_t>(kind)) - kinds);
    KindLost(entity, kind);
}

// Inlined into Free below.
[[gnu::always_inline]] inline void EntityManager::DestroyComponents(Entity& entity) {
    // A component's destructor may still look at the components that came
    // before it, so each kind leaves the mask as its component goes.
    Entity::Record& record = *entity.record_;
    while (record.kindCount > 0) {
        const uint8_t kind = record.kindsInAddOrder[--record.kindCount];
        entity.mask_[kind] = false;
        storages_[kind]->Remove(entity.slot_);
    }
}

void EntityManager::DestroyAllComponents() {
    for (Entity* entity : active_) {
        if (entity) DestroyComponents(*entity);
    }
}

template <class Tell>
void EntityManager::TellListingSystems(const Entity& entity, Tell&& tell) {
    // Each system is asked once: under the lowest kind it requires (which a
    // listed entity carries), or with those requiring none.
    const SystemManager::ProcessingSystems& processing = world_.SystemManager().processing_;
    const Entity::Record& record = *entity.record_;
    for (const uint8_t* kind = record.KindsBegin(); kind != record.KindsEnd(); ++kind) {
        for (EntityProcessingSystemWithTime* system : processing.requiringFirst[*kind]) tell(*system);
    }
    for (EntityProcessingSystemWithTime* system : processing.requiringNone) tell(*system);
}

void EntityManager::SetDeletingState(Entity& entity, bool deleting) {
    if (entity.deletingState_ == deleting) return;
    entity.deletingState_ = deleting;
    TellListingSystems(entity, [&entity](EntityProcessingSystemWithTime& system) { system.DeletingStateChanged(entity); });
}

void EntityManager::BeginUpdate() {
    AdmitWaiting();
    updating_ = true;
    admittingAtOnceBeforeUpdate_ = admittingAtOnce_;
    admittingAtOnce_ = true;
}

void EntityManager::EndUpdate() {
    admittingAtOnce_ = admittingAtOnceBeforeUpdate_;
    updating_ = false;
    ApplyRemovals();
}

void EntityManager::StartPassOutsideAnUpdate() {
    AdmitWaiting();
    admittingAtOnce_ = true;
}

void EntityManager::AdmitAtNextPass(Entity& entity) {
    entity.waitingAdmission_ = true;
    waitingEntities_.push_back({&entity, entity.id_});
}

void EntityManager::AdmitWaiting() {
    if (waitingEntities_.empty()) return;
    // System by system, the entities oldest first: those made since the last
    // update mostly join at the end of each list.
    for (EntityProcessingSystemWithTime* system : world_.SystemManager().processing_.all) {
        for (const WaitingEntity& waiting : waitingEntities_) {
            if (waiting.entity->id_ == waiting.id) system->Admit(*waiting.entity);
        }
    }
    for (const WaitingEntity& waiting : waitingEntities_) {
        if (waiting.entity->id_ == waiting.id) waiting.entity->waitingAdmission_ = false;
    }
    waitingEntities_.clear();
}

// Announce, Unlist and Free are inlined, as DestroyComponents above, so that
// a lone deletion outside an update makes no call but the storages'
// removals and those the lists and the index by id make.
[[gnu::always_inline]] inline void EntityManager::Announce(Entity& entity) {
    // Most entities have no tag or group: they skip the calls that would
    // find nothing to do.
    if (!entity.record_->tag.empty()) world_.TagManager().Unregister(entity);
    if (!entity.record_->group.empty()) ChangeGroup(entity, {});
    world_.SystemManager().NotifyRemoved(entity);
}

[[gnu::always_inline]] inline void EntityManager::Unlist(Entity& entity) {
    TellListingSystems(entity, [&entity](EntityProcessingSystemWithTime& system) { system.Unlist(entity); });
    active_[static_cast<int>(entity.record_->activePlace - activePlaceBase_)] = nullptr;
    ++activeHoles_;
    entity.filedId_ = -1;  // no longer found by id
}

[[gnu::always_inline]] inline void EntityManager::Free(Entity& entity) {
    DestroyComponents(entity);
    const int32_t id = entity.id_;
    entity.id_ = -1;
    entity.isEnabled_ = true;
    entity.deletingState_ = false;  // no system lists it any more
    entity.leaving_ = false;
    entity.waitingAdmission_ = false;
    freeSlots_.push_back(entity.slot_);
    byId_.Release(id);  // last: a later id may take the place now
}

void EntityManager::Delete(Entity& entity) {
    if (entity.leaving_) return;
    entity.leaving_ = true;
    if (updating_ || applyingRemovals_) return QueueToLeave(entity);
    // It leaves every list now, before any pass, so they need not hear of
    // its deleting state.
    entity.deletingState_ = true;
    applyingRemovals_ = true;
    Announce(entity);
    if (!leaving_.empty()) [[unlikely]] return LeaveWithThoseDeletedMeanwhile(entity);
    // The usual case: it leaves alone, without the queue.
    Unlist(entity);
    Free(entity);
    applyingRemovals_ = false;
}

// Out of line, as the two below: the lone deletion above then keeps few
// registers to save.
[[gnu::noinline]] void EntityManager::QueueToLeave(Entity& entity) {
    leaving_.push_back(&entity);
    SetDeletingState(entity, true);
}

[[gnu::noinline]] void EntityManager::LeaveWithThoseDeletedMeanwhile(Entity& entity) {
    leaving_.insert(leaving_.begin(), &entity);
    RemoveQueued(1);
}

void EntityManager::ApplyRemovals() {
    if (applyingRemovals_ || leaving_.empty()) return;
    applyingRemovals_ = true;
    RemoveQueued(0);
}

void EntityManager::RemoveQueued(std::size_t announced) {
    // A deletion made by a system's OnRemoved joins the list being worked on.
    for (std::size_t i = announced; i < leaving_.size(); ++i) Announce(*leaving_[i]);
    for (Entity* entity : leaving_) Unlist(*entity);
    for (Entity* entity : leaving_) Free(*entity);
    leaving_.clear();
    applyingRemovals_ = false;
}

void EntityManager::CloseActiveHoles() {
    if (activeHoles_ == 0) return;
    // Entities mostly leave oldest first. The entities between the holes at
    // the front and the next hole move down together: the base takes up the
    // move, so only the entities behind that hole are filed again.
    const auto begin = active_.begin();
    const auto firstKept = std::find_if(begin, active_.end(), [](const Entity* entity) { return entity != nullptr; });
    const auto nextHole = std::find(firstKept, active_.end(), nullptr);
    activePlaceBase_ += static_cast<uint32_t>(firstKept - begin);
    if (firstKept != begin) std::copy(firstKept, nextHole, begin);
    int kept = static_cast<int>(nextHole - firstKept);
    for (int i = static_cast<int>(nextHole - begin); i < active_.Count(); ++i) {
        if (!active_[i]) continue;
        active_[kept] = active_[i];
        active_[kept]->record_->activePlace = static_cast<uint32_t>(kept) + activePlaceBase_;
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
