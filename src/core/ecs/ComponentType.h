#pragma once

#include <atomic>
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
// -1 until the kind is first used. Constant-initialised, so reading it needs
// no initialisation guard and a lookup stays a single load.
template <class T>
inline std::atomic<int> componentTypeIndex{-1};

// Gives the kind the next free index unless another thread just did, and
// answers the kind's index; throws InvalidOperationError, naming the kind,
// when every index is taken.
int AssignComponentTypeIndex(std::atomic<int>& index, const std::type_info& type);
}  // namespace detail

// The index of a component kind: fixed for the life of the program, given in
// the order kinds are first used. It only selects bits and storages, so the
// order never changes what a world does.
template <class T>
int ComponentTypeIndex() {
    static_assert(std::is_base_of_v<IComponent, T>, "entity components derive from core::IComponent");
    std::atomic<int>& index = detail::componentTypeIndex<T>;
    const int known = index.load(std::memory_order_relaxed);
    if (known >= 0) [[likely]] return known;
    return detail::AssignComponentTypeIndex(index, typeid(T));
}

// The index of a component kind, or -1 while it has none. A kind gets its
// index before its first component is stored, so a kind without one is
// carried by no entity of any world: look-ups answer "none" from this alone,
// without a call, and so stay small enough to inline.
template <class T>
int KnownComponentTypeIndex() {
    static_assert(std::is_base_of_v<IComponent, T>, "entity components derive from core::IComponent");
    return detail::componentTypeIndex<T>.load(std::memory_order_relaxed);
}

}  // namespace core
