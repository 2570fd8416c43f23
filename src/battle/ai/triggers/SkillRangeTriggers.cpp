/*
 * Lowers the points of a monster action when a skill is about to reach the fighter, either at the
 * moment the target casts it or while projectiles of a configured skill cross the fighter. The
 * first trigger decides inside the cast notice. The second hooks each matching skill as it is
 * cast, keeps one follower per created projectile and does its work in OnTrigger: update the
 * followers, test their boxes, pick a dash side, and only then drop the followers of removed
 * projectiles. Skill and action notices reach the second trigger through a weak handle, so one
 * that arrives after its end does nothing.
 */
#include "battle/ai/triggers/SkillRangeTriggers.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "battle/DungeonObserverManager.h"
#include "battle/ai/AIBattleContext.h"
#include "battle/ai/FighterFacts.h"
#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/TargetSkillRangeLogic.h"
#include "battle/ai/actions/DashActions.h"
#include "battle/camera/DebugShapes.h"
#include "battle/camera/GizmoRenderer.h"
#include "battle/movement/ColliderManager.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "skills/engine/Skill.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/kinds/HitboxDebugShapes.h"

namespace battle {
namespace {

using platform::engine::Quaternion;
using platform::engine::Vector3;
using Record = ActionTriggerConfig;

// Seconds each debug box is requested for; Update requests a new one on every call once a sample
// exists.
constexpr float kSampleShownFor = 0.02f;
constexpr platform::engine::Color kMagenta{1.0f, 0.0f, 1.0f, 1.0f};
constexpr platform::engine::Color kNoCollisionColor = kGizmoGreen;

// Positions whose squared difference is below this count as the same.
constexpr float kSamePositionSquared = 1e-10f;

// The limit applies to the squared length, so two points less than 0.00001 units apart are the
// same and no square root is needed.
bool SamePosition(Vector3 a, Vector3 b) { return (a - b).SqrMagnitude() < kSamePositionSquared; }

// The turn of the x axis about z, in degrees: how debug shapes rotate.
float DegreesAboutZ(const Quaternion& rotation) {
    // For a movement along +x the box rotation takes the up axis onto +x, which carries the x axis
    // to (0, -1); atan2(-1, 0) then gives -90 degrees.
    const Vector3 turned = rotation * Vector3{1.0f, 0.0f, 0.0f};
    return std::atan2(turned.y, turned.x) * 57.29577951308232f;
}

}  // namespace

// InTargetSkillRangeTrigger

const RecordTunables<Record, InTargetSkillRangeTrigger>& InTargetSkillRangeTrigger::Fields() {
    // Built once, on the first call, and shared by all triggers of the class. The base trigger's
    // fields go in first, then the one this class adds.
    static const auto fields = RecordTunables<Record, InTargetSkillRangeTrigger>()
                                   .Members(AbsTrigger::Fields())
                                   .Copy("pointDeduct", &Record::pointDeduct, &InTargetSkillRangeTrigger::pointDeduct);
    return fields;
}

void InTargetSkillRangeTrigger::Subscribe() {
    if (services->observer == nullptr) return;
    // The target is asked for at each cast rather than at subscription, so the trigger keeps up
    // when the fighter changes target. Casts by others, or with no target, cost nothing.
    Listen(services->observer->onCastSkillEvent, [this](int32_t casterId, const std::string& castSkillId) {
        const core::Entity* target = Target();
        if (target == nullptr || target->Id() != casterId) return;
        const TargetSkillRangeLogic range(Self(), target);
        if (range.IsInRangeSkill(TargetSkillRangeLogic::GetSkillHitBoxInfo(castSkillId))) ReducePoint(pointDeduct);
    });
}

// InTargetSkillProjectileRangeTrigger::SimulateProjectile

InTargetSkillProjectileRangeTrigger::SimulateProjectile::Info::Info(Vector3 current, Vector3 previous, Vector3 hitBox)
    : pos((current + previous) * 0.5f),
      rotation(Quaternion::FromToRotation({0.0f, 1.0f, 0.0f}, current - previous)),
      hitBox(hitBox),
      direction(current - previous) {}

// currentPos is initialised by calling projectile, which works because the class declares
// projectile before it. A source that is already empty starts the follower at the origin.
InTargetSkillProjectileRangeTrigger::SimulateProjectile::SimulateProjectile(const AIBattleContext& context,
                                                                            const void* followed,
                                                                            PositionSource position,
                                                                            const core::Entity& entity,
                                                                            platform::engine::Vector2 hitBoxSize)
    : context(&context),
      followed(followed),
      projectile(std::move(position)),
      entityId(entity.Id()),
      hitBoxSize(hitBoxSize),
      currentPos(projectile().value_or(Vector3{})) {
    // This first call normally reads the position just stored, finds no movement and only arms the
    // timer, so the first box appears after the projectile has moved.
    GenerateNextPoint();
}

void InTargetSkillProjectileRangeTrigger::SimulateProjectile::GenerateNextPoint() {
    // A projectile that is gone or has not moved leaves the last box in place. Skipping equal
    // positions also keeps a zero movement out of Info, which needs a direction to turn the box
    // to. Moving from (0, 4) to (0, 2) gives the centre (0, 3) and the direction (0, -2); the box
    // keeps its configured size whatever the distance.
    if (const std::optional<Vector3> position = projectile()) {
        if (!SamePosition(*position, currentPos)) {
            previousPos = currentPos;
            currentPos = *position;
            finishInit = true;
            info = Info(currentPos, previousPos, {hitBoxSize.x, hitBoxSize.y, 0.0f});
        }
    }
    // The timer only marks the sample due: it is re-armed here, outside its
    // own callback.
    timerAction.TimerFrame(1, [this] { sampleDue = true; });
}

void InTargetSkillProjectileRangeTrigger::SimulateProjectile::Update(float deltaTime) {
    // The timer comes first, so a sample that falls due in this call is taken before the box is
    // drawn.
    timerAction.Update(deltaTime);
    if (sampleDue) {
        sampleDue = false;
        GenerateNextPoint();
    }
    if (!finishInit) return;
    GizmoRendererComponent* renderer = skills::HitboxDebugShapes::FindRenderer(&context->World());
    if (renderer == nullptr) return;
    auto cube = std::make_shared<CubeShape>(info.pos, info.hitBox, IsCollision() ? kMagenta : kNoCollisionColor,
                                            DegreesAboutZ(info.rotation));
    renderer->requests.emplace_back(std::move(cube), kSampleShownFor);
}

// Asks the physics world which entities touch the box and looks for the fighter by id, so no
// entity pointer is kept between evaluations. OnTrigger relies on the answer being false without a
// sample or a physics world.
bool InTargetSkillProjectileRangeTrigger::SimulateProjectile::IsCollision() const {
    const platform::physics::PhysicsWorld2D* physics = context->Physics();
    if (!finishInit || physics == nullptr) return false;
    const RectangleCollider box(info.hitBox.x, info.hitBox.y, info.rotation);
    const ColliderManager::Entities touched = ColliderManager(*physics).GetEntitiesCollide(info.pos, &box, info.rotation);
    return std::any_of(touched.begin(), touched.end(),
                       [this](const core::Entity* fighter) { return fighter != nullptr && fighter->Id() == entityId; });
}

// InTargetSkillProjectileRangeTrigger

InTargetSkillProjectileRangeTrigger::InTargetSkillProjectileRangeTrigger(NewMonsterAIComponent& aiComponent,
                                                                         AbsAction& action,
                                                                         const ActionTriggerConfig& config,
                                                                         const AIBattleServices& services)
    : TunedTrigger(aiComponent, action, config, services),
      alive(std::make_shared<InTargetSkillProjectileRangeTrigger*>(this)) {
    ResetEnableSetDirection();
    // The listener keeps a weak handle instead of this: alive is owned by the trigger alone, so
    // once the trigger is destroyed the lock fails and a later awake is ignored.
    action.ListenOnAwake([weak = std::weak_ptr<InTargetSkillProjectileRangeTrigger*>(alive)] {
        if (const auto trigger = weak.lock()) (*trigger)->ResetEnableSetDirection();
    });
}

InTargetSkillProjectileRangeTrigger::~InTargetSkillProjectileRangeTrigger() = default;

const RecordTunables<Record, InTargetSkillProjectileRangeTrigger>& InTargetSkillProjectileRangeTrigger::Fields() {
    using T = InTargetSkillProjectileRangeTrigger;
    static const auto fields = RecordTunables<Record, T>()
                                   .Members(AbsTrigger::Fields())
                                   .Copy("pointDeduct", &Record::pointDeduct, &T::pointDeduct)
                                   .Copy("skillId", &Record::skillId, &T::skillId)
                                   .Copy("hitBoxSize", &Record::hitBoxSize, &T::hitBoxSize);
    return fields;
}

void InTargetSkillProjectileRangeTrigger::Subscribe() {
    if (services->observer == nullptr) return;
    Listen(services->observer->onCastSkillEvent2,
           [this](int32_t, const std::string& castSkillId, skills::Skill& skill) {
               // Listeners are put on the skill object of this very cast, so every further cast of
               // skillId brings its own projectile notices.
               if (castSkillId != skillId) return;
               const std::weak_ptr<InTargetSkillProjectileRangeTrigger*> weak = alive;
               skill.ListenOnCreateProjectile([weak](skills::Skill& from, skills::Projectile& projectile) {
                   if (const auto trigger = weak.lock()) (*trigger)->OnCreateProjectile(from, projectile);
               });
               skill.ListenOnRemoveProjectile([weak](skills::Skill& from, skills::Projectile& projectile) {
                   if (const auto trigger = weak.lock()) (*trigger)->OnRemoveProjectile(from, projectile);
               });
           });
}

void InTargetSkillProjectileRangeTrigger::ResetEnableSetDirection() {
    // The flag can become true only for a DashLeftTargetAction. OnTrigger depends on this when it
    // uses an unchecked static_cast on the action.
    if (dynamic_cast<DashLeftTargetAction*>(action) != nullptr) enableSetDirection = true;
}

void InTargetSkillProjectileRangeTrigger::OnCreateProjectile(skills::Skill&, skills::Projectile& projectile) {
    // The raw pointer serves only as an identity. Positions are read through the weak pointer,
    // which yields nothing once the projectile has been destroyed.
    Follow(&projectile, [weak = projectile.weak_from_this()]() -> std::optional<Vector3> {
        if (const auto followed = weak.lock()) return followed->Position();
        return std::nullopt;
    });
}

void InTargetSkillProjectileRangeTrigger::OnRemoveProjectile(skills::Skill&, skills::Projectile& projectile) {
    Unfollow(&projectile);
}

void InTargetSkillProjectileRangeTrigger::Follow(const void* followed, SimulateProjectile::PositionSource position) {
    // Followers are held by pointer because their timer callback captures their address; growing
    // or erasing from the vector must not move them.
    projectiles.push_back(
        std::make_unique<SimulateProjectile>(aiComponent->Context(), followed, std::move(position), Self(), hitBoxSize));
}

void InTargetSkillProjectileRangeTrigger::OnTrigger(float deltaTime, float& point) {
    // Every overlapping follower deducts separately: three overlaps with a pointDeduct of 5 lower
    // the points by 15. The first overlap that yields a side settles the dash and clears the flag
    // until the action's next awake; if no side can be picked, later overlaps and evaluations try
    // again.
    for (const auto& follower : projectiles) {
        follower->Update(deltaTime);
        if (!follower->IsCollision()) continue;
        point -= pointDeduct;
        if (!enableSetDirection) continue;
        int32_t direction = -1;
        if (PickDirection(direction)) {
            static_cast<DashLeftTargetAction*>(action)->SetDirection(direction);
            enableSetDirection = false;
        }
    }
    // Removal waits until the loop is over, so the list is not changed while it is walked and a
    // removed projectile still counts in this last evaluation.
    ClearProjectile();
}

bool InTargetSkillProjectileRangeTrigger::PickDirection(int32_t& direction) const {
    const platform::physics::PhysicsWorld2D* physics = aiComponent->Context().Physics();
    const std::optional<Vector3> own = FighterPosition(&Self());
    if (physics == nullptr || !own.has_value()) return false;
    const platform::physics::LayerMask ground = platform::physics::LayerMask::GetMask("Gate", "HardBlock", "SoftBlock");
    int32_t left = 0;
    int32_t right = 0;
    // All sampled followers vote here, not only those overlapping the fighter. With the fighter at
    // x = 10, landings at 8, 11, 12 and 14 give one left and two right, since 14 is more than 3
    // away; the result is -1, the left.
    for (const auto& follower : projectiles) {
        if (!follower->HasSample()) continue;
        const SimulateProjectile::Info& info = follower->GetInfo();
        platform::physics::RaycastHit hit;
        if (!physics->Raycast(info.pos, info.direction, kLandingRayLength, ground, hit)) continue;
        const platform::engine::SceneObject* owner = physics->Owner(hit.collider);
        // Only ground whose scene object is named "bottom" counts as a landing; a ray that first
        // meets another object on these layers gives no vote.
        if (owner == nullptr || owner->Name() != "bottom") continue;
        if (std::fabs(hit.point.x - own->x) > kLandingReach) continue;
        if (hit.point.x < own->x) {
            ++left;
        } else {
            ++right;
        }
    }
    if (left == 0 || right == 0) return false;
    direction = left < right ? -1 : 1;
    return true;
}

void InTargetSkillProjectileRangeTrigger::ClearProjectile() {
    for (const void* removed : removedProjectiles) {
        // Each notice drops at most one follower, the oldest with that address, so a newer
        // projectile at a reused address keeps its own. An address nobody follows is ignored.
        const auto follower = std::find_if(projectiles.begin(), projectiles.end(),
                                           [removed](const auto& simulated) { return simulated->Followed() == removed; });
        if (follower != projectiles.end()) projectiles.erase(follower);
    }
    removedProjectiles.clear();
}

}  // namespace battle
