#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/control/StateName.h"
#include "battle/control/states/ComboAttackState.h"
#include "battle/control/states/SkillDecorator.h"
#include "core/fsm/StateMachine.h"

namespace skills {
class Character;
class EquippedSkills;
}  // namespace skills

namespace battle {

class Animation;
class Event;
class Hero;
class Movement;
class StateArena;
class UserInput;

// The controller of one fighter in battle: a core state machine whose states
// are the fighter's modes of action (spawning, standing, running, dashing,
// jumping and falling, the combo strikes, the dash and jump attacks, casting,
// crowd control, death), stepped once per battle step, then the fighter's
// animation, so its timers fire right after the state step in the same pass.
//
// Built in two phases by Make: the constructor stores the fighter, then
// Start enters "Spawn" (the spawn animation starts) and registers the states
// and transitions through the virtual slots, so a derived machine's versions
// run. Hero groups with their own controls and the monster machine derive
// from it; a variant may start elsewhere (hero 3's arcane form stands), but
// every machine has one core machine, whose start state is the registered,
// decorated one.
class HeroStateMachine {
public:
    // Only Make constructs a machine, so none is used before it has started.
    class Key {
        friend class HeroStateMachine;
        Key() = default;
    };
    using TransitionTable = std::vector<std::pair<std::string, std::vector<std::string>>>;

    // The generic hero's transitions: the states each state may change to.
    // "Die" has no row; a "ComboAttack1" row is kept although no state of
    // that name is defined.
    static const TransitionTable& HeroTransitions();
    // Gives up going back after this many steps.
    static constexpr int kMaxStepsBackToIdle = 100;

    // Constructs the machine of type Machine, then starts it.
    template <class Machine, class... Args>
    static std::unique_ptr<Machine> Make(Args&&... args) {
        auto machine = std::make_unique<Machine>(Key{}, std::forward<Args>(args)...);
        static_cast<HeroStateMachine&>(*machine).Start();
        return machine;
    }

    // A missing equipped move makes Start fail with the error of its getter.
    HeroStateMachine(Key, UserInput& userInput, Animation& animation, Movement& movement, Event& event_, Hero& hero,
                     skills::Character& character, const skills::EquippedSkills& equippedSkills);
    virtual ~HeroStateMachine() = default;
    HeroStateMachine(const HeroStateMachine&) = delete;
    HeroStateMachine& operator=(const HeroStateMachine&) = delete;

    virtual void ListenToStateTransition(core::StateMachine::TransitionListener listener);
    virtual void ListenToPreStateTransition(core::StateMachine::TransitionListener listener);
    // Whether the core machine writes its history to the developer log.
    virtual bool Debug() const { return false; }
    // The current state's step, then the animation's.
    virtual void Update(float dt);
    virtual std::string_view GetCurrentStateName() const;
    // Goes back until "Idle" is current, at most kMaxStepsBackToIdle times,
    // and stops early when nothing is left to go back to.
    virtual void ChangeToIdleState();
    // spawnState is the start state, in its death decorator.
    virtual void DefineStates(UserInput& userInput, Animation& animation, Movement& movement,
                              std::shared_ptr<core::State> spawnState);
    virtual void DefineTransitions();
    // Seconds before the top of a jump at which the fall animation starts.
    virtual float JumpToFallAnimationOffset() const;
    // The skills that may be cast in "Modifier": none for the generic hero.
    virtual SkillDecorator::WhiteList WhiteList() const { return SkillDecorator::WhiteList::None(); }

    // The core machine, for the fighter's listeners and tests.
    core::StateMachine& Machine() { return *stateMachine; }
    const core::StateMachine& Machine() const { return *stateMachine; }

protected:
    // For machines that build their core machine themselves (StartWith).
    HeroStateMachine(Key, Animation& animation);
    // Enters "Spawn", then defines the states and transitions.
    virtual void Start();
    // Starts the core machine in the given state; Start calls it once.
    void StartWith(std::shared_ptr<core::State> startState);
    // The table as a core machine's transitions, the rows in order (a later
    // row of the same source wins), for the machines of one kind to share
    // read-only (core::StateMachine::ShareTransitions).
    static std::shared_ptr<const core::StateMachine::Transitions> SharedTransitions(const TransitionTable& table);
    // The table with some of its rows replaced by rows of the same source.
    static TransitionTable WithRows(TransitionTable table, const TransitionTable& rows);

    // A state built in the memory of this machine's states (defined in
    // battle/control/StateArena.h, which the files that build states include).
    template <class S, class... Args>
    std::shared_ptr<S> NewState(Args&&... args) const;

    // The building blocks of the state tables, on the machine's fighter.
    // The state inside a modifier decorator, then a skill decorator (any
    // skill), then a death decorator.
    std::shared_ptr<core::State> WrapInChain(std::shared_ptr<core::State> state, bool isReplaceCurrentState) const;
    std::shared_ptr<core::State> InDeathDecorator(std::shared_ptr<core::State> state) const;
    // Casting the skills of the list, the fighter's own moves interrupted first.
    std::shared_ptr<core::State> InSkillDecorator(std::shared_ptr<core::State> state,
                                                  SkillDecorator::WhiteList whiteList) const;
    // "Run", "JumpAttack1" (the default air movement), "JumpAttack2", the
    // three combo states, "Skill" (in its death decorator) and "Die" as the
    // heroes register them.
    void DefineRunState();
    void DefineJumpAttack1State();
    void DefineJumpAttack2State();
    void DefineComboStates();
    void DefineSkillState();
    void DefineDieState();
    // "Dash" as a state of the kind given the equipped dash's skill id,
    // animation frame and ignore window, wrapped as WrapInChain(state, true).
    template <class DashKind>
    void DefineEquippedDashState() {
        const EquippedMove dash = EquippedDash();
        Machine().DefineState(
            StateName::DASH,
            WrapInChain(NewState<DashKind>(*userInput, animation, *movement, *event_, *hero, *character, dash.skillId,
                                           dash.animationFrame, dash.ignoreInputWindow),
                        true));
    }
    // A fall offset that keeps the jump state's own.
    static constexpr float kJumpStatesOwnFallOffset = -1.0f;
    // A bare "JumpFall" casting the equipped jump (see JumpFallState).
    std::shared_ptr<core::State> NewJumpFallState(std::string jump2ndSkillId, int32_t skippedFramesOfAnimation,
                                                  std::vector<std::string> animationToQueue,
                                                  float jumpToFallAnimationOffset) const;
    // The bare states of the dash attack, casting and crowd control.
    std::shared_ptr<core::State> NewDashAttack1State() const;
    std::shared_ptr<core::State> NewSkillState() const;
    std::shared_ptr<core::State> NewModifierState() const;

    // What the states of a move read of its equipped slot.
    struct EquippedMove {
        std::string skillId;
        ComboAttackState::AnimationFrame animationFrame;
        ComboAttackState::IgnoreInputWindow ignoreInputWindow;
    };
    EquippedMove EquippedDash() const;

    UserInput* userInput = nullptr;
    Animation& animation;
    Movement* movement = nullptr;
    Event* event_ = nullptr;
    Hero* hero = nullptr;
    skills::Character* character = nullptr;
    const skills::EquippedSkills* equippedSkills = nullptr;

private:
    // The memory of the states; each state shares it too.
    std::shared_ptr<StateArena> stateArena;
    std::optional<core::StateMachine> stateMachine;
};

}  // namespace battle
