/*
 * Wires a complete hero into a test map and drives it step by step. The constructor registers the
 * systems, adds the fighter, builds animation, mover, jump charges and skill character around one
 * shared input object, and creates the state machine last because it takes references to them all.
 * Press feeds the universal input, Step advances the map, the skills and the routine clock in that
 * order, and OnTransition records every state change with the step it happened in. Tests then read
 * the recorded transitions or wait for a state with StepUntil.
 */
#include "support/battle/control/ScriptedHeroWorld.h"

#include <functional>
#include <utility>

#include "battle/BattleUtils.h"
#include "battle/animation/CharacterAnimation.h"
#include "battle/animation/CharacterEvent.h"
#include "battle/animation/CharacterStateMachine.h"
#include "battle/input/CharacterInputComponent.h"
#include "battle/input/CharacterInputSystem.h"
#include "battle/input/UniversalInputSystem.h"
#include "battle/movement/CharacterJump.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/CharacterMove.h"
#include "battle/movement/MovementComponent.h"
#include "skills/assembly/CharacterStateListener.h"
#include "skills/assembly/DefaultSkillCharacter.h"
#include "support/battle/EveryMoveUnlocked.h"
#include "support/battle/control/HeroMachineRig.h"

namespace battle::testing {
namespace {

constexpr platform::engine::Vector3 kScriptedHeroStart{2.0f, 0.0f, 0.0f};

// Fills the renderer the skill character's constructor takes; the calls do nothing, as no test
// here looks at a picture.
class UnseenRenderer final : public skills::DefaultSkillCharacter::Renderer {
public:
    void TurnOn() override {}
    void TurnOff() override {}
    void TurnOnParticles() override {}
    void TurnOffParticles() override {}
};

// A skill that moves its caster when cast, as the dash and jump skills'
// first frames do.
class BodySkill final : public skills::testing::TestSkill {
public:
    using Move = std::function<void(skills::Character&)>;

    BodySkill(skills::testing::SkillTestWorld& world, float duration, float channelingDuration, std::string name,
              Move move)
        : TestSkill(world, duration, channelingDuration, std::move(name)), move_(std::move(move)) {}

    void OnCast(skills::Character& character) override {
        // The base class handles the cast first, then the move acts on the same character within
        // the same call.
        TestSkill::OnCast(character);
        move_(character);
    }

private:
    Move move_;
};

}  // namespace

ScriptedHeroWorld::ScriptedHeroWorld() {
    auto& systems = map_.world.SystemManager();
    systems.SetSystem(std::make_unique<CharacterStateMachineSystem>(true), core::GameLoopType::Update, 4).enableUpdate =
        true;
    // The system manager takes over the system; input_ is a plain pointer to it, kept so that
    // Press can call it.
    input_ = &systems.SetSystem(std::make_unique<UniversalInputSystem>(frame_, map_.skills), core::GameLoopType::Update,
                                11);
    input_->enableUpdate = true;
    systems.SetSystem(std::make_unique<CharacterInputSystem>(true, frame_), core::GameLoopType::Update, 12);

    core::Entity& hero = map_.AddFighter(kScriptedHeroStart);
    hero.SetGroup(BattleUtils::ALLIANCE_GROUP);
    hero.SetTag(BattleUtils::MAIN_CHARACTER_TAG);
    hero_ = &hero;
    // This one input object goes to the mover, the skill character and the machine, so all three
    // see the same controls.
    CharacterInput& input = *hero.AddComponent(CharacterInputComponent()).characterInput;
    auto& mediator = *hero.GetComponent<CharacterMediatorComponent>();
    auto& movement = *hero.GetComponent<MovementComponent>();
    platform::engine::SceneObject& model = *mediator.GetSceneObject();

    // Looping clips run for 1 s and the one-shot clips below for 0.3 s.
    for (const char* loop : {"Idle", "Run", "Fall_Loop"}) clips_.AddClip(loop, 1.0f, true);
    for (const char* once : {"Spawn", "Dash", "Idle_Jump", "Jump_Fall", "Fall_Idle", "Attack1", "Attack2", "Attack3",
                             "Attack4", "DashAttack", "JumpAttack1", "JumpAttack2", "Die"})
        clips_.AddClip(once, 0.3f, false);
    animation_ = std::make_unique<CharacterAnimation>(clips_, model.GetTransform(), routines_,
                                                      CharacterAnimation::ScaleTimes{});
    move_ = std::make_unique<CharacterMove>(model, hero, input);
    unlocks_ = std::make_unique<EveryMoveUnlocked>();
    jump_ = std::make_unique<CharacterJump>(hero, 2, HeroLevel{1, 1, 30}, *unlocks_);
    character_ = std::make_shared<skills::DefaultSkillCharacter>(skillWorld_.factory, *animation_, movement, mediator,
                                                                 nullptr, std::string(BattleUtils::ALLIANCE_GROUP), hero.Id(), input,
                                                                 std::make_unique<UnseenRenderer>());
    // The jump charges are built before the skill character, so they learn of it only now.
    jump_->SetSkillCharacter(character_.get());

    // Registers a skill under an id and allows the character to cast it. The factory function runs
    // later, after this constructor has returned, so it copies the id, times and move, while the
    // captured this ties it to the life of this world.
    const auto define = [&](const std::string& id, float duration, BodySkill::Move move, float channeling = 0.0f) {
        skillWorld_.factory->Define(id, [this, id, duration, move, channeling] {
            return std::make_shared<BodySkill>(skillWorld_, duration, channeling, id, move);
        });
        skills::testing::SkillTestWorld::AllowCasting(*character_, id);
    };
    define("dash", 0.4f, [](skills::Character& c) {
        c.Dash(3.0f, 0.3f, 0.0f, true, true, false, false, nullptr, 0.0f, false);
    });
    define("jump", 0.8f, [](skills::Character& c) { c.Jump(3.0f, 0.4f, 0.0f, 0.4f, true, 0.0f, false); });
    // The attacks only take up time, 0.3 s each; they leave the body where it is.
    for (const char* id : {"dashAttack", "jumpAttack1", "jumpAttack2", "combo1", "combo2", "combo3"})
        define(id, 0.3f, [](skills::Character&) {});
    define(kActiveSkill, 0.5f, [](skills::Character&) {}, 0.5f);
    // The universal input was given this same skill table above, so the slot must name a skill the
    // factory knows.
    map_.skills.SetSlot(hero.Id(), 1, kActiveSkill);
    // Equips the same eight moves as the rig on fakes; their ids match the skills defined above.
    HeroMachineRig::EquipAll(equipped_);

    auto& component = hero.AddComponent(CharacterStateMachineComponent(HeroStateMachine::Make<HeroStateMachine>(
        input, *animation_, *move_, *hero.GetComponent<CharacterEventComponent>()->characterEvent, *jump_,
        *character_, equipped_)));
    // The component owns the machine. This pointer is for queries and goes stale once the
    // destructor resets the component's one.
    machine_ = component.heroStateMachine.get();
    // The hook the fighter's entity template makes: the movement's dash exit is the dash end.
    movement.ListenToExitDash(ListenedMoveState::Listeners::Listener(hero.GetComponent<CharacterEventComponent>(),
                                                                     &CharacterEventComponent::NotifyExitDash));
    // Passes the skill character's state changes on to the event hub, which the machine was given
    // as its event source.
    stateListener_ = std::make_unique<skills::CharacterStateListener>(events());
    stateListener_->ListenToCharacterState(*character_);
    machine_->ListenToStateTransition(
        core::StateMachine::TransitionListener(this, &ScriptedHeroWorld::OnTransition));
    // The listener was attached after the machine had entered its first state, so that entry is
    // added by hand as step 0.
    transitions_.push_back({0, std::string(machine_->GetCurrentStateName())});
}

// The machine goes first: its states leave the lists of the animation and the
// event hub, which outlive it.
ScriptedHeroWorld::~ScriptedHeroWorld() { hero_->GetComponent<CharacterStateMachineComponent>()->heroStateMachine.reset(); }

// The 3600 s duration outlasts any test of ordinary length, so the skill stays running beside
// whatever the hero does next.
std::shared_ptr<skills::Skill> ScriptedHeroWorld::CastNeverEndingSkill() {
    constexpr const char* kPassive = "passive";
    skillWorld_.factory->Define(kPassive, [this] { return skillWorld_.MakeSkill(3600.0f, 0.0f, kPassive); });
    skills::testing::SkillTestWorld::AllowCasting(*character_, kPassive);
    return character_->CastSkill(kPassive);
}

// Only JOYSTICK_MOVE uses the stick; the other actions ignore it. Each named action has its own
// parameter type, and the rest go out with just the hero's id.
void ScriptedHeroWorld::Press(ActionType action, platform::engine::Vector2 stick) {
    const int32_t id = hero_->Id();
    switch (action) {
        case ActionType::JOYSTICK_MOVE:
            input_->CallBack(action, JoyStickMoveParameter(id, stick));
            break;
        case ActionType::JOYSTICK_END:
            input_->CallBack(action, JoyStickMoveEndParameter(id));
            break;
        case ActionType::DASH:
            input_->CallBack(action, DashParameter(id));
            break;
        case ActionType::JUMP:
            input_->CallBack(action, JumpParameter(id));
            break;
        default:
            input_->CallBack(action, EmptyParameter(id));
            break;
    }
}

// Ticks the routines alone, so neither the map nor the step count moves. The division is cut to a
// whole number and one tick is added to get past the end: a duration of 1 s with ticks of 0.25 s
// would give 4 + 1 = 5.
void ScriptedHeroWorld::FinishSpawnAnimation() {
    const auto ticks = static_cast<int>(CharacterAnimation::spawn_duration / test_support::SteppedRoutineRunner::kStep) + 1;
    for (int i = 0; i < ticks; ++i) routines_.Tick();
}

void ScriptedHeroWorld::Step(int steps) {
    for (int i = 0; i < steps; ++i) {
        // Raised before the map runs, so a transition inside the first step is recorded as step 1
        // and 0 stays with the starting state.
        ++steps_;
        map_.Step();
        character_->Update(MovementTestWorld::kStep);
        routines_.Tick();
    }
}

// The state is tested before each step, so a hero already there returns 0 without stepping. With
// most at 3, it is tested before steps 1, 2 and 3, and once more after the third, which then
// returns 3.
int ScriptedHeroWorld::StepUntil(const std::string& state, int most) {
    for (int run = 0; run < most; ++run) {
        if (State() == state) return run;
        Step();
    }
    return State() == state ? most : -1;
}

CharacterEvent* ScriptedHeroWorld::events() { return hero_->GetComponent<CharacterEventComponent>()->characterEvent.get(); }

void ScriptedHeroWorld::Die() { hero_->GetComponent<CharacterEventComponent>()->NotifyDeath(); }

void ScriptedHeroWorld::Resurrect() { events()->NotifyResurrection(this, EventArgs::Empty()); }

std::string_view ScriptedHeroWorld::State() const { return machine_->GetCurrentStateName(); }
const core::StateMachine::HistoryNames& ScriptedHeroWorld::History() const { return machine_->Machine().History(); }
float ScriptedHeroWorld::X() const { return hero_->GetComponent<CharacterMediatorComponent>()->Position().x; }
float ScriptedHeroWorld::Y() const { return hero_->GetComponent<CharacterMediatorComponent>()->Position().y; }

std::vector<std::string> ScriptedHeroWorld::StateTrace() const {
    std::vector<std::string> trace;
    for (const Transition& t : transitions_) trace.push_back(t.state);
    return trace;
}

// Called by the machine during a step. The name is copied into a string because the view need not
// outlive the call.
void ScriptedHeroWorld::OnTransition(std::string_view, std::string_view to, bool) {
    transitions_.push_back({steps_, std::string(to)});
}

}  // namespace battle::testing
