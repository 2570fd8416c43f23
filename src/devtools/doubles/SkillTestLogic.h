#pragma once

#include <memory>

#include "devtools/doubles/PreviewDoubles.h"

namespace platform::engine {
class Input;
class SceneObject;
}  // namespace platform::engine

namespace battle {
class MonsterStateMachine;
}

namespace devtools {

class BenchCharacter;

// A bench for a monster state machine and its skill character around one
// monster of the scene whose skeleton really plays. The keys are the hero
// bench's, and the 1 key asks for the skill of the empty id, castable once
// every kCooldownSeconds; each cast is a bench skill of half a second.
class SkillTestLogic {
public:
    static constexpr float kCooldownSeconds = 2.0f;

    // monster carries the skeleton (a platform::anim::SkeletonAnimation);
    // both must outlive the bench.
    SkillTestLogic(const platform::engine::Input& keyboard, platform::engine::SceneObject& monster);
    ~SkillTestLogic();
    SkillTestLogic(const SkillTestLogic&) = delete;
    SkillTestLogic& operator=(const SkillTestLogic&) = delete;

    // The scene's start: the doubles, the character with its cooldown, then
    // the machine (which enters "Spawn" and plays the spawn clip).
    void Start();
    // Every frame: the input and event doubles, the machine, the character.
    // The skeleton advances with the scene.
    void Update(float dt);
    void LateUpdate();

    battle::MonsterStateMachine& MonsterStateMachine() { return *monsterStateMachine; }
    BenchCharacter& Character() { return *character; }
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
    std::unique_ptr<BenchCharacter> character;
    // Last: its states leave the doubles' lists when it goes.
    std::unique_ptr<battle::MonsterStateMachine> monsterStateMachine;
};

}  // namespace devtools
