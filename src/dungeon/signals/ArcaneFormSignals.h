#pragma once

#include "core/signals/Signal.h"

namespace core {
class Entity;
}

namespace dungeon {

// The hero's arcane form: each carries the transformed hero.

struct ChangeToArcaneFormSignal : core::Signal<core::Entity*> {};
struct BackToNormalFormSignal : core::Signal<core::Entity*> {};
// The seconds left: the duration minus the time elapsed.
struct UpdateArcaneFormRemainingDurationSignal : core::Signal<core::Entity*, float> {};
// The seconds taken off.
struct ArcaneFormReduceDurationByTakingDamageSignal : core::Signal<core::Entity*, float> {};

}  // namespace dungeon
