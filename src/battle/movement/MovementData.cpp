/*
 * Stores the numbers of a jump or dash and derives a jump's gravity and starting velocities from
 * them on demand. Nothing derived is cached, so changed numbers show up at the next call.
 */
#include "battle/movement/MovementData.h"

#include <fmt/format.h>

#include "av/effects/KeyframeCurve.h"
#include "battle/BattleUtils.h"

namespace battle {

// Returns the object itself, so a temporary can be filled and copied in one expression, as
// InitWithConfig does.
JumpData& JumpData::SetData(float height, float durationReachMaxHeight, float durationLandGround, float distance) {
    jumpHeight = height;
    jumpDurationReachMaxHeight = durationReachMaxHeight;
    jumpDurationLandGround = durationLandGround;
    jumpDistance = distance;
    return *this;
}

float JumpData::GetGravityJump() const { return BattleUtils::GetJumpGravity(jumpHeight, jumpDurationReachMaxHeight); }

// Uses the same height as the rise but the landing duration, so a jump can fall faster than it
// climbs.
float JumpData::GetGravityFallGround() const {
    return BattleUtils::GetJumpGravity(jumpHeight, jumpDurationLandGround);
}

// Built on the rising gravity and the same duration, so the two must be used together.
float JumpData::GetVelocityVerticalInitial() const {
    return BattleUtils::GetJumpVelocityVertical(GetGravityJump(), jumpDurationReachMaxHeight);
}

// Only the stretch up to the top counts here, divided over the rising time.
float JumpData::GetVeloticyHorizontalInitial() const {
    const float untilTop = BattleUtils::CalculateJumpDistanceFromStartUntilFall(
        jumpDistance, jumpDurationReachMaxHeight, jumpDurationLandGround);
    return BattleUtils::GetVelocityHorizontal(untilTop, jumpDurationReachMaxHeight);
}

std::string JumpData::ToString() const {
    return fmt::format("height {0} duration reach max {1} distance {2} duration land ground {3}", jumpHeight,
                       jumpDurationReachMaxHeight, jumpDistance, jumpDurationLandGround);
}

DashData& DashData::SetData(float distance, float duration, float blend, bool isBackward,
                            std::shared_ptr<const av::KeyframeCurve> speedCurve, float maximumSpeed,
                            bool ignoresMoveDirection) {
    dashDistance = distance;
    dashDuration = duration;
    blendTime = blend;
    backward = isBackward;
    // Shares ownership of the curve; null is accepted, as InitWithConfig passes it.
    curve = std::move(speedCurve);
    maxSpeed = maximumSpeed;
    ignoreMoveDirection = ignoresMoveDirection;
    return *this;
}

}  // namespace battle
