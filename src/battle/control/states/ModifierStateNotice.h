#pragma once

#include <optional>

#include "battle/control/EventArgs.h"
#include "skills/assembly/CharacterStateListener.h"

namespace battle {

// The new crowd-control state a modifier-state notice carries; none when the
// notice came without one.
inline std::optional<skills::Character::CharacterState> NewCharacterStateOf(const EventArgs& args) {
    if (const auto* stateArgs = dynamic_cast<const skills::CharacterStateEventArgs*>(&args))
        return stateArgs->NewState();
    return std::nullopt;
}

}  // namespace battle
