#pragma once

#include "skills/assembly/DefaultSkillCharacter.h"

namespace devtools {

// A bench fighter is seen as its model shows it: nothing is ever hidden.
class ShownAsIs final : public skills::DefaultSkillCharacter::Renderer {
public:
    void TurnOn() override {}
    void TurnOff() override {}
    void TurnOnParticles() override {}
    void TurnOffParticles() override {}
};

}  // namespace devtools
