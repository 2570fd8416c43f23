#pragma once

#include <string_view>

#include "battle/control/states/IdleState.h"

namespace battle {

// Hero 2's "Idle": the generic standing state, which can also tell which
// animation is playing.
class Character2IdleState final : public IdleState {
public:
    using IdleState::IdleState;

    // Whether the animation playing now has that name; false when the
    // animation cannot tell.
    bool IsAnimationIsPlaying(std::string_view name) const;
};

}  // namespace battle
