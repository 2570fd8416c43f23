/*
 * Casts a StoneFormSkill in a small simulated battle and checks its smash and return, its hitbox
 * debug boxes, its damage numbers and its effect. Cast starts the skill on the fixture's caster,
 * and Step runs the updates in which the timeline frames fire. Where one result is to be read by
 * itself, a test calls the skill's method directly instead of waiting for a frame. Caster
 * position, velocity and attack values are set before the call that depends on them.
 */
#include "skills/kinds/StoneFormSkill.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/camera/DebugShapes.h"
#include "battle/camera/GizmoRenderer.h"
#include "battle/damage/AttackComponent.h"
#include "battle/movement/MovementComponent.h"
#include "core/ecs/Entity.h"
#include "platform/engine/scene/SceneObject.h"
#include "skills/assembly/SceneObjectTemplate.h"
#include "skills/engine/events/EventFrame.h"
#include "support/skills/KindTestBattle.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using testing::FramesOf;

// The same tiers fill all three slots, so the frame behaves alike whichever slot is used.
std::unique_ptr<EventFrame> MoveFrame(float at) {
    const MoveTowardDirection::Tiers tiers{5.0f, 0.1f, 1.0f};
    return EventFrame::OfMoveTowardTarget(at, tiers, tiers, tiers, false, false, false, "", "");
}

class StoneFormSkillTest : public ::testing::Test, public testing::KindTestBattle {
protected:
    battle::MovementComponent& Movement() { return *CasterEntity().GetComponent<battle::MovementComponent>(); }
};

TEST_F(StoneFormSkillTest, TheFirstMoveSmashesStraightDownAndEveryLaterOneReturns) {
    world.environment.SetMap(-10.0f, 10.0f, 8.0f, 0.0f);
    Caster().Place({2.0f, 3.0f, 0.0f});
    Movement().velocity = {4.0f, -1.0f};
    auto& stone = Cast<StoneFormSkill>();
    struct Case {
        Vector3 casterAt;
        Vector3 direction;
    };
    // From (2, 3): down to the ground, then back toward (2, 3) from wherever
    // the caster is.
    const std::vector<Case> requests = {
        {{2.0f, 3.0f, 0.0f}, {0.0f, -1.0f, 0.0f}},
        {{2.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}},
        {{5.0f, -1.0f, 0.0f}, {-0.6f, 0.8f, 0.0f}},
        {{2.0f, 3.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
    };
    // One cast serves all the rows, so their order matters: the first request smashes and the
    // later ones return. From (5, -1) back to (2, 3) is (-3, 4), of length 5, hence (-0.6, 0.8).
    // The last row is already at the start point and must give a zero vector, with no division by
    // the zero distance.
    for (std::size_t i = 0; i < requests.size(); ++i) {
        SCOPED_TRACE(i);
        Caster().Place(requests[i].casterAt);
        const Vector3 direction = stone.DirectionTowardTarget(false);
        EXPECT_NEAR(direction.x, requests[i].direction.x, 1e-5f);
        EXPECT_NEAR(direction.y, requests[i].direction.y, 1e-5f);
        EXPECT_EQ(stone.DirectionRequestCount(), static_cast<int32_t>(i + 1));
        // The start point must stay at (2, 3) even while the rows put the caster elsewhere, or the
        // return would aim at the wrong place.
        EXPECT_EQ(stone.PositionAtStartOfSmashing(), (Vector3{2.0f, 3.0f, 0.0f}));
    }
    EXPECT_FLOAT_EQ(Movement().velocity.x, 0.0f) << "the smash stops the caster's horizontal speed";
    EXPECT_FLOAT_EQ(Movement().velocity.y, -1.0f);
}

TEST_F(StoneFormSkillTest, ItsTimelinesMoveEventsAskForTheDirectionOneEach) {
    // An update lasts about 0.02 s, so 12 of them reach 0.24 s and pass the last frame at 0.2 s.
    auto& stone = Cast<StoneFormSkill>(FramesOf(MoveFrame(0.0f), MoveFrame(0.1f), MoveFrame(0.2f)));
    Step(12);
    EXPECT_EQ(stone.DirectionRequestCount(), 3);
}

TEST_F(StoneFormSkillTest, EachHitboxShowsAMagentaBoxThatFollowsItAndOutlivesTheSkillByASecond) {
    auto& stone = Cast<StoneFormSkill>(FramesOf(HitboxFrame(0.0f, 2, 0.5f)));
    Step();
    ASSERT_EQ(stone.Projectiles().size(), 2u);
    ASSERT_EQ(Gizmos().requests.size(), 2u);
    for (const battle::GizmoDrawRequest& request : Gizmos().requests) {
        // The hitbox life of 0.5 s plus one second.
        EXPECT_FLOAT_EQ(request.duration, 1.5f);
        const auto& box = dynamic_cast<const battle::CubeShape&>(*request.shape);
        EXPECT_EQ(box.color, HitboxDebugShapes::kHitboxColor);
        EXPECT_EQ(box.size, (Vector3{2.0f, 1.0f, 0.0f}));
    }
    stone.Projectiles()[0]->SetPosition({4.0f, 2.0f, 0.0f});
    Step();
    EXPECT_EQ(Gizmos().requests[0].shape->GetPos(), stone.Projectiles()[0]->Position());
    stone.OnPreFinish(Caster());
    stone.OnFinish(Caster());
    // Ending the skill leaves the durations alone, unlike SuicideMeleeSkill, which sets them to 0
    // when it ends.
    for (const battle::GizmoDrawRequest& request : Gizmos().requests) EXPECT_FLOAT_EQ(request.duration, 1.5f);
}

TEST_F(StoneFormSkillTest, ItsHitsDealTheAttackPartScaledAgainstTheBossAtTheHitbox) {
    CasterEntity().GetComponent<battle::AttackComponent>()->originalDamageAgainstBoss = 0.5f;
    struct Case {
        const char* tag;
        float damage;  // (factor x 2 x 100 + 10) x 1.5
    };
    // Tag "b" gets the boss bonus, a factor of 1 + 0.5: (1.5 x 2 x 100 + 10) x 1.5 = 465. Tag
    // "mb_1" keeps factor 1, which gives (200 + 10) x 1.5 = 315.
    for (const Case c : {Case{"b", 465.0f}, Case{"mb_1", 315.0f}}) {
        SCOPED_TRACE(c.tag);
        core::Entity& monster = Monster({-1.0f, 0.0f, 0.0f}, c.tag);
        std::unique_ptr<EventFrame> frame = HitboxFrame(0.0f);
        // Taken before the pointer is moved into the cast; the frame object itself stays at the
        // same address.
        EventFrame& hitboxFrame = *frame;
        auto& stone = Cast<StoneFormSkill>(FramesOf(std::move(frame)));
        Step();
        ASSERT_EQ(stone.Projectiles().size(), 1u);
        Projectile& hitbox = *stone.Projectiles()[0];
        const battle::DamageInfo info = stone.ConstructDamageInfo(hitboxFrame, monster.Id(), hitbox);
        EXPECT_FLOAT_EQ(info.damage, c.damage);
        EXPECT_EQ(info.damageSource, DamageSource::Skill);
        EXPECT_EQ(info.collidedProjectilePosition, hitbox.Position());
        EXPECT_EQ(info.collidedProjectileSize, (Vector2{}));
        EXPECT_TRUE(info.playBeHitVfx);
        EXPECT_FALSE(info.IsWindbox());
    }
}

TEST_F(StoneFormSkillTest, ItsEffectPlaysAtTheCasterAndAFailureIsLogged) {
    world.environment.SetEffectScene(&scene);
    Caster().Place({3.0f, 2.0f, 0.0f});
    auto& stone = Cast<StoneFormSkill>();
    auto effect = std::make_shared<SceneObjectTemplate>("Fx/Stone", nullptr);
    const auto frame = EventFrame::OfVfx(0.0f, {effect}, false, false, false, CoordinateOrigin::CasterPosition,
                                         {-2.0f, 1.0f});
    stone.PlayVfx(*frame);
    // The (-2, 1) given to the frame does not shift the effect away from the caster.
    EXPECT_EQ(scene.FindRoot("vfx 1")->GetTransform().Position(), (Vector3{3.0f, 2.0f, 0.0f}));
    world.environment.SetEffectScene(nullptr);
    EXPECT_NO_THROW(stone.PlayVfx(*frame));
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
