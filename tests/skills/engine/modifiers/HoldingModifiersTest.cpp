/*
 * Checks the modifiers that hold a fighter in place or change how it is shown: stun, shackle,
 * freeze, vanish and blood bond. Tests attach a modifier through fighter.AddModifier, then read
 * the fighter's state, the fake target's motion, hits and live effects, and the shared text log.
 * What a modifier took at attach, such as the animation pause, visibility or effects, must be
 * returned when it ends or is replaced. Blood bonds differ: a new bond inherits the effects,
 * elapsed interval and stack of the one before it, so the order of attaches matters.
 */
#include <functional>

#include "ModifierTest.h"
#include "core/DLog.h"
#include "skills/engine/projectiles/Projectile.h"
#include "support/core/LogCapture.h"
#include "support/skills/SkillTestWorld.h"

namespace skills::testing {
namespace GAME_FILE_LOCAL {

using State = Character::CharacterState;

class HoldingModifiersTest : public ModifierTest {};

struct HoldCase {
    const char* name;
    // A factory and not a ready modifier, because the test attaches a fresh one in each of its two
    // passes.
    std::function<std::shared_ptr<Modifier>(FakeModifierEntity& target, FakeModifierEntity& caster)> make;
    // An empty string means that no attach animation is checked.
    const char* animation;  // played at attach
    int32_t state;          // the fighter's state once admitted
};

class HoldAtAttachTest : public HoldingModifiersTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(HoldAtAttachTest, AnAirborneFighterStopsWhereItIsAndAGroundedOneKeepsItsVelocity) {
    for (const bool grounded : {true, false}) {
        SCOPED_TRACE(grounded ? "grounded" : "airborne");
        // Ends the hold left by the previous pass, so that the second attach meets a free fighter.
        fighter.InterruptOngoingModifiers();
        fighter.SetOnGround(grounded);
        target.motion.velocity = {3.0f, -2.0f};
        // Without this an animation logged in the grounded pass would satisfy the check in the
        // airborne one.
        world.log->Clear();

        ASSERT_TRUE(fighter.AddModifier(GetParam().make(target, caster)));

        // Velocity is cleared only in the air: (3, -2) survives on the ground and becomes (0, 0)
        // for an airborne fighter.
        const Vector2 expected = grounded ? Vector2{3.0f, -2.0f} : Vector2{0.0f, 0.0f};
        EXPECT_EQ(target.motion.velocity, expected);
        EXPECT_EQ(static_cast<int32_t>(fighter.State()), GetParam().state);
        // Tests the first character, so an empty name skips the check.
        if (*GetParam().animation) {
            EXPECT_TRUE(Logged(std::string("fighter 1 PlayAnimation ") + GetParam().animation));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, HoldAtAttachTest,
    ::testing::Values(
        HoldCase{"Stun", [](auto& t, auto&) { return std::make_shared<StunModifier>(Make(StunRecord{}), t); }, "BeHit",
                 30},
        HoldCase{"Shackle", [](auto& t, auto&) { return std::make_shared<ShackleModifier>(Make(ShackleRecord{}), t); },
                 "Shackle", 40},
        HoldCase{"BloodBond",
                 [](auto& t, auto& c) { return std::make_shared<BloodBondModifier>(Make(BloodBondRecord{}), c, t); },
                 "Shackle", 45},
        HoldCase{"Freeze",
                 [](auto& t, auto&) {
                     // Freeze takes an info object built from plain values where the other kinds
                     // take a record.
                     return std::make_shared<FreezeModifier>(std::make_unique<DefaultFreezeInfo>(1.0f, 1.0f, false, false), t);
                 },
                 "", 60}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Stun ---------------------------------------------------------------------------

struct StunAnimationCase {
    float transition;
    int updatesBeforeStun;  // -1: "Stun" never plays
};

class StunAnimationTest : public HoldingModifiersTest, public ::testing::WithParamInterface<StunAnimationCase> {};

// The duration of 5 s is well beyond the 8 updates of 0.125 s, so the stun cannot end while the
// animation is being watched.
TEST_P(StunAnimationTest, BeHitPlaysAtOnceAndStunOnceTheTransitionHasGoneBy) {
    StunRecord record;
    record.duration = 5.0f;
    record.animTransitionTime = GetParam().transition;
    fighter.AddModifier(std::make_shared<StunModifier>(Make(record), target));
    EXPECT_EQ(Logs("fighter 1 PlayAnimation"), std::vector<std::string>{"fighter 1 PlayAnimation BeHit"});

    for (int update = 1; update <= 8; ++update) {
        // 0.125 s is exact in binary, so the sum meets the transition time without rounding error.
        Step(1, 0.125f);
        const bool stunPlayed = Logged("fighter 1 PlayAnimation Stun");
        EXPECT_EQ(stunPlayed, GetParam().updatesBeforeStun >= 0 && update >= GetParam().updatesBeforeStun)
            << "update " << update;
    }
    // Logged only tells that the animation played; this makes sure it was not started again on
    // later updates.
    EXPECT_LE(Logs("fighter 1 PlayAnimation Stun").size(), 1u);
}

// 0.5 / 0.125 gives update 4 and 0.375 / 0.125 gives update 3. A transition of zero or less leaves
// the fighter in BeHit and does not switch at once.
INSTANTIATE_TEST_SUITE_P(Transitions, StunAnimationTest,
                         ::testing::Values(StunAnimationCase{0.5f, 4}, StunAnimationCase{0.375f, 3},
                                           StunAnimationCase{0.0f, -1}, StunAnimationCase{-1.0f, -1}));

TEST_F(HoldingModifiersTest, AStunShowsItsLoopAtTheHeadFollowsItAndHandsItBack) {
    StunRecord record;
    record.playVfx = true;
    auto stun = std::make_shared<StunModifier>(Make(record), target);
    fighter.AddModifier(stun);
    ASSERT_EQ(target.LiveEffects(), std::vector<std::string>{FxPath(EffectPathIndex::StunLoop)});
    EXPECT_TRUE(Logged("1 spawn fx5 at (0,2)"));

    fighter.Place({4.0f, 0.0f, 0.0f});
    Step();
    // The effect keeps its height of 2 above the fighter and catches up with the move on the next
    // step.
    EXPECT_EQ(target.PlaceOf(*target.LiveObjects().front()), (Vector3{4.0f, 2.0f, 0.0f}));
    // Removal long before expiry takes the same way out: the effect is returned and the state goes
    // back to Default.
    fighter.RemoveModifier(*stun);
    EXPECT_TRUE(target.LiveEffects().empty());
    EXPECT_EQ(fighter.State(), State::Default);
}

// --- Shackle --------------------------------------------------------------------------

TEST_F(HoldingModifiersTest, AShackleShowsTheRecordsEffectOrElseTheTablesOnTheBody) {
    // A path in the record wins; an empty one falls back to the effect table. Each shackle is
    // removed before the next is attached, so the effects of the two rounds cannot mix.
    for (const std::string path : {"chains", ""}) {
        ShackleRecord record;
        record.playVfx = true;
        record.vfxPath = path;
        auto shackle = std::make_shared<ShackleModifier>(Make(record), target);
        fighter.AddModifier(shackle);
        const std::string expected = path.empty() ? FxPath(EffectPathIndex::ShackleLoop) : path;
        EXPECT_TRUE(Logged("1 spawn " + expected + " at (0,1)"));
        fighter.RemoveModifier(*shackle);
        EXPECT_TRUE(target.LiveEffects().empty());
    }
}

TEST_F(HoldingModifiersTest, AShackleWithoutEffectShowsNothing) {
    fighter.AddModifier(std::make_shared<ShackleModifier>(Make(ShackleRecord{}), target));
    EXPECT_TRUE(target.LiveEffects().empty());
}

// --- Freeze --------------------------------------------------------------------------------

struct FreezeLookCase {
    bool material;
    bool lock;
    bool grounded;
    std::vector<std::string> effects;  // live while frozen
    bool frozenLook;
};

class FreezeLookTest : public HoldingModifiersTest, public ::testing::WithParamInterface<FreezeLookCase> {};

TEST_P(FreezeLookTest, PausesTheAnimationShowsItsLooksAndTakesThemBack) {
    const FreezeLookCase& c = GetParam();
    // Gives the target a material set that writes to the log, which the frozen and original lines
    // are read from.
    target.materials.emplace(world.log, 1);
    fighter.SetOnGround(c.grounded);
    auto freeze = std::make_shared<FreezeModifier>(std::make_unique<DefaultFreezeInfo>(1.0f, 1.0f, c.material, c.lock),
                                                   target);
    fighter.AddModifier(freeze);

    EXPECT_TRUE(fighter.IsAnimationPaused());
    EXPECT_EQ(target.LiveEffects(), c.effects);
    EXPECT_EQ(Logged("1 materials frozen"), c.frozenLook);

    // 51 steps of 20 ms make 1.02 s, just past the freeze.
    Step(51);
    EXPECT_FALSE(Carries(ModifierType::Freeze));
    EXPECT_FALSE(fighter.IsAnimationPaused());
    EXPECT_TRUE(target.LiveEffects().empty());
    // The original look is restored only where the frozen one was applied.
    EXPECT_EQ(Logged("1 materials original"), c.frozenLook);
}

// The lock effect needs the ground: the same flag shows it in the third row and nothing in the
// fourth, where the fighter is airborne. The material and lock flags work independently, and the
// last row has both.
INSTANTIATE_TEST_SUITE_P(
    Flags, FreezeLookTest,
    ::testing::Values(FreezeLookCase{false, false, true, {}, false},
                      FreezeLookCase{true, false, true, {}, true},
                      FreezeLookCase{false, true, true, {FxPath(EffectPathIndex::Freeze)}, false},
                      FreezeLookCase{false, true, false, {}, false},
                      FreezeLookCase{true, true, true, {FxPath(EffectPathIndex::Freeze)}, true}));

// The old freeze must unpause before the new one pauses. In the opposite order the counts would be
// the same but the fighter would end up unpaused while still frozen. The material failure is
// logged and does not stop the attach, so the pause and the lock effect are still in place.
TEST_F(HoldingModifiersTest, AFreezeReplacedByAnotherLetsItPauseAnewAndAFailingMaterialIsLogged) {
    target.materials.emplace(world.log, 1);
    target.materials->failing = true;
    test_support::LogCapture captured;
    fighter.AddModifier(std::make_shared<FreezeModifier>(std::make_unique<DefaultFreezeInfo>(1.0f, 1.0f, true, true), target));
    fighter.AddModifier(std::make_shared<FreezeModifier>(std::make_unique<DefaultFreezeInfo>(1.0f, 1.0f, true, true), target));

    EXPECT_NE(captured.Text().find("no material set to switch"), std::string::npos);
    EXPECT_EQ(Logs("fighter 1 PauseAnimation").size(), 2u);
    EXPECT_EQ(Logs("fighter 1 UnpauseAnimation").size(), 1u);
    EXPECT_TRUE(fighter.IsAnimationPaused());
    EXPECT_EQ(target.LiveEffects(), std::vector<std::string>{FxPath(EffectPathIndex::Freeze)});
}

// --- Vanish ----------------------------------------------------------------------------------

TEST_F(HoldingModifiersTest, ASecondVanishKeepsTheFighterHiddenAndTheLastOneShowsItAgain) {
    fighter.AddModifier(std::make_shared<VanishModifier>(Make(VanishRecord{})));
    EXPECT_FALSE(fighter.IsVisible());
    fighter.AddModifier(std::make_shared<VanishModifier>(Make(VanishRecord{})));
    // Replacement must not show the fighter even for a moment, so the log is searched as well as
    // the current visibility.
    EXPECT_FALSE(Logged("fighter 1 TurnVisibility true"));
    EXPECT_FALSE(fighter.IsVisible());
    EXPECT_EQ(fighter.State(), State::Default);

    // Only the last vanish is left to expire, and its end is what turns the fighter visible.
    Step(51);
    EXPECT_TRUE(fighter.IsVisible());
    EXPECT_TRUE(fighter.GetListModifiers().empty());
}

// --- Blood bond --------------------------------------------------------------------------------

// A projectile that stays where it is made; only its identity matters here.
class ParkedProjectile : public Projectile {
public:
    using Projectile::Projectile;
    std::shared_ptr<Collider> GetCollider() override { return nullptr; }
    void PickInterestedOnesFrom(std::span<Character* const>, std::vector<Character*>&) override {}
    void UpdateTrajectory(float) override {}
    bool IsFinish() const override { return false; }
    void OnDestroy() override {}
    Vector3 Position() const override { return {}; }
    Vector3 Velocity() const override { return {}; }
    float Rotation() const override { return 0.0f; }
    void SetVelocity(Vector3) override {}
    void SetPosition(Vector3) override {}
    void SetTrajectory(std::unique_ptr<Trajectory>) override {}
    std::shared_ptr<Trajectory> GetTrajectory() const override { return nullptr; }
};

class BloodBondTest : public HoldingModifiersTest {
protected:
    // Attaches a bond from caster to target and returns it, so that a test can ask for its stack
    // or remove it later. Admission is checked here, which spares the callers from doing it.
    std::shared_ptr<BloodBondModifier> Bond(BloodBondRecord record = {}) {
        auto bond = std::make_shared<BloodBondModifier>(Make(std::move(record)), caster, target);
        EXPECT_TRUE(fighter.AddModifier(bond));
        return bond;
    }
    // Returns the amounts without judging the hits, so caster, type and flags have to be checked
    // by the test that needs them.
    std::vector<float> Drains() const {
        std::vector<float> amounts;
        for (const DamageInfo& hit : target.hits) amounts.push_back(hit.damage);
        return amounts;
    }
};

struct DrainCase {
    const char* name;
    int bonds;           // landing one after another at the start
    float interval;
    int steps;           // of 0.25 s after the last bond
    std::vector<float> drains;
};

class BloodBondDrainTest : public BloodBondTest, public ::testing::WithParamInterface<DrainCase> {};

// Each new bond replaces the one before and raises the stack, so several bonds drain in one larger
// hit and not in several hits.
TEST_P(BloodBondDrainTest, DrainsCurrentHealthTimesScaleTimesStackEveryInterval) {
    const DrainCase& c = GetParam();
    for (int i = 0; i < c.bonds; ++i) {
        BloodBondRecord record;
        record.interval = c.interval;
        record.duration = 10.0f;
        Bond(record);
    }
    // Set after the attaches: a drain uses the health at the moment it happens, so 800 counts here
    // and not the value the bonds found.
    target.health = 800.0f;
    Step(c.steps, 0.25f);
    EXPECT_EQ(Drains(), c.drains);
    for (const DamageInfo& hit : target.hits) {
        EXPECT_EQ(hit.casterId, 2);
        EXPECT_EQ(hit.targetId, 1);
        EXPECT_EQ(hit.damageType, config::DamageType::Pure);
        EXPECT_FALSE(hit.playBeHitVfx);
        EXPECT_FALSE(hit.isHealer);
    }
}

// One bond takes a tenth of 800, which is 80, and the stack multiplies it to 160 and 240. Three
// steps make 0.75 s, too short for the first drain; eight make 2 s and give two. The repeated
// amounts also show that hits do not lower the fake target's health.
INSTANTIATE_TEST_SUITE_P(Stacks, BloodBondDrainTest,
                         ::testing::Values(DrainCase{"FirstDrainOneIntervalAfterAttach", 1, 1.0f, 3, {}},
                                           DrainCase{"OneBondEverySecond", 1, 1.0f, 8, {80.0f, 80.0f}},
                                           DrainCase{"TwoBondsDrainTwice", 2, 1.0f, 4, {160.0f}},
                                           DrainCase{"ThreeBondsDrainThrice", 3, 0.5f, 4, {240.0f, 240.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BloodBondTest, ASuccessorTakesTheCoreAndLinksOverAndTheIntervalRunsOn) {
    auto first = Bond();
    Step(3, 0.25f);
    fighter.Place({1.0f, 0.0f, 0.0f});
    auto second = Bond();
    EXPECT_EQ(second->StackCount(), 2);
    // 0.75 s were handed over: the successor drains 0.25 s after its attach.
    Step(1, 0.25f);
    // Two stacks of a tenth of 1000 health make 200. If the successor had started its interval
    // anew, nothing would have drained yet.
    EXPECT_EQ(Drains(), std::vector<float>{200.0f});

    fighter.Place({5.0f, 0.0f, 0.0f});
    auto third = Bond();
    EXPECT_EQ(third->StackCount(), 3);
    // Each bond adds a link, while the single core is passed on; the spawn count below confirms
    // that it was not made again.
    EXPECT_EQ(target.LiveEffects(),
              (std::vector<std::string>{FxPath(EffectPathIndex::BloodBondCoreFx), FxPath(EffectPathIndex::BloodBondLinkFx),
                                        FxPath(EffectPathIndex::BloodBondLinkFx),
                                        FxPath(EffectPathIndex::BloodBondLinkFx)}));
    EXPECT_EQ(Logs("1 spawn " + FxPath(EffectPathIndex::BloodBondCoreFx)).size(), 1u);

    // The third bond was attached at x = 5, so the fighter is put back there, not to x = 1 where
    // the second one held it.
    fighter.Place({9.0f, 3.0f, 0.0f});
    Step(1, 0.25f);
    EXPECT_EQ(fighter.Position(), (Vector3{5.0f, 0.0f, 0.0f})) << "pinned where the last bond found it";

    // The last bond owns everything it took over, so removing it alone clears the core and all
    // three links.
    fighter.RemoveModifier(*third);
    EXPECT_TRUE(target.LiveEffects().empty());
}

// The handover works only between bonds. A freeze ends the bond for good, so its core and one link
// must go back at once and not wait for an heir.
TEST_F(BloodBondTest, ABondReplacedByAnotherKindReturnsItsCoreAndLinks) {
    Bond();
    ASSERT_EQ(target.LiveEffects().size(), 2u);
    ASSERT_TRUE(fighter.AddModifier(std::make_shared<FreezeModifier>(
        std::make_unique<DefaultFreezeInfo>(1.0f, 1.0f, false, false), target)));
    EXPECT_FALSE(Carries(ModifierType::BloodBond));
    EXPECT_TRUE(target.LiveEffects().empty());
}

struct LinkCase {
    const char* name;
    std::vector<Vector3> path;
    // Joint names to try for the end of the link; the body is used if none is found.
    std::vector<std::string> joints;
    const char* line;
};

class BloodBondLinkTest : public BloodBondTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(BloodBondLinkTest, TheLinkRunsFromTheCasterOrItsPathToTheJointOrTheBody) {
    // The bone has to exist before the attach, because the link is drawn during it.
    target.AddBone("neck", {0.0f, 1.75f, 0.0f});
    BloodBondRecord record;
    record.path = GetParam().path;
    record.jointNames = GetParam().joints;
    Bond(record);
    EXPECT_TRUE(Logged(GetParam().line)) << ::testing::PrintToString(world.log->Entries());
}

// Without a path the link starts at the caster's body, (-2, 1). With one, its points replace that
// start and the joint is added as the last point. An unknown joint such as "tail" gives the same
// line as no joint.
INSTANTIATE_TEST_SUITE_P(
    Links, BloodBondLinkTest,
    ::testing::Values(LinkCase{"CasterBodyToTargetBody", {}, {}, "1 line fx133 (-2,1) (0,1)"},
                      LinkCase{"PathToJoint", {{-1, 4, 0}, {-0.5, 3, 0}}, {"hand", "neck"}, "1 line fx133 (-1,4) (-0.5,3) (0,1.75)"},
                      LinkCase{"MissingJointToBody", {}, {"tail"}, "1 line fx133 (-2,1) (0,1)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BloodBondTest, ABondTiedToItsSkillOutlastsItsDuration) {
    BloodBondRecord record;
    record.lifeCycle = true;
    record.duration = 0.5f;
    auto bond = Bond(record);
    Step(4, 0.25f);
    EXPECT_TRUE(Carries(ModifierType::BloodBond));
    // The remaining time goes on falling below zero: 0.5 s less four steps of 0.25 s is -0.5.
    EXPECT_FLOAT_EQ(bond->TimeRemaining(), -0.5f);
}

TEST_F(BloodBondTest, KnowsTheProjectilesOfItselfAndOfTheBondsItTookOver) {
    SkillTestWorld skills;
    auto owner = skills.AddFighter(5, "monsters", {});
    skills.factory->Define("bite", [&] { return skills.MakeSkill(5.0f); });
    SkillTestWorld::AllowCasting(*owner, "bite");
    auto skill = owner->CastSkill("bite");
    // Both projectiles come from the same skill, so only the identity of the object can tell them
    // apart.
    auto made = std::make_shared<ParkedProjectile>(*skill, skills.environment, nullptr, ProjectileTargetFilterParams{}, 0.0f, 0.0f);
    auto other = std::make_shared<ParkedProjectile>(*skill, skills.environment, nullptr, ProjectileTargetFilterParams{}, 0.0f, 0.0f);
    BloodBondRecord record;
    record.casterProjectile = made;
    Bond(record);
    // This bond has no projectile in its own record; it can recognise made only through the bond
    // it took over.
    auto successor = Bond();
    EXPECT_TRUE(successor->IsCastedByProjectile(*made));
    EXPECT_FALSE(successor->IsCastedByProjectile(*other));
}

}  // namespace
}  // namespace skills::testing
