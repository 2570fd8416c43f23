#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "platform/engine/scene/Component.h"

namespace platform::engine {

// What a scene object keeps of each component's own class: a small number
// for the class, whether the class has per-frame hooks (the scene only
// visits objects with such components in its update phases), whether one
// of them is LateUpdate (only those are visited in the late phase), whether
// one is Update or LateUpdate (with neither, only Start is called) and
// whether one is Update (without it, the update phase has nothing to call
// once Start has run).
struct ComponentKind {
    uint32_t index = 0;
    bool hasFrameHooks = false;
    bool hasLateUpdate = false;
    bool hasUpdates = false;
    bool hasUpdate = false;
};

// The next number for a component class never seen before.
uint32_t NextComponentKindIndex();

// The number of the class T, given the first time it is asked for and the
// same for the rest of the run. Numbers only tell classes apart; nothing
// depends on their order.
template <class T>
uint32_t ComponentKindIndex() {
    static const uint32_t index = NextComponentKindIndex();
    return index;
}

// Whether components of a kind are a T: T is the kind's own class, one of
// its bases, or another interface the class implements. Each kind's answer
// is learnt once, on the first component of that kind asked about, and then
// read from a table, so finding components by type costs no cast. Scene
// objects and their components live on the game's one logic thread, and so
// do these tables.
template <class T>
class ComponentMatch {
public:
    static bool Is(const Component& component, uint32_t kind) {
        if constexpr (std::is_base_of_v<T, Component>) {
            return true;  // every component is a Component
        } else {
            if (kind < answers_.size() && answers_[kind] != Answer::Unknown) return answers_[kind] == Answer::Yes;
            return Learn(component, kind);
        }
    }

    // The component as a T; it must be one (Is answered true). A class
    // derived from Component converts without a look-up; only an interface
    // beside Component needs the cast.
    static T* Cast(Component& component) {
        if constexpr (std::is_base_of_v<Component, T>) {
            return static_cast<T*>(&component);
        } else {
            return dynamic_cast<T*>(&component);
        }
    }

private:
    enum class Answer : uint8_t { Unknown, Yes, No };

    static bool Learn(const Component& component, uint32_t kind) {
        const bool isT = dynamic_cast<const T*>(&component) != nullptr;
        if (kind < answers_.size()) answers_[kind] = isT ? Answer::Yes : Answer::No;
        return isT;
    }

    // Room for every kind a run numbers (the game has a few hundred component
    // classes), held in place so that learning an answer, which happens
    // whenever a class meets a kind the first time, never allocates. A kind
    // beyond it would be answered by a cast each time.
    static constexpr std::size_t kKindsAnswered = 1024;
    static inline std::array<Answer, kKindsAnswered> answers_{};
};

}  // namespace platform::engine
