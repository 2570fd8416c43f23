#pragma once

#include "config/economy/roster/CharacterSelectionUtils.h"

namespace app {

// The hero a store purchase is for, remembered in the play state until the
// store reports the purchase.
class BuyCharacterParameter {
public:
    explicit BuyCharacterParameter(config::CharacterCode code) : CharacterCode(code) {}

    config::CharacterCode CharacterCode;
};

}  // namespace app
