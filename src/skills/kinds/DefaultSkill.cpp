/*
 * Carries one skill cast from its start through launches and contacts to its reuse for another
 * cast. OnCast stores the caster that launching, aiming, damage and suicide then require, so it
 * comes before them. Projectile, obstacle and wall events are traced back to their event frame and
 * passed through FireTriggers to the trigger controller, whose callback leads to OnTriggerEvents.
 * Aiming runs through a chain of virtual calls that ends in FindNearestTarget, so a subclass can
 * replace one link and keep the rest. Between casts ReleaseCast must come first and RestartCast
 * second.
 */
#include "skills/kinds/DefaultSkill.h"

#include <any>
#include <cmath>
#include <limits>
#include <utility>

#include "battle/BattleUtils.h"
#include "battle/damage/AttackComponent.h"
#include "battle/damage/FighterConfigData.h"
#include "battle/damage/HealthComponent.h"
#include "core/Errors.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "platform/engine/scene/SceneObject.h"
#include "skills/assembly/Dependencies.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/SkillDataToSkillConfigAdapter.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/events/SpawnPayloads.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/kinds/ProjectileExtrasKeys.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/ShippedFrameHandlers.h"
#include "skills/kinds/SkillTriggerController.h"
#include "skills/kinds/SkillUtils.h"
#include "skills/kinds/trajectories/TrajectoryUtils.h"

namespace skills {

namespace {

// Called from the constructor's initialiser list, where it checks the pointer before the config
// adapter and the skillData reference are built on it.
const SkillData& DefaultSkillDataOf(const Dependencies& d) {
    return Required(d.SkillData(), "skillData");
}

constexpr float kDefaultSkillNearestTargetRadius = 999.0f;
constexpr float kDefaultSkillFramesPerSecond = 30.0f;

}  // namespace

const Vector3 DefaultSkill::DEFAULT_VECTOR_3{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                                             std::numeric_limits<float>::max()};

// The base is initialised first, so the environment pointer has gone through Required before it is
// dereferenced for the member. damageSource and the trigger controller read skillData, which works
// because skillData is declared ahead of them in the class. The controller's callback captures
// this, so the object must stay at one address for as long as the controller lives.
DefaultSkill::DefaultSkill(const Dependencies& d)
    : Skill(Required(d.BuffFactory(), "buffFactory"), d.BuffPower(), Required(d.Environment(), "environment"),
            Required(d.MonsterSpawner(), "monsterSpawner"),
            platform::memory::MakeRecycled<SkillDataToSkillConfigAdapter>(DefaultSkillDataOf(d)),
            ShippedFrameHandlers()),
      skillData(DefaultSkillDataOf(d)),
      projectileFactory(d.ProjectileFactory()),
      entityWorld(d.EntityWorld()),
      modifierStatsAdjustment(d.ModifierStatsAdjustment()),
      environment(*d.Environment()),
      onHitTargetListener(d.OnHitTargetListener()),
      routineRunner(d.RoutineRunner()),
      characterPositionAtTheTimeOfFirstProjectileCreation(DEFAULT_VECTOR_3),
      characterFacingDirectionAtTheTimeOfFirstProjectileCreation(Direction::Left),
      damageSource(skillData.IsActiveSkill() ? DamageSource::Skill : DamageSource::BasicAttack),
      triggerController(std::make_unique<SkillTriggerController>(
          skillData, [this](const std::vector<SkillTriggerData>& triggerDatas) { OnTriggerEvents(triggerDatas); })) {}

// Defined here rather than in the header because the header only forward-declares
// SkillTriggerController, and destroying the unique_ptr needs the complete type.
DefaultSkill::~DefaultSkill() = default;

// The token goes first, so a callback that checks its weak pointer finds the cast over while the
// rest is being let go. A token that was never handed out has no watcher and is kept for the next
// cast, which saves making a new one.
void DefaultSkill::ReleaseCast() {
    // Last member first, as the destructor goes.
    if (lifetimeTokenShared) lifetimeToken.reset();
    reportedMissingSlots.clear();
    triggerController->Clear();
    modifierStatsAdjustment.reset();
    impactSfxDue.clear();
    firstContacts.clear();
    Skill::ReleaseCast();
}

// The check comes before any assignment, so a refused restart leaves the object as it was.
// Addresses are compared, not contents: skillData and environment are references and cannot be
// pointed elsewhere, while the data behind the skillData address may differ from the last cast's.
void DefaultSkill::RestartCast(const Dependencies& d) {
    // The services a skill is built with at construction cannot change; the
    // kept objects that read the skill data (the config, the trigger
    // controller and this) find the new data where the old was.
    if (d.SkillData() != &skillData || d.Environment() != &environment || d.BuffFactory() != &GetBuffFactory() ||
        d.MonsterSpawner() != &GetMonsterSpawner()) {
        throw core::InvalidOperationError("A kept skill restarts only with the services it was built with");
    }
    Skill::RestartCast(d.BuffPower());
    projectileFactory = d.ProjectileFactory();
    entityWorld = d.EntityWorld();
    modifierStatsAdjustment = d.ModifierStatsAdjustment();
    onHitTargetListener = d.OnHitTargetListener();
    routineRunner = d.RoutineRunner();
    character = nullptr;
    // The position marker and the facing flag must both go back to their unset state. Otherwise
    // LatchCasterPose would skip the new cast and the accessors would report the previous cast's
    // pose.
    characterPositionAtTheTimeOfFirstProjectileCreation = DEFAULT_VECTOR_3;
    characterFacingDirectionAtTheTimeOfFirstProjectileCreation = Direction::Left;
    isCharacterFacingDirectionAtTheTimeOfFirstProjectileCreationInitialized = false;
    // Worked out again because the skill data at the same address may now describe an active skill
    // where the last one was a basic attack, or the reverse.
    damageSource = skillData.IsActiveSkill() ? DamageSource::Skill : DamageSource::BasicAttack;
    // Empty only when ReleaseCast dropped a shared token. Clearing the flag together with the new
    // token records that nobody watches it yet.
    if (!lifetimeToken) {
        lifetimeToken = platform::memory::MakeRecycled<int>(0);
        lifetimeTokenShared = false;
    }
}

void DefaultSkill::AddEventFrame(std::unique_ptr<EventFrame> eventFrame) {
    // The raw pointer is taken before the move, since eventFrame gives up ownership in the next
    // call. The controller sees the frame only after the base has it.
    EventFrame* added = eventFrame.get();
    Skill::AddEventFrame(std::move(eventFrame));
    triggerController->OnAddEventFrame(*added);
}

void DefaultSkill::OnCast(skills::Character& caster) {
    // The base runs before character is set, so on a fresh or restarted skill anything called from
    // inside it still finds no caster.
    Skill::OnCast(caster);
    character = &caster;
}

// The rules fire once per call with the projectile as source, however many obstacles were touched,
// since the list itself is not read.
void DefaultSkill::OnProjectileHitObstacles(Projectile& projectile, std::span<Obstacle* const>) {
    FireTriggers(TriggerType::OnHitObstacle, SkillUtils::GetEventFrameOfProjectile(projectile), &projectile);
}

bool DefaultSkill::ReactsToObstacleTouch(const Projectile& projectile) const {
    const std::any* extra = projectile.FindExtras(ProjectileExtrasKeys::EVENT_FRAME);
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. Two levels
    // are tested below: a missing or differently typed extra, and a stored frame pointer that is
    // itself null.
    EventFrame* const* frame = extra ? std::any_cast<EventFrame*>(extra) : nullptr;
    // Without its frame the touch must still reach the handler, which fails.
    if (!frame || !*frame) return true;
    return TriggerController().WouldFire(TriggerType::OnHitObstacle, **frame);
}

void DefaultSkill::OnProjectileFinishEvent(Projectile& projectile) {
    Skill::OnProjectileFinishEvent(projectile);
    FireTriggers(TriggerType::OnProjectileFinish, SkillUtils::GetEventFrameOfProjectile(projectile), &projectile);
}

void DefaultSkill::OnHitWall(EventFrame& eventFrame) { FireTriggers(TriggerType::OnHitWall, eventFrame, nullptr); }

// The caster is killed through its health component, and the frame's death duration is then
// written to the death config on its scene object. OnCast must have run, and the caster's entity
// must still be in the world.
void DefaultSkill::Suicide(EventFrame& eventFrame) {
    Skill::Suicide(eventFrame);
    const skills::Suicide& suicide = Required(eventFrame.Suicide(), "suicide");
    skills::Character& caster = Required(character, "character");
    core::Entity& entity = Required(Required(entityWorld, "entityWorld").GetEntity(caster.Id()),
                                             "caster entity");
    Required(entity.GetComponent<battle::HealthComponent>(), "health")
        .ChangeToDeath(battle::DeathReason::InstantKill);
    platform::engine::SceneObject& body = Required(caster.SceneObject(), "caster scene object");
    // A config already on the body is reused, so one is added only when none exists and the
    // duration is overwritten either way.
    auto* deathConfig = body.GetComponent<battle::CharacterDeathConfigData>();
    if (deathConfig == nullptr) deathConfig = &body.AddComponent<battle::CharacterDeathConfigData>();
    deathConfig->deathDuration = suicide.DeathDuration();
}

std::vector<std::shared_ptr<Projectile>> DefaultSkill::LaunchProjectiles(EventFrame& ef) {
    // Latched before the hook, so an OnLaunchProjectiles override can already read the recorded
    // pose, even on the first launch.
    LatchCasterPose();
    return OnLaunchProjectiles(ef);
}

void DefaultSkill::LatchCasterPose() {
    const skills::Character& caster = Required(character, "character");
    if (characterPositionAtTheTimeOfFirstProjectileCreation == DEFAULT_VECTOR_3) {
        characterPositionAtTheTimeOfFirstProjectileCreation = caster.Position();
    }
    // Position can use a marker value, but Left and Right are both real facings, so this needs its
    // own flag. A facing of -1 gives Left, while 0 or 1 gives Right.
    if (!isCharacterFacingDirectionAtTheTimeOfFirstProjectileCreationInitialized) {
        characterFacingDirectionAtTheTimeOfFirstProjectileCreation =
            caster.FacingDirection() < 0.0f ? Direction::Left : Direction::Right;
        isCharacterFacingDirectionAtTheTimeOfFirstProjectileCreationInitialized = true;
    }
}

skills::Character* DefaultSkill::FindNearestTarget() const {
    const skills::Character& caster = Required(character, "character");
    static constexpr FindingFilter kEnemiesAlive[] = {FindingFilter::ExcludeAllies, FindingFilter::ExcludeMe,
                                                      FindingFilter::ExcludeDead};
    std::vector<skills::Character*> nearby =
        environment.FindNearbyCharacters(caster, Vector3{}, kDefaultSkillNearestTargetRadius, kEnemiesAlive);
    skills::Character* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (skills::Character* candidate : nearby) {
        const float distance = Vector3::Distance(caster.Position(), candidate->Position());
        // The null test lets the first candidate in whatever its distance, so the initial 0 is
        // never compared. With distances 5, 3 and 3 the second candidate wins, because the strict
        // comparison rejects the equal third.
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = candidate;
            nearestDistance = distance;
        }
    }
    // Asked at every aim: the list goes back for the next query.
    platform::memory::GiveBackList(nearby);
    // The result points at a character, not into the list, so handing back the list's storage does
    // not affect it.
    return nearest;
}

// Nearness is measured between Position() values, but the point returned is the torso. Grounding
// replaces only y and keeps x and z.
Vector3 DefaultSkill::TargetPosition(skills::Character*& target, bool ignoreTargetY) const {
    target = FindNearestTarget();
    Vector3 point = target != nullptr ? target->TorsoPosition() : Required(character, "character").Position();
    if (ignoreTargetY) point.y = environment.ClampPositionToGround(point).y;
    return point;
}

Vector3 DefaultSkill::TargetPosition(bool ignoreTargetY) {
    skills::Character* target = nullptr;
    return TargetPosition(target, ignoreTargetY);
}

Vector3 DefaultSkill::DirectionTowardTarget(bool ignoreTargetY) {
    const Vector2 direction =
        DirectionTowardNearestTarget(Required(character, "character").Position(), ignoreTargetY);
    return Vector3{direction.x, direction.y, 0.0f};
}

// Goes through the virtual TargetPosition(bool), so a subclass that overrides it also redirects
// this aim. Dropping z before normalising keeps the result at unit length in the x-y plane: an
// offset of (3, 4, 7) gives (0.6, 0.8). With no enemy and the caster's own position as pivot, the
// offset is zero unless grounding shifts y.
Vector2 DefaultSkill::DirectionTowardNearestTarget(Vector3 pivotPosition, bool ignoreTargetY) {
    const Vector3 toTarget = TargetPosition(ignoreTargetY) - pivotPosition;
    const Vector3 direction = Vector3{toTarget.x, toTarget.y, 0.0f}.Normalized();
    return Vector2{direction.x, direction.y};
}

// Converts the configured start and end frames to seconds at 30 frames per second: frames 6 and 15
// give 0.2 and 0.5.
std::array<float, 2> DefaultSkill::InputIgnoreWindow() const {
    const SkillConfig& config = *skillData.SkillConfig();
    return {static_cast<float>(config.RunIgnoreInputWindowStartFrame()) / kDefaultSkillFramesPerSecond,
            static_cast<float>(config.RunIgnoreInputWindowEndFrame()) / kDefaultSkillFramesPerSecond};
}

float DefaultSkill::AdjustDamageEachTarget(float currentDamage, Projectile&, skills::Character&) {
    return currentDamage;
}

bool DefaultSkill::ShouldIgnoreThisHit(EventFrame&, Projectile&, std::span<skills::Character* const>) {
    return false;
}

DamageSource DefaultSkill::GetDamageSource() const { return damageSource; }

std::string DefaultSkill::GetShackleVfxPath() const { return {}; }

std::vector<Vector3> DefaultSkill::GetProjectilePath() const { return {}; }

std::vector<std::any> DefaultSkill::GetProjectileCookies() const { return {}; }

void DefaultSkill::SetProjectileCustomTrajectory(Projectile& projectile,
                                                 const ProjectileTrajectoryParams& trajectoryParams,
                                                 Direction direction) {
    if (trajectoryParams.IsDefaultTrajectory()) return;
    if (auto trajectory = SkillUtils::GetTrajectory(*this, trajectoryParams, direction)) {
        projectile.SetTrajectory(std::move(trajectory));
    }
}

// Both fighters are looked up by id, so the target's entity must still exist. The boss bonus
// raises only the attack part, not the skill's flat power. With attack 100, scale 1.5, power 30,
// multiplier 0.5 and a boss bonus of 0.2, a boss takes (1.2 * 1.5 * 100 + 30) * 0.5 = 105 and
// another target (150 + 30) * 0.5 = 90.
float DefaultSkill::FrameDamageOn(const EventFrame& eventFrame, int32_t hitTargetId) const {
    const skills::Character& caster = Required(Character(), "character");
    core::EntityWorld& world = Required(entityWorld, "entityWorld");
    const core::Entity& casterEntity = Required(world.GetEntity(caster.Id()), "caster entity");
    const core::Entity& targetEntity = Required(world.GetEntity(hitTargetId), "target entity");
    const auto& attack = Required(casterEntity.GetComponent<battle::AttackComponent>(), "AttackComponent");
    const float bossFactor =
        targetEntity.Tag() == battle::BattleUtils::BOSS_TAG ? 1.0f + attack.CurDamageAgainstBoss() : 1.0f;
    const skills::Damage& frameDamage = Required(eventFrame.Damage(), "Damage");
    return (bossFactor * skillData.ScalePower() * attack.CurAttackDamage() + skillData.SkillPower()) *
           frameDamage.DamageMultiplier();
}

void DefaultSkill::FireTriggers(TriggerType triggerType, const EventFrame& eventFrame, Projectile* sourceProjectile) {
    triggerController->OnTrigger(triggerType, eventFrame, sourceProjectile);
}

}  // namespace skills
