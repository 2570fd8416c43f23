/*
 * Turns damage frames into shots. OnLaunchProjectiles picks and keeps a scattered point, then
 * launches by the frame's spread, at once or after the casting delay. Each launch method works out
 * a position and a velocity per shot and queues them on timerActions; OnUpdate runs those timers,
 * which ask the entity factory for a carrier, and OnCreateProjectileSuccess builds the shot on it.
 * Timers hold the skill and the frame by reference, so both must live until they have run or
 * ReleaseCast has dropped them. RestartCast then sets the remaining fields back for the next cast.
 */
#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "av/effects/ParticleRotation.h"
#include "av/effects/RelativePositionFollowCharacterFacingDirection.h"
#include "battle/effects/EffectGameObjectItem.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "core/ecs/Entity.h"
#include "helpers/utils/RayUtils.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/memory/RecycledCallable.h"
#include "skills/assembly/Dependencies.h"
#include "skills/assembly/ProjectileFactory.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/BattleRandom.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/engine/projectiles/Projectile.h"
#include "battle/camera/DebugShapes.h"
#include "skills/engine/Collision.h"
#include "skills/kinds/DefaultRangerSkill.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillUtils.h"
#include "skills/kinds/VfxOrigin.h"
#include "skills/kinds/trajectories/TrajectoryConfigs.h"

namespace skills {

namespace {

// Offsets are authored for a caster facing left.
constexpr int kRangerDefaultFacing = -1;
constexpr float kRangerDegreesToRadians = 3.14159265358979f / 180.0f;

// Turned counter-clockwise by the angle in degrees.
Vector2 RangerRotated(Vector2 v, float degrees) {
    // A positive angle turns straight down toward the right: (0, -10) turned by 90 degrees gives
    // (10, 0). The aiming below relies on this when it multiplies the angle by the facing.
    const float c = std::cos(degrees * kRangerDegreesToRadians);
    const float s = std::sin(degrees * kRangerDegreesToRadians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vector2 RangerNormalized(Vector2 v) {
    const float length = v.Magnitude();
    // A zero vector stays zero instead of becoming a division by zero, so a shot that starts
    // exactly on its aim point gets no velocity.
    return length == 0.0f ? Vector2{} : Vector2{v.x / length, v.y / length};
}

std::string RangerOriginName(CoordinateOrigin origin) {
    switch (origin) {
        case CoordinateOrigin::CasterPosition: return "CasterPosition";
        case CoordinateOrigin::MapCenterPosition: return "MapCenterPosition";
        case CoordinateOrigin::ProjectilePostion: return "ProjectilePostion";
        case CoordinateOrigin::WorldPosition: return "WorldPosition";
    }
    // Reached only by a value outside the enumeration, which is then logged as its number. The
    // switch has no default, so a compiler can warn when a new origin is not named here.
    return std::to_string(static_cast<int32_t>(origin));
}

std::string RangerSpreadName(RangerProjectileDirectionSpread spread) {
    switch (spread) {
        case RangerProjectileDirectionSpread::Single: return "Single";
        case RangerProjectileDirectionSpread::Multiple: return "Multiple";
        case RangerProjectileDirectionSpread::ThreeSixty: return "ThreeSixty";
    }
    return std::to_string(static_cast<int32_t>(spread));
}

// The frame cannot be placed: logged, and it launches nothing.
class UnplacedFrameError final : public core::InvalidOperationError {
public:
    using core::InvalidOperationError::InvalidOperationError;
};

}  // namespace

// Minus infinity in lastTargetPosition means that no target point has been taken yet;
// LaunchProjectilesWithSingleSpread tests for it. RestartCast must set the same starting values.
DefaultRangerSkill::DefaultRangerSkill(const Dependencies& dependencies)
    : DefaultSkill(dependencies),
      projectileEntityFactory(dependencies.ProjectileEntityFactory()),
      gizmosDrawRequestByProjectiles(EntityWorld()),
      lastTargetPosition{-std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity()} {}

void DefaultRangerSkill::ReleaseCast() {
    // Last member first, as the destructor goes.
    timerActions.clear();
    // With the timers gone, no queued launch can run against the ended cast; the lists left here
    // held that cast's effects and launch points.
    vfxsFollowCasterPosition.clear();
    vfxs.clear();
    launchingPositionForFallingProjectile.clear();
    gizmosDrawRequestByProjectiles = HitboxDebugShapes(EntityWorld());
    DefaultSkill::ReleaseCast();
}

// The base restarts first, as EntityWorld below is read through it. The timers and lists are not
// emptied here: that is the work of ReleaseCast, which has to come before. A field added to the
// class for one cast needs its reset in one of the two.
void DefaultRangerSkill::RestartCast(const Dependencies& d) {
    DefaultSkill::RestartCast(d);
    projectileEntityFactory = d.ProjectileEntityFactory();
    gizmosDrawRequestByProjectiles = HitboxDebugShapes(EntityWorld());
    characterPosAtCasting = Vector3();
    characterFacingDirectionAtCasting = -1;
    lastTargetPosition = {-std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity()};
}

void DefaultRangerSkill::OnCast(skills::Character& caster) {
    DefaultSkill::OnCast(caster);
    PlayAnimation();
    // The pose kept here is what CharacterPosition and CharacterFacingDirection answer for a skill
    // that selects CastingMoment. It is taken after the base cast and the animation, so it
    // includes any turn or move they make.
    characterPosAtCasting = caster.Position();
    characterFacingDirectionAtCasting = static_cast<int32_t>(caster.FacingDirection());
}

void DefaultRangerSkill::PlayAnimation() {
    // A missing character or skill config costs only the animation: the error is logged and the
    // cast goes on.
    try {
        Required(Character(), "character")
            .PlayAnimation(Required(SkillData().SkillConfig().get(), "skillConfig").animationName);
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

Vector3 DefaultRangerSkill::CharacterPosition() {
    // The hook is asked on every call, so an override may change its answer between shots. Only
    // the current pose needs a character; the kept one is answered without it.
    if (SelectCharacterPositionAndFacingDirection() == CharacterPositionAndFacingDirection::CastingMoment) {
        return characterPosAtCasting;
    }
    return Required(Character(), "character").Position();
}

int32_t DefaultRangerSkill::CharacterFacingDirection() {
    if (SelectCharacterPositionAndFacingDirection() == CharacterPositionAndFacingDirection::CastingMoment) {
        return characterFacingDirectionAtCasting;
    }
    return static_cast<int32_t>(Required(Character(), "character").FacingDirection());
}

const RangerDamage& DefaultRangerSkill::RangerDamageOf(const EventFrame& ef) const {
    // A frame without a damage ends here too, as casting a null pointer gives null. The error is
    // not an UnplacedFrameError, so LaunchLoggingFailure lets it through to the caller.
    const auto* ranger = dynamic_cast<const RangerDamage*>(ef.Damage());
    if (ranger == nullptr) throw core::InvalidCastError("The damage of a ranged skill's damage frame is not a ranged damage");
    return *ranger;
}

Vector3 DefaultRangerSkill::MapCenter() const { return MapCenterOnGround(Environment()); }

// --- Damage frames ---

std::vector<std::shared_ptr<Projectile>> DefaultRangerSkill::OnLaunchProjectiles(EventFrame& ef) {
    LaunchLoggingFailure([this, &ef] {
        const RangerDamage& damage = RangerDamageOf(ef);
        // Done for each ranged frame, not only for falling shots. A frame whose origin is neither
        // the caster nor the map centre therefore launches nothing, whatever its type, and the
        // scatter takes its random draw even when no shot uses the point. Moving this call changes
        // the order of the battle's draws.
        const Vector3 point = LaunchingPositionForFallingProjectile(ef);
        KeepLaunchingPosition(ef, point);
        if (const TemplateRef& effectTemplate = damage.VfxTemplate()) {
            // This effect is not added to vfxs, so Interrupt does not hand it back.
            if (platform::engine::SceneObject* effect = Environment().InstantiateSceneObject(*effectTemplate)) {
                effect->GetTransform().SetPosition(point);
            }
        }
        // A delay of zero or less launches within this call. Otherwise the spread is worked out
        // when the timer runs, with the caster's pose and target of that moment.
        if (damage.ProjectileCastingDelay() <= 0.0f) {
            LaunchProjectilesBySpread(ef);
        } else {
            WaitThenLaunch(damage.ProjectileCastingDelay(), ef);
        }
    });
    return {};
}

void DefaultRangerSkill::LaunchLoggingFailure(const std::function<void()>& launch) {
    try {
        launch();
    } catch (const UnplacedFrameError& error) {
        core::DLog::LogError(error.what());
    }
}

void DefaultRangerSkill::KeepLaunchingPosition(const EventFrame& ef, Vector3 point) {
    for (auto& [frame, kept] : launchingPositionForFallingProjectile) {
        // Frames are told apart by address, not content. A frame launched again overwrites its
        // point, which keeps the list at one entry per frame.
        if (frame == &ef) {
            kept = point;
            return;
        }
    }
    launchingPositionForFallingProjectile.emplace_back(&ef, point);
}

Vector3 DefaultRangerSkill::KeptLaunchingPosition(const EventFrame& ef) const {
    for (const auto& [frame, kept] : launchingPositionForFallingProjectile) {
        if (frame == &ef) return kept;
    }
    // OnLaunchProjectiles keeps the point before it launches, so a falling shot finds it. This
    // error is not one that LaunchLoggingFailure absorbs.
    throw std::out_of_range("The damage frame has no launching point yet");
}

Vector3 DefaultRangerSkill::LaunchingPositionForFallingProjectile(EventFrame& ef) {
    const RangerDamage& damage = RangerDamageOf(ef);
    Vector3 base;
    switch (damage.CoordinateOrigin()) {
        // The caster's present position is used here, without asking the pose hook that
        // CharacterPosition follows.
        case CoordinateOrigin::CasterPosition: base = Required(Character(), "character").Position(); break;
        case CoordinateOrigin::MapCenterPosition: base = MapCenter(); break;
        default:
            throw UnplacedFrameError("Cannot find position for Coordinate origin of " +
                                     RangerOriginName(damage.CoordinateOrigin()));
    }
    Vector3 offset{damage.GetSpawnPosition().x, damage.GetSpawnPosition().y, 0.0f};
    if (UseCharacterFacingDirectionForCalculatingProjectileSpawnPosition()) {
        // The offset is mirrored with its sign: with the caster at x 200 and an authored x of -30,
        // the point lies at 170 facing left and at 230 facing right. The scatter below is centred
        // on that x; y is not scattered.
        offset = av::RelativePositionFollowCharacterFacingDirection(
                     static_cast<int>(Required(Character(), "character").FacingDirection()), offset,
                     kRangerDefaultFacing)
                     .Obtain();
    }
    const float qx = base.x + offset.x;
    const float qy = base.y + offset.y;
    return {Random(qx, damage.XAxisAmplitude(), damage.XAxisDensity()), qy, 0.0f};
}

float DefaultRangerSkill::Random(float spawnX, float xAxisAmplitude, int32_t xAxisDensity) {
    return SkillUtils::RandomAmplitude(Environment().BattleRandom(), spawnX, xAxisAmplitude, xAxisDensity);
}

void DefaultRangerSkill::LaunchProjectilesBySpread(EventFrame& ef) {
    const RangerDamage& damage = RangerDamageOf(ef);
    switch (damage.RangerProjectileDirectionSpread()) {
        case RangerProjectileDirectionSpread::Single: LaunchProjectilesWithSingleSpread(ef); return;
        case RangerProjectileDirectionSpread::Multiple: LaunchProjectilesWithMultipleSpread(ef); return;
        case RangerProjectileDirectionSpread::ThreeSixty: LaunchProjectilesWith360Spread(ef); return;
    }
    // Only a spread outside the enumeration gets here, and LaunchLoggingFailure logs it.
    throw UnplacedFrameError("Cannot launch projectiles for spread " +
                             RangerSpreadName(damage.RangerProjectileDirectionSpread()));
}

void DefaultRangerSkill::WaitThenLaunch(float waitTime, EventFrame& ef) {
    // The timer runs inside OnUpdate, long after the wrapper in OnLaunchProjectiles has returned,
    // so the launch needs a wrapper of its own. The frame is held by reference and must outlive
    // the wait.
    WaitThenInvoke(waitTime, [this, &ef] { LaunchLoggingFailure([this, &ef] { LaunchProjectilesBySpread(ef); }); });
}

Vector2 DefaultRangerSkill::GetProjectileSpawnAnchorPosition(const EventFrame& eventFrame) {
    const CoordinateOrigin anchor = RangerDamageOf(eventFrame).GetSpawnAnchor();
    switch (anchor) {
        case CoordinateOrigin::CasterPosition: {
            // Follows the pose hook, unlike the scattered point of the frame.
            const Vector3 position = CharacterPosition();
            return {position.x, position.y};
        }
        case CoordinateOrigin::MapCenterPosition: {
            const Vector3 center = MapCenter();
            return {center.x, center.y};
        }
        // The anchor is the world's zero point, so the spawn offset is itself the launch position.
        case CoordinateOrigin::WorldPosition: return {};
        // ProjectilePostion ends here as well: a launch has no earlier shot to start from.
        default: throw UnplacedFrameError("Cannot find spawn position for anchor of " + RangerOriginName(anchor));
    }
}

bool DefaultRangerSkill::UseCharacterFacingDirectionForProjectileSpawnPosition(const RangerDamage& damage) {
    switch (damage.GetSpawnAnchor()) {
        case CoordinateOrigin::MapCenterPosition:
        case CoordinateOrigin::ProjectilePostion:
        case CoordinateOrigin::WorldPosition: return false;
        // Only an anchor on the caster lets the damage decide. A place on the map has no front, so
        // its offset is not turned with the caster.
        default: return damage.IsSpawnPositionLockedByFacingDirection();
    }
}

void DefaultRangerSkill::LaunchProjectilesWithSingleSpread(EventFrame& ef) {
    const RangerDamage& damage = RangerDamageOf(ef);
    // The whole body runs once per shot: each one reads the pose, calls the hooks and makes its
    // own random draws. A count of zero launches nothing.
    for (int32_t i = 0; i < damage.ProjectileCount(); ++i) {
        const float wait = damage.WaitTimeFromLockToLaunch();
        Vector2 sp = damage.GetSpawnPosition();
        const Vector2 anchor = GetProjectileSpawnAnchorPosition(ef);
        const int32_t f = CharacterFacingDirection();
        if (UseCharacterFacingDirectionForCalculatingProjectileSpawnPosition() &&
            UseCharacterFacingDirectionForProjectileSpawnPosition(damage)) {
            // The authored sign is dropped: 40 and -40 both become 40 for a caster facing right
            // and -40 for one facing left, so the shot starts in front. When either condition
            // fails, the offset is used as authored.
            sp.x = static_cast<float>(f) * std::fabs(sp.x);
        }
        Vector3 pos{anchor.x + sp.x, anchor.y + sp.y, 0.0f};
        // All falling shots of the frame share the one kept point; the anchor and offset above do
        // not count for them.
        if (damage.ProjectileType() == ProjectileType::Falling) pos = KeptLaunchingPosition(ef);
        Vector2 vel = damage.RangerProjectileVelocity();
        // Velocities are authored for facing right, unlike the scattered offset: (5, -2) becomes
        // (-5, -2) for a caster facing left.
        if (UseCharacterFacingDirectionForCalculatingProjectileVelocity()) vel.x = static_cast<float>(f) * vel.x;
        switch (damage.ProjectileType()) {
            case ProjectileType::RangerTowardTarget:
                // The override must come before the aiming, which starts from the position it
                // answers.
                pos = OverrideProjectilePositionForRangerProjectileTowardTarget(ef, pos);
                vel = VelocityTowardTargetWithMaxAngleRestriction(pos, damage);
                break;
            case ProjectileType::RangerTowardTarget2: {
                // The threshold stands for the minus infinity of a cast without a point. With the
                // lock enabled, the target is looked up once and later shots of the cast go on
                // from the kept point; without it, each shot looks the target up again. A kept
                // point left of -1000 is looked up again in either case.
                if (lastTargetPosition.x < -1000.0f || !damage.LockTargetParams().EnabledLockTargetPosition()) {
                    const Vector2 locked = GetLockedTargetPosition(damage, f);
                    lastTargetPosition = {locked.x, locked.y, 0.0f};
                }
                const Vector2 picked =
                    PickRandomPositionInRectPerimeter(damage.XAxisAmplitude(), damage.YAxisAmplitude(),
                                                      damage.XAxisDensity(), damage.YAxisDensity(),
                                                      {lastTargetPosition.x, lastTargetPosition.y});
                // The picked point becomes the centre of the next shot's pick while the lock
                // holds, also for a later frame of the same cast.
                lastTargetPosition = {picked.x, picked.y, 0.0f};
                // From (0, 100) to a picked (30, 60) the way is (30, -40), its length 50; a speed
                // of 10 gives (6, -8).
                vel = RangerNormalized({picked.x - pos.x, picked.y - pos.y}) * damage.Speed();
                break;
            }
            case ProjectileType::RangerCrossingMap: {
                const skills::Environment& map = Environment();
                // The rectangle is centred halfway between the map's sides and halfway between its
                // ceiling and the ground below that centre. Its size comes from the amplitudes,
                // not from the map.
                const float cx = (map.MostRightOfMap() + map.MostLeftOfMap()) * 0.5f;
                const float cy = (map.GroundOfMap(cx) + map.CeilOfMap()) * 0.5f;
                const float a = damage.XAxisAmplitude();
                const float b = damage.YAxisAmplitude();
                Vector2 launch;
                Vector2 direction;
                // One draw picks the side, a second the point along it, and the shot flies
                // straight at the opposite side. With a centre x of 0 and a width of 200, the
                // first case starts at x 100 and flies left. The position and velocity worked out
                // above are both replaced, so neither the spawn offset nor the facing matters.
                switch (Environment().BattleRandom().RandomRangeInteger(0, 4)) {
                    case 0: launch = {cx + a / 2.0f, Random(cy, b, damage.YAxisDensity())}; direction = {-1.0f, 0.0f}; break;
                    case 1: launch = {Random(cx, a, damage.XAxisDensity()), cy - b / 2.0f}; direction = {0.0f, 1.0f}; break;
                    case 2: launch = {cx - a / 2.0f, Random(cy, b, damage.YAxisDensity())}; direction = {1.0f, 0.0f}; break;
                    default: launch = {Random(cx, a, damage.XAxisDensity()), cy + b / 2.0f}; direction = {0.0f, -1.0f}; break;
                }
                pos = {launch.x, launch.y, 0.0f};
                vel = direction * damage.Speed();
                break;
            }
            // The other types keep the position and velocity worked out before the switch.
            default: break;
        }
        DelayLaunchProjectile(ef, wait, pos, vel);
    }
}

void DefaultRangerSkill::LaunchProjectilesWithMultipleSpread(EventFrame& ef) {
    const RangerDamage& damage = RangerDamageOf(ef);
    const Vector2 sp = damage.GetSpawnPosition();
    const skills::Character& caster = Required(Character(), "character");
    // The facing of this moment, without the pose hook, while the anchor of the aimed fan below
    // does follow the hook.
    const float f = caster.FacingDirection();
    const float offsetX = std::fabs(sp.x) * f;
    if (damage.ProjectileType() == ProjectileType::RangerTowardTarget) {
        const Vector2 anchor = GetProjectileSpawnAnchorPosition(ef);
        const Vector3 pos{anchor.x + offsetX, anchor.y + sp.y, 0.0f};
        // The aim is taken once and the fan opened around it, so all its rays share one start and
        // one target.
        const Vector2 aimed = VelocityTowardTargetWithMaxAngleRestriction(pos, damage);
        for (const Vector2 ray : helpers::Utils::GenerateSymetricRaysFollowDirection(aimed, damage.AngleStep(),
                                                                                     damage.SpreadCount())) {
            DelayLaunchProjectile(ef, damage.WaitTimeFromLockToLaunch(), pos, ray);
        }
        return;
    }
    // The two authored outer rays are launched first, the ones between them after. Each ray serves
    // as the velocity itself: its length is the speed, and the damage's Speed is not applied.
    std::vector<Vector2> rays{damage.RangerProjectileRay1(), damage.RangerProjectileRay2()};
    for (const Vector2 middle : helpers::Utils::MiddleRaysBetweenTwoRays(
             damage.RangerProjectileRay1(), damage.RangerProjectileRay2(), damage.RangerProjectileRayCount() + 2)) {
        rays.push_back(middle);
    }
    const Vector3 casterPosition = caster.Position();
    // This fan starts from the caster itself; the damage's spawn anchor is not asked.
    const Vector3 pos{casterPosition.x + offsetX, casterPosition.y + sp.y, casterPosition.z};
    for (const Vector2 ray : rays) {
        // Rays are authored for facing right, so only x changes sign for a caster facing left.
        DelayLaunchProjectile(ef, damage.WaitTimeFromLockToLaunch(), pos, {ray.x * f, ray.y});
    }
}

void DefaultRangerSkill::LaunchProjectilesWith360Spread(EventFrame& ef) {
    const RangerDamage& damage = RangerDamageOf(ef);
    const Vector2 sp = damage.GetSpawnPosition();
    const float f = Required(Character(), "character").FacingDirection();
    const Vector2 anchor = GetProjectileSpawnAnchorPosition(ef);
    const Vector3 pos{anchor.x + std::fabs(sp.x) * f, anchor.y + sp.y, 0.0f};
    const Vector2 base = Vector2{0.0f, -1.0f} * damage.Speed();
    // Eight shots give a step of 45 degrees, spread around a ray pointing straight down. The
    // facing moves the start point but does not turn the circle.
    const float step = 360.0f / static_cast<float>(damage.SpreadCount());
    for (const Vector2 ray : helpers::Utils::GenerateSymetricRaysFollowDirection(base, step, damage.SpreadCount())) {
        DelayLaunchProjectile(ef, damage.WaitTimeFromLockToLaunch(), pos, ray);
    }
}

Vector2 DefaultRangerSkill::VelocityTowardTargetWithMaxAngleRestriction(Vector3 projectilePosition,
                                                                       const RangerDamage& rd) {
    const skills::Character& caster = Required(Character(), "character");
    const float f = caster.FacingDirection();
    const Vector2 v = DirectionTowardNearestTarget(projectilePosition, false) * rd.Speed();
    const Vector3 target = DefaultSkill::TargetPosition(false);
    // Whether the target is behind is judged from the caster, while the velocity above aims from
    // the launch point. The two can disagree for a target between them.
    const Vector2 towardTarget = RangerNormalized({target.x - caster.Position().x, target.y - caster.Position().y});
    const bool behind = towardTarget.x * f < 0.0f;
    const float m = rd.MaxAngleFromDownVector();
    const float maxAngle = std::fabs(m);
    // The ray at the limit, on the side the caster faces: with a speed of 10, a limit of 30
    // degrees and a caster facing right it is about (5, -8.7).
    const Vector2 limited = RangerRotated({0.0f, -rd.Speed()}, maxAngle * f);
    const float alpha = Vector3::Angle({v.x, v.y, 0.0f}, {0.0f, -1.0f, 0.0f});
    if (!behind) {
        // A target in front but closer to straight down than the limit gets the limit ray, so the
        // shot still leaves at that angle. Beyond it the aim is kept, except that a limit of zero
        // or more turns an aim leaning backward over to the facing side.
        if (alpha <= maxAngle) return limited;
        if (v.x * f < 0.0f) return {-v.x * (m >= 0.0f ? 1.0f : -1.0f), v.y};
        return v;
    }
    // The limit's sign decides about targets behind: zero or more still shoots forward along the
    // limit ray, a negative one lets the shot go backward. There too, an aim closer to straight
    // down than the limit becomes the limit ray, mirrored to the back.
    if (m >= 0.0f) return limited;
    if (alpha <= maxAngle) return {-limited.x, limited.y};
    return v;
}

Vector2 DefaultRangerSkill::GetLockedTargetPosition(const RangerDamage& rd, int32_t characterFacingDirection) {
    skills::Character* target = nullptr;
    // The call sets the target when it finds one, and the pointer must start as null for the test
    // below. The position it answers is used in either case.
    const Vector3 t = DefaultSkill::TargetPosition(target, false);
    Vector2 offset = rd.LockTargetParams().LockTargetOffset();
    switch (rd.LockTargetParams().LockTargetDirection()) {
        case HitboxLockTargetDirection::Global: break;
        // A target at (300, 50) with an offset of (20, 0) is aimed at (280, 50) when the facing
        // handed in is -1. That facing comes from the pose hook, so it may be the one at the cast.
        case HitboxLockTargetDirection::CasterDirection: offset.x *= static_cast<float>(characterFacingDirection); break;
        case HitboxLockTargetDirection::TargetDirection:
            // Without an enemy the caster's own facing stands in.
            offset.x *= target != nullptr ? target->FacingDirection() : static_cast<float>(characterFacingDirection);
            break;
    }
    return {t.x + offset.x, t.y + offset.y};
}

Vector2 DefaultRangerSkill::PickRandomPositionInRectPerimeter(float width, float height, int32_t widthDensity,
                                                              int32_t heightDensity, Vector2 center) {
    switch (Environment().BattleRandom().RandomRangeInteger(0, 4)) {
        // The sides come in the same order as for shots crossing the map: right, bottom, left,
        // then top. For a centre x of 50 and a width of 200 the right side lies at 150, and only y
        // is drawn.
        case 0: return {center.x + width / 2.0f, Random(center.y, height, heightDensity)};
        case 1: return {Random(center.x, width, widthDensity), center.y - height / 2.0f};
        case 2: return {center.x - width / 2.0f, Random(center.y, height, heightDensity)};
        default: return {Random(center.x, width, widthDensity), center.y + height / 2.0f};
    }
}

// --- Timers and creation ---

void DefaultRangerSkill::DelayLaunchProjectile(EventFrame& ef, float delayLaunching, Vector3 projectilePosition,
                                               Vector2 velocity) {
    // A launch is too big for the timer's action to hold in itself: it
    // lives in the memory of ended launches.
    WaitThenInvoke(delayLaunching, platform::memory::Recycled([this, &ef, projectilePosition, velocity] {
        // Runs when the timer ends. Position and velocity were fixed at queueing, so a waiting
        // shot does not aim again, while the character is read only now.
        ProjectileEntityFactory& factory = Required(projectileEntityFactory, "projectileEntityFactory");
        factory.CreateProjectileEntity(
            Required(Character(), "character"), *this, ef, projectilePosition,
            ProjectileEntityFactory::Cookies{velocity, projectilePosition},
            [this](EventFrame& frame, core::Entity& entity, const ProjectileEntityFactory::Cookies& cookies) {
                // The cookies bring the velocity and position along, as the answer may come after
                // this action has ended. The skill may have been interrupted by then, which
                // OnCreateProjectileSuccess checks.
                OnCreateProjectileSuccess(frame, entity, cookies);
            });
    }));
}

void DefaultRangerSkill::WaitThenInvoke(float waitTime, std::function<void()> actionToInvoke) {
    // A wait of zero is queued as well, so shots are requested from OnUpdate and not from within
    // the launch methods.
    timerActions.emplace_back(waitTime, std::move(actionToInvoke));
}

void DefaultRangerSkill::OnUpdate(float dt) {
    // Timers an action appends are advanced in the same walk.
    if (!timerActions.empty()) {
        // Walks by index and reads the size anew each time: appending to a deque invalidates its
        // iterators but leaves references to its elements valid, so the running timer survives. A
        // delayed frame adds its shots' timers here, and they get the same dt.
        for (std::size_t i = 0; i < timerActions.size(); ++i) timerActions[i].Update(dt);
        // Finished timers go only after the walk, since erasing during it could destroy the action
        // being run.
        std::erase_if(timerActions, [](const battle::TimerAction& timer) { return timer.IsDone(); });
    }
    const skills::Character* caster = Character();
    // The timers above advance even without a character; only the effects and the debug boxes need
    // one to go on.
    if (caster == nullptr) return;
    for (const platform::engine::ObjectHandle& handle : vfxsFollowCasterPosition) {
        // The effect is set on the caster's own position. Effects that have ended answer null and
        // are passed over.
        if (platform::engine::SceneObject* effect = handle.Get()) effect->GetTransform().SetPosition(caster->Position());
    }
    gizmosDrawRequestByProjectiles.Follow();
    gizmosDrawRequestByProjectiles.ForEachLive(
        [this](Projectile& projectile, battle::CubeShape& box) { OnUpdateGizmoDrawRequest(projectile, box); });
}

void DefaultRangerSkill::OnCreateProjectileSuccess(EventFrame& ef, core::Entity& entity,
                                                   const ProjectileEntityFactory::Cookies& cookies) {
    const Vector2 vel = cookies.velocity;
    const Vector3 pos = cookies.position;
    // Read when the entity arrives, not when the shot was queued, unless the hook selects the
    // cast's pose. The jump flight below may replace it.
    int32_t f = CharacterFacingDirection();
    RotateGameObjectFollowingVelocity(entity, vel);
    const RangerDamage& damage = RangerDamageOf(ef);
    std::shared_ptr<Projectile> projectile = Required(ProjectileFactory(), "projectileFactory")
                                                 .CreateProjectile(Required(Character(), "character"), *this, ef,
                                                                   &entity, vel, damage.TimeToLive(),
                                                                   CharacterPositionAtTheTimeOfFirstProjectileCreation(),
                                                                   CharacterFacingDirectionAtTheTimeOfFirstProjectileCreation());
    projectile->SetPosition({pos.x, pos.y, 0.0f});
    // A copy, because the jump case replaces it for this shot while the damage's own parameters go
    // on serving the others.
    ProjectileTrajectoryParams trajectory = damage.TrajectoryParams();
    if (damage.ProjectileType() == ProjectileType::RangerTowardTarget &&
        trajectory.Type() == ProjectileTrajectoryType::Jump) {
        trajectory = AdjustedJumpTrajectory(damage, f);
    }
    // Must follow the jump adjustment, which can change both the trajectory and the facing.
    SetProjectileCustomTrajectory(*projectile, trajectory, static_cast<Direction>(f));
    // The skill may have been interrupted between the request and the entity's arrival. Such a
    // shot is destroyed at once and never joins the skill's list or gets a debug box.
    if (IsInterrupted()) {
        projectile->Destroy();
    } else {
        AddProjectile(projectile);
        if (damage.ShowTrueGizmo()) {
            const std::shared_ptr<Collider> collider = projectile->GetCollider();
            // A shot without a collider gets a box of size zero.
            gizmosDrawRequestByProjectiles.Show(projectile, collider != nullptr ? collider->Dimension() : Vector2{},
                                                damage.TimeToLive());
        }
    }
    // Both steps also run for the shot destroyed above, so an override of OnProjectileCreated must
    // be ready for one that has already ended.
    CreateProjecttile(*projectile);
    OnProjectileCreated(*projectile, entity);
}

ProjectileTrajectoryParams DefaultRangerSkill::AdjustedJumpTrajectory(const RangerDamage& damage, int32_t& facing) {
    const auto* shared = dynamic_cast<const JumpTrajectoryConfig*>(damage.TrajectoryParams().Config().get());
    // Without a jump config there is no distance to set: the damage's parameters are answered as
    // they are and the facing stays unchanged.
    if (shared == nullptr) return damage.TrajectoryParams();
    skills::Character& caster = Required(Character(), "character");
    const Vector3 casterPosition = caster.Position();
    skills::Character* target = nullptr;
    if (damage.FindTargetInFront()) {
        const Vector2 sp = damage.GetSpawnPosition();
        // The search is centred 50 beyond the spawn offset, on the side the caster faces.
        const Vector3 center{casterPosition.x + sp.x + (caster.FacingDirection() > 0.0f ? 50.0f : -50.0f),
                             casterPosition.y + sp.y, casterPosition.z};
        float nearest = std::numeric_limits<float>::infinity();
        for (skills::Character* candidate :
             SkillUtils::FindTargetsPosition(Environment(), caster, center, 50.0f, AutoFindTargetMode::None, -1)) {
            const float distance = Vector3::Distance(candidate->Position(), casterPosition);
            // The nearest is measured from the caster, not from the search centre, and on a tie
            // the one listed first is kept.
            if (distance < nearest) {
                nearest = distance;
                target = candidate;
            }
        }
    } else {
        const auto found = SkillUtils::FindTargetsPosition(Environment(), caster, 777.0f, AutoFindTargetMode::Random, -1);
        if (!found.empty()) target = found.front();
    }
    // Without a target the caster's own position stands in. The jump is then as long as
    // targetOffsetX and faces right.
    const Vector3 targetPosition = target != nullptr ? target->Position() : casterPosition;
    const float dx = targetPosition.x - casterPosition.x;
    // The landing stops short of the target on the caster's side. From x 100 toward a target at
    // 300 with an offset of 20 it is 280; toward one at -100 it is -80. On level ground both jumps
    // are 180 long.
    const float landingX = dx < 0.0f ? targetPosition.x + shared->targetOffsetX : targetPosition.x - shared->targetOffsetX;
    // The config belongs to the damage and is shared by its shots, so the distance is written to a
    // copy; writing to the original would change the other shots' jumps.
    auto own = std::make_shared<JumpTrajectoryConfig>(*shared);
    own->jumpDistance = Vector2{landingX - casterPosition.x, targetPosition.y - casterPosition.y}.Magnitude();
    facing = dx < 0.0f ? -1 : 1;
    return ProjectileTrajectoryParams(ProjectileTrajectoryType::Jump, std::move(own));
}

void DefaultRangerSkill::RotateGameObjectFollowingVelocity(core::Entity& entity, Vector2 velocity) {
    auto* mediator = entity.GetComponent<battle::CharacterMediatorComponent>();
    platform::engine::SceneObject* object = mediator != nullptr ? mediator->GetSceneObject() : nullptr;
    // An entity without a body, or one whose object has no ParticleRotation, keeps its orientation
    // and needs no undo.
    if (object == nullptr) return;
    auto* rotation = object->GetComponent<av::ParticleRotation>();
    if (rotation == nullptr) return;
    rotation->Rotate(velocity);
    if (auto* pooled = object->GetComponent<battle::EffectGameObjectItem>()) {
        // The turn is undone through a handle that is looked up again when the undo runs, as the
        // object may be gone by then.
        pooled->SetUndoAction([handle = object->Handle()] {
            if (platform::engine::SceneObject* turned = handle.Get()) {
                if (auto* turnedRotation = turned->GetComponent<av::ParticleRotation>()) turnedRotation->ResetAllFlips();
            }
        });
    }
}

}  // namespace skills
