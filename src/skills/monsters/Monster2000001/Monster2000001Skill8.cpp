/*
 * Splits a damage frame into a timed salvo of steered shots and watches for the bond that a shot
 * places on the enemy it was aimed at. When a shot's projectile is created, a launch angle is
 * drawn and a chaser trajectory takes over its motion. The hit handlers publish the hitting shot,
 * so that its path and cookie can be read while the hit is handled. The per-tick update then ends
 * shots whose bond is in place and starts the held-back bone frames with the first one. Finishing
 * and interrupting share one cleanup.
 */
#include "skills/monsters/Monster2000001/Monster2000001Skill8.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "battle/movement/CharacterMediatorComponent.h"
#include "core/ecs/Entity.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/FieldTable.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/BattleRandom.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/modifiers/HoldingModifiers.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"
#include "skills/kinds/SkillUtils.h"
#include "skills/monsters/EffectTurning.h"
#include "skills/monsters/NotAutoSpawnMarker.h"

namespace skills::Monster2000001 {

namespace {

constexpr float kFramesPerSecond = 30.0f;
// The radius of the square the chased enemy is looked for in.
constexpr float kTargetSearchRadius = 99.0f;
// Without a target a shot heads this far in front of the boss.
constexpr float kNoTargetDistance = 5.0f;
constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;

// Turns v about the z axis, counter-clockwise for positive degrees, and keeps z: (1, 0) by 90
// gives (0, 1).
Vector3 Rotated(Vector3 v, float degrees) {
    const float c = std::cos(degrees * kRadians);
    const float s = std::sin(degrees * kRadians);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// Shortens v but never lengthens it: (3, 4) has magnitude 5, so a limit of 2.5 gives (1.5, 2) and
// a limit of 6 changes nothing.
Vector3 ClampedTo(Vector3 v, float length) {
    const float magnitude = v.Magnitude();
    return magnitude > length && magnitude > 0.0f ? v * (length / magnitude) : v;
}

float SideSign(Direction side) { return side == Direction::Left ? -1.0f : 1.0f; }

}  // namespace

const platform::json::FieldTable<Monster2000001Skill8::Info>& Monster2000001Skill8::Info::JsonFields() {
    // Built once, at the first call, so the returned reference stays valid for later callers.
    static const auto table = platform::json::FieldTable<Info>("Monster2000001Skill8.Info")
                                  .Field("launchingIntervalInFrames", &Info::launchingIntervalInFrames)
                                  .Field("projectileCount", &Info::projectileCount)
                                  .Field("speed", &Info::speed)
                                  .Field("maxSteeringForce", &Info::maxSteeringForce)
                                  .Field("mass", &Info::mass)
                                  .Field("angleThreshold", &Info::angleThreshold)
                                  .Field("angularSpeed", &Info::angularSpeed)
                                  .Field("initAngle", &Info::initAngle)
                                  .Field("openAngle", &Info::openAngle)
                                  .Field("minAngle", &Info::minAngle)
                                  .Field("chaseMode", &Info::chaseMode)
                                  .Field("seekMinDistance", &Info::seekMinDistance)
                                  .Field("isRecordPath", &Info::isRecordPath)
                                  .Field("pathInterval", &Info::pathInterval)
                                  .Field("isAutoClearBloodOnFinish", &Info::isAutoClearBloodOnFinish);
    return table;
}

// --- BloodLink ---

void Monster2000001Skill8::BloodLink::Update(float dt, Projectile& projectile, Vector3) {
    if (!isRecordPath) return;
    // The clock starts with the first node, so it measures the time since the last one.
    if (!path.empty()) elaspedFromLastNode += dt;
    if (path.empty() || elaspedFromLastNode >= interval) {
        path.push_back(projectile.Position());
        // Reset to zero rather than reduced by interval, so the overshoot is dropped: with an
        // interval of 0.1 and ticks of 0.04, nodes are 0.12 apart.
        elaspedFromLastNode = 0.0f;
    }
}

// The initializers read the parameter, not the member of the same name. lastTargetPosition starts
// at the given point, so the first update has somewhere to head even when no target is set or
// found.
Monster2000001Skill8::BloodLinkChaser::BloodLinkChaser(Settings settings, skills::Environment& environment,
                                                       platform::engine::ObjectHandle shotObject)
    : BloodLink(settings.isRecordPath, settings.pathInterval),
      settings(settings),
      environment(environment),
      shotObject(std::move(shotObject)),
      lastTargetPosition(settings.targetPosition),
      curVelocity(settings.initialVelocity) {}

void Monster2000001Skill8::BloodLinkChaser::Update(float dt, Projectile& projectile, Vector3 currentPosition) {
    if (settings.target) {
        if (const skills::Character* target = environment.FindCharacter(*settings.target)) {
            // Refreshed only while the fighter can be found; afterwards the shot keeps heading for
            // where it last was.
            lastTargetPosition = target->TorsoPosition() + offset;
            // Taking the shot's own z removes depth from the chase, so the steering stays in the
            // x-y plane.
            lastTargetPosition.z = projectile.Position().z;
        }
    }
    const Vector3 toTarget = lastTargetPosition - projectile.Position();
    // Exactly on the point there is no direction to normalize, so the desired velocity is zero.
    const Vector3 desired = toTarget.SqrMagnitude() > 0.0f ? toTarget.Normalized() * settings.maxSpeed : Vector3{};
    // The velocity is settled first, so that both the move and the object's turn use this tick's
    // value.
    UpdateVelocity(dt, desired);
    projectile.SetPosition(currentPosition + curVelocity * dt);
    if (platform::engine::SceneObject* shot = shotObject.Get()) TurnUpAxisAlong(*shot, {curVelocity.x, curVelocity.y});
    // Recorded last, so that a node holds the position after this tick's move.
    BloodLink::Update(dt, projectile, currentPosition);
}

// Moves curVelocity toward desired under three limits: the angle aimed for, the force over the
// mass, and the top speed. The mass must not be zero, as it divides the force.
void Monster2000001Skill8::BloodLinkChaser::UpdateVelocity(float, Vector3 desired) {
    const float angle = Vector3::Angle(curVelocity, desired);
    const float cross = curVelocity.x * desired.y - curVelocity.y * desired.x;
    const float sign = cross >= 0.0f ? 1.0f : -1.0f;
    // Positive when desired lies counter-clockwise of the current velocity, negative when it lies
    // clockwise.
    const float signedAngle = angle * sign;
    const float turn = static_cast<float>(settings.turnDirection) * static_cast<float>(settings.facingDirection);
    // Free steers to either side. A single curve bends only to the side given by the sign of turn,
    // and only while desired is more than ANGLE_THRESHOLD degrees off on that side; a shot that
    // has swung past flies straight on instead of weaving back.
    bool steers = settings.chaseMode == ChaseMode::Free || (signedAngle > ANGLE_THRESHOLD && turn > 0.0f) ||
                  (signedAngle < -ANGLE_THRESHOLD && turn < 0.0f);
    if (desired.Magnitude() < settings.minDistanceToSeek) steers = false;
    if (!steers) return;
    // Pulls desired back toward the current heading until the two are angleThreshold apart: at 90
    // degrees counter-clockwise with a threshold of 30, it is turned by -60 and ends 30 degrees
    // off.
    if (angle > settings.angleThreshold) desired = Rotated(desired, -sign * (angle - settings.angleThreshold));
    // With a force limit of 2 and a mass of 4 the velocity changes by at most 0.5 a tick, so less
    // force or more mass makes wider curves.
    const Vector3 steer = ClampedTo(desired - curVelocity, settings.maxForce) * (1.0f / settings.mass);
    curVelocity = ClampedTo(curVelocity + steer, settings.maxSpeed);
}

// --- Skill ---

Monster2000001Skill8::Monster2000001Skill8(const Dependencies& dependencies)
    : DefaultRangerSkill(dependencies),
      info(DecodeSkillExtras<Info>(Required(SkillData().SkillConfig().get(), "skillConfig").extras)) {}

void Monster2000001Skill8::AddEventFrame(std::unique_ptr<EventFrame> eventFrame) {
    if (eventFrame != nullptr && eventFrame->Type() == EventType::Damage) {
        // The original serves as the source of the copies and does not join the timeline itself.
        damageEventFrame = std::move(eventFrame);
        for (int32_t i = 0; i < info.projectileCount; ++i) {
            std::unique_ptr<EventFrame> copy = EventFrame::CloneFromOtherDamageWithRangerProjectile(*damageEventFrame);
            // The offset is in seconds: with an interval of 3 frames, the copy with i = 2 comes 6
            // / 30 = 0.2 after the original's time.
            copy->SetFrame(damageEventFrame->Frame() +
                           static_cast<float>(i * info.launchingIntervalInFrames) / kFramesPerSecond);
            // Goes straight to the base version, because a damage copy handed to this override
            // would be split again.
            DefaultRangerSkill::AddEventFrame(std::move(copy));
        }
        return;
    }
    if (eventFrame != nullptr && eventFrame->Type() == EventType::VfxFollowBone && NotAutoSpawnTypeOf(*eventFrame)) {
        // Held back until the first bond, when SpawnVfxBone clones it.
        vfxBoneEventFrames.push_back(std::move(eventFrame));
        return;
    }
    DefaultRangerSkill::AddEventFrame(std::move(eventFrame));
}

void Monster2000001Skill8::OnFinish(skills::Character& caster) {
    DefaultRangerSkill::OnFinish(caster);
    ClearBonds();
}

void Monster2000001Skill8::Interrupt() {
    DefaultRangerSkill::Interrupt();
    ClearBonds();
}

// Only the bonds depend on isAutoClearBloodOnFinish; the effects and the published shot are
// dropped either way.
void Monster2000001Skill8::ClearBonds() {
    if (info.isAutoClearBloodOnFinish) {
        for (int32_t id : triggeredCharacters) {
            skills::Character* fighter = Environment().FindCharacter(id);
            // A fighter that is no longer found, or was hit but carries no bond, is passed over.
            if (fighter == nullptr) continue;
            if (BloodBondModifier* bond = GetCharacterBloodBonded(*fighter)) fighter->RemoveModifier(*bond);
        }
    }
    for (auto& [frame, effects] : mappingEventFrameAndVfx) {
        for (Ancient::HeldEffect& effect : effects) effect.End();
    }
    mappingEventFrameAndVfx.clear();
    // currentBloodLink points at the trajectory of the shot that currentProjectile keeps alive, so
    // the two are cleared together; a path asked for afterwards is empty.
    currentProjectile.reset();
    currentBloodLink = nullptr;
}

void Monster2000001Skill8::OnProjectileHitTargets(Projectile& projectile, std::span<skills::Character* const> hitTargets) {
    // Published before the base handling, so that a path or cookie asked for during the hit
    // belongs to this shot. With another kind of trajectory the cast gives null and the path is
    // empty.
    currentBloodLink = dynamic_cast<BloodLink*>(projectile.GetTrajectory().get());
    currentProjectile = projectile.shared_from_this();
    DefaultRangerSkill::OnProjectileHitTargets(projectile, hitTargets);
    for (skills::Character* target : hitTargets) {
        if (target == nullptr) continue;
        // Each id is noted once, however many shots hit the fighter. ClearBonds looks the id up
        // again, so it stays usable after the fighter is gone, which a pointer would not.
        if (std::find(triggeredCharacters.begin(), triggeredCharacters.end(), target->Id()) == triggeredCharacters.end()) {
            triggeredCharacters.push_back(target->Id());
        }
    }
}

void Monster2000001Skill8::OnProjectileHitTargetsForFirstTime(Projectile& projectile,
                                                             std::span<skills::Character* const> hitTargets) {
    // Publishes the shot here as well, so that neither hit handler relies on the other having run
    // first.
    currentBloodLink = dynamic_cast<BloodLink*>(projectile.GetTrajectory().get());
    currentProjectile = projectile.shared_from_this();
    DefaultRangerSkill::OnProjectileHitTargetsForFirstTime(projectile, hitTargets);
}

void Monster2000001Skill8::OnVfxFollowBonePlayed(EventFrame& ef, std::span<platform::engine::SceneObject* const> vfxs) {
    DefaultRangerSkill::OnVfxFollowBonePlayed(ef, vfxs);
    const auto found = mappingEventFrameAndVfx.find(&ef);
    // Only clones registered by SpawnVfxBone have an entry; effects of other bone frames are not
    // held here.
    if (found == mappingEventFrameAndVfx.end()) return;
    for (platform::engine::SceneObject* effect : vfxs) {
        if (effect != nullptr) found->second.emplace_back(*effect);
    }
}

// Works in three passes: collect the shots whose bond took hold, drop them from the watch list,
// then finish them. Finishing comes after both walks over projectilesAndCharacters, so nothing it
// sets off can disturb them, and the shared pointers keep the shots alive until then.
void Monster2000001Skill8::OnUpdate(float dt) {
    DefaultRangerSkill::OnUpdate(dt);
    for (const auto& [shot, enemyId] : projectilesAndCharacters) {
        const std::shared_ptr<Projectile> projectile = shot.lock();
        if (projectile == nullptr) continue;
        const skills::Character* enemy = Environment().FindCharacter(enemyId);
        const BloodBondModifier* bond = enemy != nullptr ? GetCharacterBloodBonded(*enemy) : nullptr;
        // A shot is checked against the enemy chosen at its launch. That enemy may carry a bond
        // from another shot, so the bond must be this shot's own.
        if (bond == nullptr || !bond->IsCastedByProjectile(*projectile)) continue;
        triggeredProjectiles.push_back(projectile);
        if (!isBloodLinkTriggerd) {
            isBloodLinkTriggerd = true;
            SpawnVfxBone();
        }
    }
    // Shots that are already gone leave the list here too, so expired pointers do not pile up.
    std::erase_if(projectilesAndCharacters, [this](const auto& pair) {
        const std::shared_ptr<Projectile> projectile = pair.first.lock();
        return projectile == nullptr ||
               std::find(triggeredProjectiles.begin(), triggeredProjectiles.end(), projectile) != triggeredProjectiles.end();
    });
    for (const std::shared_ptr<Projectile>& projectile : triggeredProjectiles) {
        if (!projectile->IsDestroyed()) OnProjectileFinish(*projectile);
    }
    triggeredProjectiles.clear();
}

std::vector<Vector3> Monster2000001Skill8::GetProjectilePath() const {
    return currentBloodLink != nullptr ? currentBloodLink->GetPath() : std::vector<Vector3>{};
}

// Holds one std::shared_ptr<Projectile> inside the std::any, so a reader must cast to exactly that
// type. The pointer is null before the first hit and after ClearBonds.
std::vector<std::any> Monster2000001Skill8::GetProjectileCookies() const { return {currentProjectile}; }

void Monster2000001Skill8::OnProjectileCreated(Projectile& projectile, core::Entity& entity) {
    DefaultRangerSkill::OnProjectileCreated(projectile, entity);
    // Comes after the base handling, so the chaser replaces any trajectory set there.
    SetTrajectory(projectile, entity);
}

void Monster2000001Skill8::SetTrajectory(Projectile& projectile, core::Entity& entity) {
    skills::Character& boss = Required(Caster(), "caster");
    const Vector3 at = projectile.Position();
    const std::vector<skills::Character*> found = SkillUtils::FindTargetsPosition(
        Environment(), boss, at, kTargetSearchRadius, AutoFindTargetMode::Nearest, 0);
    // A search that answers with the boss itself counts as having no target.
    skills::Character* target = found.empty() || found.front() == &boss ? nullptr : found.front();
    // Only a shot with a target is watched for a bond, and the weak pointer does not prolong its
    // life.
    if (target != nullptr) projectilesAndCharacters.emplace_back(projectile.weak_from_this(), target->Id());

    const Damage& damage = Required(SkillUtils::GetEventFrameOfProjectile(projectile).Damage(), "Damage");
    // A spawn x of exactly 0 counts as the right side.
    const Direction side = damage.GetSpawnPosition().x < 0.0f ? Direction::Left : Direction::Right;
    bool isHighAngle = true;
    const float angle = GetAngle(target, at, side, isHighAngle);
    const Vector2 direction = GetProjectileDirection(angle, side);

    BloodLinkChaser::Settings settings;
    if (target != nullptr) settings.target = target->Id();
    settings.maxSpeed = info.speed;
    settings.maxForce = info.maxSteeringForce;
    settings.mass = info.mass;
    settings.angleThreshold = info.angleThreshold;
    // Launches above and below the target bend opposite ways; UpdateVelocity multiplies this by
    // the facing side, so shots from the left and right curve as mirror images.
    settings.turnDirection = isHighAngle ? Direction::Left : Direction::Right;
    settings.angularSpeed = info.angularSpeed;
    settings.facingDirection = side;
    settings.initialVelocity = Vector3{direction.x, direction.y, 0.0f} * info.speed;
    settings.targetPosition = target != nullptr ? target->TorsoPosition()
                                                : boss.Position() + Vector3{kNoTargetDistance * SideSign(side), 0.0f, 0.0f};
    settings.chaseMode = info.chaseMode;
    settings.minDistanceToSeek = info.seekMinDistance;
    settings.isRecordPath = info.isRecordPath;
    settings.pathInterval = info.pathInterval;

    const auto* mediator = entity.GetComponent<battle::CharacterMediatorComponent>();
    platform::engine::SceneObject* object = mediator != nullptr ? mediator->GetSceneObject() : nullptr;
    // Without a scene object the chaser gets an empty handle and flies without turning anything.
    projectile.SetTrajectory(std::make_unique<BloodLinkChaser>(
        settings, Environment(), object != nullptr ? object->Handle() : platform::engine::ObjectHandle{}));
}

float Monster2000001Skill8::GetAngle(const skills::Character* target, Vector3 projectilePos, Direction side,
                                     bool& isHighAngle) {
    BattleRandom& random = Environment().BattleRandom();
    // Mirrors the cone for the left side: from (-1, 0), a turn of -30 points 30 degrees upward,
    // just as +30 does from (1, 0).
    const float s = SideSign(side);
    const float b = s * info.initAngle;
    const float c = s * info.openAngle / 2.0f;
    if (target == nullptr) {
        isHighAngle = true;
        // The range is symmetric, so it needs no mirroring.
        return b + random.RandomRange(-info.openAngle / 2.0f, info.openAngle / 2.0f);
    }
    Vector3 to = target->TorsoPosition() - projectilePos;
    // Flattened so that the angle to the cone's edge is measured in the x-y plane.
    to.z = 0.0f;
    const Vector2 upperEdge = GetProjectileDirection(b + c, side);
    const Vector3 from{upperEdge.x, upperEdge.y, 0.0f};
    // Above the upper edge: the direction to the target is higher than it.
    const bool above = to.Normalized().y > from.y;
    const auto [d, e] = GetConeRoom(Vector3::Angle(from, to), above, info.openAngle, info.minAngle);
    // No room above forces a low launch, and no room below forces a high one without a roll;
    // otherwise the roll weighs the two.
    if (d <= 0.0f || (e > 0.0f && !random.RandomHit(d / (e + d)))) {
        isHighAngle = false;
        // Counted up from the lower edge. On the right with a middle of 30, a width of 40 and e =
        // 20, the launch lies between 10 and 30.
        return b - c + s * random.RandomRange(0.0f, e);
    }
    isHighAngle = true;
    // Counted down from the upper edge: in the same cone with d = 10, the launch lies between 50
    // and 40, leaving a gap around a target at 35.
    return b + c - s * random.RandomRange(0.0f, d);
}

Monster2000001Skill8::ConeRoom Monster2000001Skill8::GetConeRoom(float angleToUpperEdge, bool targetAboveUpperEdge,
                                                                 float openAngle, float minAngle) {
    if (targetAboveUpperEdge) {
        // With a width of 40 and a gap of 10, a target 3 above the edge gives d = -3, which rules
        // out a high launch, and e = min(3 + 40 - 5, 40) = 38, which stops 5 short of the target.
        return {-angleToUpperEdge, std::min(angleToUpperEdge + openAngle - minAngle / 2.0f, openAngle)};
    }
    // In the same cone, a target 15 below the edge gives d = 10 and e = 20, a high chance of 1/3.
    // One 60 below gives d = 40 and e = -10, so the launch is certainly high.
    const float d = std::min(angleToUpperEdge - minAngle / 2.0f, openAngle);
    return {d, openAngle - d - minAngle};
}

Vector2 Monster2000001Skill8::GetProjectileDirection(float angle, Direction side) {
    const Vector3 turned = Rotated({SideSign(side), 0.0f, 0.0f}, angle);
    return {turned.x, turned.y};
}

// Null when the fighter has no such modifier, as the cast passes a null through.
BloodBondModifier* Monster2000001Skill8::GetCharacterBloodBonded(const skills::Character& character) {
    return dynamic_cast<BloodBondModifier*>(SkillUtils::GetCharacterModifier(character, ModifierType::BloodBond));
}

void Monster2000001Skill8::SpawnVfxBone() {
    for (const auto& bone : vfxBoneEventFrames) {
        // Cloned, so the kept frames remain as templates.
        std::unique_ptr<EventFrame> copy = EventFrame::CloneFromOtherVfxFollowBone(*bone);
        copy->SetFrame(0.0f);
        // The empty entry marks this clone for OnVfxFollowBonePlayed. It must be made before the
        // move, which leaves copy null; the frame's address, used as the key, does not change.
        mappingEventFrameAndVfx[copy.get()];
        DefaultRangerSkill::AddEventFrame(std::move(copy));
    }
}

}  // namespace skills::Monster2000001
