#pragma once

#include <memory>

#include "core/ecs/IComponent.h"

namespace core {
class RoutineRunner;
}

namespace battle {

class CharacterEvent;
class HeroStateMachine;
class SoundEffectFollowCharacterState;

// Plays the sounds a fighter's model configures for its states. The
// configuration can be swapped for another (a skill with sounds of its own)
// and back.
class SoundEffectsPlayer {
public:
    // The machine, the configuration's model and the events outlive the
    // player.
    SoundEffectsPlayer(HeroStateMachine& heroStateMachine, const SoundEffectFollowCharacterState& config,
                       core::RoutineRunner& routineRunner, CharacterEvent& characterEvent);

    void ChangeConfigTo(const SoundEffectFollowCharacterState& config) { current = &config; }
    void ReturnToOriginalConfig() { current = &original; }

    const SoundEffectFollowCharacterState& CurrentConfig() const { return *current; }
    const SoundEffectFollowCharacterState& OriginalConfig() const { return original; }
    HeroStateMachine& StateMachine() const { return heroStateMachine; }

private:
    HeroStateMachine& heroStateMachine;
    const SoundEffectFollowCharacterState& original;
    const SoundEffectFollowCharacterState* current;
    core::RoutineRunner& routineRunner;
    CharacterEvent& characterEvent;
};

// The entity component that keeps a fighter's sound player.
class SoundEffectsPlayerComponent final : public core::IComponent {
public:
    explicit SoundEffectsPlayerComponent(std::unique_ptr<SoundEffectsPlayer> player) : player(std::move(player)) {}

    std::unique_ptr<SoundEffectsPlayer> player;
};

}  // namespace battle
