/*
 * Runs a ranged skill and an inner melee skill side by side and steers the ranged orbs. Frames and
 * triggers are sorted between the two parts as they are added; cast, update, interrupt and finish
 * are then passed to both, while launches and hits go to the part they belong to. A ranged damage
 * frame is split into timed copies, and the volley those copies form later decides which status
 * effect a hit keeps. A new orb gets a steering trajectory and, if its scene object has a child, a
 * scale animation that Update advances.
 */
#include "skills/heroes/Character3/Character3Skill7.h"

#include <cmath>
#include <typeinfo>
#include <utility>

#include <fmt/format.h>

#include "battle/movement/CharacterMediatorComponent.h"
#include "core/DLog.h"
#include "core/Dbug.h"
#include "core/Errors.h"
#include "core/ecs/Entity.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/FieldTable.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/BattleRandom.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/EventTrigger.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/engine/projectiles/MeleeProjectile.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"
#include "skills/kinds/SkillUtils.h"

namespace skills::Character3 {

namespace {

constexpr float kOrbDegreesToRadians = 0.017453292519943295f;

// Vectors of length 1e-5 or less become zero instead of being divided by almost nothing, so
// callers read a zero result as no direction.
Vector2 OrbNormalized(Vector2 v) {
    const float length = v.Magnitude();
    return length > 1e-5f ? v * (1.0f / length) : Vector2{};
}

// Shortens but never lengthens: (3, 4) with a limit of 2.5 becomes (1.5, 2). The length > 0 test
// prevents a division by zero when the limit is negative.
Vector2 OrbLimited(Vector2 v, float maxLength) {
    const float length = v.Magnitude();
    return length > maxLength && length > 0.0f ? v * (maxLength / length) : v;
}

// Positive angles turn counterclockwise with y up: (1, 0) by 90 degrees gives (0, 1).
Vector2 OrbTurned(Vector2 v, float degrees) {
    const float a = degrees * kOrbDegreesToRadians;
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}

// The x and y of a look rotation toward (forward, 0) with the world's up,
// applied to (c, 0): the rotation's right axis lies along z, so only c.y
// shows, along the up axis turned with the forward. No forward, no turn.
Vector2 OrbLookRotated(Vector2 forward, Vector2 c) {
    if (forward.SqrMagnitude() == 0.0f) return c;
    const Vector2 f = OrbNormalized(forward);
    // The sign keeps the turned up axis from pointing down: forward (0.6, 0.8) gives (-0.8, 0.6)
    // and (-0.6, 0.8) gives (0.8, 0.6), both then scaled by c.y.
    const float side = f.x < 0.0f ? -1.0f : 1.0f;
    return Vector2{-f.y * side, std::fabs(f.x)} * c.y;
}

}  // namespace

const platform::json::FieldTable<Character3Skill7::Info>& Character3Skill7::Info::JsonFields() {
    static const auto table = platform::json::FieldTable<Info>("Character3Skill7.Info")
                                  .Field("circleRadius", &Info::circleRadius)
                                  .Field("turnChance", &Info::turnChance)
                                  .Field("mass", &Info::mass)
                                  .Field("rectSize", &Info::rectSize)
                                  .Field("maxSpeed", &Info::maxSpeed)
                                  .Field("maxSteeringForce", &Info::maxSteeringForce)
                                  .Field("projectileCount", &Info::projectileCount)
                                  .Field("launchingIntervalInFrames", &Info::launchingIntervalInFrames)
                                  .Field("lauchingDirection", &Info::lauchingDirection)
                                  .Field("initVelocityMagnitude", &Info::initVelocityMagnitude)
                                  .Field("openAngleInDegree", &Info::openAngleInDegree)
                                  .Field("scaleFrom", &Info::scaleFrom)
                                  .Field("scaleTo", &Info::scaleTo)
                                  .Field("scaleDuration", &Info::scaleDuration);
    return table;
}

// The match is exact, so "palm" throws as well. OnProjectileCreated calls this for each orb it
// steers, so a wrong name surfaces there, not in the constructor.
Character3Skill7::LaunchingDirection Character3Skill7::Info::ShowLaunchingDirection() const {
    if (lauchingDirection.empty() || lauchingDirection == "Random") return LaunchingDirection::Random;
    if (lauchingDirection == "Palm") return LaunchingDirection::Palm;
    throw core::FormatError(fmt::format("'{0}' is no LaunchingDirection", lauchingDirection));
}

// --- The melee part ---

Character3Skill7::MeleeSkill::MeleeSkill(const Dependencies& dependencies)
    : DefaultMeleeSkill(dependencies), selection("Character3Skill7.MeleeSkill") {}

// The base call comes first, so the selection works on what the base has left in damageInfo.
// Position 2 counts from zero.
void Character3Skill7::MeleeSkill::PostModifierInfoAddition(EventFrame& ef, battle::DamageInfo& damageInfo) {
    DefaultMeleeSkill::PostModifierInfoAddition(ef, damageInfo);
    selection.KeepModifierAt(kKeptModifierPosition, damageInfo);
}

// --- Scale animation ---

void Character3Skill7::ScaleOverTime::Update(float dt) {
    // The test is strict, so a duration of 0 still gets one step, which jumps straight to the end
    // scale. With duration 1 and steps of 0.4, t runs 0.4, 0.8, 1 (1.2 clamped), and the next call
    // returns here.
    if (elapsed > duration) return;
    platform::engine::SceneObject* object = go.Get();
    // Without its object the animation does nothing and its time stands still.
    if (object == nullptr) return;
    if (elapsed == 0.0f) object->GetTransform().SetLocalScale(from);
    elapsed += dt;
    const float t = duration > 0.0f ? std::min(1.0f, std::max(0.0f, elapsed / duration)) : 1.0f;
    object->GetTransform().SetLocalScale(from + (to - from) * t);
}

// --- Orb steering ---

Character3Skill7::TetherWandering::TetherWandering(platform::engine::SceneObject& transform,
                                                   InitVelocity initVelocityMode, float circleRadius, float turnChance,
                                                   float mass, float maxSpeed, float maxForce, float width,
                                                   float height, float initVelocityMagnitude,
                                                   float openAngleInDegree, BattleRandom& draws)
    : circleRadius(circleRadius),
      turnChance(turnChance),
      mass(mass),
      maxSpeed(maxSpeed),
      maxForce(maxForce),
      width(width),
      height(height),
      transform(transform.Handle()),
      initVelocityMode(initVelocityMode),
      initVelocityMagnitude(initVelocityMagnitude),
      openAngleInDegree(openAngleInDegree),
      draws(draws) {}

// Runs on the first Update, because the rectangle is centred on the place where the shot is then.
// The velocity has to be set before the first wander force, which is built on its direction.
void Character3Skill7::TetherWandering::Start(Projectile& shot, Vector3 currentPosition) {
    projectile = &shot;
    const Vector2 at{currentPosition.x, currentPosition.y};
    rectCenter = at;
    target = at;
    // Three anchors on the horizontal middle line: with width 6 they lie at the centre and 2 to
    // either side, inside the half width of 3.
    targets = {at, at + Vector2{width / 3.0f, 0.0f}, at - Vector2{width / 3.0f, 0.0f}};
    switch (initVelocityMode) {
        case InitVelocity::Random: {
            // Dropping z from a unit vector leaves a start speed between 0 and 1;
            // initVelocityMagnitude plays no part in this mode.
            const Vector3 direction = draws.OnUnitSphere();
            velocity = {direction.x, direction.y};
            break;
        }
        case InitVelocity::Left:
        case InitVelocity::Right: {
            const Vector2 base{initVelocityMode == InitVelocity::Left ? -1.0f : 1.0f, 0.0f};
            // The opening angle is split evenly about the base direction: 60 degrees allows turns
            // from -30 to 30.
            const float turn = draws.RandomRange(-openAngleInDegree / 2.0f, openAngleInDegree / 2.0f);
            velocity = OrbTurned(base, turn) * initVelocityMagnitude;
            break;
        }
    }
    wanderForce = GetRandomWanderForce();
    previousPos = at;
}

// Moves the orb from its own stored position; currentPosition matters only for Start, so a move
// made elsewhere is overwritten. Steering is added once per step and only the movement is scaled
// by dt, so the path depends on the step length.
void Character3Skill7::TetherWandering::Update(float dt, Projectile& shot, Vector3 currentPosition) {
    if (projectile == nullptr) Start(shot, currentPosition);
    elapsed += dt;
    const Vector2 w = GetWanderForce();
    // Steers by the gap between wanted and present velocity. With maxSpeed 4, velocity (4, 0), a
    // force pointing up, maxForce 1 and mass 2, the gap (-4, 4) is cut to about (-0.71, 0.71) and
    // halved, giving a new velocity of about (3.65, 0.35).
    const Vector2 desired = OrbNormalized(w) * maxSpeed;
    // A massless orb would steer without bound: it takes the whole force.
    const Vector2 steer = OrbLimited(desired - velocity, maxForce) * (mass > 0.0f ? 1.0f / mass : 1.0f);
    velocity = OrbLimited(velocity + steer, maxSpeed);
    previousPos = previousPos + velocity * dt;
    shot.SetPosition({previousPos.x, previousPos.y, 0.0f});
    // A standing orb keeps its last rotation, as atan2(0, 0) would swing it to 0 degrees. Dividing
    // by the constant turns radians into degrees.
    if (platform::engine::SceneObject* orb = transform.Get(); orb != nullptr && velocity.SqrMagnitude() > 0.0f) {
        orb->GetTransform().SetLocalRotationZ(std::atan2(velocity.y, velocity.x) / kOrbDegreesToRadians);
    }
}

// A point exactly on the edge counts as inside: with width 6 around x 0, 3 is inside and 3.1 is
// outside.
bool Character3Skill7::TetherWandering::IsOutsideRect(Vector2 pos) const {
    return pos.x > rectCenter.x + width / 2.0f || pos.x < rectCenter.x - width / 2.0f ||
           pos.y < rectCenter.y - height / 2.0f || pos.y > rectCenter.y + height / 2.0f;
}

// Chooses the force for this step and stores it, so it lasts until replaced. After the orb comes
// back inside, the pull toward the anchor therefore goes on until a turn is drawn.
Vector2 Character3Skill7::TetherWandering::GetWanderForce() {
    if (IsOutsideRect(previousPos)) {
        // A new anchor is drawn on every step spent outside. The index must stay within 0 to 2,
        // the three entries Start fills in.
        target = targets[static_cast<std::size_t>(draws.RandomRangeInteger(0, 3))];
        const Vector3 at = projectile != nullptr ? projectile->Position() : Vector3{previousPos.x, previousPos.y, 0.0f};
        wanderForce = OrbNormalized(velocity) + OrbNormalized(target - Vector2{at.x, at.y});
        return wanderForce;
    }
    // Rolled once per step, not per second, so shorter steps mean more frequent turns.
    if (draws.ValueInCurrentState() < turnChance) wanderForce = GetRandomWanderForce();
    return wanderForce;
}

// Adds a random sideways offset to the unit heading: velocity (4, 0) and c (0.3, 0.5) give (1, 0)
// + (0, 0.5) = (1, 0.5). With zero velocity the result is c itself.
Vector2 Character3Skill7::TetherWandering::GetRandomWanderForce() {
    const Vector2 c = draws.InsideUnitCircle() * circleRadius;
    return OrbNormalized(velocity) + OrbLookRotated(velocity, c);
}

// --- The skill ---

Character3Skill7::Character3Skill7(const Dependencies& dependencies)
    : DefaultRangerSkill(dependencies),
      info(DecodeSkillExtras<Info>(Required(SkillData().SkillConfig().get(), "skillConfig").extras)),
      dms(std::make_unique<MeleeSkill>(dependencies)),
      selection("Character3Skill7") {}

// A damage frame without a Damage object is not melee, so AddEventFrame treats it as ranged.
bool Character3Skill7::IsMeleeDamage(const EventFrame& ef) {
    return ef.Type() == EventType::Damage && ef.Damage() != nullptr &&
           ef.Damage()->ProjectileType() == ProjectileType::Melee;
}

void Character3Skill7::AddEventTrigger(std::unique_ptr<EventTrigger> et) {
    // The count starts at 0, so this is the third trigger added. Triggers are told apart by
    // arrival order alone; adding them in another order would send a different one to the melee
    // part.
    if (eventTriggerCount == 2) {
        dms->AddEventTrigger(std::move(et));
    } else {
        DefaultRangerSkill::AddEventTrigger(std::move(et));
    }
    ++eventTriggerCount;
}

void Character3Skill7::AddEventFrame(std::unique_ptr<EventFrame> ef) {
    if (ef != nullptr && ef->Type() == EventType::Damage && !IsMeleeDamage(*ef)) {
        // With 6 interval frames the step is 6 / 30 = 0.2, so three copies of a frame at 1.0 land
        // at 1.0, 1.2 and 1.4.
        const float interval = static_cast<float>(info.launchingIntervalInFrames) / 30.0f;
        // The volley is added even when projectileCount is 0, so such a frame fires nothing but
        // still takes a position, which shifts the effect index of later volleys.
        std::vector<const EventFrame*>& volley = extraFrames.emplace_back();
        for (int32_t i = 0; i < info.projectileCount; ++i) {
            std::unique_ptr<EventFrame> copy = EventFrame::CloneFromOtherDamageWithRangerProjectile(*ef);
            copy->SetFrame(ef->Frame() + interval * static_cast<float>(i));
            // The plain pointer is taken before the move hands ownership to the base; it serves
            // VolleyIndexOf as an identity. The qualified call below matters too: a virtual one
            // would come back here and split the copy again.
            volley.push_back(copy.get());
            DefaultRangerSkill::AddEventFrame(std::move(copy));
        }
        originalEventFrames.push_back(std::move(ef));
        return;
    }
    // A melee frame makes its hitboxes once, on the melee part's timeline,
    // which also takes their hits.
    if (ef != nullptr && IsMeleeDamage(*ef)) {
        dms->AddEventFrame(std::move(ef));
        return;
    }
    DefaultRangerSkill::AddEventFrame(std::move(ef));
}

std::vector<std::shared_ptr<Projectile>> Character3Skill7::LaunchProjectiles(EventFrame& ef) {
    if (IsMeleeDamage(ef)) return dms->LaunchProjectiles(ef);
    return DefaultRangerSkill::LaunchProjectiles(ef);
}

void Character3Skill7::OnProjectileHitTargetsForFirstTime(Projectile& projectile,
                                                          std::span<skills::Character* const> hitTargets) {
    // Sorted by the projectile's class, which also sends classes derived from MeleeProjectile to
    // the melee part.
    if (dynamic_cast<MeleeProjectile*>(&projectile) != nullptr) {
        dms->OnProjectileHitTargetsForFirstTime(projectile, hitTargets);
        return;
    }
    DefaultRangerSkill::OnProjectileHitTargetsForFirstTime(projectile, hitTargets);
}

void Character3Skill7::OnProjectileHitTargets(Projectile& projectile, std::span<skills::Character* const> hitTargets) {
    if (dynamic_cast<MeleeProjectile*>(&projectile) != nullptr) {
        dms->OnProjectileHitTargets(projectile, hitTargets);
        return;
    }
    DefaultRangerSkill::OnProjectileHitTargets(projectile, hitTargets);
}

void Character3Skill7::OnCast(skills::Character& caster) {
    DefaultRangerSkill::OnCast(caster);
    caster.QueueAnimation("Idle");
    dms->DefaultMeleeSkill::OnCast(caster);
}

void Character3Skill7::Update(float dt) {
    DefaultRangerSkill::Update(dt);
    dms->Update(dt);
    // Finished animations stay in the list and return at once from their Update.
    for (ScaleOverTime& sot : sots) sot.Update(dt);
}

void Character3Skill7::OnFinish(skills::Character& caster) {
    DefaultRangerSkill::OnFinish(caster);
    // This class does not override OnPreFinish, so the melee part gets that step here, just before
    // its finish.
    dms->OnPreFinish(caster);
    dms->OnFinish(caster);
}

void Character3Skill7::Interrupt() {
    DefaultRangerSkill::Interrupt();
    dms->Interrupt();
}

int32_t Character3Skill7::VolleyIndexOf(const EventFrame& ef) const {
    // Counts down with the test before the decrement, so the unsigned index cannot wrap below 0
    // and an empty list gives -1. Frames are matched by address, not by content.
    for (std::size_t i = extraFrames.size(); i-- > 0;) {
        for (const EventFrame* copy : extraFrames[i]) {
            if (copy == &ef) return static_cast<int32_t>(i);
        }
    }
    return -1;
}

void Character3Skill7::PostModifierInfoAddition(EventFrame& ef, battle::DamageInfo& damageInfo) {
    DefaultRangerSkill::PostModifierInfoAddition(ef, damageInfo);
    const int32_t index = VolleyIndexOf(ef);
    if (index < 0) {
        core::Dbug::Log("index not found");
        return;
    }
    // Copies of one volley share an index: hits from the second ranged damage frame added keep the
    // effect at position 1, whichever copy fired.
    selection.KeepModifierAt(static_cast<std::size_t>(index), damageInfo);
}

void Character3Skill7::OnProjectileCreated(Projectile& projectile, core::Entity& entity) {
    DefaultRangerSkill::OnProjectileCreated(projectile, entity);
    if (typeid(projectile) == typeid(MeleeProjectile)) return;
    const Damage& damage = Required(SkillUtils::GetEventFrameOfProjectile(projectile).Damage(), "Damage");
    InitVelocity mode = InitVelocity::Random;
    if (info.ShowLaunchingDirection() == LaunchingDirection::Palm) {
        // A spawn x of exactly 0 counts as right.
        mode = damage.GetSpawnPosition().x < 0.0f ? InitVelocity::Left : InitVelocity::Right;
    }
    const auto* mediator = entity.GetComponent<battle::CharacterMediatorComponent>();
    platform::engine::SceneObject* orb = mediator != nullptr ? mediator->GetSceneObject() : nullptr;
    if (orb == nullptr) {
        core::DLog::LogError("Char3Skill7: the orb has no scene object to steer");
        return;
    }
    // The trajectory keeps a reference to the random source, which must outlive it; the orb is
    // held by handle and looked up again on every step.
    projectile.SetTrajectory(std::make_unique<TetherWandering>(
        *orb, mode, info.circleRadius, info.turnChance, info.mass, info.maxSpeed, info.maxSteeringForce,
        info.rectSize.x, info.rectSize.y, info.initVelocityMagnitude, info.openAngleInDegree,
        Environment().BattleRandom()));
    if (orb->ChildCount() > 0) {
        platform::engine::SceneObject& child = *orb->GetChild(0);
        // Only the first child is scaled, not the orb itself. The start scale is set now so that
        // the child has it before the animation's first step.
        child.GetTransform().SetLocalScale(info.scaleFrom);
        sots.emplace_back(info.scaleFrom, info.scaleTo, info.scaleDuration, child);
    }
}

}  // namespace skills::Character3
