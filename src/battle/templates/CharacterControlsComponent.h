#pragma once

#include <memory>

#include "battle/control/EventArgs.h"
#include "core/ecs/IComponent.h"

namespace core {
class Entity;
}

namespace battle {

class Animation;
class CharacterJump;
class CharacterMove;
class EffectsPlayer;

// Owns the objects a fighter's state machine drives: its mover, its jump
// charges, its animation controller and the effects that follow the
// animation. Going away, it ends the fighter's state machine first, whose
// states still hold these objects.
class CharacterControlsComponent final : public core::IComponent {
public:
    explicit CharacterControlsComponent(core::Entity& entity);
    CharacterControlsComponent(CharacterControlsComponent&&) noexcept;
    CharacterControlsComponent& operator=(CharacterControlsComponent&&) noexcept;
    ~CharacterControlsComponent() override;

    // Landing from a fall: the jump charges and the run speed come back.
    void RefillAfterFall(const void* source, const EventArgs& args);

    std::unique_ptr<CharacterMove> move;
    std::unique_ptr<CharacterJump> jump;
    std::unique_ptr<Animation> animation;
    std::unique_ptr<EffectsPlayer> effectsPlayer;

private:
    core::Entity* entity;
};

}  // namespace battle
