/*
 * Checks two things: that event lists reach their subscribers with the component as source, and
 * that a system steps state machines and animations only while its switch is on. The fixture
 * builds fighters whose machine holds a step-counting state and whose animation plays one attack
 * clip, then drives the world in 0.02 s updates. Two signals tell what ran: the counter for the
 * states and the combo end event for the animation's timers. All fighters of a test share that
 * counter and that listener, so a zero or a one speaks for the whole group.
 */
#include "battle/animation/CharacterStateMachine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/animation/CharacterAnimation.h"
#include "battle/animation/CharacterEvent.h"
#include "battle/input/CharacterInputComponent.h"
#include "core/ecs/EntityWorld.h"
#include "core/fsm/State.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"

namespace battle {
namespace GAME_FILE_LOCAL {

// The handlers append to one list, so a single comparison checks both the order and the number of
// calls. Dash leaves source alone, so source still holds the sender of the last fall or death.
struct Heard {
    std::vector<std::string> calls;
    const void* source = nullptr;
    void Fall(const void* from, const EventArgs&) { calls.push_back("fall"), source = from; }
    void Die(const void* from, const EventArgs&) { calls.push_back("die"), source = from; }
    void Dash(const void*, const EventArgs&) { calls.push_back("dash"); }
    void Combo(Animation&, const EventArgs&) { calls.push_back("combo end"); }
};

TEST(CharacterEvent, ListsAreMulticastAndTheComponentIsTheSource) {
    CharacterEventComponent component(std::make_unique<CharacterEvent>());
    CharacterEvent& events = *component.characterEvent;
    // Nobody listens yet: these three calls pass by returning normally from empty lists.
    component.NotifyExitfall();
    events.NotifyModifierState(nullptr, EventArgs::Empty());
    events.NotifyResurrection(nullptr, EventArgs::Empty());

    Heard heard;
    events.ListenToFallEnd(FallEndListener(&heard, &Heard::Fall));
    // The same handler goes in twice on purpose. The list keeps both, so one fall is heard as two
    // calls.
    events.ListenToFallEnd(FallEndListener(&heard, &Heard::Fall));
    events.ListenToDie(DieListener(&heard, &Heard::Die));
    events.ListenToDashEnd(DashEndListener(&heard, &Heard::Dash));
    component.NotifyExitfall();
    component.NotifyDeath();
    component.NotifyExitDash();
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"fall", "fall", "die", "dash"}));
    // Die wrote this value last. It is compared with the component's address, not with that of the
    // CharacterEvent it holds.
    EXPECT_EQ(heard.source, &component);

    heard.calls.clear();
    // A freshly built listener finds the stored one, so matching goes by object and method rather
    // than by identity. One of the two equal entries goes and the other still hears the next fall.
    events.UnlistenToFallEnd(FallEndListener(&heard, &Heard::Fall));
    // The object matches but the method does not, so the Dash subscription has to survive.
    events.UnlistenToDashEnd(DashEndListener(&heard, &Heard::Fall));
    component.NotifyExitfall();
    component.NotifyExitDash();
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"fall", "dash"})) << "removing one not subscribed changes nothing";
}

// A start state that counts its steps.
class CountingState final : public core::State {
public:
    // The counter belongs to the caller and is held by reference, so it must live as long as the
    // state is stepped.
    explicit CountingState(int& steps) : steps_(steps) {}
    std::string_view Name() const override { return "Idle"; }
    void Execute(float, core::StateMachine&) override { ++steps_; }
    void Enter(bool, std::string_view) override {}
    void Exit() override {}

private:
    int& steps_;
};

// A machine that steps one given state.
class SteppedStateMachine final : public HeroStateMachine {
public:
    // The base is constructed before state_ is set, so Start, which reads state_, can run only
    // after this constructor.
    SteppedStateMachine(Key key, Animation& animation, std::shared_ptr<core::State> state)
        : HeroStateMachine(key, animation), state_(std::move(state)) {}

protected:
    void Start() override { StartWith(state_); }

private:
    std::shared_ptr<core::State> state_;
};

// Fighters whose state machine plays combo attack 1 on clips, so the
// animation's timers show whether its update ran.
class CharacterStateMachineSystemTest : public ::testing::Test {
protected:
    CharacterStateMachineSystemTest() {
        // The tests run 56 or 60 steps, which is 1.12 s or 1.2 s and so longer than this clip's
        // 1.0.
        clips.AddClip("Attack1", 1.0f, false);
        // The world owns the system; the pointer is kept so that tests can flip enableUpdate. The
        // true passed here is not that flag, as nothing runs until a test sets it.
        system = &world.SystemManager().SetSystem(std::make_unique<CharacterStateMachineSystem>(true),
                                                  core::GameLoopType::Update, 4);
    }

    core::Entity& Fighter(bool withInput) {
        auto animation = std::make_unique<CharacterAnimation>(clips, object.GetTransform(), runner, CharacterAnimation::ScaleTimes{});
        animations.push_back(std::move(animation));
        // The vector owns the animation through a pointer, so this reference, which the machine
        // also uses, stays good when another fighter makes the vector grow.
        CharacterAnimation& played = *animations.back();
        played.ListenToComboAttack1AnimationEnd(AnimationListener(&heard, &Heard::Combo));
        played.PlayComboAttack1();
        core::Entity& entity = world.CreateEntity();
        entity.AddComponent(CharacterStateMachineComponent(
            HeroStateMachine::Make<SteppedStateMachine>(played, std::make_shared<CountingState>(steps))));
        entity.AddComponent(CharacterEventComponent(std::make_unique<CharacterEvent>()));
        if (withInput) entity.AddComponent(CharacterInputComponent());
        return entity;
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) world.Update(0.02f);
    }

    struct NoRoutines final : core::RoutineRunner {
        core::RoutineHandle StartRoutine(core::Routine, bool) override { return {}; }
        void StopRoutine(core::RoutineHandle) override {}
        void PauseAll() override {}
        void ResumeAll() override {}
    } runner;
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    platform::engine::SceneObject& object = scene.CreateObject("Fighter");
    platform::anim::ClipAnimation clips;
    // Declared before world, so the entities and their machines are destroyed before the
    // animations they were built on.
    std::vector<std::unique_ptr<CharacterAnimation>> animations;
    core::EntityWorld world;
    CharacterStateMachineSystem* system = nullptr;
    Heard heard;
    int steps = 0;
};

TEST_F(CharacterStateMachineSystemTest, NothingRunsBeforeThePrepareStepSwitchesItOn) {
    Fighter(true);
    // This is 1.2 s, enough for the combo end to be heard if the timers ran while the switch was
    // off.
    Steps(60);
    EXPECT_EQ(steps, 0);
    EXPECT_TRUE(heard.calls.empty());
    system->enableUpdate = true;
    Steps(56);
    EXPECT_EQ(steps, 56);
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"combo end"})) << "the animation is stepped after the states";
}

TEST_F(CharacterStateMachineSystemTest, ASwitchedOffFighterOrOneWithoutInputStandsStill) {
    system->enableUpdate = true;
    core::Entity& off = Fighter(true);
    // This fighter's machine is enabled but it lacks the input component, the second way to stand
    // still.
    Fighter(false);
    CharacterStateMachineComponent& machine = *off.GetComponent<CharacterStateMachineComponent>();
    machine.SetEnable(false);
    Steps(60);
    EXPECT_EQ(steps, 0);
    EXPECT_TRUE(heard.calls.empty());
    EXPECT_EQ(machine.GetCurrentStateName(), "Idle");
    machine.SetEnable(true);
    Steps(1);
    // One, not two: the re-enabled fighter stepped, and the one without input still did not.
    EXPECT_EQ(steps, 1);
}

}  // namespace
}  // namespace battle
