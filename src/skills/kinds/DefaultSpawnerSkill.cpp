/*
 * Runs a summoning skill as timed series of monsters. A spawn frame opens or resets an entry in
 * spawnSeries, and each update compares the skill clock with that entry to start the monsters that
 * are due. A due monster gets its position and optional effect at once; a routine then waits, asks
 * the monster spawner for it, and a callback places and marks the result. Routine and callback
 * share ownership of the skill, because they use its frames after the wait. That ownership is
 * borrowed from the caster's list of ongoing skills, so a monster can be started only while the
 * skill is in it.
 */
#include "skills/kinds/DefaultSpawnerSkill.h"

#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "av/effects/RelativePositionFollowCharacterFacingDirection.h"
#include "battle/damage/CharacterStatus.h"
#include "battle/damage/HealthComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/EntityReference.h"
#include "battle/movement/MovementComponent.h"
#include "battle/movement/MovingRequests.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "core/ecs/Entity.h"
#include "core/routines/RoutineRunner.h"
#include "platform/engine/scene/SceneObject.h"
#include "skills/assembly/Dependencies.h"
#include "skills/assembly/SkillComponent.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/SkillDataToSkillConfigAdapter.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/MonsterSpawner.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/events/PresentationPayloads.h"
#include "skills/engine/events/SpawnPayloads.h"
#include "skills/kinds/ShippedFrameHandlers.h"
#include "skills/kinds/SkillUtils.h"
#include "skills/kinds/VfxOrigin.h"

namespace skills {

namespace {

// Turns a null pointer into an exception naming what is missing, and returns a reference, so it
// fits inside expressions such as the constructor's initialisers.
template <class T>
T& SpawnerNeeds(T* value, const char* name) {
    if (value == nullptr) throw core::NullReferenceError(std::string(name) + " is null");
    return *value;
}

const SkillData& SpawnerSkillDataOf(const Dependencies& d) { return SpawnerNeeds(d.SkillData(), "skillData"); }

// The fighter entity behind a monster's model; none without one.
core::Entity* SpawnedEntityOf(const platform::engine::SceneObject& o) {
    // A model without the component and a component with no entity both come out as null, so
    // callers need one check.
    const auto* reference = o.GetComponent<battle::EntityReference>();
    return reference != nullptr ? reference->Entity : nullptr;
}

}  // namespace

// The base is initialised before the members, so its arguments must read from d, not from the
// dependencies member. That order also lets environment dereference its pointer directly: the base
// initialiser has already put it through SpawnerNeeds.
DefaultSpawnerSkill::DefaultSpawnerSkill(const Dependencies& d)
    : Skill(SpawnerNeeds(d.BuffFactory(), "buffFactory"), d.BuffPower(), SpawnerNeeds(d.Environment(), "environment"),
            SpawnerNeeds(d.MonsterSpawner(), "monsterSpawner"),
            std::make_shared<SkillDataToSkillConfigAdapter>(SpawnerSkillDataOf(d)), ShippedFrameHandlers()),
      dependencies(d),
      environment(*d.Environment()) {}

void DefaultSpawnerSkill::OnCast(Character& character) {
    Skill::OnCast(character);
    character.PlayAnimation(SpawnerNeeds(SpawnerSkillDataOf(dependencies).SkillConfig().get(), "skillConfig")
                                .animationName);
}

// Nothing is spawned here; UpdateSpawn does that. Frames are told apart by address, one series
// each. Firing again resets the count: if two of five monsters had started, five more follow from
// the new start time and the three outstanding ones are not added.
void DefaultSpawnerSkill::SpawnMonster(EventFrame& ef) {
    for (SpawnSeries& series : spawnSeries) {
        if (series.eventFrame != &ef) continue;
        series.spawnTime = Elapsed();
        series.spawnCount = 0;
        return;
    }
    spawnSeries.push_back({&ef, Elapsed(), 0});
}

void DefaultSpawnerSkill::OnUpdate(float dt) {
    // The base update goes first, so a series opened during it is already considered by
    // UpdateSpawn in the same tick.
    Skill::OnUpdate(dt);
    UpdateSpawn(dt);
}

void DefaultSpawnerSkill::UpdateSpawn(float) {
    const float elapsed = Elapsed();
    // By index: a spawn may not add series, but a subclass's Spawn could.
    for (std::size_t i = 0; i < spawnSeries.size(); ++i) {
        // This refers to the frame, not to the vector element, so it stays valid if spawnSeries
        // grows. The series itself is indexed anew at each use for the same reason.
        EventFrame& ef = *spawnSeries[i].eventFrame;
        const skills::SpawnMonster& spawn = SpawnerNeeds(ef.SpawnMonster(), "SpawnMonster");
        for (int32_t k = spawnSeries[i].spawnCount; k < spawn.MonsterCount(); ++k) {
            // Monster k is due k intervals after the start: a series begun at 2.0 with interval
            // 0.5 has them due at 2.0, 2.5 and 3.0. A long tick catches up, so at 3.1 with one
            // started, the loop starts two more.
            if (elapsed - spawnSeries[i].spawnTime < spawn.Interval() * static_cast<float>(k)) break;
            Spawn(ef);
            // Counted after the call, so a monster whose Spawn throws is not counted, while one
            // that Spawn declines with a log entry is.
            ++spawnSeries[i].spawnCount;
        }
    }
}

void DefaultSpawnerSkill::Spawn(EventFrame& ef) {
    const skills::SpawnMonster& spawn = SpawnerNeeds(ef.SpawnMonster(), "SpawnMonster");
    const Character& caster = SpawnerNeeds(Caster(), "caster");
    Vector3 origin = caster.Position();
    // Only CasterPosition keeps the caster as origin; every other value uses the map centre.
    if (spawn.CoordinateOrigin() != CoordinateOrigin::CasterPosition) {
        origin = MapCenterOnGround(environment);
    }
    const Vector3 offset = av::RelativePositionFollowCharacterFacingDirection(
                               static_cast<int>(caster.FacingDirection()),
                               {spawn.OffsetPosition().x, spawn.OffsetPosition().y, 0.0f}, -1)
                               .Obtain();
    const float baseX = origin.x + offset.x;
    const float baseY = origin.y + offset.y;
    // Both picks draw from the shared battle random, x before y. Swapping these lines, or skipping
    // one for some movement type, would change the sequence of results.
    const float destinationX = Random(baseX, spawn.XAxisAmplitude(), spawn.XAxisDensity());
    const float spawnY = Random(baseY, spawn.YAxisAmplitude(), spawn.YAxisDensity());
    // A jumper appears at the unscattered x and leaps to the scattered one; others appear there
    // directly. With base 4 and a pick of 5, a jumper starts at 4 and lands at 5.
    const float spawnX = spawn.OnSpawnMovementType() == OnSpawnMovementType::Jump ? baseX : destinationX;

    if (spawn.MinionVfxTemplate()) {
        // The effect is decoration: a failure is logged and the monster is still started.
        try {
            platform::engine::SceneObject& effect =
                SpawnerNeeds(environment.InstantiateSceneObject(*spawn.MinionVfxTemplate()), "minion Vfx object");
            effect.GetTransform().SetPosition({spawnX, spawnY, 0.0f});
        } catch (const std::exception& error) {
            core::DLog::LogException(error);
        }
    }

    std::shared_ptr<DefaultSpawnerSkill> self = SharedSelf();
    if (!self) {
        core::DLog::LogError("A spawner skill spawns only while its caster runs it");
        return;
    }
    // The frame goes in by reference across a wait. It stays valid because the routine holds self,
    // and the frames live as long as the skill.
    SpawnerNeeds(dependencies.RoutineRunner(), "routineRunner")
        .StartRoutine(WaitThenSpawn(std::move(self), ef, spawnX, spawnY, destinationX), true);
}

void DefaultSpawnerSkill::PlayVfx(EventFrame& ef) {
    try {
        const skills::Vfx& vfx = SpawnerNeeds(ef.Vfx(), "Vfx");
        const Character& caster = SpawnerNeeds(Caster(), "caster");
        platform::engine::SceneObject& effect = SpawnerNeeds(
            environment.InstantiateSceneObject(SpawnerNeeds(vfx.VfxTemplate().get(), "Vfx template")), "Vfx object");
        const Vector3 origin = VfxOrigin(vfx, caster, environment);
        // Only x is mirrored: an offset of 2 becomes -2 when the facing is 1 and stays 2
        // otherwise.
        const float offsetX = caster.FacingDirection() == 1.0f ? -vfx.Offset().x : vfx.Offset().x;
        effect.GetTransform().SetPosition(origin + Vector3{offsetX, vfx.Offset().y, 0.0f});
        // Called inside the try, so an exception from a subclass's hook is logged too instead of
        // breaking the skill's update.
        OnVfxPlayed(ef, effect);
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

// Serves both axes despite its parameter names; Spawn also passes the y values through it.
float DefaultSpawnerSkill::Random(float spawnX, float xAxisAmplitude, int32_t xAxisDensity) {
    return SkillUtils::RandomAmplitude(environment.BattleRandom(), spawnX, xAxisAmplitude, xAxisDensity);
}

std::shared_ptr<DefaultSpawnerSkill> DefaultSpawnerSkill::SharedSelf() {
    if (Caster() == nullptr) return nullptr;
    for (const std::shared_ptr<Skill>& ongoing : Caster()->GetOngoingSkills()) {
        // Shares the count of the pointer the caster already holds, while pointing at this type. A
        // new shared_ptr built from this alone would be a second, independent owner and delete the
        // skill twice.
        if (ongoing.get() == this) return std::shared_ptr<DefaultSpawnerSkill>(ongoing, this);
    }
    return nullptr;
}

core::Routine DefaultSpawnerSkill::WaitThenSpawn(std::shared_ptr<DefaultSpawnerSkill> self,
                                                                     EventFrame& ef, float spawnX, float spawnY,
                                                                     float destinationX) {
    const skills::SpawnMonster& spawn = SpawnerNeeds(ef.SpawnMonster(), "SpawnMonster");
    co_await core::WaitSeconds{spawn.SpawnDelay()};
    DefaultSpawnerSkill* skill = self.get();
    // The monster id is worked out after the wait, not when the monster was placed. The callback
    // copies self, so skill and frame outlive this routine if the callback runs later. A null
    // object is ignored.
    skill->GetMonsterSpawner().Spawn(SummonedMonsterId(spawn, skill->Caster()), spawnX, spawnY,
                                     [self, &ef, spawnX, spawnY, destinationX](platform::engine::SceneObject* o, int) {
                                         if (o != nullptr) self->OnMonsterCreated(ef, *o, spawnX, spawnY, destinationX);
                                     });
}

void DefaultSpawnerSkill::OnMonsterCreated(EventFrame& ef, platform::engine::SceneObject& o, float spawnX,
                                           float spawnY, float destinationX) {
    const skills::SpawnMonster& spawn = SpawnerNeeds(ef.SpawnMonster(), "SpawnMonster");
    const Vector3 at = o.GetTransform().Position();
    // Only y is overwritten; x and z stay as the spawner left them.
    o.GetTransform().SetPosition({at.x, spawnY, at.z});
    if (spawn.OnSpawnMovementType() == OnSpawnMovementType::Jump) JumpToDestination(ef, o, destinationX, spawnX);
    core::Entity& entity = SpawnerNeeds(SpawnedEntityOf(o), "spawned monster entity");
    SpawnerNeeds(entity.GetComponent<SkillComponent>(), "SkillComponent").SetIsSpawnByOther(true);
    SpawnerNeeds(entity.GetComponent<battle::HealthComponent>(), "HealthComponent")
        .SetSuicideCountdown(spawn.SuicideAfterSeconds());
    // Runs last, so a subclass receives a monster that is already placed, marked and given its
    // countdown. If the entity or a needed component is missing, the exception comes before this
    // hook.
    OnSpawn(ef, o);
}

void DefaultSpawnerSkill::JumpToDestination(const EventFrame& ef, platform::engine::SceneObject& o, float destinationX,
                                            float spawnX) {
    const skills::SpawnMonster& spawn = SpawnerNeeds(ef.SpawnMonster(), "SpawnMonster");
    core::Entity& entity = SpawnerNeeds(SpawnedEntityOf(o), "spawned monster entity");
    // Equal positions count as Right. The distance below is unsigned, so direction alone tells
    // which way to jump: from 4 to 2.5 gives Left and 1.5.
    const Direction direction = destinationX < spawnX ? Direction::Left : Direction::Right;
    SpawnerNeeds(entity.GetComponent<battle::CharacterMediatorComponent>(), "CharacterMediatorComponent")
        .UpdateDirection(direction);
    auto& movement = SpawnerNeeds(entity.GetComponent<battle::MovementComponent>(), "MovementComponent");
    // The facing is set on both the mediator and the movement component before the jump is
    // requested.
    movement.Direction = direction;
    battle::JumpData jump;
    jump.jumpDistance = std::fabs(spawnX - destinationX);
    jump.jumpDurationReachMaxHeight = spawn.OnSpawnJumpDurationReachMaxHeight();
    jump.jumpDurationLandGround = spawn.OnSpawnJumpDurationLandGround();
    jump.jumpHeight = spawn.OnSpawnJumpHeight();
    movement.AddMovingRequest(battle::JumpRequest(AccessLevel::HighAccess, jump, false, 0.0f, false));
}

core::Routine DefaultSpawnerSkill::WaitThenSuicide(float waitTime, platform::engine::ObjectHandle o) {
    co_await core::WaitSeconds{waitTime};
    // The handle is resolved only after the wait, since the monster may have been destroyed by
    // then. A missing object, entity or health component ends the routine with nothing done.
    platform::engine::SceneObject* monster = o.Get();
    if (monster == nullptr) co_return;
    core::Entity* entity = SpawnedEntityOf(*monster);
    auto* health = entity != nullptr ? entity->GetComponent<battle::HealthComponent>() : nullptr;
    if (health != nullptr) health->ChangeToDeath(battle::DeathReason::InstantKill);
}

}  // namespace skills
