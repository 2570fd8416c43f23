#include "battle/control/presentation/SoundEffectsPlayer.h"

namespace battle {

SoundEffectsPlayer::SoundEffectsPlayer(HeroStateMachine& heroStateMachine, const SoundEffectFollowCharacterState& config,
                                       core::RoutineRunner& routineRunner, CharacterEvent& characterEvent)
    : heroStateMachine(heroStateMachine),
      original(config),
      current(&config),
      routineRunner(routineRunner),
      characterEvent(characterEvent) {}

}  // namespace battle
