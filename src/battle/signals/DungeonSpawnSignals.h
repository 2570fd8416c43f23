#pragma once

#include "core/signals/Signal.h"

namespace core {
class Entity;
}

namespace battle {

// A monster entity exists and its spawn callback ran.
struct FinishSpawnMonsterSignal : core::Signal<core::Entity*> {};
// A boss appeared: the warning effect plays for it.
struct StartBossWarningEffectSignal : core::Signal<core::Entity*> {};
// The hero entity of the run exists.
struct OnSpawnMainCharacterSignal : core::Signal<core::Entity*> {};

}  // namespace battle
