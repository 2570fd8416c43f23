/*
 * Flips and turns one effect and checks its local scale and z rotation after each change and after
 * the reset. Flip applies the selected mode, Rotate aims the effect along a velocity, and
 * ResetFlip and ResetAllFlips bring back the state found before. That state is the one from before
 * the first change, even when a Rotate follows a Flip.
 */
#include "av/effects/ParticleRotation.h"

#include <gtest/gtest.h>

#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"

namespace av {
namespace GAME_FILE_LOCAL {

using platform::engine::Vector2;
using platform::engine::Vector3;
using Mode = ParticleRotation::FLIP_MODE;

// An effect with a scale and a turn of its own, so resets show they bring
// back that state and not a default one.
class ParticleRotationTest : public ::testing::Test {
protected:
    ParticleRotationTest() {
        effect_.GetTransform().SetLocalScale({2.0f, 3.0f, 1.0f});
        effect_.GetTransform().SetLocalRotationZ(10.0f);
    }

    Vector3 Scale() const { return effect_.GetTransform().LocalScale(); }
    float Rotation() const { return effect_.GetTransform().LocalRotationZ(); }

    platform::engine::ComponentRegistry registry_;
    platform::engine::Scene scene_{registry_};
    platform::engine::SceneObject& effect_ = scene_.CreateObject("Effect");
    ParticleRotation& rotation_ = effect_.AddComponent<ParticleRotation>();
};

TEST_F(ParticleRotationTest, MirrorModeNegatesXScaleAndASecondFlipMirrorsBack) {
    // No mode is set, so this is the component's default.
    rotation_.Flip();
    EXPECT_EQ(Scale(), (Vector3{-2.0f, 3.0f, 1.0f}));
    EXPECT_FLOAT_EQ(Rotation(), 10.0f);
    rotation_.Flip();
    EXPECT_EQ(Scale(), (Vector3{2.0f, 3.0f, 1.0f}));
}

struct FlipCase {
    const char* name;
    Mode mode;
    // Degrees about each axis, added to the turn the effect already has: 30 about z takes 10 to
    // 40.
    Vector3 axisRotation;
    // Factors for the scale, used by FLIP_SCALE_AND_ROTATION: 2 and 3 times -1 and 0.5 give -2 and
    // 1.5.
    Vector3 axisFlip;
    Vector3 scale;
    float rotation;
};

class ParticleRotationFlip : public ParticleRotationTest, public ::testing::WithParamInterface<FlipCase> {};

TEST_P(ParticleRotationFlip, AppliesItsModeAndResetRestoresTheStateBefore) {
    rotation_.mode = GetParam().mode;
    rotation_.axisRotation = GetParam().axisRotation;
    rotation_.axisFlip = GetParam().axisFlip;
    rotation_.Flip();
    EXPECT_EQ(Scale(), GetParam().scale);
    EXPECT_FLOAT_EQ(Rotation(), GetParam().rotation);
    rotation_.ResetFlip();
    EXPECT_EQ(Scale(), (Vector3{2.0f, 3.0f, 1.0f}));
    EXPECT_FLOAT_EQ(Rotation(), 10.0f);
}

// A half turn about x or y cannot be shown as a flat turn, so it becomes a mirrored scale.
// Mirroring also reverses the sense of the existing turn, which is why 10 ends as -10.
INSTANTIATE_TEST_SUITE_P(
    Modes, ParticleRotationFlip,
    ::testing::Values(FlipCase{"TurnAboutZ", Mode::ROTATION_TRANSFORM, {0, 0, 30}, {1, 1, 1}, {2, 3, 1}, 40.0f},
                      FlipCase{"HalfTurnAboutYMirrors", Mode::ROTATION_TRANSFORM, {0, 180, 0}, {1, 1, 1}, {-2, 3, 1}, -10.0f},
                      FlipCase{"HalfTurnAboutXMirrorsUpsideDown", Mode::ROTATION_TRANSFORM, {-180, 0, 0}, {1, 1, 1}, {2, -3, 1}, -10.0f},
                      FlipCase{"ScaleThenTurn", Mode::FLIP_SCALE_AND_ROTATION, {0, 0, -90}, {-1, 0.5f, 1}, {-2, 1.5f, 1}, -80.0f},
                      FlipCase{"BoneFollowerChangesNothing", Mode::NATIVE_BONE_FOLLOWER, {0, 180, 0}, {-1, 1, 1}, {2, 3, 1}, 10.0f}),
    [](const auto& info) { return info.param.name; });

struct Heading {
    const char* name;
    Vector2 velocity;
    float scaleX;
    // The resulting angle, not an addition: flying left gives 0 although the effect began at 10.
    float rotation;
};

class ParticleRotationRotate : public ParticleRotationTest, public ::testing::WithParamInterface<Heading> {};

// Authored facing (-1, 0): leftward flight only turns, rightward flight is
// mirrored and turned from (1, 0).
TEST_P(ParticleRotationRotate, PointsAlongTheVelocity) {
    // For (-1, 1) the turn from (-1, 0) is 45 degrees clockwise, so -45. For (1, 1) the x scale is
    // negated and the turn from (1, 0) is +45. Straight up does not count as rightward: no mirror,
    // and -90.
    rotation_.Rotate(GetParam().velocity);
    EXPECT_FLOAT_EQ(Scale().x, GetParam().scaleX);
    EXPECT_NEAR(Rotation(), GetParam().rotation, 1e-4f);
    rotation_.ResetAllFlips();
    EXPECT_EQ(Scale(), (Vector3{2.0f, 3.0f, 1.0f}));
    EXPECT_FLOAT_EQ(Rotation(), 10.0f);
}

INSTANTIATE_TEST_SUITE_P(Velocities, ParticleRotationRotate,
                         ::testing::Values(Heading{"Left", {-4, 0}, 2.0f, 0.0f}, Heading{"LeftAndUp", {-1, 1}, 2.0f, -45.0f},
                                           Heading{"LeftAndDown", {-1, -1}, 2.0f, 45.0f}, Heading{"Right", {3, 0}, -2.0f, 0.0f},
                                           Heading{"RightAndUp", {1, 1}, -2.0f, 45.0f}, Heading{"StraightUp", {0, 2}, 2.0f, -90.0f}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ParticleRotationTest, RotateAfterFlipStillResetsToTheStateBeforeBoth) {
    rotation_.Flip();
    rotation_.Rotate({1.0f, 0.0f});
    // A zero velocity has no direction to aim along; it must not spoil the saved state.
    rotation_.Rotate({0.0f, 0.0f});
    rotation_.ResetAllFlips();
    EXPECT_EQ(Scale(), (Vector3{2.0f, 3.0f, 1.0f}));
    EXPECT_FLOAT_EQ(Rotation(), 10.0f);
}

}  // namespace
}  // namespace av
