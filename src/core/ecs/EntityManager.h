#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/ListenerList.h"
#include "core/ecs/Aspect.h"
#include "core/ecs/Bag.h"
#include "core/ecs/ComponentStorage.h"
#include "core/ecs/Entity.h"
#include "core/ecs/PlacesById.h"
#include "platform/memory/ObjectList.h"
#include "platform/memory/RecycledBlocks.h"

namespace core {

class EntityWorld;

// Makes, files and removes the entities of one world and keeps their
// components. An entity's components go in the reverse order they came, as
// the members of an object do: a component may hold on to those added before
// it until it is destroyed. A replaced component keeps the place of the one
// it replaces.
class EntityManager {
public:
    explicit EntityManager(EntityWorld& world);
    ~EntityManager();
    EntityManager(const EntityManager&) = delete;
    EntityManager& operator=(const EntityManager&) = delete;

    Entity& Create();

    // The entity with that id, or null when there is none or it has left.
    Entity* GetEntity(int32_t id) const { return byId_.Find(id); }

    // The id the next entity made will get.
    int32_t NextId() const { return nextId_; }

    // Every entity of the world, in ascending id order. An entity that
    // leaves while the bag is walked leaves null in its place until the next
    // call.
    const Bag<Entity*>& ActiveEntities() {
        CloseActiveHoles();
        return active_;
    }

    // A new bag (capacity 16) of the entities the aspect accepts, in
    // ascending id order.
    Bag<Entity*> GetEntities(const Aspect& aspect) const;

    // Raised after a component is stored on an entity, once per added
    // component, with the entity and the stored component.
    ListenerList<void(Entity&, IComponent&)> AddedComponentEvent;

    // Has every entity leave the world now, in id order, as Delete would.
    void RemoveAll();

    // Destroys every entity's components, entity by entity in id order,
    // telling no system: the world is going.
    void DestroyAllComponents();

private:
    friend class Entity;
    friend class EntityProcessingSystemWithTime;
    friend class EntityWorld;
    friend class SystemManager;

    // The storage of kind T, whose index is kind.
    template <class T>
    ComponentStorage<T>& StorageOf(int kind) {
        ComponentStorageBase* storage = storages_[static_cast<std::size_t>(kind)].get();
        if (!storage) [[unlikely]] storage = &MakeStorage<T>(kind);
        return static_cast<ComponentStorage<T>&>(*storage);
    }
    // Out of line: a kind's first component in the world makes its storage.
    template <class T>
    [[gnu::noinline]] ComponentStorage<T>& MakeStorage(int kind) {
        const auto index = static_cast<std::size_t>(kind);
        storages_[index] = std::make_unique<ComponentStorage<T>>();
        firstPlaceOfKind_[index + 1] = storages_[index]->FirstPlace();
        return static_cast<ComponentStorage<T>&>(*storages_[index]);
    }
    // The place of slot 0's component of kind T: NoPlaces() until the kind
    // has a storage, whose places never move.
    template <class T>
    std::byte* FirstPlaceOf() const {
        return firstPlaceOfKind_[static_cast<std::size_t>(KnownComponentTypeIndex<T>()) + 1];  // -1 wraps to 0
    }
    // The slot's component of kind T (whose index is kind, or -1 while it
    // has none), or null.
    template <class T>
    T* FindComponent(int kind, uint32_t slot) const {
        static_assert(sizeof(T) <= ComponentStorageBase::kMaxComponentBytes);
        std::byte* const place = firstPlaceOfKind_[static_cast<std::size_t>(kind) + 1] + sizeof(T) * slot;  // -1 wraps to 0
        return ComponentStorageBase::Holds(place) ? ComponentStorage<T>::At(place) : nullptr;
    }

    // The world's loop starts: the entities waiting to be admitted join the
    // systems' lists, and from now on kinds gained join them at once.
    void BeginUpdate();
    // The loop ends: the entities deleted during it leave, and kinds gained
    // wait for the next pass again (unless a pass run by hand was running
    // when the loop began).
    void EndUpdate();
    // A pass that no update runs (one run by hand) starts as an update
    // would: the waiting entities join the lists, and kinds gained join them
    // at once until the next update ends. Out of line: passes outside an
    // update are rare.
    [[gnu::noinline]] void StartPassOutsideAnUpdate();

    void SetDeletingState(Entity& entity, bool deleting);
    void Delete(Entity& entity);
    // Delete during an update or a removal: the entity waits in the queue.
    void QueueToLeave(Entity& entity);
    // Delete of an entity whose announcement deleted others: they leave
    // with it, after it.
    void LeaveWithThoseDeletedMeanwhile(Entity& entity);
    // Removes the entities queued to leave: unfiles their tag and group,
    // tells every system, destroys their components and frees their places.
    void ApplyRemovals();
    // Removes the queued entities, those before the index already told
    // of, while applyingRemovals_ is set, and clears it.
    void RemoveQueued(std::size_t announced);
    // Unfiles the leaving entity's tag and group and tells the systems of
    // its removal, all before any leaving entity leaves the lists.
    void Announce(Entity& entity);
    // Destroys the components of the unlisted entity and frees its places.
    void Free(Entity& entity);
    // Raises the added-component event, which has listeners. Out of line,
    // so that adding a component checks for listeners without a call.
    void RaiseAdded(Entity& entity, IComponent& component);
    // The entity gained the kind, whose component was just stored: the
    // systems' lists first, then the listeners, which may look at them.
    // Answers the component.
    IComponent& KindAdded(Entity& entity, int kind, IComponent& component);
    // Update the lists of the systems whose aspect names the kind, which the
    // entity gained or lost: no other system's answer can change.
    void KindGained(Entity& entity, int kind);
    // Queues the entity, made or gaining a kind some system names while no
    // pass can run, to be offered to the systems before the next pass: until
    // then none can tell, and the entities made between updates join each
    // list in one go, each offered once however many kinds it gained.
    void AdmitAtNextPass(Entity& entity);
    // Offers each queued entity that is still in the world to every
    // processing system.
    void AdmitWaiting();
    void KindLost(Entity& entity, int kind);
    void ChangeGroup(Entity& entity, std::string_view group);
    // Calls tell(system) for each system that may list the entity: those
    // whose lowest required kind it carries, and those requiring none.
    template <class Tell>
    void TellListingSystems(const Entity& entity, Tell&& tell);
    // Takes the leaving entity out of the systems that list it, the active
    // entities and the index by id.
    void Unlist(Entity& entity);
    // Moves the active entities together over the places of those that left.
    void CloseActiveHoles();
    // Destroys the entity's components, the last added first.
    void DestroyComponents(Entity& entity);
    // Takes the kind out of the entity after its component failed to be
    // replaced and was lost.
    void DropKind(Entity& entity, int kind);

    EntityWorld& world_;
    // Each entity lives at the place of its id, which finds it.
    PlacesById<Entity> byId_;
    uint32_t slotCount_ = 0;  // slots made, free ones included
    // The records by slot, a page made as the slots reach it: few
    // allocations, and a record never moves. The pages take the memory of an
    // ended world's pages.
    static constexpr uint32_t kRecordsPerPage = 64;
    struct RecordPage : platform::memory::RecycledObject<RecordPage> {
        std::array<Entity::Record, kRecordsPerPage> records;
    };
    platform::memory::ObjectList<std::unique_ptr<RecordPage>> recordPages_;
    // The lists that grow as a battle's entities come take their room from
    // the size classes, so a later world reuses what an ended one left.
    platform::memory::ObjectList<uint32_t> freeSlots_;
    // The entities in id order, with null where one left (closed up when
    // they are asked for, or as one joins a full bag: see
    // CloseUpRatherThanGrow). Each living entity's
    // record keeps its place among them plus activePlaceBase_ (wrapping),
    // which grows by the entities closing up drops at the front.
    Bag<Entity*> active_;
    uint32_t activePlaceBase_ = 0;
    std::size_t activeHoles_ = 0;
    platform::memory::ObjectList<Entity*> leaving_;
    std::array<std::unique_ptr<ComponentStorageBase>, kMaxComponentTypes> storages_;  // by component kind
    // The first place of each kind's storage, so a look-up never loads the
    // storage: by kind plus one, NoPlaces() for a kind without an index or a
    // storage.
    std::array<std::byte*, kMaxComponentTypes + 1> firstPlaceOfKind_;
    // Places of every slot for components of any size that hold none: all
    // zero and never written, shared by every world.
    static std::byte* NoPlaces();
    // The kinds some processing system's aspect names (kept by the system
    // manager): gaining one of the others changes no system's list, so it
    // tells no system.
    ComponentMask kindsSystemsName_;
    // The entities queued by AdmitAtNextPass, with their ids then: one that
    // left since is passed over (its object may hold a later entity, queued
    // again under its own id).
    struct WaitingEntity {
        Entity* entity;
        int32_t id;
    };
    platform::memory::ObjectList<WaitingEntity> waitingEntities_;
    int32_t nextId_ = 0;
    // The world's loop is running: deleted entities leave at its end.
    bool updating_ = false;
    // A gained kind joins the lists at once, as a pass may meet it: from the
    // start of an update or of a pass run outside one until an update ends.
    bool admittingAtOnce_ = false;
    bool admittingAtOnceBeforeUpdate_ = false;
    bool applyingRemovals_ = false;
};

namespace detail {
// What AddComponent hands its out-of-line path: a copy of the component when
// its move cannot throw, so the caller's component never has its address
// taken; else the component itself, to be moved once, into its place.
template <class T>
[[gnu::always_inline]] inline decltype(auto) HandedOutOfLine(T& component) {
    if constexpr (std::is_nothrow_move_constructible_v<T>) {
        return T(std::move(component));
    } else {
        return std::move(component);
    }
}
}  // namespace detail

// Inline, with a component whose address is never taken on the usual path:
// its fields go from where the caller computed them straight to its place.
// A component the caller wrote field by field and the store read back whole
// would wait for those writes to reach memory first.
template <class T>
[[gnu::always_inline]] inline T& Entity::AddComponent(T component) {
    static_assert(kMaxComponentTypes <= 256, "kinds are listed in bytes");
    // The usual case, a kind the entity lacks whose storage the world has,
    // runs without a call until the systems or listeners are told; the
    // others take the full path out of line, so the usual one keeps few
    // registers to save.
    const int kind = KnownComponentTypeIndex<T>();
    if (kind < 0) [[unlikely]] return AddComponentOutOfLine(detail::HandedOutOfLine(component));
    const auto bit = static_cast<std::size_t>(kind);
    ComponentStorageBase* const storage = manager_->storages_[bit].get();
    if (!storage || mask_[bit]) [[unlikely]] return AddComponentOutOfLine(detail::HandedOutOfLine(component));
    T& stored = static_cast<ComponentStorage<T>*>(storage)->PutInEmpty(slot_, std::move(component));
    record_->kindsInAddOrder[record_->kindCount++] = static_cast<uint8_t>(kind);
    mask_[bit] = true;
    // Only an entity's first kind some system names between passes, or any
    // such kind while passes may run, or listeners, need telling.
    const bool tellsSystems =
        manager_->kindsSystemsName_[bit] && (manager_->admittingAtOnce_ || !waitingAdmission_);
    if (tellsSystems || !manager_->AddedComponentEvent.Empty()) {
        return static_cast<T&>(manager_->KindAdded(*this, kind, stored));
    }
    return stored;
}

template <class T>
[[gnu::noinline]] T& Entity::AddComponentOutOfLine(T&& component) {
    const int kind = ComponentTypeIndex<T>();
    const auto bit = static_cast<std::size_t>(kind);
    const bool newKind = !mask_[bit];
    T* stored = nullptr;
    try {
        stored = &manager_->StorageOf<T>(kind).Put(slot_, std::move(component));
    } catch (...) {
        if (!newKind) manager_->DropKind(*this, kind);  // a failed replacement leaves the entity without the kind
        throw;
    }
    if (!newKind) {
        if (!manager_->AddedComponentEvent.Empty()) manager_->RaiseAdded(*this, *stored);
        return *stored;
    }
    record_->kindsInAddOrder[record_->kindCount++] = static_cast<uint8_t>(kind);
    mask_[bit] = true;
    manager_->KindAdded(*this, kind, *stored);
    return *stored;
}

inline void Entity::Delete() { manager_->Delete(*this); }

inline IComponent* Entity::ComponentOfKind(int kind) const {
    const auto& storage = manager_->storages_[static_cast<std::size_t>(kind)];
    return storage ? storage->FindComponent(slot_) : nullptr;
}

template <class T>
T* Entity::GetComponent() {
    return manager_->FindComponent<T>(KnownComponentTypeIndex<T>(), slot_);
}

template <class T>
const T* Entity::GetComponent() const {
    return manager_->FindComponent<T>(KnownComponentTypeIndex<T>(), slot_);
}

}  // namespace core
