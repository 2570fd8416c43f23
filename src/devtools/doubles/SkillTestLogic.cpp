#include "devtools/doubles/SkillTestLogic.h"

#include "battle/control/MonsterStateMachine.h"
#include "core/Errors.h"
#include "core/subsystems/RoutineRunnerSubSystem.h"
#include "devtools/doubles/BenchCharacter.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/scene/SceneObject.h"

namespace devtools {

SkillTestLogic::SkillTestLogic(const platform::engine::Input& keyboard, platform::engine::SceneObject& monster)
    : keyboard(keyboard), monster(monster) {}

SkillTestLogic::~SkillTestLogic() = default;

void SkillTestLogic::Start() {
    auto* skeleton = monster.GetComponent<platform::anim::SkeletonAnimation>();
    if (!skeleton) throw core::NullReferenceError("The bench's monster '" + monster.Name() + "' has no skeleton");
    userInput = std::make_unique<HeroStateMachineTestLogic::TestUserInput>(keyboard, true);
    routineRunner = std::make_unique<core::RoutineRunnerSubSystem>();
    animation = std::make_unique<preview::TestSkeletalAnimation>(*skeleton, *routineRunner);
    event_ = std::make_unique<preview::TestEvent>(keyboard);
    // The empty id is the one the input asks for.
    character = std::make_unique<BenchCharacter>(std::vector<std::string>{""}, nullptr, kCooldownSeconds);
    movement = std::make_unique<preview::TestMovement>();
    hero = std::make_unique<preview::TestHero>();
    monsterStateMachine = battle::HeroStateMachine::Make<battle::MonsterStateMachine>(
        *userInput, *animation, *movement, *event_, *hero, *character);
}

void SkillTestLogic::Update(float dt) {
    userInput->Update();
    event_->Update();
    monsterStateMachine->Update(dt);
    character->Update(dt);
}

void SkillTestLogic::LateUpdate() {
    event_->LateUpdate();
    userInput->LateUpdate();
}

}  // namespace devtools
