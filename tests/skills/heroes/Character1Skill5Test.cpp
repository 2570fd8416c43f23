/*
 * Checks a skill that changes its caster's run speed in two timed phases: from a standstill up to
 * full speed, then back down to a standstill. The caster is an entity of a real movement world, so
 * the tests can compare the modifier the skill holds with the speed the movement component
 * reports. A cast goes through CastOn, StepTo then brings the skill's clock to an exact number of
 * 20 ms updates, and the tests read speed, jumpability and logged animations. Ending the skill in
 * whatever way has to give the speed back.
 */
#include "skills/heroes/Character1Skill5.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/movement/MovementComponent.h"
#include "core/Errors.h"
#include "core/ecs/Entity.h"
#include "skills/assembly/Dependencies.h"
#include "skills/assembly/SkillData.h"
#include "support/battle/MovementTestWorld.h"
#include "support/skills/HitPipelineDoubles.h"
#include "support/skills/KindTestBattle.h"

namespace skills {
namespace GAME_FILE_LOCAL {

// Phase 1 from 0.05 s to 0.25 s, phase 2 from 0.35 s to 0.55 s of the skill's
// clock; the steps of 20 ms never land on a window's edge.
constexpr const char* kRamp =
    R"({"phase1StartTime": 0.05, "phase1DurationInSeconds": 0.2, "phase1Anim": "Skill5_Go",)"
    R"( "phase2StartTime": 0.35, "phase2DurationInSeconds": 0.2, "phase2Anim": "Skill5_Stop"})";

// Hero 1 standing on the ground of a movement world (or floating above
// it), casting its stop-and-go skill.
class Character1Skill5Test : public ::testing::Test, public testing::KindTestBattle {
protected:
    Character1Skill5Test() { config->extras = kRamp; }
    // The skill goes before the world its caster stands in.
    ~Character1Skill5Test() override { skill.reset(); }

    Character1Skill5& CastOn(core::Entity& caster) {
        heroEntity = &caster;
        // Registered under the entity's id, which is how the tests find this fighter's lines in
        // the log.
        heroFighter = world.AddFighter(caster.Id(), "hero", {0.0f, 0.0f, 0.0f});
        // Built by hand because the caster's entity lives in the movement world, while spawner,
        // environment and buffs come from the fixture's own world. The list keeps the dependencies
        // alive after this function returns.
        dependencies.push_back(std::make_unique<Dependencies>(
            SkillData(2.0f, 10.0f, config::DamageType::Physical, true, config,
                                              SkillData::ExtraStats{}),
            &projectiles, nullptr, &ground.world, &world.monsterSpawner, &world.environment, &world.buffFactory,
            &routines, std::make_shared<testing::MarkingAdjustment>(), &events, nullptr, nullptr, &hero, nullptr));
        auto made = std::make_shared<Character1Skill5>(*dependencies.back());
        // Taken before the move; the reference stays valid because the skill member then owns the
        // object.
        Character1Skill5& cast = *made;
        skill = std::move(made);
        cast.OnCast(*heroFighter);
        return cast;
    }
    Character1Skill5& CastOnTheGround() {
        core::Entity& standing = ground.AddFighter({0.0f, 0.0f, 0.0f});
        // Lets the movement world settle the fighter before the cast, since the stop before phase
        // 1 applies to a caster on the ground and not to one in the air.
        ground.Step(3);
        return CastOn(standing);
    }
    battle::MovementComponent& Movement() { return *heroEntity->GetComponent<battle::MovementComponent>(); }
    // Steps the skill until its clock shows `steps` updates.
    void StepTo(int steps) {
        // The target is counted from the cast, not from the last call, so StepTo(3) followed by
        // StepTo(12) takes nine more steps. A target already reached does nothing.
        while (stepsTaken < steps) {
            Step();
            ++stepsTaken;
        }
    }

    // A member of this class is destroyed before those of its bases, and the skill is inherited.
    // Without the reset in the destructor the skill would end after this world was gone, while
    // still having a run speed to give back.
    battle::testing::MovementTestWorld ground;
    core::Entity* heroEntity = nullptr;
    std::shared_ptr<testing::RecordingFighter> heroFighter;
    int stepsTaken = 0;
};

TEST_F(Character1Skill5Test, TheRunSpeedStopsRampsUpThenDownAndTheLastValueHoldsBetweenAndAfterThePhases) {
    Character1Skill5& skill5 = CastOnTheGround();
    const float s = Movement().OriginalRunSpeed();
    ASSERT_GT(s, 0.0f);
    // The modifier is added to the base speed s. In phase 1 it is -(1 - t / 0.2) * s: step 3 is at
    // 0.06 s, so t = 0.01 and the result is -0.95 s. In phase 2 it is -(t / 0.2) * s: step 20 is
    // at 0.40 s, so t = 0.05 and the result is -0.25 s.
    const struct {
        int steps;
        float modifier;  // times the base run speed
        bool jumpable;
    } walk[] = {
        {1, -1.0f, true},      // stopped before phase 1
        {3, -0.95f, true},     // 0.01 s into phase 1
        {12, -0.05f, true},    // 0.19 s into phase 1
        {15, -0.05f, true},    // between the phases: the last phase-1 value
        {20, -0.25f, false},   // 0.05 s into phase 2
        {27, -0.95f, false},   // 0.19 s into phase 2
        {40, -0.95f, false},   // after phase 2: almost a full stop stays
    };
    for (const auto& w : walk) {
        SCOPED_TRACE(w.steps);
        StepTo(w.steps);
        ASSERT_TRUE(skill5.HeldRunSpeedModifier().has_value());
        EXPECT_NEAR(*skill5.HeldRunSpeedModifier(), w.modifier * s, 1e-4f);
        EXPECT_NEAR(Movement().RunSpeed(), (1.0f + w.modifier) * s, 1e-4f) << "one modifier held at a time";
        EXPECT_EQ(skill5.IsJumpable(), w.jumpable);
    }
    // Many updates fall inside each phase, yet its animation may start just once.
    EXPECT_EQ(Logged("fighter " + std::to_string(heroEntity->Id()) + " PlayAnimation Skill5_Go"), 1);
    EXPECT_EQ(Logged("fighter " + std::to_string(heroEntity->Id()) + " PlayAnimation Skill5_Stop"), 1);
    EXPECT_TRUE(skill5.IsMoveable());
}

TEST_F(Character1Skill5Test, WhereThePhasesOverlapPhaseOneHolds) {
    config->extras = R"({"phase1StartTime": 0.05, "phase1DurationInSeconds": 0.2,)"
                     R"( "phase2StartTime": 0.1, "phase2DurationInSeconds": 0.2})";
    Character1Skill5& skill5 = CastOnTheGround();
    const float s = Movement().OriginalRunSpeed();
    StepTo(6);  // 0.07 s into phase 1, 0.02 s into phase 2
    // Phase 1 is 0.07 / 0.2 = 0.35 of the way up, so the speed is 0.35 s. Phase 2, at a tenth of
    // its length, would have given 0.9 s.
    EXPECT_NEAR(*skill5.HeldRunSpeedModifier(), 0.35f * s - s, 1e-4f);
    EXPECT_TRUE(skill5.IsJumpable()) << "phase 2 was not looked at";
    StepTo(14);  // phase 1 is over, 0.18 s into phase 2
    // 0.18 / 0.2 = 0.9 of the way down leaves a tenth of the speed.
    EXPECT_NEAR(*skill5.HeldRunSpeedModifier(), 0.1f * s - s, 1e-4f);
    EXPECT_FALSE(skill5.IsJumpable());
}

TEST_F(Character1Skill5Test, CastInTheAirTheHeroIsNotStoppedBeforePhaseOne) {
    Character1Skill5& skill5 = CastOn(ground.AddFloatingFighter({0.0f, 3.0f, 0.0f}));
    const float s = Movement().OriginalRunSpeed();
    // 0.04 s, still before phase 1 begins at 0.05 s; the next step is the first inside it.
    StepTo(2);
    EXPECT_FALSE(skill5.HeldRunSpeedModifier().has_value());
    EXPECT_FLOAT_EQ(Movement().RunSpeed(), s);
    StepTo(3);
    EXPECT_NEAR(*skill5.HeldRunSpeedModifier(), -0.95f * s, 1e-4f);
}

TEST_F(Character1Skill5Test, JumpingOrRecoveringForbidsAnotherJump) {
    Character1Skill5& skill5 = CastOnTheGround();
    EXPECT_TRUE(skill5.IsJumpable());
    skill5.OnJumpBegin();
    EXPECT_FALSE(skill5.IsJumpable());
    skill5.OnJumpEnd();
    EXPECT_TRUE(skill5.IsJumpable());
}

TEST_F(Character1Skill5Test, TheRunSpeedComesBackHoweverTheSkillEnds) {
    const struct {
        const char* name;
        std::function<void(Character1Skill5&, Character&)> end;
    } cases[] = {
        {"finished", [](Character1Skill5& s, Character& c) { s.OnPreFinish(c); s.OnFinish(c); }},
        {"interrupted", [](Character1Skill5& s, Character&) { s.Interrupt(); }},
        {"the caster died", [](Character1Skill5& s, Character&) { s.OnDeath(nullptr); }},
        {"gone with its battle", [this](Character1Skill5&, Character&) { skill.reset(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case casts a new skill on a new fighter; with the old count StepTo(20) would take
        // no steps at all.
        stepsTaken = 0;
        Character1Skill5& skill5 = CastOnTheGround();
        const float s = Movement().OriginalRunSpeed();
        StepTo(20);
        // Makes sure a modifier is held at this point, as otherwise the check after the end would
        // prove nothing.
        ASSERT_LT(Movement().RunSpeed(), s);
        // The last case destroys the skill in here, so the reference must not be used after this
        // call.
        c.end(skill5, *heroFighter);
        EXPECT_FLOAT_EQ(Movement().RunSpeed(), s);
        skill.reset();
    }
}

TEST_F(Character1Skill5Test, PhasesOfNoLengthJumpToTheirEndAndBadExtrasAreRefused) {
    config->extras = R"({"phase1StartTime": 0.0, "phase1DurationInSeconds": 0.0,)"
                     R"( "phase2StartTime": 0.02, "phase2DurationInSeconds": 0.0})";
    Character1Skill5& skill5 = CastOnTheGround();
    const float s = Movement().OriginalRunSpeed();
    // One step puts the clock at 0.02 s, where phase 2 starts and ends. Its end is a full stop,
    // hence -s; dividing no elapsed time by no length would give NaN instead.
    StepTo(1);
    ASSERT_TRUE(skill5.HeldRunSpeedModifier().has_value());
    EXPECT_FLOAT_EQ(*skill5.HeldRunSpeedModifier(), -s) << "a phase of no length is at its end at once, never NaN";

    config->extras = R"({"phase1StartTime": "soon"})";
    EXPECT_THROW(Character1Skill5{MakeDependencies()}, core::ArgumentError);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
