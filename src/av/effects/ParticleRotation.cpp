/*
 * Mirrors and turns an effect through its local scale and z rotation. Flip and Rotate save the
 * original state before their first change, and ResetFlip writes it back and forgets it. Flip
 * builds on the current state, while Rotate starts from the saved scale.
 */
#include "av/effects/ParticleRotation.h"

#include <cmath>
#include <numbers>

#include "platform/engine/scene/Transform.h"

namespace av {
namespace {

constexpr float kDegreesPerRadian = 180.0f / std::numbers::pi_v<float>;

// Whether an angle in degrees is a half turn (within a hundredth of a degree).
bool IsHalfTurn(float degrees) {
    // Whole turns and the sign drop out, so -180 and 540 both count as half turns.
    const float turned = std::fmod(std::abs(degrees), 360.0f);
    return std::abs(turned - 180.0f) < 0.01f;
}

}  // namespace

void ParticleRotation::SaveOnce() {
    if (saved_) return;
    const auto& transform = GetTransform();
    saved_ = Saved{transform.LocalScale(), transform.LocalRotationZ()};
}

void ParticleRotation::Turn(platform::engine::Vector3 euler) {
    auto& transform = GetTransform();
    auto scale = transform.LocalScale();
    float rotation = transform.LocalRotationZ();
    if (IsHalfTurn(euler.x)) {
        scale.y = -scale.y;
        // A mirror reverses the sense of a turn, so the angle changes sign with the scale. From 30
        // degrees, euler (0, 180, 10) negates scale.x and gives -30 + 10 = -20.
        rotation = -rotation;
    }
    if (IsHalfTurn(euler.y)) {
        scale.x = -scale.x;
        rotation = -rotation;
    }
    transform.SetLocalScale(scale);
    transform.SetLocalRotationZ(rotation + euler.z);
}

void ParticleRotation::Flip() {
    SaveOnce();
    auto& transform = GetTransform();
    switch (mode) {
        case FLIP_MODE::FLIP: {
            auto scale = transform.LocalScale();
            scale.x = -scale.x;
            transform.SetLocalScale(scale);
            break;
        }
        case FLIP_MODE::ROTATION_TRANSFORM:
            Turn(axisRotation);
            break;
        case FLIP_MODE::FLIP_SCALE_AND_ROTATION: {
            const auto scale = transform.LocalScale();
            transform.SetLocalScale({scale.x * axisFlip.x, scale.y * axisFlip.y, scale.z * axisFlip.z});
            Turn(axisRotation);
            break;
        }
        // These modes leave the transform alone, though SaveOnce has already stored its state.
        case FLIP_MODE::ROTATION_PARTICLE:
        case FLIP_MODE::ROTATION_WITH_STARTSPEED:
        case FLIP_MODE::NATIVE_BONE_FOLLOWER:
            break;
    }
}

void ParticleRotation::ResetFlip() {
    if (!saved_) return;
    auto& transform = GetTransform();
    transform.SetLocalScale(saved_->scale);
    transform.SetLocalRotationZ(saved_->rotationZ);
    // Clearing the saved state lets the next flip or turn record a fresh one.
    saved_.reset();
}

void ParticleRotation::ResetAllFlips() { ResetFlip(); }

void ParticleRotation::Rotate(platform::engine::Vector2 velocity) {
    if (velocity.x == 0.0f && velocity.y == 0.0f) return;
    SaveOnce();
    auto& transform = GetTransform();
    // Starting from the saved scale keeps repeated calls from mirroring back and forth while the
    // effect flies right.
    auto scale = saved_->scale;
    float angle = 0.0f;
    if (velocity.x > 0.0f) {
        scale.x = -scale.x;  // mirrored, the effect faces (1, 0)
        angle = std::atan2(velocity.y, velocity.x);
    } else {
        // Negating both parts measures the angle from (-1, 0): velocity (-1, -1) gives atan2(1,
        // 1), a turn of 45 degrees. Straight up or down also takes this branch, unmirrored.
        angle = std::atan2(-velocity.y, -velocity.x);
    }
    transform.SetLocalScale(scale);
    // The angle replaces the local rotation instead of adding to it, so calling this every frame
    // does not accumulate.
    transform.SetLocalRotationZ(angle * kDegreesPerRadian);
}

}  // namespace av
