/*
 * Exercises three kinds of modifiers: a one-shot change of the time left on cooldowns, a scaling
 * of cooldown lengths that is undone when the modifier ends, and a lengthening of a cast skill
 * with each reported death. Tests create cooldowns through Requirement, attach a modifier to the
 * shared fighter, advance time with Step in 20 ms steps and read the cooldowns back. The ids in
 * the world's tables decide which cooldowns count as active or signature skills, so they are
 * filled in before a modifier is attached. The death tests add a second world that can cast,
 * because their modifier acts on a live skill.
 */
#include "ModifierTest.h"
#include "support/core/LogCapture.h"
#include "support/skills/SkillTestWorld.h"

namespace skills::testing {
namespace GAME_FILE_LOCAL {

class CooldownModifiersTest : public ModifierTest {
protected:
    CooldownModifiersTest() {
        world.tables.active = {"1_1_1", "1_1_2"};
        world.tables.signature = {"1_1_1000"};
    }
    std::shared_ptr<CooldownModifier> Cooldown(CooldownModifier::Mode mode, float value, std::string source = "") {
        CooldownRecord record;
        // The conditional picks the field that receives the value: seconds in RawValue mode, a
        // share of the time left in Percentage mode. The other field keeps the record's default.
        record.mode = mode;
        (mode == CooldownModifier::Mode::RawValue ? record.rawValue : record.percentage) = value;
        record.source = std::move(source);
        return std::make_shared<CooldownModifier>(Make(record), target);
    }
};

// --- Remaining cooldowns ----------------------------------------------------------------------

struct RemainingCase {
    const char* name;
    CooldownModifier::Mode mode;
    float value;
    // Shortening counts as a buff and lengthening as a debuff; a share of exactly 0 still counts
    // as a buff.
    bool isBuff;
    // Remaining after the modifier: an active skill cooling 5 s of 10, an
    // ancient skill 1 s of 10, a ready active skill, and the source skill,
    // the signature move and the dash, each cooling 5 s of 10.
    std::vector<float> remaining;
};

class RemainingCooldownTest : public CooldownModifiersTest, public ::testing::WithParamInterface<RemainingCase> {};

TEST_P(RemainingCooldownTest, AdjustsTheActiveAndAncientSkillsButNotItsSourceOrTheRest) {
    const RemainingCase& c = GetParam();
    auto active = Requirement("1_1_1", 10.0f, true);
    auto ancient = Requirement("0_0_3", 10.0f, true);
    auto ready = Requirement("1_1_2", 10.0f);
    auto source = Requirement("2_1_1", 10.0f, true);
    // Listed as active so that being the modifier's source is the one thing that spares it.
    // Unlisted, it would stay at 5 s without proving anything about the source rule.
    world.tables.active.insert("2_1_1");
    auto signature = Requirement("1_1_1000", 10.0f, true);
    auto dash = Requirement("dash", 10.0f, true);
    Step(250);  // 5 s: every started cooldown has 5 s left
    // Leaves the ancient skill 5 - 4 = 1 s, so that a cut of 2 s has to stop at 0.
    ancient->AdjustRemainingOfTimeCooldownByRawValue(-4.0f);

    auto modifier = Cooldown(c.mode, c.value, "2_1_1");
    EXPECT_EQ(modifier->IsBuff(), c.isBuff);
    fighter.AddModifier(modifier);

    const std::vector<float> remaining{active->GetRemaining(), ancient->GetRemaining(), ready->GetRemaining(),
                                       source->GetRemaining(), signature->GetRemaining(), dash->GetRemaining()};
    // Has to stop the test on a mismatch, because the loop indexes both lists and would read past
    // the end of a shorter one.
    ASSERT_EQ(remaining.size(), c.remaining.size());
    for (std::size_t i = 0; i < remaining.size(); ++i) EXPECT_NEAR(remaining[i], c.remaining[i], 1e-4f) << i;
    Step();
    EXPECT_FALSE(Carries(ModifierType::Cooldown)) << "done at attach, gone at the next update";
}

using Mode = CooldownModifier::Mode;
// A raw value is added and held between 0 and the full length: -2 turns 5 into 3 and 1 into 0,
// while 7 turns 5 into 10 instead of 12, 1 into 8, and puts the ready skill on a 7 s cooldown. A
// share scales what is left: -0.5 turns 5 into 2.5 and 1 into 0.5, and a ready skill stays at 0
// because there is nothing to scale.
INSTANTIATE_TEST_SUITE_P(
    Modes, RemainingCooldownTest,
    ::testing::Values(RemainingCase{"RawShortens", Mode::RawValue, -2.0f, true, {3, 0, 0, 5, 5, 5}},
                      RemainingCase{"RawLengthensUpToTheFullLength", Mode::RawValue, 7.0f, false, {10, 8, 7, 5, 5, 5}},
                      RemainingCase{"HalfAsLongLeft", Mode::Percentage, -0.5f, true, {2.5f, 0.5f, 0, 5, 5, 5}},
                      RemainingCase{"ZeroShareIsABuffThatChangesNothing", Mode::Percentage, 0.0f, true, {5, 1, 0, 5, 5, 5}},
                      RemainingCase{"ShareLengthens", Mode::Percentage, 0.5f, false, {7.5f, 1.5f, 0, 5, 5, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CooldownModifiersTest, AFighterWithoutSkillComponentKeepsItsCooldowns) {
    // Without the component the cut of 5 s has no effect. No step runs before the check, so the
    // full 10 s must still be there.
    target.hasSkillComponent = false;
    auto active = Requirement("1_1_1", 10.0f, true);
    fighter.AddModifier(Cooldown(Mode::RawValue, -5.0f));
    EXPECT_FLOAT_EQ(active->GetRemaining(), 10.0f);
}

TEST_F(CooldownModifiersTest, ALengtheningCooldownIsADebuffRefusedUnderImmune) {
    fighter.AddModifier(std::make_shared<ImmuneModifier>(Make(ImmuneRecord{}), target));
    auto active = Requirement("1_1_1", 10.0f, true);
    EXPECT_FALSE(fighter.AddModifier(Cooldown(Mode::RawValue, 3.0f)));
    // The same modifier type passes once its value is negative, so immunity goes by buff or debuff
    // and not by type. The 7 s left are 10 - 3, which also shows that the refused +3 left no
    // trace.
    EXPECT_TRUE(fighter.AddModifier(Cooldown(Mode::RawValue, -3.0f)));
    EXPECT_FLOAT_EQ(active->GetRemaining(), 7.0f);
}

// --- Cooldown lengths --------------------------------------------------------------------------

TEST_F(CooldownModifiersTest, AnArcaneRuneScalesEveryCooldownLengthWhileItLasts) {
    auto active = Requirement("1_1_1", 8.0f);
    auto dash = Requirement("dash", 2.0f);
    CooldownLengthRecord record;  // a rune of power 0.25
    auto rune = std::make_shared<ArenaRuneArcaneModifier>(Make(record));
    EXPECT_EQ(rune->Name(), "ArenaRuneArcane");
    fighter.AddModifier(rune);
    // A power of 0.25 takes a quarter off the length: 8 becomes 6, and the dash's 2 becomes 1.5.
    EXPECT_FLOAT_EQ(active->GetDuration(), 6.0f);
    EXPECT_FLOAT_EQ(dash->GetDuration(), 1.5f);
    Step(101);
    EXPECT_FALSE(Carries(ModifierType::ArenaRuneArcane));
    EXPECT_FLOAT_EQ(active->GetDuration(), 8.0f);
    EXPECT_FLOAT_EQ(dash->GetDuration(), 2.0f);
}

TEST_F(CooldownModifiersTest, CooldownLengthModifiersInARowNeverCompound) {
    auto active = Requirement("1_1_1", 8.0f);
    // Three in a row must act like one. Compounding would give 8 * 0.75 * 0.75 * 0.75 = 3.375
    // instead of 6, and a replaced modifier that failed to give back its share would keep the
    // length from returning to 8.
    for (int i = 0; i < 3; ++i) {
        fighter.AddModifier(std::make_shared<ActiveSkillCooldownModifier>(Make(CooldownLengthRecord{})));
    }
    EXPECT_FLOAT_EQ(active->GetDuration(), 6.0f);
    Step(101);
    EXPECT_FLOAT_EQ(active->GetDuration(), 8.0f);
}

TEST_F(CooldownModifiersTest, ARatioNotAboveZeroIsRefusedWithAnErrorAndChangesNothing) {
    auto active = Requirement("1_1_1", 8.0f);
    CooldownLengthRecord record;
    record.ratio = 0.0f;
    // The capture has to exist before AddModifier runs, since the error is logged during that
    // call.
    test_support::LogCapture captured;
    fighter.AddModifier(std::make_shared<ActiveSkillCooldownModifier>(Make(record)));
    EXPECT_NE(captured.Text().find("Cooldown ratio '0' of a ActiveSkillCooldown modifier is not above 0"),
              std::string::npos);
    EXPECT_FLOAT_EQ(active->GetDuration(), 8.0f);
    // Running past the usual end checks that a refused ratio is not undone either, which would
    // alter a length that was never scaled.
    Step(101);
    EXPECT_FLOAT_EQ(active->GetDuration(), 8.0f);
}

// --- Dark arcane --------------------------------------------------------------------------------

class DarkArcaneTest : public CooldownModifiersTest {
protected:
    DarkArcaneTest() {
        // Defines a skill lasting 10 s, the starting point for the durations expected in the
        // cases.
        skills.factory->Define("curse", [this] { return skills.MakeSkill(10.0f); });
        SkillTestWorld::AllowCasting(*owner, "curse");
    }

    // Must stay declared ahead of the two fighters: members are initialised in declaration order,
    // and both initialisers call into this world.
    SkillTestWorld skills;
    std::shared_ptr<RecordingFighter> owner = skills.AddFighter(5, "monsters", {});
    std::shared_ptr<RecordingFighter> victim = skills.AddFighter(6, "heroes", {});
};

struct ArcaneCase {
    const char* name;
    float extension;
    int deaths;
    float duration;  // of the skill afterwards
};

class DarkArcaneExtensionTest : public DarkArcaneTest, public ::testing::WithParamInterface<ArcaneCase> {};

TEST_P(DarkArcaneExtensionTest, EveryDeathLengthensTheSkillThatAppliedIt) {
    auto skill = owner->CastSkill("curse");
    auto arcane = std::make_shared<DarkArcaneModifier>(
        std::make_unique<DarkArcaneModifier::Info>(20.0f, true, GetParam().extension));
    fighter.AddModifier(arcane);
    // Ties the modifier to the skill it will lengthen; without this call a death has nothing to
    // act on.
    arcane->OnCreateAsBuffFromSkill(*skill);
    for (int i = 0; i < GetParam().deaths; ++i) fighter.OnCharacterDeath(*victim);
    EXPECT_FLOAT_EQ(skill->Duration(), GetParam().duration);
}

// Three deaths at 1.5 s give 10 + 4.5 = 14.5. A negative extension is ignored, so two deaths at -2
// leave 10 and not 6.
INSTANTIATE_TEST_SUITE_P(Extensions, DarkArcaneExtensionTest,
                         ::testing::Values(ArcaneCase{"ThreeDeaths", 1.5f, 3, 14.5f},
                                           ArcaneCase{"NoDeath", 1.5f, 0, 10.0f},
                                           ArcaneCase{"NegativeExtension", -2.0f, 2, 10.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DarkArcaneTest, WithoutAParentSkillOrOnceTheSkillIsGoneDeathsDoNothing) {
    auto loose = std::make_shared<DarkArcaneModifier>(std::make_unique<DarkArcaneModifier::Info>(5.0f, false, 1.0f));
    fighter.AddModifier(loose);
    // There is no value to check: the death of a modifier without a parent skill just has to pass
    // without a crash.
    fighter.OnCharacterDeath(*victim);

    auto arcane = std::make_shared<DarkArcaneModifier>(std::make_unique<DarkArcaneModifier::Info>(60.0f, false, 1.0f));
    {
        // The summoner lives in this block alone, so its skill is gone before the modifier is
        // attached and the modifier must cope with a parent that no longer exists.
        auto summoner = std::make_shared<RecordingFighter>(skills.factory, 9, "monsters", skills.log);
        SkillTestWorld::AllowCasting(*summoner, "curse");
        arcane->OnCreateAsBuffFromSkill(*summoner->CastSkill("curse"));
    }
    fighter.AddModifier(arcane);
    fighter.OnCharacterDeath(*victim);  // the skill went with its fighter: nothing to lengthen
    EXPECT_TRUE(Carries(ModifierType::DarkArcane));
}

TEST_F(DarkArcaneTest, TiedToItsSkillItNeverEndsByTime) {
    // The flag, not the 0.5 s, decides: 100 steps are 2 s, four times the given time, and the
    // modifier is still carried.
    auto arcane = std::make_shared<DarkArcaneModifier>(std::make_unique<DarkArcaneModifier::Info>(0.5f, true, 1.0f));
    EXPECT_TRUE(arcane->IsBuff());
    fighter.AddModifier(arcane);
    Step(100);
    EXPECT_TRUE(Carries(ModifierType::DarkArcane));
}

}  // namespace
}  // namespace skills::testing
