#pragma once

#include <memory>

#include "battle/input/CharacterInput.h"
#include "core/ecs/IComponent.h"

namespace battle {

// The input of a fighter that takes commands, from the player's controls, the
// AI or a replay; only fighters that have one are stepped by the state
// machine system. Pets hold a PrioritizedCharacterInput, the others a plain
// one.
class CharacterInputComponent final : public core::IComponent {
public:
    explicit CharacterInputComponent(std::unique_ptr<CharacterInput> input = std::make_unique<CharacterInput>())
        : characterInput(std::move(input)) {}

    std::unique_ptr<CharacterInput> characterInput;
};

// Switches a fighter's controls off: while enableInput is false the universal
// input drops every action for it.
class InputValidatorComponent final : public core::IComponent {
public:
    bool enableInput = true;
};

}  // namespace battle
