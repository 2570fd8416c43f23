#pragma once

#include <cstdint>
#include <memory>

#include "battle/input/CharacterInputComponent.h"
#include "battle/movement/CharacterMove.h"
#include "battle/movement/MovementComponent.h"
#include "core/ecs/EntitySystem.h"
#include "core/ecs/IComponent.h"

namespace test_support {

// The fighter's Movement, as its state machine would hold it, and what the
// driver already posted of the held controls.
struct DrivenMoveComponent final : core::IComponent {
    explicit DrivenMoveComponent(std::unique_ptr<battle::CharacterMove> move) : move(std::move(move)) {}

    std::unique_ptr<battle::CharacterMove> move;
    bool jumpPosted = false;
    int32_t dashPostedFrame = -1;
};

// Stands in for the hero state machine in its layer-4 slot while fighters
// have none: turns the held controls of each fighter's CharacterInput into
// CharacterMove calls, as the run, jump and dash states do. A jump press
// posts one jump, a dash press one dash, a held run a run every step except
// while a dash runs (the dash state lets it finish); a cast request is
// consumed at once (there are no skills to start).
class InputToMoveDriver final
    : public core::ComponentProcessingSystem<InputToMoveDriver, battle::CharacterInputComponent, DrivenMoveComponent> {
public:
    InputToMoveDriver() : ComponentProcessingSystem(true) {}

    using ComponentProcessingSystem::Process;
    void Process(core::Entity& entity, battle::CharacterInputComponent& inputComponent, DrivenMoveComponent& driven,
                 float) {
        battle::CharacterInput& input = *inputComponent.characterInput;
        battle::CharacterMove& move = *driven.move;
        if (!input.IsInputJump()) {
            driven.jumpPosted = false;
        } else if (!driven.jumpPosted) {
            move.Jump();
            driven.jumpPosted = true;
        }
        if (input.IsInputDash() && driven.dashPostedFrame != input.GetDashInputFrame()) {
            move.Dash();
            driven.dashPostedFrame = input.GetDashInputFrame();
        }
        const auto* movement = entity.GetComponent<battle::MovementComponent>();
        if (input.IsInputRun() && !(movement && movement->isDash)) move.Run();
        if (input.IsInputSkill()) input.OnSkillCastingRequestConsumed();
    }
};

}  // namespace test_support
