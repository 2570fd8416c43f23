#pragma once

#include <memory>
#include <string>

namespace av {
class KeyframeCurve;
}

namespace battle {

// The run of a fighter: its speed in world units per second.
struct RunData {
    float runSpeed = 1.0f;

    RunData& SetData(float speed) {
        runSpeed = speed;
        return *this;
    }
};

// A jump: its height, the time up to the top, its horizontal distance and the
// time from the top back to the ground.
struct JumpData {
    float jumpHeight = 1.0f;
    float jumpDurationReachMaxHeight = 1.0f;
    float jumpDistance = 1.0f;
    float jumpDurationLandGround = 1.0f;

    JumpData& SetData(float height, float durationReachMaxHeight, float durationLandGround, float distance);

    // Gravity while rising and while falling (negative).
    float GetGravityJump() const;
    float GetGravityFallGround() const;
    // The take-off speed upwards.
    float GetVelocityVerticalInitial() const;
    // The horizontal speed that covers the distance over the whole jump.
    float GetVeloticyHorizontalInitial() const;
    std::string ToString() const;
};

// A dash: it covers dashDistance in dashDuration along an ease-out speed
// profile, or along the curve times maxSpeed when it has a curve.
class DashData {
public:
    DashData& SetData(float distance, float duration, float blend, bool isBackward,
                      std::shared_ptr<const av::KeyframeCurve> speedCurve, float maximumSpeed,
                      bool ignoresMoveDirection);

    float DashDistance() const { return dashDistance; }
    float DashDuration() const { return dashDuration; }
    float BlendTime() const { return blendTime; }
    bool Backward() const { return backward; }
    bool IgnoreMoveDirection() const { return ignoreMoveDirection; }
    const std::shared_ptr<const av::KeyframeCurve>& Curve() const { return curve; }
    float MaxSpeed() const { return maxSpeed; }

private:
    float dashDistance = 0.0f;
    float dashDuration = 0.0f;
    float blendTime = 0.0f;
    bool backward = false;
    bool ignoreMoveDirection = false;
    std::shared_ptr<const av::KeyframeCurve> curve;
    float maxSpeed = 0.0f;
};

}  // namespace battle
