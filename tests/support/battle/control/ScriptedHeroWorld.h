#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/SeededDraws.h"
#include "battle/control/HeroStateMachine.h"
#include "battle/input/ActionType.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/engine/Vector2.h"
#include "skills/assembly/EquippedSkills.h"
#include "support/battle/MovementTestWorld.h"
#include "support/core/SteppedRoutineRunner.h"
#include "support/skills/SkillTestWorld.h"

namespace battle {
class CharacterAnimation;
class CharacterInput;
class CharacterJump;
class CharacterMove;
class UniversalInputSystem;
class BasicMoveUnlocks;
class CharacterEvent;
}  // namespace battle

namespace skills {
class CharacterStateListener;
class DefaultSkillCharacter;
}  // namespace skills

namespace battle::testing {

// A generic hero on the real implementers of its controls, standing on the
// test map: the universal and character inputs (layers 11 and 12), the
// character mover and the movement system (layer 1), clip animations with
// their timers, the fighter's event hub, its jump charges, and a skill
// character whose dash and jump skills move the body as the real ones do.
// Its HeroStateMachine runs in the state-machine system (layer 4). A press
// sent before a step is executed at layer 11 of that step.
class ScriptedHeroWorld {
public:
    struct Transition {
        int32_t step = 0;  // the step in which the machine changed
        std::string state;
    };

    // The active skill in the hero's first slot, channelled for 0.5 s.
    static constexpr const char* kActiveSkill = "fireball";

    ScriptedHeroWorld();
    ~ScriptedHeroWorld();
    ScriptedHeroWorld(const ScriptedHeroWorld&) = delete;
    ScriptedHeroWorld& operator=(const ScriptedHeroWorld&) = delete;

    // Sends an action for the hero; a stick move takes its direction.
    void Press(ActionType action, platform::engine::Vector2 stick = {});
    // Runs the animation's clock past the spawn animation: the machine leaves
    // "Spawn" in its first step.
    void FinishSpawnAnimation();
    // One battle step: the world's layers, then the skills, then the clock.
    void Step(int steps = 1);
    // Steps until the machine is in the state, at most `most` steps; the
    // number of steps run, or -1 when it never got there.
    int StepUntil(const std::string& state, int most);

    std::string_view State() const;
    const core::StateMachine::HistoryNames& History() const;
    float X() const;
    float Y() const;
    const std::vector<Transition>& Transitions() const { return transitions_; }
    // The states entered, in order, each named once per entry.
    std::vector<std::string> StateTrace() const;
    core::Entity& Hero() { return *hero_; }
    core::EntityWorld& World() { return map_.world; }
    MovementTestWorld& Map() { return map_; }
    UniversalInputSystem& Input() { return *input_; }
    const FrameCounter& Frame() const { return frame_; }
    // The battle world's notices of death and of resurrection.
    void Die();
    void Resurrect();
    skills::DefaultSkillCharacter& Character() { return *character_; }
    // Casts a skill of the hero's own that runs for an hour without
    // channelling: a passive beside the hero's moves.
    std::shared_ptr<skills::Skill> CastNeverEndingSkill();

private:
    void OnTransition(std::string_view from, std::string_view to, bool resume);
    CharacterEvent* events();

    test_support::SteppedRoutineRunner routines_;
    MovementTestWorld map_;
    skills::testing::SkillTestWorld skillWorld_;
    FrameCounter frame_;
    UniversalInputSystem* input_ = nullptr;
    core::Entity* hero_ = nullptr;
    platform::anim::ClipAnimation clips_;
    std::unique_ptr<CharacterAnimation> animation_;
    std::unique_ptr<CharacterMove> move_;
    std::unique_ptr<BasicMoveUnlocks> unlocks_;
    std::unique_ptr<CharacterJump> jump_;
    std::shared_ptr<skills::DefaultSkillCharacter> character_;
    skills::EquippedSkills equipped_;
    std::unique_ptr<skills::CharacterStateListener> stateListener_;
    HeroStateMachine* machine_ = nullptr;
    std::vector<Transition> transitions_;
    int32_t steps_ = 0;
};

}  // namespace battle::testing
