/*
 * Compares names, turning a failed lookup into a plain no.
 */
#include "battle/control/states/Character2IdleState.h"

#include <exception>

namespace battle {

bool Character2IdleState::IsAnimationIsPlaying(std::string_view name) const {
    try {
        return animation.CurrentAnimationName() == name;
    } catch (const std::exception&) {
        // A std::exception counts as no match.
        return false;
    }
}

}  // namespace battle
