#pragma once

#include <memory>
#include <string_view>

#include "battle/animation/CharacterEvent.h"
#include "battle/control/HeroStateMachine.h"
#include "battle/input/CharacterInputComponent.h"
#include "core/ecs/EntitySystem.h"
#include "core/ecs/IComponent.h"

namespace battle {

// A fighter's state machine with the switch the dungeon turns off around
// scripted moments; while off, its states and animation timers stand still.
class CharacterStateMachineComponent final : public core::IComponent {
public:
    explicit CharacterStateMachineComponent(std::unique_ptr<HeroStateMachine> heroStateMachine)
        : heroStateMachine(std::move(heroStateMachine)) {}

    void Update(float deltaTime) {
        if (enable) heroStateMachine->Update(deltaTime);
    }
    void SetEnable(bool enabled) { enable = enabled; }
    std::string_view GetCurrentStateName() const { return heroStateMachine->GetCurrentStateName(); }

    std::unique_ptr<HeroStateMachine> heroStateMachine;
    bool enable = true;
};

// Steps every fighter's state machine once per simulation step: the fighters
// with a state machine, an input and events. Off until the dungeon's prepare
// step has finished.
class CharacterStateMachineSystem final
    : public core::ComponentProcessingSystem<CharacterStateMachineSystem, CharacterStateMachineComponent,
                                             CharacterInputComponent, CharacterEventComponent> {
public:
    explicit CharacterStateMachineSystem(bool subscribeSimTime) : ComponentProcessingSystem(subscribeSimTime) {
        enableUpdate = false;
    }

    using ComponentProcessingSystem::Process;
    void Process(core::Entity&, CharacterStateMachineComponent& stateMachine, CharacterInputComponent&,
                 CharacterEventComponent&, float deltaTime) {
        stateMachine.Update(deltaTime);
    }
};

}  // namespace battle
