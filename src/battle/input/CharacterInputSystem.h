#pragma once

#include "battle/SeededDraws.h"
#include "battle/input/CharacterInputComponent.h"
#include "core/ecs/EntitySystem.h"

namespace battle {

// Lets go of each fighter's dash input two steps after it was given: a dash
// given in step n is held in steps n + 1 and n + 2 and released at the end
// of step n + 2. Runs after the universal input, which advances the
// battle's frame.
class CharacterInputSystem final : public core::ComponentProcessingSystem<CharacterInputSystem, CharacterInputComponent> {
public:
    CharacterInputSystem(bool subscribeSimTime, const FrameCounter& battleFrame)
        : ComponentProcessingSystem(subscribeSimTime), battleFrame_(battleFrame) {}

    using ComponentProcessingSystem::Process;
    void Process(core::Entity&, CharacterInputComponent& component, float) {
        CharacterInput& input = *component.characterInput;
        if (input.IsInputDash() && input.GetDashInputFrame() + 1 < battleFrame_.GetCurrentFrame()) {
            input.ReleaseInputDash();
        }
    }

private:
    const FrameCounter& battleFrame_;
};

}  // namespace battle
