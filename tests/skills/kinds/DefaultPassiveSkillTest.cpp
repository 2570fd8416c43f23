/*
 * Exercises a passive skill that holds a notification effect on its caster and drops its hits
 * while the caster runs a skill from its frame's ignore list. PassiveFrame builds the melee frame,
 * Cast starts the skill with it, and the tests then advance the battle with Step or call the skill
 * directly. Time is manual and shared with the routine runner, so nothing here waits on a real
 * clock.
 */
#include "skills/kinds/DefaultPassiveSkill.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "av/effects/ParticleAutoReturnToPool.h"
#include "core/Errors.h"
#include "core/routines/KRELCoroutiner.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "platform/engine/scene/SceneObject.h"
#include "skills/assembly/SceneObjectTemplate.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Damage.h"
#include "support/skills/KindTestBattle.h"
#include "support/skills/MeleeHitboxFrame.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using platform::engine::SceneObject;
using testing::FramesOf;

// Goes on the ignore list in PassiveFrame; kOtherSkill is castable but unlisted, which separates
// "a listed skill runs" from "some skill runs".
constexpr const char* kIgnoredSkill = "4_1_1003";
constexpr const char* kOtherSkill = "4_1_1004";

// A passive whose effect objects come from the fake world's scene, each
// with an automatic return (and no pool: a returned effect is destroyed).
// The caster may cast two other skills, one of them on the ignore list of
// the passive's frames.
class DefaultPassiveSkillTest : public ::testing::Test, public testing::KindTestBattle {
protected:
    DefaultPassiveSkillTest() {
        // The routine host is static state that outlives a single test, so the destructor tears it
        // down again; otherwise it would keep pointing at this fixture's destroyed time source.
        core::KRELCoroutiner::UseTime(time);
        world.environment.SetEffectScene(&scene, [](SceneObject& effect) {
            effect.AddComponent<av::ParticleAutoReturnToPool>();
        });
        // CastSkill takes an id, so each skill needs both a factory definition and permission on
        // the caster before a test can cast it.
        for (const char* id : {kIgnoredSkill, kOtherSkill}) {
            world.factory->Define(id, [this] { return world.MakeSkill(5.0f); });
            testing::SkillTestWorld::AllowCasting(Caster(), id);
        }
    }
    ~DefaultPassiveSkillTest() override { core::KRELCoroutiner::DestroyHost(); }

    // The ignore list is set whether or not there is a notification, so the two variants differ in
    // that one field. The 0.4 interval comes back out as the passive's TurnOffDuration.
    std::unique_ptr<EventFrame> PassiveFrame(bool withNotification) const {
        return testing::MeleeHitboxFrame(1.0f, 1, 0.5f, [this, withNotification](MeleeDamageFields& melee) {
            melee.meleeIntervalBetweenHit = 0.4f;
            melee.meleeIgnoreWhileSkillIdsAreUsing = {kIgnoredSkill};
            if (withNotification) melee.meleeNotificationVfxTemplate = notification;
        });
    }

    // Declared before time, which is built from it; members are initialised in declaration order.
    platform::engine::ManualMonotonicClock clock;
    platform::engine::ManualTimeSource time{clock};
    std::shared_ptr<const ObjectTemplate> notification = std::make_shared<SceneObjectTemplate>("Fx/Notice", nullptr);
};

TEST_F(DefaultPassiveSkillTest, HitsAreDroppedOnlyWhileAnIgnoreListedSkillRunsAndTheFrameHasANotification) {
    struct Case {
        const char* name;
        bool withNotification;
        const char* castBefore;
        bool ignored;
    };
    const std::vector<Case> cases = {
        {"nothing cast", true, nullptr, false},
        {"a listed skill running", true, kIgnoredSkill, true},
        {"another skill running", true, kOtherSkill, false},
        {"a listed skill, but no notification", false, kIgnoredSkill, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.castBefore != nullptr) Caster().CastSkill(c.castBefore);
        std::unique_ptr<EventFrame> frame = PassiveFrame(c.withNotification);
        // Taken before the move below. Moving a unique_ptr hands over ownership without relocating
        // the frame, so this reference still names the frame the skill now holds.
        EventFrame& kept = *frame;
        auto& passive = Cast<DefaultPassiveSkill>(FramesOf(std::move(frame)));
        // False in the fourth case even though the listed skill is running: the frame's
        // notification is part of the condition, not only the id match.
        EXPECT_EQ(passive.IsCasterCastingIgnoreListedSkill(), c.ignored);
        const std::shared_ptr<Projectile> hitbox =
            projectiles.CreateProjectile(Caster(), passive, kept, nullptr, {}, 0.5f, {}, Direction::Left);
        EXPECT_EQ(passive.ShouldIgnoreThisHit(kept, *hitbox, {}), c.ignored);
        // The caster is shared by all cases, so the cast skill has to end here or the next case
        // would start with it still running.
        if (c.castBefore != nullptr) Caster().InterruptSkill(c.castBefore);
    }
}

TEST_F(DefaultPassiveSkillTest, ItsNotificationFollowsTheCasterHiddenWhileAListedSkillRuns) {
    auto& passive = Cast<DefaultPassiveSkill>(FramesOf(PassiveFrame(true)));
    EXPECT_EQ(Logged("fighter " + std::to_string(CasterEntity().Id()) + " PlayAnimation"), 0)
        << "a passive plays no animation";
    SceneObject* effect = passive.DamageVfxNotification();
    ASSERT_NE(effect, nullptr);
    EXPECT_FLOAT_EQ(passive.TurnOffDuration(), 0.4f);

    // Moving the caster does not move the effect by itself; the following Step does, and it puts
    // the effect exactly on the caster's position with no offset.
    Caster().Place({3.0f, 1.0f, 0.0f});
    Step();
    EXPECT_EQ(effect->GetTransform().Position(), (Vector3{3.0f, 1.0f, 0.0f}));
    EXPECT_TRUE(effect->ActiveSelf());

    Caster().CastSkill(kIgnoredSkill);
    Step();
    // The effect is switched off, not destroyed, so the same pointer can be checked again once the
    // listed skill is interrupted.
    EXPECT_FALSE(effect->ActiveSelf());
    Caster().InterruptSkill(kIgnoredSkill);
    Step();
    EXPECT_TRUE(effect->ActiveSelf());
}

TEST_F(DefaultPassiveSkillTest, ItsNotificationGoesBackWhenTheSkillFinishesOrIsInterrupted) {
    for (const bool interrupted : {false, true}) {
        SCOPED_TRACE(interrupted ? "interrupted" : "finished");
        auto& passive = Cast<DefaultPassiveSkill>(FramesOf(PassiveFrame(true)));
        // A handle is taken while the skill still has its effect, because afterwards
        // DamageVfxNotification answers null and a raw pointer might dangle.
        const platform::engine::ObjectHandle effect = passive.DamageVfxNotification()->Handle();
        if (interrupted) {
            passive.Interrupt();
        } else {
            passive.OnFinish(Caster());
        }
        EXPECT_EQ(passive.DamageVfxNotification(), nullptr);
        SceneObject* left = effect.Get();
        // Both outcomes count as returned: the object may already be gone, or still be reachable
        // but marked destroyed.
        EXPECT_TRUE(left == nullptr || left->IsDestroyed());
    }
}

TEST_F(DefaultPassiveSkillTest, ANotificationThatCannotBeMadeIsLoggedAndTheSkillGoesOn) {
    // Without a scene no effect object can be made, so the steps below run the skill's update with
    // a null notification.
    world.environment.SetEffectScene(nullptr);
    auto& passive = Cast<DefaultPassiveSkill>(FramesOf(PassiveFrame(true)));
    EXPECT_EQ(passive.DamageVfxNotification(), nullptr);
    EXPECT_NO_THROW(Step(3));
    Caster().CastSkill(kIgnoredSkill);
    // The ignore check depends on the template configured in the frame, not on whether an effect
    // object was actually created.
    EXPECT_TRUE(passive.IsCasterCastingIgnoreListedSkill()) << "the frame is kept all the same";
}

TEST_F(DefaultPassiveSkillTest, ItEndsWhenItsConfiguredDurationIsUsedUp) {
    // Has to be set before Cast. Step 49 must fall short of 1.0 and step 51 must have reached it,
    // which fits a step of about 0.02 (0.98, then 1.02). Step 50 is left unchecked, since float
    // rounding could decide it either way.
    config->duration = 1.0f;
    auto& passive = Cast<DefaultPassiveSkill>(FramesOf(PassiveFrame(true)));
    Step(49);
    EXPECT_FALSE(passive.IsFinish());
    Step(2);
    EXPECT_TRUE(passive.IsFinish());
}

// The skill needs melee damage in its first frame; a ranger frame makes the cast itself throw,
// before any step runs.
TEST_F(DefaultPassiveSkillTest, AFirstFrameWithAnotherKindOfDamageIsAConfigurationError) {
    DamageFields fields;
    fields.projectileType = ProjectileType::Ranger;
    EXPECT_THROW(Cast<DefaultPassiveSkill>(FramesOf(
                     EventFrame::OfDamageWithRangerProjectile(0.0f, std::move(fields), RangerDamageFields{}))),
                 core::InvalidCastError);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
