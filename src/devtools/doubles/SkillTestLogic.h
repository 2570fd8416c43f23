#pragma once

#include <memory>

#include "devtools/doubles/PreviewDoubles.h"

namespace platform::engine {
class Input;
class ManualMonotonicClock;
class ManualTimeSource;
class SceneObject;
}  // namespace platform::engine

namespace platform::physics {
class PhysicsWorld2D;
}

namespace battle {
class CharacterInput;
class CharacterMediatorComponent;
class ColliderManager;
class EffectPool;
class MonsterStateMachine;
class MovementComponent;
}  // namespace battle

namespace skills {
class DefaultCollision;
class DefaultSkillCharacter;
class FighterCharacterLookup;
class ProjectileFactory;
}  // namespace skills

namespace devtools {

// A bench for a monster state machine and the game's skill character around
// one monster of the scene whose skeleton really plays. The keys are the
// hero bench's, and the 1 key asks for the skill of the empty id, castable
// once every kCooldownSeconds; each cast is a new default melee skill of a
// TestSkillFactory. The character moves the monster's object through a
// mediator and a movement of the bench's own settings; the bench's clock
// moves by each frame's dt.
class SkillTestLogic {
public:
    static constexpr float kCooldownSeconds = 2.0f;

    // monster carries the skeleton (a platform::anim::SkeletonAnimation);
    // both must outlive the bench, and the scene's component registry must
    // know the game's physics layers.
    SkillTestLogic(const platform::engine::Input& keyboard, platform::engine::SceneObject& monster);
    ~SkillTestLogic();
    SkillTestLogic(const SkillTestLogic&) = delete;
    SkillTestLogic& operator=(const SkillTestLogic&) = delete;

    // The scene's start: the doubles, the projectile and skill factories,
    // the character with its cooldown, then the machine (which enters
    // "Spawn" and plays the spawn clip).
    void Start();
    // Every frame: the input and event doubles, the machine, the character.
    // The skeleton advances with the scene.
    void Update(float dt);
    void LateUpdate();

    battle::MonsterStateMachine& MonsterStateMachine() { return *monsterStateMachine; }
    skills::DefaultSkillCharacter& Character() { return *character; }
    preview::TestEvent& Event() { return *event_; }

private:
    const platform::engine::Input& keyboard;
    platform::engine::SceneObject& monster;
    std::unique_ptr<HeroStateMachineTestLogic::TestUserInput> userInput;
    std::unique_ptr<preview::TestEvent> event_;
    std::unique_ptr<core::RoutineRunner> routineRunner;
    std::unique_ptr<preview::TestSkeletalAnimation> animation;
    std::unique_ptr<preview::TestMovement> movement;
    std::unique_ptr<preview::TestHero> hero;
    std::unique_ptr<platform::engine::ManualMonotonicClock> clock;
    std::unique_ptr<platform::engine::ManualTimeSource> time;
    std::unique_ptr<platform::physics::PhysicsWorld2D> physics;
    std::unique_ptr<battle::ColliderManager> colliders;
    std::unique_ptr<skills::FighterCharacterLookup> fighters;
    std::unique_ptr<skills::DefaultCollision> collision;
    std::shared_ptr<battle::EffectPool> effectPool;
    std::unique_ptr<skills::ProjectileFactory> projectileFactory;
    std::unique_ptr<battle::MovementComponent> movementComponent;
    std::unique_ptr<battle::CharacterMediatorComponent> mediator;
    std::unique_ptr<battle::CharacterInput> characterInput;
    std::unique_ptr<skills::DefaultSkillCharacter> character;
    // Last: its states leave the doubles' lists when it goes.
    std::unique_ptr<battle::MonsterStateMachine> monsterStateMachine;
};

}  // namespace devtools
