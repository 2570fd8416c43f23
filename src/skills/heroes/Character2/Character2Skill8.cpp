/*
 * Turns one configured damage frame into timed waves of ghosts and strikes. Adding the damage
 * frame schedules waits; when a wait fires, a wave picks its targets and puts a ghost frame and a
 * later strike frame for each on the melee timeline. When the ghost effect plays, a follower
 * starts moving it with the target; when the strike's projectile is made, it is placed at that
 * follower, which then stops. Maps keyed by frame address link the three steps, so a clone must be
 * entered in them before it is handed to the timeline.
 */
#include "skills/heroes/Character2/Character2Skill8.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "av/effects/ParticleRotation.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/Mapper.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/BattleRandom.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/heroes/EffectTemplateMarkers.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"
#include "skills/kinds/trajectories/StandstillTrajectory.h"

namespace skills::Character2 {

namespace {

constexpr std::string_view kGhostMarker = "Character2Skill8GhostVfxTag";
// The chance of a ghost standing on its target's left, facing right.
constexpr float kChanceOfFacingRight = 0.5f;

// A zero vector stays zero instead of being divided by its length. The follower relies on this: a
// ghost already at its goal has no direction, which never counts as a turn.
Vector2 Normalised(Vector2 v) {
    const float length = v.Magnitude();
    return length > 0.0f ? v * (1.0f / length) : Vector2{};
}

}  // namespace

// The table is built once, on first use. Each name is the key looked up in the configuration, so
// renaming a member leaves the data valid while renaming a string does not.
const platform::json::FieldTable<Character2Skill8::Info>& Character2Skill8::Info::JsonFields() {
    static const auto table =
        platform::json::FieldTable<Info>("Character2Skill8.Info")
            .Field("duration", &Info::duration)
            .Field("interval", &Info::interval)
            .Field("delayFromGhostAnimationStartToDamageDealing", &Info::delayFromGhostAnimationStartToDamageDealing)
            .Field("autoFindTargetMode", &Info::autoFindTargetMode)
            .Field("numberOfTarget", &Info::numberOfTarget)
            .Field("radiusToFindTarget", &Info::radiusToFindTarget)
            .Field("delayBetweenTargetAttack", &Info::delayBetweenTargetAttack)
            .Field("ghostVfxOffset", &Info::ghostVfxOffset)
            .Field("maxSpeed", &Info::maxSpeed)
            .Field("maxAcceleration", &Info::maxAcceleration)
            .Field("ghostWillIgnoreYAxis", &Info::ghostWillIgnoreYAxis);
    return table;
}

AutoFindTargetMode Character2Skill8::Info::ShowAutoFindTargetMode() const {
    if (autoFindTargetMode == "Nearest") return AutoFindTargetMode::Nearest;
    if (autoFindTargetMode == "Random") return AutoFindTargetMode::Random;
    throw core::ArgumentError(
        fmt::format("'{0}' is no target search mode of the ghost strike (Nearest or Random)", autoFindTargetMode));
}

// --- The ghost followers ---

VfxFollowTarget::VfxFollowTarget(skills::Environment& environment, const Character& target,
                                 platform::engine::SceneObject& vfx, Vector2 vfxOffset, float maxSpeed,
                                 float maxAcceleration)
    : environment(environment),
      maxSpeed(maxSpeed),
      maxAcceleration(maxAcceleration),
      targetId(target.Id()),
      vfx(vfx.Handle()),
      vfxOffset(vfxOffset) {
    // The rotation component is optional: without it the ghost still gets its side and facing, and
    // only the picture is not flipped.
    auto* rotation = vfx.GetComponent<av::ParticleRotation>();
    const Vector3 offset{vfxOffset.x, vfxOffset.y, 0.0f};
    if (environment.BattleRandom().RandomHit(kChanceOfFacingRight)) {
        if (rotation != nullptr) {
            // The reset comes first so that the flip starts from a known state, whatever way the
            // effect was turned before.
            rotation->ResetFlip();
            rotation->Flip();
        }
        facingDirection = Direction::Right;
        vfx.GetTransform().SetPosition(target.Position() - offset);
    } else {
        if (rotation != nullptr) rotation->ResetFlip();
        facingDirection = Direction::Left;
        vfx.GetTransform().SetPosition(target.Position() + offset);
    }
    // Read back from the transform so the first glide starts where the ghost really is.
    previousPos = vfx.GetTransform().Position();
}

Vector3 VfxFollowTarget::Velocity() const {
    return facingDirection == Direction::Left ? Vector3{-1.0f, 0.0f, 0.0f} : Vector3{1.0f, 0.0f, 0.0f};
}

std::optional<Vector3> VfxFollowTarget::TargetPosition() const {
    // Looked up by id at each call, as the character may have left the battle since the last one.
    const Character* target = environment.FindCharacter(targetId);
    if (target == nullptr) return std::nullopt;
    return target->Position();
}

VfxFollowTarget2::VfxFollowTarget2(skills::Environment& environment, const Character& target,
                                   platform::engine::SceneObject& vfx, Vector2 vfxOffset, float maxSpeed,
                                   float maxAcceleration, bool ignoreYAxis)
    : VfxFollowTarget(environment, target, vfx, vfxOffset, maxSpeed, maxAcceleration), ignoreYAxis(ignoreYAxis) {}

void VfxFollowTarget2::Update(float dt) {
    if (stop) return;
    const std::optional<Vector3> target = TargetPosition();
    platform::engine::SceneObject* ghost = Vfx();
    // With the target or the ghost gone, the position stays as it was, and a strike still due
    // lands at that last place.
    if (!target || ghost == nullptr) return;
    elapsed += dt;
    // A ghost facing right stands on the target's left. With an offset x of 2 and a target at x
    // 10, its goal is x 8; facing left, it is x 12.
    const float side = facingDirection == Direction::Right ? -vfxOffset.x : vfxOffset.x;
    const Vector2 goal{target->x + side, target->y + vfxOffset.y};
    const Vector2 from{previousPos.x, previousPos.y};
    const Vector2 d = Normalised(goal - from);
    t += dt;
    // A change of sign on either axis restarts the glide. The share is then 0, so the ghost holds
    // still for this update and speeds up again from the next one.
    if (d.x * previousDirection.x < 0.0f || d.y * previousDirection.y < 0.0f) t = 0.0f;
    const float share = std::min(1.0f, t / T);
    // The share applies to the distance still left, not to the whole way. With steps of 0.125 s
    // and a goal 10 away, the shares 0.25, 0.5, 0.75 and 1 bring the ghost to 2.5, 6.25, 9.06 and
    // 10. After that the share stays 1, and the ghost keeps to its goal until a turn.
    const Vector2 p = from + (goal - from) * share;
    previousDirection = d;
    Vector3 placed{p.x, p.y, 0.0f};
    if (ignoreYAxis) placed = environment.ClampPositionToGround(placed);
    ghost->GetTransform().SetPosition(placed);
    // Taken after the clamp, so the next step starts from the place on the ground and not from the
    // unclamped point.
    previousPos = ghost->GetTransform().Position();
}

// --- The skill ---

Character2Skill8::Character2Skill8(const Dependencies& dependencies) : DefaultMeleeSkill(dependencies) {
    // The extras are decoded before any frame is added, because AddEventFrame needs the duration
    // and interval. Resolving the mode here makes a bad name fail when the skill is built, not at
    // its first wave.
    info = DecodeSkillExtras<Info>(Required(SkillData().SkillConfig().get(), "skillConfig").extras);
    autoFindTargetMode = info.ShowAutoFindTargetMode();
}

bool Character2Skill8::IsEventFrameGhostVfx(const EventFrame& ef) const {
    return ef.Type() == EventType::Vfx && EffectTemplateCarries(ef, kGhostMarker);
}

void Character2Skill8::AddEventFrame(std::unique_ptr<EventFrame> eventFrame) {
    // The reference stays good after the pointer is moved below, since moving a unique_ptr leaves
    // the frame at its address.
    const EventFrame& frame = Required(eventFrame.get(), "Event frame");
    if (frame.Type() != EventType::Damage) {
        if (IsEventFrameGhostVfx(frame)) {
            // A later ghost frame replaces an earlier one; the waves copy the last one added.
            originalGhostVfxFrame = std::move(eventFrame);
            return;
        }
        DefaultMeleeSkill::AddEventFrame(std::move(eventFrame));
        return;
    }
    int32_t waves = 1;
    if (info.interval > 0.0f) {
        // The division is cut down to a whole number: a duration of 2.5 and an interval of 1 give
        // 2 waves, at the frame's time and 1 s after it. A duration shorter than the interval
        // gives none.
        waves = static_cast<int32_t>(info.duration / info.interval);
    } else {
        core::DLog::LogError(fmt::format("Skill '{0}': its ghost interval {1} is not above 0; it sends one wave",
                                         SkillData().SkillConfig()->skillStatsId, info.interval));
    }
    const float interval = info.interval > 0.0f ? info.interval : 0.0f;
    for (int32_t i = 0; i < waves; ++i) {
        WaitThenInvoke(frame.Frame() + static_cast<float>(i) * interval,
                       [this](const EventFrame& damage) { FindTargetsPosThenCreateExtraFrames(damage); }, frame);
    }
    // The waits hold a reference to this frame, so it must be kept as long as they are. The list
    // owns it by pointer, and growing the list does not move the frame.
    originalDamageFrames.push_back(std::move(eventFrame));
}

void Character2Skill8::WaitThenInvoke(float waitTime, std::function<void(const EventFrame&)> callback,
                                      const EventFrame& obj) {
    // The frame is captured by reference; the caller must keep it alive until the wait is gone.
    waits.emplace_back(waitTime, [callback = std::move(callback), &obj] { callback(obj); });
}

void Character2Skill8::Update(float dt) {
    // An interruption freezes everything here at once: waits, timeline and ghosts.
    if (IsInterrupted()) return;
    // A wave adds frames only: the waits do not move while they are walked.
    for (KrelWaitForSeconds& wait : waits) wait.Update(dt);
    // Runs after the waits, so the frames of a wave that has just fired are already on the
    // timeline.
    DefaultMeleeSkill::Update(dt);
    for (const auto& follower : vfxFollowTargets) follower->Update(dt);
}

void Character2Skill8::FindTargetsPosThenCreateExtraFrames(const EventFrame& eventFrame) {
    if (originalGhostVfxFrame == nullptr) {
        // The flag keeps the message to one per skill object, although every wave comes through
        // here.
        if (!reportedMissingGhost) {
            reportedMissingGhost = true;
            core::DLog::LogError(fmt::format("Skill '{0}': the ghost strike has no effect frame carrying {1}; it "
                                             "sends no ghost",
                                             SkillData().SkillConfig()->skillStatsId, kGhostMarker));
        }
        return;
    }
    const std::vector<skills::Character*> targets = FindTargetsPosition();
    for (std::size_t k = 0; k < targets.size(); ++k) {
        // With a wave at 2 s, 0.2 s between targets and a strike delay of 0.5 s, the third target
        // (k = 2) gets its ghost at 2.4 s and its strike at 2.9 s.
        const float s = Elapsed() + static_cast<float>(k) * info.delayBetweenTargetAttack;
        std::unique_ptr<EventFrame> ghost = CloneOriginalGhostVfxFrame(s);
        std::unique_ptr<EventFrame> strike =
            CloneOriginalDamageFrame(eventFrame, s + info.delayFromGhostAnimationStartToDamageDealing);
        // Only the id is kept, since the target may leave before its frames are due. The addresses
        // used as keys survive the moves below.
        targetByEventFrame[ghost.get()] = targets[k]->Id();
        targetByEventFrame[strike.get()] = targets[k]->Id();
        vfxEventFrameByDamageEventFrame[strike.get()] = ghost.get();
        // The strike goes on first: frames due in one update fire from the
        // last added, so a strike due with its ghost still finds it shown.
        DefaultMeleeSkill::AddEventFrame(std::move(strike));
        // Both clones go straight to the base class. This class's own AddEventFrame would take the
        // ghost clone as the new template and schedule further waves for the strike clone.
        DefaultMeleeSkill::AddEventFrame(std::move(ghost));
    }
}

std::vector<skills::Character*> Character2Skill8::FindTargetsPosition() {
    std::vector<skills::Character*> found = SkillUtils::FindTargetsPosition(
        Environment(), Required(Character(), "character"), info.radiusToFindTarget, autoFindTargetMode, -1);
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // number and keep every target.
    const auto kept = static_cast<std::size_t>(std::max(0, info.numberOfTarget));
    if (found.size() > kept) found.resize(kept);
    return found;
}

std::unique_ptr<EventFrame> Character2Skill8::CloneOriginalGhostVfxFrame(float frame) const {
    // The clone differs from the template only in its time; the template itself stays here for the
    // next wave.
    const Vfx& vfx = Required(Required(originalGhostVfxFrame.get(), "ghost effect frame").Vfx(), "ghost effect");
    return EventFrame::OfVfx(frame, vfx.VfxTemplates(), vfx.FollowCasterPosition(), vfx.IgnoreCasterPositionOnYAxis(),
                             vfx.IgnoreCasterDirection(), vfx.CoordinateOrigin(), vfx.Offset());
}

std::unique_ptr<EventFrame> Character2Skill8::CloneOriginalDamageFrame(const EventFrame& originalDamageFrame,
                                                                       float frame) {
    std::unique_ptr<EventFrame> copy = EventFrame::CloneFromOtherDamageWithMeleeProjectile(originalDamageFrame);
    copy->SetFrame(frame);
    return copy;
}

void Character2Skill8::OnVfxPlayed(EventFrame& fromEventFrame, int32_t vfxId, platform::engine::SceneObject& vfx) {
    DefaultMeleeSkill::OnVfxPlayed(fromEventFrame, vfxId, vfx);
    const auto target = targetByEventFrame.find(&fromEventFrame);
    // Strike clones are in this map too, so the type check keeps an effect played from a strike
    // from becoming a ghost.
    if (target == targetByEventFrame.end() || fromEventFrame.Type() != EventType::Vfx) return;
    const skills::Character* targetCharacter = Environment().FindCharacter(target->second);
    // A target that left the battle before its ghost showed gets none.
    if (targetCharacter == nullptr) return;
    auto follower = std::make_unique<VfxFollowTarget2>(Environment(), *targetCharacter, vfx, info.ghostVfxOffset,
                                                       info.maxSpeed, info.maxAcceleration, info.ghostWillIgnoreYAxis);
    // The map only points at the follower, and the list owns it. The object stays in place when
    // the list grows.
    vfxFollowTargetByVfxEventFrame[&fromEventFrame] = follower.get();
    vfxFollowTargets.push_back(std::move(follower));
}

void Character2Skill8::OnProjectileCreated(Projectile& projectile) {
    DefaultMeleeSkill::OnProjectileCreated(projectile);
    EventFrame& ef = SkillUtils::GetEventFrameOfProjectile(projectile);
    const auto ghost = vfxEventFrameByDamageEventFrame.find(&ef);
    // A projectile that belongs to no wave keeps what the base class gave it.
    if (ghost == vfxEventFrameByDamageEventFrame.end()) return;
    const auto follower = vfxFollowTargetByVfxEventFrame.find(ghost->second);
    if (follower == vfxFollowTargetByVfxEventFrame.end()) {
        core::DLog::LogError(fmt::format("Skill '{0}': a ghost strike at {1} s has no ghost shown; it deals nothing",
                                         SkillData().SkillConfig()->skillStatsId, ef.Frame()));
        projectile.Destroy();
        return;
    }
    VfxFollowTarget& ghostFollower = *follower->second;
    // The unit vector carries the ghost's facing to the strike, while the standstill path set
    // below is given a single spot.
    projectile.SetVelocity(ghostFollower.Velocity());
    const Vector2 spawn = Required(ef.Damage(), "damage").GetSpawnPosition();
    // The configured spawn point is meant for facing right and is mirrored for left: an x of 1.5
    // becomes -1.5, so the strike is in front of the ghost either way.
    const float x = ghostFollower.FacingDirection() == Direction::Left ? -spawn.x : spawn.x;
    const Vector3 at = ghostFollower.Position() + Vector3{x, spawn.y, 0.0f};
    projectile.SetPosition(at);
    projectile.SetTrajectory(std::make_unique<StandstillTrajectory>(at));
    // The ghost stays where it struck and no longer follows the target.
    ghostFollower.Stop();
}

std::optional<int32_t> Character2Skill8::TargetOf(const EventFrame& ef) const {
    const auto found = targetByEventFrame.find(&ef);
    if (found == targetByEventFrame.end()) return std::nullopt;
    return found->second;
}

}  // namespace skills::Character2
