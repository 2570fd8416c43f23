#pragma once

#include <bitset>
#include <type_traits>
#include <typeinfo>

#include "core/ecs/IComponent.h"

namespace core {

// How many component kinds one program may use. Each kind takes one bit of
// every entity's component mask.
inline constexpr int kMaxComponentTypes = 128;

using ComponentMask = std::bitset<kMaxComponentTypes>;

namespace detail {
// Hands out the next free component index; throws InvalidOperationError,
// naming the kind, when every index is taken.
int NextComponentTypeIndex(const std::type_info& type);
}  // namespace detail

// The index of a component kind: fixed for the life of the program, given in
// the order kinds are first used. It only selects bits and storages, so the
// order never changes what a world does.
template <class T>
int ComponentTypeIndex() {
    static_assert(std::is_base_of_v<IComponent, T>, "entity components derive from core::IComponent");
    static const int index = detail::NextComponentTypeIndex(typeid(T));
    return index;
}

}  // namespace core
