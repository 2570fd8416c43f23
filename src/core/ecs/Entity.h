#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/ecs/Aspect.h"
#include "core/ecs/ComponentType.h"

namespace core {

class EntityManager;
template <class T>
class PlacesById;

// One thing in an entity world: an id, its side (group), an optional tag and
// its components. Entities are made and owned by the world; other systems
// refer to them by id. An Entity object stays where it is while its world
// lives, but once its entity has left the world it may be reused for a later
// one, so a pointer kept past that point names no entity or another one (its
// Id() tells which).
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    // Unique within its world, given in increasing order, never reused.
    int32_t Id() const { return id_; }

    // The side the entity fights for; empty when unset. Setting it files the
    // entity in the world's group manager under that name (and out of its
    // former group); setting it empty leaves it in no group.
    const std::string& Group() const { return record_->group; }
    void SetGroup(std::string_view group);

    // Empty when unset. Setting it registers the entity in the tag manager
    // under that tag (a tag names one entity: an entity that held it loses
    // it) and drops its former tag; setting it empty leaves it untagged.
    const std::string& Tag() const { return record_->tag; }
    void SetTag(std::string_view tag);

    // Stored for the systems that read it; the world itself never looks at it.
    bool IsEnabled() const { return isEnabled_; }
    void SetIsEnabled(bool enabled) { isEnabled_ = enabled; }

    // True while the entity is being deleted: processing systems skip it.
    // Writing it only marks the entity; Delete() removes it.
    bool DeletingState() const { return deletingState_; }
    void SetDeletingState(bool deleting);

    // Stores the component (replacing one of the same kind, in place), raises
    // the manager's added-component event and returns the stored component.
    template <class T>
    T& AddComponent(T component);
    // The component of kind T, or null.
    template <class T>
    T* GetComponent();
    template <class T>
    const T* GetComponent() const;
    template <class T>
    bool HasComponent() const {
        const int kind = KnownComponentTypeIndex<T>();
        return kind >= 0 && mask_[static_cast<std::size_t>(kind)];
    }
    const ComponentMask& ComponentKinds() const { return mask_; }

    // Marks the entity as being deleted and has it leave the world: at the
    // end of the running world update, or at once when none is running. Its
    // components go in the reverse order they came. A second call does
    // nothing.
    void Delete();

private:
    friend class EntityManager;
    friend class TagManager;
    friend class ProcessingList;

    // Kept beside the entity rather than in it: passes never read it, and a
    // small entity keeps look-ups by id on few cache lines. What an entity's
    // removal reads sits together: the sizes of its group and tag, its active
    // place and its kinds, which have room for every kind there is, so adding
    // a component never allocates for them.
    struct Record {
        std::string group;
        std::string tag;
        // Its place among the manager's active entities, plus the manager's
        // base (wrapping).
        uint32_t activePlace = 0;
        uint32_t kindCount = 0;
        std::array<uint8_t, kMaxComponentTypes> kindsInAddOrder;  // the first kindCount: its kinds in the order they came

        const uint8_t* KindsBegin() const { return kindsInAddOrder.data(); }
        const uint8_t* KindsEnd() const { return kindsInAddOrder.data() + kindCount; }
    };

    // The entity's component of the kind, or null. Inline (in
    // EntityManager.h): the systems' lists call it for every listed kind of
    // every entity they take in.
    inline IComponent* ComponentOfKind(int kind) const;

    // AddComponent for a kind new to the program or the world, or one the
    // entity has (replaced in place). It takes the component by reference,
    // so that one whose move may throw is moved once, into its place: a
    // move that throws there leaves the entity as a failed store should.
    template <class T>
    T& AddComponentOutOfLine(T&& component);

    // A vacant place of the manager's index by id: no entity until the
    // manager makes one in it.
    template <class>
    friend class PlacesById;
    Entity() = default;
    // The id the index by id finds it under: its id while it is in the
    // world, -1 from the moment it is taken out of the lists on leaving.
    int32_t FiledId() const { return filedId_; }

    // What a look-up and a pass read comes first.
    EntityManager* manager_ = nullptr;
    uint32_t slot_ = 0;  // where its components are filed; reused after it leaves
    int32_t filedId_ = -1;
    int32_t id_ = -1;
    bool deletingState_ = false;
    bool leaving_ = false;  // queued to leave the world
    bool isEnabled_ = true;
    bool waitingAdmission_ = false;  // queued to join the systems' lists before the next pass
    ComponentMask mask_;
    Record* record_ = nullptr;
};

bool Aspect::Interests(const Entity& entity) const { return Interests(entity.ComponentKinds()); }

}  // namespace core

// The member templates above need the manager's definition.
#include "core/ecs/EntityManager.h"
