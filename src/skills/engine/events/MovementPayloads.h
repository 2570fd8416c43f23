/*
 * Plain records that carry the settings of movement events from the code that makes a frame to the
 * code that acts on it. An EventFrame factory forwards its arguments to a constructor here, the
 * frame owns the result, and readers reach it through the frame's accessor. The constructors store
 * what they get without checking or clamping, so ranges are up to the caller. Apart from a jump's
 * distance, nothing can be changed through these classes' methods once built. Getters that return
 * references are valid only while the record lives.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/memory/RecycledBlocks.h"
#include "skills/engine/EngineTypes.h"

// Payloads of the frames that move the caster: dashes, jumps, corner jumps,
// moves toward a target or by speed, flights upward, drags, forced stops.
// Times are seconds after the cast unless a field says otherwise.
namespace skills {

// A dash of the caster, ending at endFrame (fire time of the end). Dashes
// and jumps are made at every cast, in the memory of ended ones.
class Move : public platform::memory::RecycledObject<Move> {
public:
    // Arguments are matched by position through EventFrame::OfMove, and several neighbours share a
    // type: three floats at the start, three flags before the curve. Swapping two of them still
    // compiles, so check the order at each call.
    Move(float distance, float endFrame, float blendTime, bool adjustCollider, Vector2 moveColliderCenter,
         Vector2 moveColliderSize, std::string extras, bool isFromUserInput, bool moveBackward, bool moveTowardTarget,
         std::shared_ptr<const EasingCurve> curve, float maxSpeed, bool ignoreMoveDirection)
        : distance(distance),
          endFrame(endFrame),
          blendTime(blendTime),
          adjustCollider(adjustCollider),
          moveColliderCenter(moveColliderCenter),
          moveColliderSize(moveColliderSize),
          extras(std::move(extras)),
          isFromUserInput(isFromUserInput),
          moveBackward(moveBackward),
          moveTowardTarget(moveTowardTarget),
          curve(std::move(curve)),
          maxSpeed(maxSpeed),
          ignoreMoveDirection(ignoreMoveDirection) {}

    // Negative: against the caster's facing.
    float Distance() const { return distance; }
    // A point in time, not a length: a dash fired at 0.2 with an endFrame of 0.5 spans 0.3
    // seconds. ReduceFrameBy and SetFrame change only the frame's fire time, so moving that dash
    // to 0.1 stretches the span to 0.4.
    float EndFrame() const { return endFrame; }
    float BlendTime() const { return blendTime; }
    bool AdjustCollider() const { return adjustCollider; }
    // The center and size are stored whatever AdjustCollider says; the record does not tie them to
    // that flag.
    Vector2 MoveColliderCenter() const { return moveColliderCenter; }
    Vector2 MoveColliderSize() const { return moveColliderSize; }
    const std::string& Extras() const { return extras; }
    bool IsFromUserInput() const { return isFromUserInput; }
    // Independent of the sign of Distance. Both are kept as given and not combined here, so a
    // reader has to consider the two together.
    bool MoveBackward() const { return moveBackward; }
    bool MoveTowardTarget() const { return moveTowardTarget; }
    // None when the skill data has no curve.
    const std::shared_ptr<const EasingCurve>& Curve() const { return curve; }
    float MaxSpeed() const { return maxSpeed; }
    bool IgnoreMoveDirection() const { return ignoreMoveDirection; }

private:
    float distance;
    float endFrame;
    float blendTime;
    bool adjustCollider;
    Vector2 moveColliderCenter;
    Vector2 moveColliderSize;
    std::string extras;
    bool isFromUserInput;
    bool moveBackward;
    bool moveTowardTarget;
    // Shared with the clones of the frame and the runs it drives.
    std::shared_ptr<const EasingCurve> curve;
    float maxSpeed;
    bool ignoreMoveDirection;
};

// Describes its timing by durations and not, as Move does, by an end time, so shifting the frame's
// fire time leaves none of these values out of step.
class Jump : public platform::memory::RecycledObject<Jump> {
public:
    Jump(int32_t count, float height, float durationReachMaxHeight, float distance, float durationLandGround,
         bool isFromSignatureSkill, bool disableOnGround, float floatingDuration, bool jumpBackward)
        : count(count),
          height(height),
          durationReachMaxHeight(durationReachMaxHeight),
          distance(distance),
          durationLandGround(durationLandGround),
          isFromSignatureSkill(isFromSignatureSkill),
          disableOnGround(disableOnGround),
          floatingDuration(floatingDuration),
          jumpBackward(jumpBackward) {}

    int32_t Count() const { return count; }
    float Height() const { return height; }
    float DurationReachMaxHeight() const { return durationReachMaxHeight; }
    float Distance() const { return distance; }
    float DurationLandGround() const { return durationLandGround; }
    bool IsFromSignatureSkill() const { return isFromSignatureSkill; }
    bool DisableOnGround() const { return disableOnGround; }
    float FloatingDuration() const { return floatingDuration; }
    bool JumpBackward() const { return jumpBackward; }
    // Changes this record in place, and later reads see the new value. The frame holds its jump in
    // a unique_ptr, so no other frame is affected. EventFrame::Jump() returns a non-const pointer
    // even from a const frame, so constness of the frame does not prevent the call.
    void SetDistance(float value) { distance = value; }

private:
    int32_t count;
    float height;
    float durationReachMaxHeight;
    float distance;
    float durationLandGround;
    bool isFromSignatureSkill;
    bool disableOnGround;
    float floatingDuration;
    bool jumpBackward;
};

// A move toward the target in one of three tiers; the distance thresholds
// choose the tier (a tier whose threshold is 0 or less is skipped).
class MoveTowardDirection {
public:
    using Tiers = std::array<float, 3>;

    // The same index in the three arrays describes one tier. With distances of 3, 0 and 8, the
    // middle tier is skipped and its speed and duration go unused. All three arrays have one type,
    // so passing them in the wrong order compiles.
    MoveTowardDirection(Tiers speed, Tiers duration, Tiers distance, bool moveUntilReachTarget,
                        bool moveUntilReachBySpeed, bool ignoreTargetY, std::string animationName,
                        std::string skipAnimationName)
        : speed(speed),
          duration(duration),
          distance(distance),
          moveUntilReachTarget(moveUntilReachTarget),
          moveUntilReachBySpeed(moveUntilReachBySpeed),
          ignoreTargetY(ignoreTargetY),
          animationName(std::move(animationName)),
          skipAnimationName(std::move(skipAnimationName)) {}

    const Tiers& Speed() const { return speed; }
    const Tiers& Duration() const { return duration; }
    const Tiers& Distance() const { return distance; }
    bool MoveUntilReachTarget() const { return moveUntilReachTarget; }
    bool MoveUntilReachBySpeed() const { return moveUntilReachBySpeed; }
    bool IgnoreTargetY() const { return ignoreTargetY; }
    const std::string& AnimationName() const { return animationName; }
    const std::string& SkipAnimationName() const { return skipAnimationName; }

private:
    Tiers speed;
    Tiers duration;
    Tiers distance;
    bool moveUntilReachTarget;
    bool moveUntilReachBySpeed;
    bool ignoreTargetY;
    std::string animationName;
    std::string skipAnimationName;
};

// One candidate jump of a CornerJump, with the distance threshold used in choosing it and the
// shape of the jump itself.
class CornerJumpElement {
public:
    CornerJumpElement(float distanceThreshold, float height, float durationReachMaxHeight, float durationLandGround)
        : distanceThreshold(distanceThreshold),
          height(height),
          durationReachMaxHeight(durationReachMaxHeight),
          durationLandGround(durationLandGround) {}

    float DistanceThreshold() const { return distanceThreshold; }
    float Height() const { return height; }
    float DurationReachMaxHeight() const { return durationReachMaxHeight; }
    float DurationLandGround() const { return durationLandGround; }

private:
    float distanceThreshold;
    float height;
    float durationReachMaxHeight;
    float durationLandGround;
};

// A jump chosen by distance, then a cast of the skill in slot skillNumber.
class CornerJump {
public:
    // The candidates keep the order in which they were passed; they are neither sorted nor
    // checked, and an empty list is accepted. Both arguments are taken by value and moved, so a
    // caller that moves them in avoids copying the strings and elements.
    CornerJump(std::string skillNumber, std::vector<CornerJumpElement> jumpByDistance)
        : skillNumber(std::move(skillNumber)), jumpByDistance(std::move(jumpByDistance)) {}

    const std::string& SkillNumber() const { return skillNumber; }
    const std::vector<CornerJumpElement>& JumpByDistance() const { return jumpByDistance; }

private:
    std::string skillNumber;
    std::vector<CornerJumpElement> jumpByDistance;
};

class MoveUsingSpeed {
public:
    // startSpeed comes before maxSpeed here, while the fields below are declared with maxSpeed
    // first. The initializers go by name, so each value lands in its own field, but a caller who
    // follows the field order would swap floats without a compile error.
    MoveUsingSpeed(std::string animationName, bool changeFacingDirection, float acceleration, float startSpeed,
                   float maxSpeed, float distance, float delayMove)
        : animationName(std::move(animationName)),
          changeFacingDirection(changeFacingDirection),
          acceleration(acceleration),
          maxSpeed(maxSpeed),
          distance(distance),
          startSpeed(startSpeed),
          delayMove(delayMove) {}

    const std::string& AnimationName() const { return animationName; }
    bool ChangeFacingDirection() const { return changeFacingDirection; }
    // Units per second squared.
    float Acceleration() const { return acceleration; }
    float MaxSpeed() const { return maxSpeed; }
    float Distance() const { return distance; }
    float StartSpeed() const { return startSpeed; }
    float DelayMove() const { return delayMove; }

private:
    std::string animationName;
    bool changeFacingDirection;
    float acceleration;
    float maxSpeed;
    float distance;
    float startSpeed;
    float delayMove;
};

// Holds a length of time and no speed, although the factory parameter that fills it is called
// speed: a value of 2 means a flight of two seconds.
class FlyUpward {
public:
    explicit FlyUpward(float duration) : duration(duration) {}

    float Duration() const { return duration; }

private:
    float duration;
};

// Holds the nearest enemy within radius at an offset given for a caster
// facing left.
class Drag {
public:
    Drag(float duration, float radius, Vector2 dragPositionOffset)
        : duration(duration), radius(radius), dragPositionOffset(dragPositionOffset) {}

    float Duration() const { return duration; }
    float Radius() const { return radius; }
    // Returned exactly as given; nothing in this record mirrors it for a caster who faces right.
    Vector2 DragPositionOffset() const { return dragPositionOffset; }

private:
    float duration;
    float radius;
    Vector2 dragPositionOffset;
};

// A length of time counted in seconds, not an end time like Move's endFrame, so changing the
// frame's fire time does not alter how long the stop is set to last.
class ForceStopMove {
public:
    // explicit keeps a bare float from turning into a stop, or into a FlyUpward, which is also
    // built from a single float.
    explicit ForceStopMove(float durationInSeconds) : durationInSeconds(durationInSeconds) {}

    float DurationInSeconds() const { return durationInSeconds; }

private:
    float durationInSeconds;
};

}  // namespace skills
