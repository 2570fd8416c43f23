/*
 * Exercises modifiers that move a fighter or change how it is moved: knockbacks, knockdowns,
 * bubbles, devours and the two knock weights. Each first settles on a moving direction or stat
 * change when attached, then runs on updates until its time, a landing or a removal ends it. What
 * happened is read from two places: the world's log, which holds the fighter's own calls such as
 * Dash, Jump and turns, and the target's motion, which holds dashes, pulls and runs asked of it
 * directly. Ground contact and the caster's facing or position therefore have to be set before the
 * modifier is attached.
 */
#include "ModifierTest.h"
#include "skills/engine/EngineErrors.h"

namespace skills::testing {
namespace GAME_FILE_LOCAL {

class DisplacementModifiersTest : public ModifierTest {
protected:
    // By default the projectile sits to the right of the fighter, so a plain knockback pushes to
    // the left.
    std::shared_ptr<KnockbackModifier> Knockback(KnockbackRecord record, Vector3 projectile = {1.0f, 0.0f, 0.0f}) {
        return std::make_shared<KnockbackModifier>(Make(std::move(record)), projectile, caster, target);
    }
    // The moving directions the fighter was turned to, in order.
    std::vector<std::string> Turns() const {
        // Entries are matched as whole strings, so a different id or wording yields no turn. The
        // oldest turn comes first: front() is the direction chosen at attach, while later ones
        // come from the modifier ending.
        std::vector<std::string> turns;
        for (const std::string& entry : world.log->Entries()) {
            if (entry == "fighter 1 MoveLeft") turns.push_back("left");
            if (entry == "fighter 1 MoveRight") turns.push_back("right");
        }
        return turns;
    }
};

// --- Knockback -------------------------------------------------------------------------

struct KnockDirectionCase {
    const char* name;
    // The three flags are ranked: the caster's facing first, then toward the projectile, then away
    // from the caster. With none set, the push goes away from the projectile.
    bool casterFacing;
    bool towardProjectile;
    bool useCasterPosition;
    float projectileX;
    Direction casterFaces;
    const char* direction;
};

class KnockbackDirectionTest : public DisplacementModifiersTest,
                               public ::testing::WithParamInterface<KnockDirectionCase> {};

TEST_P(KnockbackDirectionTest, TheFirstRuleThatAppliesChoosesTheDirection) {
    const KnockDirectionCase& c = GetParam();
    caster.Fighter().Face(c.casterFaces);
    KnockbackRecord record;
    record.casterFacing = c.casterFacing;
    record.towardProjectile = c.towardProjectile;
    record.useCasterPosition = c.useCasterPosition;
    fighter.AddModifier(Knockback(record, {c.projectileX, 0.0f, 0.0f}));
    // Guards front() below, which must not be called on an empty list.
    ASSERT_FALSE(Turns().empty());
    EXPECT_EQ(Turns().front(), c.direction);
}

// A projectile at 0 is level with the fighter, and the tie goes left whether the push is toward it
// or away. In the case where the caster's facing wins, a projectile at 1 would pull to the right,
// yet the caster facing left sends the fighter left.
INSTANTIATE_TEST_SUITE_P(
    Rules, KnockbackDirectionTest,
    ::testing::Values(
        KnockDirectionCase{"SourceOnTheFighterPushesLeft", false, false, false, 0.0f, Direction::Right, "left"},
        KnockDirectionCase{"TowardAProjectileOnTheFighterGoesLeft", false, true, false, 0.0f, Direction::Right, "left"},
        KnockDirectionCase{"AwayFromAProjectileOnTheLeft", false, false, false, -1.0f, Direction::Right, "right"},
        KnockDirectionCase{"TowardAProjectileOnTheLeft", false, true, false, -1.0f, Direction::Right, "left"},
        KnockDirectionCase{"AwayFromTheCasterOnTheLeft", false, false, true, 1.0f, Direction::Right, "right"},
        KnockDirectionCase{"CasterFacingWinsOverTowardProjectile", true, true, false, 1.0f, Direction::Left, "left"},
        KnockDirectionCase{"CasterFacingRight", true, false, true, 1.0f, Direction::Right, "right"},
        KnockDirectionCase{"TowardProjectileWinsOverCasterPosition", false, true, true, 1.0f, Direction::Right,
                           "right"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DisplacementModifiersTest, AGroundedFighterDashesAndAnAirborneOneIsPushedAtHighAccess) {
    fighter.AddModifier(Knockback({}));
    EXPECT_TRUE(Logged("fighter 1 Dash 3 0.5 -1 false false false false 0 false"));
    // On the ground the push goes through the fighter's own Dash, so nothing may reach the motion
    // directly; in the air it is the other way round.
    EXPECT_TRUE(target.motion.dashes.empty());

    fighter.InterruptOngoingModifiers();
    fighter.SetOnGround(false);
    // Without clearing, the grounded dash logged above would still be found by the check that no
    // further Dash follows.
    world.log->Clear();
    fighter.AddModifier(Knockback({}));
    EXPECT_TRUE(Logs("fighter 1 Dash").empty());
    EXPECT_EQ(target.motion.velocity, (Vector2{0.0f, 0.0f}));
    ASSERT_EQ(target.motion.dashes.size(), 1u);
    const DashRequest& dash = target.motion.dashes.front();
    EXPECT_EQ(dash.accessLevel, AccessLevel::HighAccess);
    EXPECT_FLOAT_EQ(dash.distance, 3.0f);
    EXPECT_FLOAT_EQ(dash.duration, 0.5f);
    EXPECT_FLOAT_EQ(dash.blendTime, 0.1f);
    EXPECT_TRUE(dash.forceClearVelocityXWhenFinish);
    EXPECT_FALSE(dash.influenceByEnvironment);
    EXPECT_FALSE(dash.isFromUserInput);
}

struct KnockAnimationCase {
    const char* name;
    bool interrupt;
    const char* playing;
    bool playsBeHit;
    bool playsIdleAtTheEnd;
};

class KnockbackAnimationTest : public DisplacementModifiersTest,
                               public ::testing::WithParamInterface<KnockAnimationCase> {};

TEST_P(KnockbackAnimationTest, BeHitInterruptsOnlyWhenAskedOrIdle) {
    const KnockAnimationCase& c = GetParam();
    // An empty name means no animation is started at all.
    if (*c.playing) fighter.PlayAnimation(c.playing);
    // Drops the entry from the setup above; in the Idle case it would otherwise pass for the Idle
    // expected at the end.
    world.log->Clear();
    KnockbackRecord record;
    record.interruptTargetSkill = c.interrupt;
    fighter.AddModifier(Knockback(record));
    EXPECT_EQ(Logged("fighter 1 PlayAnimation BeHit"), c.playsBeHit);
    // 26 steps are 0.52 s, just past the dash's 0.5 s.
    Step(26);
    EXPECT_FALSE(Carries(ModifierType::Knockback));
    EXPECT_EQ(Logged("fighter 1 PlayAnimation Idle"), c.playsIdleAtTheEnd);
    EXPECT_EQ(target.motion.velocity, (Vector2{0.0f, 0.0f}));
    EXPECT_EQ(Turns().back(), "right") << "the moving direction follows the facing again";
}

// The one case that shows no BeHit is an attack without the interrupt flag, and it gets no Idle at
// the end either, so the attack is left running. Where BeHit was played, the knockback closes it
// with Idle.
INSTANTIATE_TEST_SUITE_P(Animations, KnockbackAnimationTest,
                         ::testing::Values(KnockAnimationCase{"AttackGoesOn", false, "Attack", false, false},
                                           KnockAnimationCase{"IdleIsHit", false, "Idle", true, true},
                                           KnockAnimationCase{"NothingPlayingIsHit", false, "", true, true},
                                           KnockAnimationCase{"InterruptingHitsAnAttack", true, "Attack", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DisplacementModifiersTest, AMonsterClampedToTheGroundStaysKnockedUntilItLands) {
    target.clampedToGround = true;
    fighter.SetOnGround(false);
    fighter.AddModifier(Knockback({}));
    // 40 steps are 0.8 s, well beyond the 0.5 s dash, so it is the missing ground contact that
    // holds the knockback.
    Step(40);
    EXPECT_TRUE(Carries(ModifierType::Knockback));
    fighter.SetOnGround(true);
    // Landing is noticed on an update, so one step has to pass before the modifier goes.
    Step();
    EXPECT_FALSE(Carries(ModifierType::Knockback));
}

TEST_F(DisplacementModifiersTest, TheKnockbackLoopPlaysForTheDashOnTheGroundAndEndsWithItsParticles) {
    fighter.AddModifier(Knockback({}));
    EXPECT_TRUE(target.LiveEffects().empty());
    // The loop starts with the first update and not at attach, hence the empty list before this
    // step.
    Step();
    EXPECT_EQ(target.LiveEffects(), std::vector<std::string>{FxPath(EffectPathIndex::KnockbackModifierLoop)});
    // The particles are timed to the dash's duration of 0.5 s, which is why they can run out
    // without the modifier stopping them.
    EXPECT_TRUE(Logged("1 restart fx3 for 0.5"));
    Step(30);
    EXPECT_FALSE(Carries(ModifierType::Knockback));
    EXPECT_EQ(target.LiveEffects().size(), 1u) << "never handed back by the modifier";
}

TEST_F(DisplacementModifiersTest, KnocksHaveNoDurationToShow) {
    auto knockback = Knockback({});
    // A knock has no fixed time to report, so asking throws instead of returning a made-up value;
    // callers that show durations must not ask these two kinds.
    EXPECT_THROW(knockback->Duration(), NotImplementedError);
    EXPECT_THROW(knockback->TimeRemaining(), NotImplementedError);
    auto knockdown = std::make_shared<KnockdownModifier>(
        std::make_unique<DefaultKnockdownInfo>(1, 1, 1, 1, 1, 1, 1, false, false, false, 0, false), Vector3{},
        Vector3{}, caster, target);
    EXPECT_THROW(knockdown->Duration(), NotImplementedError);
    EXPECT_THROW(knockdown->TimeRemaining(), NotImplementedError);
}

TEST_F(DisplacementModifiersTest, ADistanceAdjustedBeforeTheHitIsTheOnePushed) {
    auto record = Make(KnockbackRecord{});
    // Changes the distance from 3 to 7.5 while the record is still at hand, before it is moved
    // into the modifier. The duration in the expected dash stays 0.5.
    record->dash.AdjustDistance(7.5f);
    fighter.AddModifier(std::make_shared<KnockbackModifier>(std::move(record), Vector3{}, caster, target));
    EXPECT_TRUE(Logged("fighter 1 Dash 7.5 0.5 -1 false false false false 0 false"));
}

// --- Knockdown ------------------------------------------------------------------------------

class KnockdownTest : public DisplacementModifiersTest {
protected:
    // The flags fall back to the projectile rule, and the projectile sits to the right, so a
    // default knockdown throws to the left. The height is 8, the value the bounces are measured
    // against.
    std::shared_ptr<KnockdownModifier> Knockdown(bool bouncing, bool useCasterPosition = false,
                                                 bool useCasterFacing = false, bool useVelocity = false,
                                                 Vector3 projectile = {1.0f, 0.0f, 0.0f},
                                                 Vector3 velocity = {1.0f, 0.0f, 0.0f}) {
        return std::make_shared<KnockdownModifier>(
            std::make_unique<DefaultKnockdownInfo>(1.0f, 5.0f, 8.0f, 1.0f, 1.0f, 4.0f, 3.0f, useCasterPosition,
                                                   useCasterFacing, useVelocity, 0.25f, bouncing),
            projectile, velocity, caster, target);
    }
};

TEST_F(KnockdownTest, ABouncingKnockdownThrowsThenBouncesAnEighthAndASixteenthOnLanding) {
    auto knockdown = Knockdown(true);
    fighter.AddModifier(knockdown);
    // The fighter has to leave the ground first, or there is no landing for the bounce to react
    // to.
    fighter.SetOnGround(false);
    Step(10);
    fighter.SetOnGround(true);
    // One update with ground contact is what turns the landing into the first bounce; the second
    // landing below works the same way.
    Step();
    fighter.SetOnGround(false);
    Step(10);
    fighter.SetOnGround(true);
    Step(3);

    // The first number is the height: 8 for the throw, 8 / 8 = 1 for the first bounce and 8 / 16 =
    // 0.5 for the second. The third number shrinks alike, from 4 to 0.5 and 0.25.
    EXPECT_EQ(Logs("fighter 1 Jump"), (std::vector<std::string>{"fighter 1 Jump 8 1 4 1 false 0.25 false",
                                                                 "fighter 1 Jump 1 0.5 0.5 0.5 false 0.25 false",
                                                                 "fighter 1 Jump 0.5 0.16666667 0.25 0.16666667 false 0.25 false"}));
    // The knockdown's own record comes first, followed by one for each of the two bounces, so
    // index 2 is the second bounce.
    ASSERT_EQ(knockdown->KnockdownInfos().size(), 3u);
    const auto& second = *knockdown->KnockdownInfos()[2];
    EXPECT_FLOAT_EQ(second.Duration(), 0.5f);
    EXPECT_EQ(second.Level(), 999.0f);
    // The last record asks for no further bounce, which ends the chain after two.
    EXPECT_FALSE(second.ShouldPerformBouncing());
    EXPECT_TRUE(Logged("fighter 1 PlayAnimation Knockdown"));
    EXPECT_EQ(target.LiveEffects(), std::vector<std::string>{FxPath(EffectPathIndex::KnockdownModifierBegin)});

    // 24 steps have run so far, so this reaches step 149, or 2.98 s, with the knockdown still on.
    // Five more make 3.08 s, past its end at about 3 s.
    Step(125);
    EXPECT_TRUE(Carries(ModifierType::Knockdown));
    Step(5);
    EXPECT_FALSE(Carries(ModifierType::Knockdown)) << "the bounces do not lengthen it";
}

TEST_F(KnockdownTest, WithoutBouncingItThrowsOnceAndABounceNotStartedInTimeNeverHappens) {
    fighter.AddModifier(Knockdown(false));
    // The fighter stays on the ground for 4 s, and without the bouncing flag that contact must not
    // trigger a second jump.
    Step(200);
    EXPECT_EQ(Logs("fighter 1 Jump").size(), 1u);

    fighter.AddModifier(Knockdown(true));
    // Kept in the air for 4 s, longer than the knockdown lasts, so the landing comes after it has
    // ended.
    fighter.SetOnGround(false);
    Step(200);
    fighter.SetOnGround(true);
    Step(5);
    // The log was not cleared, so the two jumps are one throw from each knockdown and no bounce.
    EXPECT_EQ(Logs("fighter 1 Jump").size(), 2u);
}

TEST_F(KnockdownTest, AKnockdownMadeAfterABouncingOneEndedHoldsOnlyItsOwnRecords) {
    // Builds a bouncing knockdown and drops it at once. Records kept in shared state would survive
    // this and turn up in the next one.
    Knockdown(true).reset();
    const auto knockdown = Knockdown(false);
    ASSERT_EQ(knockdown->KnockdownInfos().size(), 1u);
    EXPECT_EQ(knockdown->KnockdownInfos()[0]->Height(), 8.0f);
    EXPECT_FALSE(knockdown->KnockdownInfos()[0]->ShouldPerformBouncing());
}

struct KnockdownDirectionCase {
    const char* name;
    // The order of the flags here is not their rank: the caster's facing comes first, then the
    // velocity, then the caster's position, and the projectile is the fallback.
    bool useCasterPosition;
    bool useCasterFacing;
    bool useVelocity;
    float projectileX;
    float velocityX;
    const char* direction;
};

class KnockdownDirectionTest : public KnockdownTest, public ::testing::WithParamInterface<KnockdownDirectionCase> {};

TEST_P(KnockdownDirectionTest, TheFirstRuleThatAppliesChoosesTheDirection) {
    const KnockdownDirectionCase& c = GetParam();
    // The caster faces left throughout, so a result of right proves that another rule decided.
    caster.Fighter().Face(Direction::Left);
    fighter.AddModifier(Knockdown(false, c.useCasterPosition, c.useCasterFacing, c.useVelocity,
                                  {c.projectileX, 0.0f, 0.0f}, {c.velocityX, 0.0f, 0.0f}));
    ASSERT_FALSE(Turns().empty());
    EXPECT_EQ(Turns().front(), c.direction);
}

// In the first case a velocity of 5 and the caster's position would both send the fighter right,
// but the facing wins with left. In the second, the velocity of -1 gives left although the
// position flag is set too. A projectile at 5 would push left, so right in the fourth case comes
// from the caster's position.
INSTANTIATE_TEST_SUITE_P(
    Rules, KnockdownDirectionTest,
    ::testing::Values(KnockdownDirectionCase{"CasterFacingLeft", true, true, true, 5.0f, 5.0f, "left"},
                      KnockdownDirectionCase{"VelocityToTheLeft", true, false, true, 5.0f, -1.0f, "left"},
                      KnockdownDirectionCase{"VelocityToTheRight", false, false, true, 5.0f, 1.0f, "right"},
                      KnockdownDirectionCase{"AwayFromTheCaster", true, false, false, 5.0f, 0.0f, "right"},
                      KnockdownDirectionCase{"AwayFromTheProjectile", false, false, false, 0.0f, 0.0f, "left"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Bubble -----------------------------------------------------------------------------------

class BubbleTest : public DisplacementModifiersTest {
protected:
    // Gives the bubble's inner poison its 100 per tick, half of this attack.
    BubbleTest() { caster.stats.SetBase(FighterStat::Attack, 200.0f); }

    // Caster and target come before the two vectors in this constructor, unlike in the knock
    // modifiers, where they come last.
    std::shared_ptr<BubbleModifier> Bubble(BubbleRecord record, Vector3 projectile = {1.0f, 0.0f, 0.0f},
                                           Vector3 velocity = {1.0f, 0.0f, 0.0f}) {
        return std::make_shared<BubbleModifier>(Make(std::move(record)), caster, target, projectile, velocity);
    }
};

TEST_F(BubbleTest, AGroundedBubbleDashesAgainstTheMovingDirectionWithoutFloatGravity) {
    fighter.AddModifier(Bubble({}));
    // The distance is negative, so the fighter drifts 2 against the way it is turned, over 2 s.
    EXPECT_TRUE(Logged("fighter 1 Dash -2 2 0 false false false false 0 false"));
    EXPECT_TRUE(Turns().empty()) << "the default mode keeps the moving direction";
    EXPECT_TRUE(Logged("fighter 1 PlayAnimation Shackle"));
    EXPECT_EQ(static_cast<int32_t>(fighter.State()), 9);
}

TEST_F(BubbleTest, AnAirborneBubbleFloatsWithItsGravity) {
    // Ground contact at attach decides the path: in the air the dash goes to the motion directly,
    // and it carries a gravity of its own.
    fighter.SetOnGround(false);
    fighter.AddModifier(Bubble({}));
    EXPECT_EQ(target.motion.velocity, (Vector2{0.0f, 0.0f}));
    ASSERT_EQ(target.motion.dashes.size(), 1u);
    const DashRequest& dash = target.motion.dashes.front();
    EXPECT_EQ(dash.accessLevel, AccessLevel::HighAccess);
    EXPECT_FLOAT_EQ(dash.distance, -2.0f);
    EXPECT_FLOAT_EQ(dash.duration, 2.0f);
    EXPECT_FLOAT_EQ(dash.blendTime, 0.1f);
    EXPECT_EQ(dash.minSpeedOnAir, -1.0f);
    EXPECT_EQ(dash.bubbleGravity, 0.5f);
}

struct BubbleDirectionCase {
    // The mode sets the way the fighter is turned, not the way it drifts; as the distance is
    // negative, the two are opposite.
    BubbleModifier::DirectionMode mode;
    Direction casterFaces;
    float projectileX;
    float velocityX;
    const char* direction;
};

class BubbleDirectionTest : public BubbleTest, public ::testing::WithParamInterface<BubbleDirectionCase> {};

TEST_P(BubbleDirectionTest, TheModeChoosesTheMovingDirection) {
    const BubbleDirectionCase& c = GetParam();
    caster.Fighter().Face(c.casterFaces);
    BubbleRecord record;
    record.directionMode = c.mode;
    fighter.AddModifier(Bubble(record, {c.projectileX, 0.0f, 0.0f}, {c.velocityX, 0.0f, 0.0f}));
    ASSERT_FALSE(Turns().empty());
    EXPECT_EQ(Turns().front(), c.direction);
}

using BubbleMode = BubbleModifier::DirectionMode;
// The turn is toward the source so that the negative distance carries the fighter away: with a
// projectile at 1 it turns right and drifts left. A caster facing right gives left, so the drift
// follows the caster's facing. A projectile level with the fighter counts as left, and a velocity
// of 0 gives right.
INSTANTIATE_TEST_SUITE_P(Modes, BubbleDirectionTest,
                         ::testing::Values(BubbleDirectionCase{BubbleMode::UseCasterPosition, Direction::Left, 0, 0, "left"},
                                           BubbleDirectionCase{BubbleMode::UseProjectilePostion, Direction::Left, 0, 0, "left"},
                                           BubbleDirectionCase{BubbleMode::UseProjectilePostion, Direction::Left, 1, 0, "right"},
                                           BubbleDirectionCase{BubbleMode::UseCasterDirection, Direction::Right, 0, 0, "left"},
                                           BubbleDirectionCase{BubbleMode::UseCasterDirection, Direction::Left, 0, 0, "right"},
                                           BubbleDirectionCase{BubbleMode::UseProjectileVelocity, Direction::Left, 0, 1, "left"},
                                           BubbleDirectionCase{BubbleMode::UseProjectileVelocity, Direction::Left, 0, 0, "right"}));

TEST_F(BubbleTest, ItsPoisonAndShackleLiveAndEndWithItOutOfTheFightersSight) {
    BubbleRecord record;
    record.playVfx = true;
    auto bubble = Bubble(record);
    fighter.AddModifier(bubble);
    // The inner poison and shackle are run by the bubble itself and do not appear in the fighter's
    // list, so code that searches the list by type will not find them.
    ASSERT_EQ(fighter.GetListModifiers().size(), 1u);
    EXPECT_EQ(target.LiveEffects(), std::vector<std::string>{FxPath(EffectPathIndex::LastHopeFx)});
    EXPECT_FLOAT_EQ(bubble->InnerPoison().DamagePerTick(), 100.0f);
    // A poison on its own slows the run to 4 by default; the one inside the bubble leaves it at 5.
    EXPECT_FLOAT_EQ(Stat(FighterStat::RunSpeed), 5.0f);

    Step(101);
    EXPECT_FALSE(Carries(ModifierType::Bubble));
    ASSERT_EQ(target.hits.size(), 1u) << "one poison tick in its two seconds of 20 ms steps";
    EXPECT_FLOAT_EQ(target.hits.front().damage, 100.0f);
    EXPECT_EQ(target.hits.front().damageType, config::DamageType::Magical);
    EXPECT_TRUE(target.LiveEffects().empty());
    // Nothing else would take back what the inner modifiers changed, so their effects, stat
    // changes and motion all have to end along with the bubble.
    EXPECT_EQ(target.stats.ChangesInForce(), 0u);
    EXPECT_EQ(target.motion.velocity, (Vector2{0.0f, 0.0f}));
}

TEST_F(BubbleTest, ABubbleShowsTheEffectItsRecordNames) {
    BubbleRecord record;
    record.playVfx = true;
    // A name in the record replaces the effect that the bubble shows otherwise.
    record.fxPath = "soap";
    fighter.AddModifier(Bubble(record));
    EXPECT_EQ(target.LiveEffects(), std::vector<std::string>{"soap"});
}

// --- Devour ------------------------------------------------------------------------------------

class DevourTest : public DisplacementModifiersTest {
protected:
    std::shared_ptr<DevourModifier> Devour(DevourRecord record) {
        return std::make_shared<DevourModifier>(Make(std::move(record)), caster, target, Vector3{},
                                                Vector3{});
    }
};

struct DevourSideCase {
    const char* name;
    float casterX;
    // The pull that applies while the fighter moves right; the next field is its counterpart for
    // moving left.
    Vector2 right;
    Vector2 left;
};

class DevourSideTest : public DevourTest, public ::testing::WithParamInterface<DevourSideCase> {};

TEST_P(DevourSideTest, ThePullIsAsConfiguredFromTheLeftAndTradedAndNegatedFromTheRight) {
    caster.Fighter().Place({GetParam().casterX, 0.0f, 0.0f});
    DevourRecord record;
    record.directionMode = DevourModifier::DirectionMode::UseCasterPosition;
    // A jump value is what brings the second pull; a default record yields just the run pull.
    record.jumpValue = {0.5f, 0.25f};
    fighter.AddModifier(Devour(record));
    ASSERT_EQ(target.motion.pulls.size(), 2u);
    EXPECT_EQ(target.motion.pulls[0].type, VelocityModifierType::Run);
    EXPECT_EQ(target.motion.pulls[0].valueRight, GetParam().right);
    EXPECT_EQ(target.motion.pulls[0].valueLeft, GetParam().left);
    EXPECT_EQ(target.motion.pulls[1].type, VelocityModifierType::Jump);
}

// From the left the values are 2 and -1 as configured. From the right they swap places and change
// sign: right becomes -(-1) = 1 and left becomes -2, so the pull still works toward the caster.
INSTANTIATE_TEST_SUITE_P(Sides, DevourSideTest,
                         ::testing::Values(DevourSideCase{"CasterOnTheLeft", -2.0f, {2.0f, 0.0f}, {-1.0f, 0.0f}},
                                           DevourSideCase{"CasterOnTheRight", 2.0f, {1.0f, 0.0f}, {-2.0f, 0.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DevourTest, AFighterHeldByAKindThatStopsDevoursGetsNoPullButRunsOnceFree) {
    auto shackle = std::make_shared<ShackleModifier>(Make(ShackleRecord{}), target);
    fighter.AddModifier(shackle);
    DevourRecord record;
    // Long enough for the devour to outlast the shackle: only 5 steps, 0.1 s, pass in this test.
    record.duration = 2.0f;
    auto devour = Devour(record);
    fighter.AddModifier(devour);
    EXPECT_TRUE(target.motion.pulls.empty());
    Step(3);
    // While the shackle holds, updates ask for no run either, so the devour waits without ending.
    EXPECT_TRUE(target.motion.runs.empty());

    fighter.RemoveModifier(*shackle);
    Step(2);
    // One run request for each of the two updates after the release.
    ASSERT_EQ(target.motion.runs.size(), 2u);
    EXPECT_EQ(target.motion.runs.front().accessLevel, AccessLevel::InvalidAccess);
    EXPECT_FLOAT_EQ(target.motion.runs.front().runSpeed, 0.001f);
    EXPECT_TRUE(target.motion.pulls.empty()) << "pulls are added only at attach";
}

TEST_F(DevourTest, ItsPullsGoWhenItEnds) {
    auto devour = Devour({});
    fighter.AddModifier(devour);
    ASSERT_EQ(target.motion.pulls.size(), 1u);
    ASSERT_EQ(devour->Cookies().size(), 1u);
    // The cookie holds the ids of the added pulls, one for the single pull here, and is what lets
    // the modifier remove them at its end. The cast must name the exact stored type, or it throws.
    EXPECT_EQ(std::any_cast<std::vector<int32_t>>(devour->Cookies()[0]).size(), 1u);
    Step(51);
    EXPECT_FALSE(Carries(ModifierType::Devour));
    EXPECT_TRUE(target.motion.pulls.empty());
}

// --- Knock weights ------------------------------------------------------------------------------

struct WeightCase {
    const char* name;
    bool knockback;
    float first;
    float second;
};

class KnockWeightTest : public DisplacementModifiersTest, public ::testing::WithParamInterface<WeightCase> {};

TEST_P(KnockWeightTest, AReplacedWeightIsGivenBackBeforeTheNewcomerAddsItsOwn) {
    const WeightCase& c = GetParam();
    const FighterStat stat = c.knockback ? FighterStat::KnockbackWeight : FighterStat::KnockdownWeight;
    // The return type is spelled out because the two branches return pointers to different
    // classes, from which a lambda cannot deduce one type.
    auto make = [&](float weight) -> std::shared_ptr<Modifier> {
        WeightRecord record;
        record.weight = weight;
        if (c.knockback) return std::make_shared<KnockbackWeightModifier>(Make(record), target);
        return std::make_shared<KnockdownWeightModifier>(Make(record), target);
    };
    auto first = make(c.first);
    // A weight of 0 or more counts as a buff, a negative one as a debuff.
    EXPECT_EQ(first->IsBuff(), c.first >= 0.0f);
    fighter.AddModifier(first);
    EXPECT_FLOAT_EQ(Stat(stat), c.first);
    fighter.AddModifier(make(c.second));
    // The base is 0, so the stat shows the newcomer's weight alone: 2 followed by 3 must read 3
    // and not 5, and -1 followed by 0.5 must read 0.5 and not -0.5.
    EXPECT_FLOAT_EQ(Stat(stat), c.second);
    Step(51);
    EXPECT_FLOAT_EQ(Stat(stat), 0.0f);
    EXPECT_EQ(target.stats.ChangesInForce(), 0u);
}

// For both stats the cases cover a positive and a negative first weight, and one of them crosses
// from a debuff to a buff on replacement.
INSTANTIATE_TEST_SUITE_P(Weights, KnockWeightTest,
                         ::testing::Values(WeightCase{"KnockbackHeavier", true, 2.0f, 3.0f},
                                           WeightCase{"KnockbackLighter", true, -1.0f, 0.5f},
                                           WeightCase{"KnockdownHeavier", false, 4.0f, 1.0f},
                                           WeightCase{"KnockdownLighter", false, -2.0f, -0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace skills::testing
