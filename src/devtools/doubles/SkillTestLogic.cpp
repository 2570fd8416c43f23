/*
 * Wires a monster state machine and a skill character around one scene monster. Start builds the
 * parts in dependency order, since later parts are constructed from references to earlier ones,
 * and it must run before Update, LateUpdate or an accessor, because only Start fills the pointers
 * they dereference. In each frame Update moves the bench's clock, then the input and event
 * doubles, the machine and the character; LateUpdate then ends the frame for the two doubles.
 */
#include "devtools/doubles/SkillTestLogic.h"

#include <vector>

#include "battle/effects/EffectPool.h"
#include "battle/input/CharacterInput.h"
#include "battle/control/MonsterStateMachine.h"
#include "battle/movement/ColliderManager.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/MovementComponent.h"
#include "battle/movement/MovementConfigData.h"
#include "core/Errors.h"
#include "core/subsystems/RoutineRunnerSubSystem.h"
#include "devtools/doubles/NoFighters.h"
#include "devtools/doubles/ShownAsIs.h"
#include "devtools/doubles/TestSkillFactory.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "skills/assembly/DefaultCollision.h"
#include "skills/assembly/DefaultSkillCharacter.h"
#include "skills/assembly/ProjectileFactory.h"
#include "skills/engine/casting/SkillCastingRequirement.h"
#include "skills/engine/casting/TimeCooldown.h"

namespace devtools {

// Stores the two references only; nothing is built until Start.
SkillTestLogic::SkillTestLogic(const platform::engine::Input& keyboard, platform::engine::SceneObject& monster)
    : keyboard(keyboard), monster(monster) {}

// The machine first: its states leave the doubles' lists.
SkillTestLogic::~SkillTestLogic() { monsterStateMachine.reset(); }

// A monster without a skeleton throws before the first part is made, so the bench's pointers are
// then all still null.
void SkillTestLogic::Start() {
    auto* skeleton = monster.GetComponent<platform::anim::SkeletonAnimation>();
    if (!skeleton) throw core::NullReferenceError("The bench's monster '" + monster.Name() + "' has no skeleton");
    platform::engine::Scene& scene = monster.OwnerScene();
    userInput = std::make_unique<HeroStateMachineTestLogic::TestUserInput>(keyboard, true);
    routineRunner = std::make_unique<core::RoutineRunnerSubSystem>();
    // Takes the routine runner by reference, which is why the runner is made first and declared
    // above it in the class.
    animation = std::make_unique<preview::TestSkeletalAnimation>(*skeleton, *routineRunner);
    event_ = std::make_unique<preview::TestEvent>(keyboard);

    clock = std::make_unique<platform::engine::ManualMonotonicClock>();
    time = std::make_unique<platform::engine::ManualTimeSource>(*clock);
    physics = std::make_unique<platform::physics::PhysicsWorld2D>(scene);
    colliders = std::make_unique<battle::ColliderManager>(*physics);
    fighters = std::make_unique<NoFighters>();
    collision = std::make_unique<skills::DefaultCollision>(*colliders, *fighters);
    effectPool = battle::EffectPool::Create(scene, {});
    // Gets the pool as a raw pointer; the effectPool member keeps the pool alive for it.
    projectileFactory = std::make_unique<skills::ProjectileFactory>(*collision, effectPool.get());
    // Only a local, as its ownership moves into the character below. It refers to
    // projectileFactory and time, both members declared before the character and so destroyed
    // after it.
    auto skillFactory = std::make_shared<TestSkillFactory>(*projectileFactory, scene, *time);

    // The monster runs at the game's default speed and stands where it is.
    movementComponent = std::make_unique<battle::MovementComponent>(
        std::make_shared<const battle::SimpleMovementConfigData>(), 0.0f, battle::Direction::Left, true, false, 0.0f);
    mediator = std::make_unique<battle::CharacterMediatorComponent>(monster.GetTransform().Position(), monster,
                                                                    "NormalEntity");
    characterInput = std::make_unique<battle::CharacterInput>();
    character = std::make_unique<skills::DefaultSkillCharacter>(std::move(skillFactory), *animation, *movementComponent,
                                                                *mediator, nullptr, "", 1, *characterInput,
                                                                std::make_unique<ShownAsIs>());
    // The empty id is the one the input asks for.
    character->AddSkillCastingRequirement(
        "", std::make_shared<skills::SkillCastingRequirement>(std::make_shared<skills::TimeCooldown>(kCooldownSeconds),
                                                              skills::SkillCastingRequirement::Conditions{}));
    movement = std::make_unique<preview::TestMovement>();
    hero = std::make_unique<preview::TestHero>();
    // Built last because entering the first state already plays a clip through the animation
    // double.
    monsterStateMachine = battle::HeroStateMachine::Make<battle::MonsterStateMachine>(
        *userInput, *animation, *movement, *event_, *hero, *character);
}

// The frame's dt reaches the clock, the machine and the character alike, so all three move by the
// same amount.
void SkillTestLogic::Update(float dt) {
    time->Advance(dt);
    // Runs before the machine, so the machine works on this frame's input and not the last one's.
    userInput->Update();
    event_->Update();
    monsterStateMachine->Update(dt);
    // Follows the machine, so whatever a state asks of the character is already there in this
    // frame's step.
    character->Update(dt);
}

// Belongs after Update in the same frame.
void SkillTestLogic::LateUpdate() {
    event_->LateUpdate();
    userInput->LateUpdate();
}

}  // namespace devtools
