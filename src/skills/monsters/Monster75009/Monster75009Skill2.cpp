/*
 * Fires a volley of copies of one damage frame and gives each created projectile a curved path.
 * AddEventFrame keeps the first damage frame as a template, OnCast schedules a copy for each
 * configured shot, and OnProjectileCreated attaches a CurveTrajectory built by GetTrajectory. From
 * then on the trajectory works alone: each Update looks up the aim, turns the heading by a limited
 * angle and moves the projectile. The aim falls back to a fixed point ahead of the caster when
 * there is no usable target.
 */
#include "skills/monsters/Monster75009/Monster75009Skill2.h"

#include <cmath>

#include "av/effects/ParticleRotation.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/view/CachingComponent.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/FieldTable.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/BattleRandom.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"
#include "skills/kinds/SkillUtils.h"
#include "skills/monsters/NotAutoSpawnMarker.h"

namespace skills::Monster75009 {

namespace {

constexpr float kRadiansPerDegree = 0.017453292f;

Vector3 Flat(Vector3 v) { return {v.x, v.y, 0.0f}; }

// Positive degrees turn counter-clockwise: (1, 0) by 90 becomes (0, 1). The length is kept and z
// is dropped.
Vector3 Rotated(Vector3 v, float degrees) {
    const float r = degrees * kRadiansPerDegree;
    return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r), 0.0f};
}

// The 2D cross product: positive when `to` lies counter-clockwise of `from`.
float Cross(Vector3 from, Vector3 to) { return from.x * to.y - from.y * to.x; }

}  // namespace

// --- CurveTrajectory ---

CurveTrajectory::CurveTrajectory(core::EntityWorld* entityWorld, std::optional<int32_t> target, Vector3 start,
                                 float speed, float initAngle, float angularSpeed, int32_t turnDirection,
                                 int32_t casterDirection, Vector3 casterPosition, Vector3 offset,
                                 platform::engine::ObjectHandle effect)
    : entityWorld(entityWorld),
      target(target),
      speed(speed),
      turnDirection(turnDirection),
      angularSpeed(angularSpeed),
      casterDirection(casterDirection),
      offset(offset),
      defaultTargetPosition(casterPosition +
                            Vector3{kDefaultAimDistance * static_cast<float>(casterDirection), 0.0f, 0.0f} + offset),
      effect(std::move(effect)) {
    // This has to wait for the constructor body, because TargetBodypartPosition reads the entity
    // world, the offset and the default point from the members.
    lastTargetPosition = target ? TargetBodypartPosition(*target) : defaultTargetPosition;
    Vector3 d = Flat(lastTargetPosition - start);
    // The product is positive only when the aim lies ahead in the facing direction; level with the
    // start counts as behind. Facing right from x 1 with a target at x -2, d.x is -3, so a default
    // point at x 5 is used and d.x becomes 4.
    if (d.x * static_cast<float>(casterDirection) <= 0.0f) {
        lastTargetPosition = defaultTargetPosition;
        d = Flat(lastTargetPosition - start);
    }
    // The shot leaves beside the straight line and bends back later. For d (4, 0), turnDirection 1
    // and initAngle 45, the heading becomes about (0.71, 0.71). Only the direction is kept, since
    // Update applies the speed.
    initVelocity = Rotated(d, static_cast<float>(turnDirection) * initAngle);
    curVelocity = initVelocity.Normalized();
}

Vector3 CurveTrajectory::TargetBodypartPosition(int32_t targetId) const {
    // The target is kept as an id and looked up at each call, so a missing entity or view leads to
    // the default point instead of a stale pointer. That point already contains the offset, so it
    // is not added again.
    core::Entity* entity = entityWorld != nullptr ? entityWorld->GetEntity(targetId) : nullptr;
    const auto* view = entity != nullptr ? entity->GetComponent<battle::CachingComponent>() : nullptr;
    return view != nullptr ? view->GetBodyPosition() + offset : defaultTargetPosition;
}

void CurveTrajectory::Update(float dt, Projectile& projectile, Vector3 currentPosition) {
    // Reading the body point at each update makes the shot follow a moving target. The default
    // point, in contrast, stays where the constructor put it.
    if (target) lastTargetPosition = TargetBodypartPosition(*target);
    Vector3 dir = Flat(lastTargetPosition - currentPosition);
    // The same test as in the constructor, now from the shot's present place: once the shot has
    // drawn level with the target or passed it, it heads for the default point.
    if (dir.x * static_cast<float>(casterDirection) <= 0.0f) {
        lastTargetPosition = defaultTargetPosition;
        dir = Flat(defaultTargetPosition - currentPosition);
    }
    // Turning comes before the move, so this step already uses the new heading. As curVelocity has
    // length 1, speed 4 and a dt of 0.1 move the shot 0.4 units.
    UpdateVelocity(dt, dir);
    projectile.SetPosition(currentPosition + curVelocity * (speed * dt));
    // The handle is resolved at each update because the effect can disappear before the shot does.
    // Without the object or its rotation component the shot flies on, and only the visual turn is
    // skipped.
    platform::engine::SceneObject* shown = effect.Get();
    if (auto* rotation = shown != nullptr ? shown->GetComponent<av::ParticleRotation>() : nullptr) {
        rotation->Rotate({curVelocity.x, curVelocity.y});
    }
}

void CurveTrajectory::UpdateVelocity(float dt, Vector3 dir) {
    // A shot exactly on its aim has no direction to turn to, so it keeps its heading.
    if (dir.SqrMagnitude() == 0.0f) return;
    const float unsignedAngle = Vector3::Angle(curVelocity, dir);
    // The angle itself carries no sign, so the cross product supplies it: positive means the aim
    // lies counter-clockwise of the heading.
    const float a = Cross(curVelocity, dir) < 0.0f ? -unsignedAngle : unsignedAngle;
    // The sign must match the way back from the launch side, so turnDirection 1 turns clockwise
    // only. Within ANGLE_THRESHOLD of the aim the heading is left alone, which avoids tiny
    // corrections.
    const bool turns = (std::fabs(a) < 90.0f && a > ANGLE_THRESHOLD && turnDirection == -1) ||
                       (a < -ANGLE_THRESHOLD && turnDirection == 1);
    if (!turns) return;
    // Degrees this update, never past the aim.
    const float step = angularSpeed * dt;
    // With a at -45, angularSpeed 90 and a dt of 0.1, the step is 9 degrees clockwise and 36
    // remain. With a at -5 the minimum limits the turn to 5, so it ends on the aim. Normalizing
    // again stops rounding from changing the length and with it the speed.
    curVelocity = Rotated(curVelocity, a > 0.0f ? std::min(step, a) : -std::min(step, -a)).Normalized();
}

// --- Monster75009Skill2 ---

using Info = Monster75009Skill2::Info;

// The table is built at the first call and shared by later ones, so the returned reference stays
// valid.
const platform::json::FieldTable<Info::ShotConfig>& Info::ShotConfig::JsonFields() {
    static const auto table = platform::json::FieldTable<ShotConfig>("Monster75009Skill2.Info.ShotConfig")
                                  .Field("startFrame", &ShotConfig::startFrame)
                                  .Field("startPos", &ShotConfig::startPos)
                                  .Field("speed", &ShotConfig::speed);
    return table;
}

const platform::json::FieldTable<Info::TrajectoryConfig>& Info::TrajectoryConfig::JsonFields() {
    static const auto table = platform::json::FieldTable<TrajectoryConfig>("Monster75009Skill2.Info.TrajectoryConfig")
                                  .Field("speed", &TrajectoryConfig::speed)
                                  .Field("direction", &TrajectoryConfig::direction)
                                  .Field("initAngle", &TrajectoryConfig::initAngle)
                                  .Field("angularSpeed", &TrajectoryConfig::angularSpeed);
    return table;
}

const platform::json::FieldTable<Info::Phase1>& Info::Phase1::JsonFields() {
    static const auto table = platform::json::FieldTable<Phase1>("Monster75009Skill2.Info.Phase1")
                                  .Field("shots", &Phase1::shots)
                                  .Field("center", &Phase1::center)
                                  .Field("size", &Phase1::size);
    return table;
}

const platform::json::FieldTable<Info::Phase2>& Info::Phase2::JsonFields() {
    static const auto table = platform::json::FieldTable<Phase2>("Monster75009Skill2.Info.Phase2")
                                  .Field("delayFrame", &Phase2::delayFrame)
                                  .Field("interval", &Phase2::interval)
                                  .Field("trajectories", &Phase2::trajectories);
    return table;
}

const platform::json::FieldTable<Info>& Info::JsonFields() {
    static const auto table = platform::json::FieldTable<Info>("Monster75009Skill2.Info")
                                  .Field("phase1", &Info::phase1)
                                  .Field("phase2", &Info::phase2);
    return table;
}

Monster75009Skill2::Monster75009Skill2(const Dependencies& dependencies)
    : DefaultRangerSkill(dependencies),
      info(DecodeSkillExtras<Info>(Required(SkillData().SkillConfig().get(), "skillConfig").extras)) {}

Monster75009Skill2::~Monster75009Skill2() = default;

void Monster75009Skill2::AddEventFrame(std::unique_ptr<EventFrame> eventFrame) {
    if (eventFrame != nullptr && eventFrame->Type() == EventType::Damage) {
        // Arrival order decides the role: the first damage frame becomes the template that OnCast
        // copies. The return below also covers further damage frames, so the ranged skill does not
        // fire one on its own schedule.
        if (projectilePhase1Frame == nullptr) {
            projectilePhase1Frame = std::move(eventFrame);
        } else if (projectilePhase2Frame == nullptr) {
            projectilePhase2Frame = std::move(eventFrame);
        }
        return;
    }
    if (eventFrame != nullptr && eventFrame->Type() == EventType::Vfx &&
        (vfxFrame == nullptr || vfxBreakFrame == nullptr)) {
        // The mark is read before the frame is moved away. While one slot is still empty, a
        // further frame with the mark of the filled slot replaces the frame held there.
        if (const std::optional<av::VfxType> marked = NotAutoSpawnTypeOf(*eventFrame)) {
            (*marked == av::VfxType::Break ? vfxBreakFrame : vfxFrame) = std::move(eventFrame);
        }
        return;
    }
    DefaultRangerSkill::AddEventFrame(std::move(eventFrame));
}

void Monster75009Skill2::OnCast(skills::Character& caster) {
    DefaultRangerSkill::OnCast(caster);
    // Without a template there is nothing to copy, and the cast stays a plain ranged one.
    if (projectilePhase1Frame == nullptr) return;
    for (const Info::ShotConfig& shot : info.phase1.shots) {
        std::unique_ptr<EventFrame> copy = EventFrame::CloneFromOtherDamageWithRangerProjectile(*projectilePhase1Frame);
        copy->SetFrame(shot.startFrame);
        Required(copy->Damage(), "Damage").SetSpawnPosition(shot.startPos);
        // The base method is named on purpose: this class's override would hold or drop the copy
        // as another damage frame, and the shot would not be scheduled. The template stays in
        // place for the next cast.
        DefaultRangerSkill::AddEventFrame(std::move(copy));
    }
}

void Monster75009Skill2::OnProjectileCreated(Projectile& projectile, core::Entity& entity) {
    DefaultRangerSkill::OnProjectileCreated(projectile, entity);
    const auto* mediator = entity.GetComponent<battle::CharacterMediatorComponent>();
    platform::engine::SceneObject* view = mediator != nullptr ? mediator->GetSceneObject() : nullptr;
    // A missing mediator or view gives an empty handle, which costs the shot only its visual
    // turning. When GetTrajectory returns null, the projectile keeps the trajectory it has.
    if (std::unique_ptr<CurveTrajectory> curve =
            GetTrajectory(projectile, view != nullptr ? view->Handle() : platform::engine::ObjectHandle{})) {
        projectile.SetTrajectory(std::move(curve));
    }
}

std::unique_ptr<CurveTrajectory> Monster75009Skill2::GetTrajectory(Projectile& projectile,
                                                                   platform::engine::ObjectHandle effect) {
    const auto& configs = info.phase2.trajectories;
    if (configs.empty()) return nullptr;
    // The counter runs on across casts and the remainder wraps it: with 3 entries, a curveIndex of
    // 4 takes entry 1. The empty check above also prevents a division by zero.
    const Info::TrajectoryConfig& config = configs[static_cast<std::size_t>(curveIndex) % configs.size()];
    ++curveIndex;
    skills::Character& caster = *Caster();
    const std::vector<skills::Character*> found = SkillUtils::FindTargetsPosition(
        Environment(), caster, projectile.Position(), kTargetSearchRadius, AutoFindTargetMode::Nearest, 1);
    std::optional<int32_t> target;
    // The caster can be the search result, and then the shot has no target and flies for the
    // default point.
    if (!found.empty() && found.front() != &caster) target = found.front()->Id();
    BattleRandom& random = Environment().BattleRandom();
    // The x value is drawn before the y value; swapping them would give other offsets from the
    // same random sequence. For a size of (2, 4), draws of 0.5 and -1 give the offset (0.5, -2).
    const float u = random.RandomRange(-1.0f, 1.0f);
    const float w = random.RandomRange(-1.0f, 1.0f);
    const Vector3 offset{u * info.phase1.size.x / 2.0f, w * info.phase1.size.y / 2.0f, 0.0f};
    // The facing serves as both turn side and forward direction, which mirrors the curve: for a
    // level aim, the shot starts above the line to either side and bends down. A facing of 0
    // counts as right.
    const int32_t facing = caster.FacingDirection() < 0.0f ? -1 : 1;
    return std::make_unique<CurveTrajectory>(EntityWorld(), target, projectile.Position(), config.speed,
                                             config.initAngle, config.angularSpeed, facing, facing, caster.Position(),
                                             offset, std::move(effect));
}

}  // namespace skills::Monster75009
