#pragma once

#include "platform/inject/Command.h"

namespace core {
class Entity;
}

namespace dungeon {

// The arcane form's time left, as the fighter's health bar shows it: the
// first arcane-form icon of the fighter's special status icons takes the
// time; a fighter without one is not changed.
class UpdateArcaneFormRemainingDurationCmd final : public platform::inject::Command<core::Entity*, float> {
public:
    void Execute(core::Entity* entity, float remainingTime) override;
};

}  // namespace dungeon
