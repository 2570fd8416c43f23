/*
 * Exercises modifiers whose effect depends on what came before them: frosts and screams that move
 * on with each repetition, and silences and jump locks that overlap. A newcomer takes up the count
 * of the one it replaces, so the tests add modifiers in sequence and read each result before the
 * next arrives. Letting one run out breaks the chain, and the next starts from the beginning. For
 * the overlapping locks the question is the reverse: nothing may be released while a later one
 * still holds, and nothing may stay locked after the last.
 */
#include "ModifierTest.h"

namespace skills::testing {
namespace GAME_FILE_LOCAL {

using State = Character::CharacterState;

class StackingModifiersTest : public ModifierTest {
protected:
    // Only the stack at which freezing begins varies between tests; everything else stays at the
    // record's defaults. Each call adds one more frost, so calling it twice is what raises the
    // count to 2.
    std::shared_ptr<FrostModifier> Frost(int32_t freezeStack) {
        FrostRecord record;
        record.freezeStack = freezeStack;
        auto frost = std::make_shared<FrostModifier>(Make(record), target);
        EXPECT_TRUE(fighter.AddModifier(frost));
        return frost;
    }
    std::shared_ptr<ScreamModifier> Scream() {
        auto scream = std::make_shared<ScreamModifier>(Make(ScreamRecord{}), target, caster);
        EXPECT_TRUE(fighter.AddModifier(scream));
        return scream;
    }
};

// --- Frost --------------------------------------------------------------------------

struct FrostCase {
    const char* name;
    int32_t freezeStack;
    // One per frost landing while the previous holds: 'S' slows, 'F' freezes.
    std::string sequence;
};

class FrostSequenceTest : public StackingModifiersTest, public ::testing::WithParamInterface<FrostCase> {};

// Traced for "SSFF" with a freeze stack of 3: frosts 1 and 2 carry a slow for 2 s, frost 3 reaches
// the stack and carries a freeze for 1 s, and frost 4 freezes again because the count does not
// start over after a freeze.
TEST_P(FrostSequenceTest, FrostsCountUpFromSlowsToFreezes) {
    const FrostCase& c = GetParam();
    for (std::size_t i = 0; i < c.sequence.size(); ++i) {
        SCOPED_TRACE("frost " + std::to_string(i + 1));
        auto frost = Frost(c.freezeStack);
        Step();
        EXPECT_EQ(frost->Stack(), static_cast<int32_t>(i + 1));
        const bool freezes = c.sequence[i] == 'F';
        EXPECT_EQ(frost->CurrentState(), freezes ? FrostModifier::State::Freeze : FrostModifier::State::Slow);
        EXPECT_FLOAT_EQ(frost->Duration(), freezes ? 1.0f : 2.0f);
        EXPECT_EQ(Carries(ModifierType::Freeze), freezes);
        EXPECT_EQ(Carries(ModifierType::Cursed), !freezes);
        EXPECT_EQ(fighter.State(), freezes ? State::Freeze : State::Default);
        // A slow takes 30% of the speed of 5 and leaves 3.5. While frozen the speed is back at 5,
        // which shows that the slow of the previous frost was taken off and not left beneath the
        // freeze.
        EXPECT_FLOAT_EQ(Stat(FighterStat::RunSpeed), freezes ? 5.0f : 3.5f);
        EXPECT_EQ(fighter.GetListModifiers().size(), 2u) << "one frost and what it handed over";
    }
}

// The first frost slows whatever the stack says, so 1 behaves like 2. With 0 the second frost
// freezes as well.
INSTANTIATE_TEST_SUITE_P(Stacks, FrostSequenceTest,
                         ::testing::Values(FrostCase{"ThirdFreezes", 3, "SSFF"}, FrostCase{"SecondFreezes", 2, "SFF"},
                                           FrostCase{"FirstAlwaysSlows", 1, "SFF"},
                                           FrostCase{"NoStackFreezesAfterTheFirst", 0, "SF"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StackingModifiersTest, AFrostThatRunsOutTakesItsSlowAlongAndResetsTheCount) {
    Frost(2);
    Step(101);
    EXPECT_TRUE(fighter.GetListModifiers().empty());
    EXPECT_FLOAT_EQ(Stat(FighterStat::RunSpeed), 5.0f);
    EXPECT_FLOAT_EQ(fighter.RunAnimationBonus(), 0.0f);

    // With a freeze stack of 2, a count left over from the expired frost would make this one
    // number 2 and freeze. Slowing at stack 1 proves the reset.
    auto next = Frost(2);
    EXPECT_EQ(next->Stack(), 1);
    EXPECT_EQ(next->CurrentState(), FrostModifier::State::Slow);
}

TEST_F(StackingModifiersTest, AFreezingFrostEndsWithItsFreezeAfterTheFreezeDuration) {
    Frost(2);
    Frost(2);
    ASSERT_EQ(fighter.State(), State::Freeze);
    // 51 steps cover the 1 s of a freeze but not the 2 s of a slow, so the frost must have
    // switched to the shorter duration. The state returns to Default only with the update after
    // the list has emptied.
    Step(51);
    EXPECT_TRUE(fighter.GetListModifiers().empty());
    Step();
    EXPECT_EQ(fighter.State(), State::Default);
    EXPECT_FALSE(fighter.IsAnimationPaused());
}

TEST_F(StackingModifiersTest, AFrostIsRefusedUnderImmuneAndItsFreezeMayBeRefusedByRank) {
    auto immune = std::make_shared<ImmuneModifier>(Make(ImmuneRecord{}), target);
    fighter.AddModifier(immune);
    auto refused = std::make_shared<FrostModifier>(Make(FrostRecord{}), target);
    EXPECT_FALSE(fighter.AddModifier(refused));
    // The full shield has to go first, or the frosts below would be refused themselves. Under the
    // hard shield the frost gets in and only the freeze it hands over is turned away.
    fighter.RemoveModifier(*immune);

    fighter.AddModifier(std::make_shared<HardCcImmuneModifier>(std::make_unique<HardCcImmuneModifier::Info>(5.0f, false)));
    Frost(2);
    Frost(2);
    EXPECT_FALSE(Carries(ModifierType::Freeze)) << "a freeze below the hard immunity's rank is refused";
    Step(60);
    EXPECT_TRUE(Carries(ModifierType::HardCcImmune));
    EXPECT_FALSE(Carries(ModifierType::Frost));
}

// --- Scream -------------------------------------------------------------------------------

TEST_F(StackingModifiersTest, ScreamsCycleCurseFreezeStrikeFreezeStrike) {
    caster.stats.SetBase(FighterStat::Attack, 200.0f);
    const std::vector<std::string> expected{"curse", "freeze", "strike", "freeze", "strike"};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("scream " + std::to_string(i + 1));
        // Counted before the scream is added, because a strike lands inside AddModifier and not at
        // the following Step.
        const std::size_t hitsBefore = target.hits.size();
        auto scream = Scream();
        Step();
        // "strike" is simply what remains when the scream neither curses nor freezes, so the hit
        // count below is what confirms that a strike really happened.
        const std::string action = scream->IsCursing() ? "curse" : scream->IsFreezing() ? "freeze" : "strike";
        EXPECT_EQ(action, expected[i]);
        EXPECT_EQ(Carries(ModifierType::Freeze), action == "freeze");
        EXPECT_FLOAT_EQ(Stat(FighterStat::Attack), action == "curse" ? 90.0f : 100.0f);
        EXPECT_EQ(target.hits.size() - hitsBefore, action == "strike" ? 1u : 0u);
    }
    ASSERT_EQ(target.hits.size(), 2u);
    for (const DamageInfo& strike : target.hits) {
        EXPECT_FLOAT_EQ(strike.damage, 300.0f);
        EXPECT_EQ(strike.damageType, config::DamageType::Magical);
        EXPECT_TRUE(strike.playBeHitVfx);
        EXPECT_EQ(strike.casterId, 2);
    }
}

TEST_F(StackingModifiersTest, TheCurseOfAScreamIsItsOwnAndEndsWithIt) {
    auto scream = Scream();
    // Unlike a frost, which puts its slow into the list as a second modifier, the scream keeps its
    // curse to itself. The list holds one entry although speed and attack are lowered.
    EXPECT_EQ(fighter.GetListModifiers().size(), 1u);
    EXPECT_FLOAT_EQ(Stat(FighterStat::RunSpeed), 4.0f);
    EXPECT_EQ(target.LiveEffects(), std::vector<std::string>{FxPath(EffectPathIndex::Cursed)});
    Step(101);
    EXPECT_FALSE(Carries(ModifierType::Scream));
    EXPECT_FLOAT_EQ(Stat(FighterStat::RunSpeed), 5.0f);
    EXPECT_FLOAT_EQ(Stat(FighterStat::Attack), 100.0f);
    EXPECT_TRUE(target.LiveEffects().empty());

    auto again = Scream();
    EXPECT_TRUE(again->IsCursing()) << "a scream after the previous one ran out curses again";
}

TEST_F(StackingModifiersTest, TheStrikeUsesTheCastersAttackOfTheStepOfTheHit) {
    caster.stats.SetBase(FighterStat::Attack, 200.0f);
    Scream();
    Scream();
    auto strike = std::make_shared<ScreamModifier>(Make(ScreamRecord{}), target, caster);
    // The base rises to 1000 after the strike was built and with no Step in between. The damage is
    // still 300, the same as the cycle test gets from an attack of 200.
    caster.stats.SetBase(FighterStat::Attack, 1000.0f);
    fighter.AddModifier(strike);
    ASSERT_EQ(target.hits.size(), 1u);
    EXPECT_FLOAT_EQ(target.hits.front().damage, 300.0f);
}

// --- Silence ----------------------------------------------------------------------------------

class SilenceTest : public StackingModifiersTest {
protected:
    SilenceTest() {
        world.tables.active = {"3_2_1001", "1_1_1"};
        world.tables.signature = {"1_1_1000"};
        world.tables.passive = {"1_1_50"};
        world.tables.monster = {"9_9_1"};
        // The ids cover every table, plus some that stand in none. Disabled() reports in this
        // order, so the expected lists in the tests must follow it.
        for (const char* id : {"3_2_1001", "0_0_7", "1_1_1", "1_1_1000", "1_1_50", "9_9_1", "1_1_2", "dash", ""}) {
            requirements.emplace_back(id, Requirement(id));
        }
    }
    // Does not check that the modifier was admitted, unlike Frost() and Scream(), so a test has to
    // check the silence by its consequences.
    std::shared_ptr<SilentModifier> Silence(SilentRecord record = {}) {
        auto silence = std::make_shared<SilentModifier>(Make(record), target);
        fighter.AddModifier(silence);
        return silence;
    }
    std::vector<std::string> Disabled() const {
        std::vector<std::string> ids;
        for (const auto& [id, requirement] : requirements) {
            if (!requirement->IsEnabled()) ids.push_back(id);
        }
        return ids;
    }

    std::vector<std::pair<std::string, std::shared_ptr<SkillCastingRequirement>>> requirements;
};

TEST_F(SilenceTest, DisablesAncientActiveAndMonsterSkillsButNotTheWhiteListedOne) {
    Silence();
    EXPECT_EQ(Disabled(), (std::vector<std::string>{"0_0_7", "1_1_1", "9_9_1"}));
    Step(101);
    EXPECT_FALSE(Carries(ModifierType::Silent));
    EXPECT_TRUE(Disabled().empty());
}

// The replacement must hand the running effect over and not respawn it: the log shows a single
// spawn for two silences. After the interruption no skill may stay disabled on behalf of the first
// silence.
TEST_F(SilenceTest, ASecondSilenceKeepsTheOneEffectRunningAndDisablesTheSameSkills) {
    Silence();
    Step(5);
    ASSERT_EQ(target.LiveEffects(), std::vector<std::string>{FxPath(EffectPathIndex::SilentFx)});
    Silence();
    EXPECT_EQ(Disabled(), (std::vector<std::string>{"0_0_7", "1_1_1", "9_9_1"}));
    Step(5);
    EXPECT_EQ(target.LiveEffects(), std::vector<std::string>{FxPath(EffectPathIndex::SilentFx)});
    EXPECT_EQ(Logs("1 spawn " + FxPath(EffectPathIndex::SilentFx)).size(), 1u);
    fighter.InterruptOngoingDebuffModifiers();
    EXPECT_TRUE(target.LiveEffects().empty());
    EXPECT_TRUE(Disabled().empty());
}

TEST_F(SilenceTest, AFighterWithoutSkillComponentIsNotSilenced) {
    target.hasSkillComponent = false;
    Silence();
    EXPECT_TRUE(Disabled().empty());
    Step(5);
    EXPECT_TRUE(target.LiveEffects().empty());
}

TEST_F(SilenceTest, WhatSomethingElseDisabledStaysDisabledAfterTheSilence) {
    // Index 2 is "1_1_1", a skill that a silence disables too. The end of the silence must
    // withdraw only its own lock and not enable the skill outright.
    requirements[2].second->SetEnable(false);
    Silence();
    Step(101);
    EXPECT_EQ(Disabled(), std::vector<std::string>{"1_1_1"});
}

// --- Jump lock ------------------------------------------------------------------------------------

TEST_F(StackingModifiersTest, OverlappingJumpLocksLetTheFighterJumpOnceTheLastEnds) {
    fighter.AddModifier(std::make_shared<ImmuneModifier>(Make(ImmuneRecord{}), target));
    auto first = std::make_shared<DisableJumpModifier>(std::make_unique<DisableJumpModifier::Info>(1.0f, false));
    ASSERT_TRUE(fighter.AddModifier(first)) << "a buff, admitted under immune";
    EXPECT_FALSE(fighter.IsJumpable());
    Step(25);
    fighter.AddModifier(std::make_shared<DisableJumpModifier>(std::make_unique<DisableJumpModifier::Info>(1.0f, false)));
    EXPECT_FALSE(fighter.IsJumpable());
    // 55 steps after the first lock its 1 s is over, but the second has run for only 30. Another
    // 25 bring the second to 55 as well, and only then may the fighter jump.
    Step(30);
    EXPECT_FALSE(fighter.IsJumpable()) << "the first one's time has passed, the second still holds";
    Step(25);
    EXPECT_TRUE(fighter.IsJumpable());
}

// The duration of 0.1 s is long past after 100 steps, so the tie to the skill alone keeps the lock
// on until RemoveModifier.
TEST_F(StackingModifiersTest, AJumpLockTiedToItsSkillNeverEndsByTime) {
    auto lock = std::make_shared<DisableJumpModifier>(std::make_unique<DisableJumpModifier::Info>(0.1f, true));
    fighter.AddModifier(lock);
    Step(100);
    EXPECT_FALSE(fighter.IsJumpable());
    fighter.RemoveModifier(*lock);
    EXPECT_TRUE(fighter.IsJumpable());
}

}  // namespace
}  // namespace skills::testing
