#pragma once

#include <memory>

#include "battle/control/EventArgs.h"
#include "core/ecs/IComponent.h"

namespace battle {

class Animation;
class CharacterJump;
class CharacterMove;
class EffectsPlayer;

// Owns the objects a fighter's state machine drives: its mover, its jump
// charges, its animation controller and the effects that follow the
// animation. It is added to the fighter before the state machine, whose
// states hold these objects, so the machine is gone before it goes.
class CharacterControlsComponent final : public core::IComponent {
public:
    CharacterControlsComponent();
    CharacterControlsComponent(CharacterControlsComponent&&) noexcept;
    CharacterControlsComponent& operator=(CharacterControlsComponent&&) noexcept;
    ~CharacterControlsComponent() override;

    // Landing from a fall: the jump charges and the run speed come back.
    void RefillAfterFall(const void* source, const EventArgs& args);

    std::unique_ptr<CharacterMove> move;
    std::unique_ptr<CharacterJump> jump;
    std::unique_ptr<Animation> animation;
    std::unique_ptr<EffectsPlayer> effectsPlayer;
};

}  // namespace battle
