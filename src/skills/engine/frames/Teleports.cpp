/*
 * Moves a caster to a place chosen ahead of the move. Track fixes the place, so the warning and
 * the landing share one random draw, and PerformTeleport then either lands at once or lifts the
 * caster away until Update or OnSkillEnd brings it down. The tracked value is an offset in
 * RelativePosition mode and a world point in the other modes. The times in the frame are compared
 * with the runner's own elapsed time, which must be advanced before the teleport is performed.
 */
#include "skills/engine/frames/Teleports.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <vector>

#include "core/DLog.h"
#include "core/Errors.h"
#include "platform/engine/scene/SceneObject.h"
#include "skills/engine/BattleRandom.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/FindingFilter.h"
#include "skills/engine/events/EventFrame.h"

namespace skills {

namespace {

// How far up a delayed teleport lifts its caster out of sight.
constexpr float kVanishHeight = 100.0f;
constexpr float kTargetSearchDistance = 999.0f;

bool IsLeft(float facing) { return facing == static_cast<float>(Direction::Left); }

}  // namespace

// The map's bounds are read once and pulled inwards by the padding; the landing modes that choose
// an x of their own stay between them.
Teleports::Teleport::Teleport(skills::EventFrame& ef, Character& caster, Environment& environment)
    : ef(ef),
      caster(caster),
      environment(environment),
      mostLeftX(environment.MostLeftOfMap() + ef.Teleport()->Padding()),
      mostRightX(environment.MostRightOfMap() - ef.Teleport()->Padding()) {}

bool Teleports::Teleport::IsDelayed() const {
    // The caster vanishes only when its landing comes after the frame, so a
    // vanished caster always has a landing ahead of it.
    return ef.Teleport()->AppearAtFrame() > ef.Frame();
}

// The order of the three steps matters when one long dt passes several times at once: the place
// has to be tracked before the warning is put there or the caster lands on it. Each flag is set
// before its step, so a step that throws is not repeated.
void Teleports::Teleport::Update(float dt) {
    elapsed += dt;
    if (!targetTracked && elapsed >= ef.Teleport()->FrameToTrackTargetPosition()) {
        targetTracked = true;
        Track();
    }
    if (!notificationPlayed && elapsed >= ef.Teleport()->NotificationFrame()) {
        notificationPlayed = true;
        PlayNotification();
    }
    // Only a lifted caster lands from here; a teleport that was never performed does not start by
    // itself.
    if (vanished && !isAppear && elapsed >= ef.Teleport()->AppearAtFrame()) {
        isAppear = true;
        TeleportAction();
    }
}

void Teleports::Teleport::Track() {
    const skills::Teleport& teleport = *ef.Teleport();
    const Vector3 casterPosition = caster.Position();
    switch (teleport.Mode()) {
        case TeleportMode::RelativePosition:
            // Facing is left out here and applied at the landing, so a caster that turns in
            // between lands on the side it then faces.
            trackedPosition = {teleport.RelativePosition().x, teleport.RelativePosition().y, 0.0f};
            return;
        case TeleportMode::TargetPosition:
            trackedPosition = GetTargetPosition();
            return;
        case TeleportMode::RandomOnMap: {
            const float x = environment.BattleRandom().RandomRange(mostLeftX, mostRightX);
            // The ground is looked up at the drawn x, so the caster lands on it even where its
            // height varies.
            trackedPosition = {x, environment.GroundOfMap(x), 0.0f};
            return;
        }
        case TeleportMode::RandomCornerOfMap: {
            const std::array<float, 2> corners{mostLeftX, mostRightX};
            const int32_t index = environment.BattleRandom().RandomRangeInteger(0, 2);
            // Only x changes; y and z are the caster's at the moment of tracking.
            trackedPosition = {corners[static_cast<std::size_t>(index)], casterPosition.y, casterPosition.z};
            return;
        }
        case TeleportMode::RandomAroundTargetPosition:
            trackedPosition = GetRandomPositionAroundTarget();
            return;
        case TeleportMode::CenterMapRelativePosition: {
            const float x = (mostLeftX + mostRightX) / 2.0f + teleport.RelativePosition().x;
            // With bounds -10 and 10, a relative x of 3 gives 3 and one of 14 gives 10. This
            // offset is not mirrored by facing.
            trackedPosition = {std::min(std::max(x, mostLeftX), mostRightX),
                               casterPosition.y + teleport.RelativePosition().y, casterPosition.z};
            return;
        }
    }
    throw core::ArgumentError("Cannot calculate track position with mode: " + helpers::EnumToString(teleport.Mode()));
}

void Teleports::Teleport::PlayNotification() {
    const auto& notificationTemplate = ef.Teleport()->NotificationTemplate();
    if (!notificationTemplate) return;
    // A warning that cannot be made is logged and the teleport goes on without it.
    try {
        platform::engine::SceneObject* warning = environment.InstantiateSceneObject(*notificationTemplate);
        if (warning) warning->GetTransform().SetPosition(trackedPosition);
    } catch (const std::exception& error) {
        core::DLog::LogError(core::DescribeException(error));
    }
}

void Teleports::Teleport::PerformTeleport() {
    if (elapsed < ef.Frame()) throw core::InvalidOperationError("Teleport too soon");
    // With the frame at 1.0 and the landing at 1.5, a call at 1.02 lifts the caster, while a call
    // at 1.6 skips the lift and lands straight away.
    if (IsDelayed() && elapsed < ef.Teleport()->AppearAtFrame()) {
        vanished = true;
        caster.DisplaceBy({0.0f, kVanishHeight, 0.0f});
        return;
    }
    // Marks the landing as done, so neither Update nor OnSkillEnd moves the caster a second time.
    isAppear = true;
    TeleportAction();
}

void Teleports::Teleport::TeleportAction() {
    const skills::Teleport& teleport = *ef.Teleport();
    Vector3 displacement{};
    switch (teleport.Mode()) {
        case TeleportMode::RelativePosition:
            displacement = {caster.FacingDirection() * trackedPosition.x, trackedPosition.y, trackedPosition.z};
            // The offset is taken from where the caster vanished.
            if (vanished) displacement.y -= kVanishHeight;
            break;
        case TeleportMode::TargetPosition:
        case TeleportMode::RandomOnMap:
        case TeleportMode::RandomCornerOfMap:
        case TeleportMode::RandomAroundTargetPosition:
        case TeleportMode::CenterMapRelativePosition: {
            // Measuring from the present position takes the lift into account: a caster lifted
            // from 1 to 101 with a tracked y of 2 is moved by -99.
            const Vector3 position = caster.Position();
            displacement = {trackedPosition.x - position.x, trackedPosition.y - position.y,
                            trackedPosition.z - position.z};
            break;
        }
        default:
            throw core::ArgumentError("Cannot teleport with mode: " + helpers::EnumToString(teleport.Mode()));
    }
    // The turn comes after the displacement is worked out, since turning first would flip a
    // relative offset. The target is looked up afresh, so it may have moved since tracking; an
    // equal x turns the caster left.
    if (teleport.LookAtTarget()) {
        if (GetTargetPosition().x > trackedPosition.x) {
            caster.SetFacingDirectionToRight();
            caster.SetMovingDirectionToRight();
        } else {
            caster.SetFacingDirectionToLeft();
            caster.SetMovingDirectionToLeft();
        }
    }
    caster.DisplaceBy(displacement);
}

// Brings a caster still lifted when the skill ends down at once; without it no later Update might
// do so. It does nothing if the caster never vanished or has already landed.
void Teleports::Teleport::OnSkillEnd() {
    if (!vanished || isAppear) return;
    isAppear = true;
    TeleportAction();
}

Character* Teleports::Teleport::GetTarget() const {
    static constexpr std::array filter{FindingFilter::ExcludeAllies, FindingFilter::ExcludeMe};
    const std::vector<Character*> found =
        environment.FindNearbyCharacters(caster, Vector3{}, kTargetSearchDistance, filter);
    // Takes the first character in the order the environment returns them, or null when there is
    // none.
    return found.empty() ? nullptr : found.front();
}

Vector3 Teleports::Teleport::GetTargetPosition() const { return GetTargetPosition(GetTarget()); }

Vector3 Teleports::Teleport::GetTargetPosition(const Character* target) const {
    // Without a target the caster's own position stands in, so a TargetPosition teleport tracks
    // the spot where the caster is.
    if (!target) return caster.Position();
    Vector3 position = target->Position();
    // Puts the point at the caster's spawn height, so a target in the air does not pull the
    // landing up.
    if (ef.Teleport()->IsIgnoreTargetY()) position.y = caster.SpawnPosition().y;
    return position;
}

float Teleports::Teleport::GetTargetFacingDirection(const Character* target) const {
    return target ? target->FacingDirection() : caster.FacingDirection();
}

Vector3 Teleports::Teleport::GetRandomPositionAroundTarget() const {
    const skills::Teleport& teleport = *ef.Teleport();
    const Character* target = GetTarget();
    const Vector3 p = GetTargetPosition(target);
    const float tx = p.x;
    // Each end is clamped on its own, so a side without room shrinks to length 0. For a target at
    // 8, distances 2 and 5 and bounds -10 and 10, the left side runs from 6 to 3 and the right
    // side from 10 to 10.
    const float leftNear = std::max(tx - teleport.MinDistanceToTarget(), mostLeftX);
    const float leftFar = std::max(tx - teleport.MaxDistanceToTarget(), mostLeftX);
    const float rightNear = std::min(tx + teleport.MinDistanceToTarget(), mostRightX);
    const float rightFar = std::min(tx + teleport.MaxDistanceToTarget(), mostRightX);
    const bool toLeft = IsTeleportToLeftSide(std::fabs(leftFar - leftNear), std::fabs(rightFar - rightNear),
                                             GetTargetFacingDirection(target), p);
    BattleRandom& random = environment.BattleRandom();
    // The side has been drawn before x. The near end is passed first, which on the left is the
    // larger value.
    const float x = toLeft ? random.RandomRange(leftNear, leftFar) : random.RandomRange(rightNear, rightFar);
    return {x, p.y + teleport.OffsetY(), caster.Position().z};
}

bool Teleports::Teleport::IsTeleportToLeftSide(float leftLength, float rightLength, float targetFacingDirection,
                                               Vector3 targetPos) const {
    // Even odds remain when the default case below finds no room on either side.
    float leftChance = 0.5f;
    switch (ef.Teleport()->Side()) {
        case TeleportSide::Front:
            // The front of a target that faces left is its left side; Behind is the reverse.
            leftChance = IsLeft(targetFacingDirection) ? 1.0f : 0.0f;
            break;
        case TeleportSide::Behind:
            leftChance = IsLeft(targetFacingDirection) ? 0.0f : 1.0f;
            break;
        case TeleportSide::Switch:
            // Lands beyond the target as seen from the caster: with the target to the right, the
            // chance of left is 0 and the caster goes to its right side.
            leftChance = targetPos.x > caster.Position().x ? 0.0f : 1.0f;
            break;
        default:
            // Weighs the sides by their room: lengths 3 and 1 give left a chance of 0.75. The
            // check avoids dividing by 0.
            if (leftLength + rightLength > 0.0f) leftChance = leftLength / (leftLength + rightLength);
            break;
    }
    return environment.BattleRandom().RandomHit(leftChance);
}

}  // namespace skills
