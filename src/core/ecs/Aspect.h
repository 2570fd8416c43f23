#pragma once

#include "core/ecs/ComponentType.h"

namespace core {

class Entity;

// Which entities a system is about, by the kinds of component they carry.
class Aspect {
public:
    // Entities that carry every listed kind (every entity when none is listed).
    template <class... Kinds>
    static Aspect All() {
        Aspect aspect;
        (aspect.all_.set(static_cast<std::size_t>(ComponentTypeIndex<Kinds>())), ...);
        return aspect;
    }

    // Entities that carry at least one of the listed kinds.
    template <class... Kinds>
    static Aspect One() {
        static_assert(sizeof...(Kinds) > 0, "Aspect::One needs at least one kind");
        Aspect aspect;
        (aspect.one_.set(static_cast<std::size_t>(ComponentTypeIndex<Kinds>())), ...);
        return aspect;
    }

    bool Interests(const ComponentMask& kinds) const {
        return (kinds & all_) == all_ && (one_.none() || (kinds & one_).any());
    }
    inline bool Interests(const Entity& entity) const;  // defined in Entity.h

    // The kinds an accepted entity must all carry.
    const ComponentMask& Required() const { return all_; }
    // Every kind the aspect looks at: a change of other kinds never changes
    // whether it accepts an entity.
    ComponentMask Named() const { return all_ | one_; }

private:
    ComponentMask all_;
    ComponentMask one_;
};

}  // namespace core
