/*
 * Drives a summoning skill from cast to spawned monsters. The constructor registers a lambda with
 * the skill factory and another with the monster spawner; Cast then prepares the dependencies and
 * has the caster cast, which brings the first lambda to build the skill from the waiting frames.
 * Each Step advances the caster and the routines, and spawn requests come back through SummonedAt,
 * which adds the monster to the summoned list that StepRecordingSummons watches.
 */
#include "support/skills/SpawnerBattle.h"

#include <utility>

#include "battle/damage/HealthComponent.h"
#include "battle/input/CharacterInputComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/EntityReference.h"
#include "battle/movement/MovementComponent.h"
#include "config/stats/EntityAbilities.h"
#include "core/ecs/Entity.h"
#include "platform/engine/scene/SceneObject.h"
#include "skills/assembly/DefaultSkillCharacter.h"
#include "skills/assembly/EquippedSkills.h"
#include "skills/assembly/SkillComponent.h"
#include "skills/assembly/SkillData.h"
#include "skills/engine/casting/CooldownsCollection.h"
#include "skills/engine/events/SpawnPayloads.h"
#include "support/skills/SkillCharacterDoubles.h"

namespace skills::testing {

std::unique_ptr<EventFrame> SeriesFrame(float at, const SeriesFields& f,
                                        std::shared_ptr<const ObjectTemplate> minionVfx) {
    return EventFrame::OfSpawnMonster(at, "2001_1", f.count, f.interval, f.xAmplitude, f.xDensity, f.yAmplitude,
                                      f.yDensity, f.offset, f.origin, 0.0f, f.movement, 0.4f, 0.6f, 3.0f,
                                      std::move(minionVfx), f.spawnDelay, f.suicideAfterSeconds);
}

SpawnerBattle::SpawnerBattle(Maker make) : make(std::move(make)) {
    // The parameter hides the member and has already been moved from, so this-> is needed here and
    // below. An empty function, the header's default, selects DefaultSpawnerSkill.
    if (!this->make) {
        this->make = [](const Dependencies& d) { return std::make_shared<DefaultSpawnerSkill>(d); };
    }
    caster = skills.AddFighter(900, "monster", {2.0f, 0.0f, 0.0f});
    caster->Face(Direction::Left);
    SkillTestWorld::AllowCasting(*caster, kSpawnSkillId);
    // Runs when the factory creates the skill, not here. It dereferences dependencies, so Cast
    // must have filled them by then.
    skills.factory->Define(kSpawnSkillId, [this] {
        std::shared_ptr<DefaultSpawnerSkill> made = this->make(*dependencies);
        for (auto& frame : frames) made->AddEventFrame(std::move(frame));
        // The frames were moved into the skill, leaving null pointers behind. Clearing them means
        // a later cast has just the frames added since.
        frames.clear();
        skill = made;
        return made;
    });
    // The monster id is ignored: any id yields the same kind of fighter. Both lambdas capture
    // this, so the battle must stay at its address.
    skills.monsterSpawner.MakeMonstersWith([this](const std::string&, float x, float y) { return &SummonedAt(x, y); });
    config->animationName = "summon";
    config->duration = 2.0f;
    skills.environment.SetMap(-10.0f, 30.0f, 20.0f, -1.0f);
}

platform::engine::SceneObject& SpawnerBattle::SummonedAt(float x, float y) {
    core::Entity& monster = world.AddFloatingFighter({x, y, 0.0f});
    config::EntityAbilities abilities;
    abilities.HP = 100;
    monster.AddComponent(battle::HealthComponent(rows, abilities, nullptr));
    // A raw pointer into the input that the component holds; the skill character below is built on
    // it.
    battle::CharacterInput* input = monster.AddComponent(battle::CharacterInputComponent()).characterInput.get();
    auto character = std::make_unique<DefaultSkillCharacter>(
        skills.factory, animation, *monster.GetComponent<battle::MovementComponent>(),
        *monster.GetComponent<battle::CharacterMediatorComponent>(), nullptr, "monster", monster.Id(), *input,
        std::make_unique<NullCharacterRenderer>());
    monster.AddComponent(SkillComponent(monster, std::move(character), std::make_unique<EquippedSkills>(), nullptr,
                                        std::make_unique<CooldownsCollection>(), nullptr, {}, board));
    platform::engine::SceneObject& model = *monster.GetComponent<battle::CharacterMediatorComponent>()->GetSceneObject();
    model.AddComponent<battle::EntityReference>().Attach(&monster);
    summoned.push_back(&monster);
    return model;
}

DefaultSpawnerSkill& SpawnerBattle::Cast() {
    // Must come before CastSkill, since the factory lambda reads it.
    dependencies = std::make_unique<Dependencies>(
        SkillData(1.0f, 0.0f, config::DamageType::Physical, true, config,
                                          SkillData::ExtraStats{}),
        nullptr, nullptr, &world.world, &skills.monsterSpawner, &skills.environment, &skills.buffFactory, &routines,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    caster->CastSkill(kSpawnSkillId);
    return *skill;
}

void SpawnerBattle::Step(int times) {
    for (int i = 0; i < times; ++i) {
        caster->Update(kSpawnerStep);
        routines.Tick();
        // The clock moves last, so a monster summoned during the first step is recorded at 0.02,
        // the end of that step.
        seconds += kSpawnerStep;
    }
}

std::vector<float> SpawnerBattle::StepRecordingSummons(float until) {
    std::vector<float> times;
    // Repeated additions of 0.02 drift by rounding. The small margin stops a sum just short of
    // until from causing an extra step.
    while (seconds < until - 1e-4f) {
        const std::size_t before = summoned.size();
        Step();
        // Two monsters appearing in one step give two equal times.
        for (std::size_t i = before; i < summoned.size(); ++i) times.push_back(seconds);
    }
    return times;
}

const battle::CharacterMediatorComponent& SpawnerBattle::MediatorOf(const core::Entity& monster) const {
    return *monster.GetComponent<battle::CharacterMediatorComponent>();
}

}  // namespace skills::testing
