/*
 * Checks how a fighter admits, orders, replaces, times and drops its modifiers, and how its state
 * follows them. The recording modifiers and the fighter write to one call log in the shared world,
 * so a test can compare both the result and the exact order of the calls. Set-up writes to that
 * log too, which is why tests that compare the whole log clear it first. When a modifier ends in
 * an update or is interrupted, the state waits for the next update, while removing a modifier by
 * hand resets it at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "skills/engine/Character.h"
#include "support/core/Thrown.h"
#include "support/skills/SkillTestWorld.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using testing::CallLog;
using testing::RecordingModifier;
using State = Character::CharacterState;
using MT = ModifierType;

// Kinds that are always buffs in the battle's catalogue.
bool IsAlwaysBuff(MT type) {
    // Make passes this result on as the buff flag, so any kind not listed here arrives as a debuff
    // unless MakeBuff is used. The flag decides admission under Immune, so a kind missing here
    // would be refused where the battle lets it in.
    return type == MT::HardCcImmune || type == MT::Immune || type == MT::Holy || type == MT::DisableJump ||
           type == MT::DamageBlock || type == MT::ReduceDamagePercentage || type == MT::DarkArcane;
}

class CharacterModifiersTest : public ::testing::Test {
protected:
    // The default of 5 s outlasts the few 0.02 s updates a test runs, so a modifier ends by time
    // only where a test passes a shorter duration.
    std::shared_ptr<RecordingModifier> Make(MT type, const std::string& label, float duration = 5.0f) {
        return std::make_shared<RecordingModifier>(type, duration, IsAlwaysBuff(type), label, world.log);
    }
    // Forces the buff flag whatever the kind, for example a Stun that counts as a buff.
    std::shared_ptr<RecordingModifier> MakeBuff(MT type, const std::string& label, float duration = 5.0f) {
        return std::make_shared<RecordingModifier>(type, duration, true, label, world.log);
    }
    // Matches a whole entry, not a part of it, and sees only what was logged since the last Clear.
    bool Logged(const std::string& entry) const {
        const auto& entries = world.log->Entries();
        return std::find(entries.begin(), entries.end(), entry) != entries.end();
    }

    // Must stay declared before the fighter: members are initialised in declaration order, and the
    // fighter's initialiser calls into the world. GoogleTest builds a new fixture for each test,
    // so no modifier, state or log entry carries over.
    testing::SkillTestWorld world;
    std::shared_ptr<testing::RecordingFighter> fighter = world.AddFighter(1, "heroes", {0, 0, 0});
};

// One row of the admission table: what the fighter already carries, what is added, and what must
// come of it.
struct AdmissionCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    std::vector<MT> ongoing;  // admitted one after another first
    // Constructor serves as the "do not force" mark, so a row cannot ask for that state itself.
    State forcedState;        // then the state is set to this (Constructor: left as the modifiers set it)
    MT newcomer;
    bool admitted;
    // For a refused newcomer this is the state it met, since a refusal must leave the state alone.
    State stateAfter;
};

// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class AdmissionByRankTest : public CharacterModifiersTest, public ::testing::WithParamInterface<AdmissionCase> {};

TEST_P(AdmissionByRankTest, AdmitsOrRefusesByRankAndImmunity) {
    const AdmissionCase& c = GetParam();
    for (std::size_t i = 0; i < c.ongoing.size(); ++i) {
        // ASSERT ends the test here, because a row whose set-up was refused would go on to test a
        // different situation from the one it names.
        ASSERT_TRUE(fighter->AddModifier(Make(c.ongoing[i], "old" + std::to_string(i)))) << "setting up " << i;
    }
    // Comes after the set-up because attaching can change the state itself. In
    // HardCcImmuneStillNeedsTheState the immunity is admitted first and Death is set over it; the
    // other order would test the set-up modifier against Death.
    if (c.forcedState != State::Constructor) fighter->ChangeToState(c.forcedState);
    // Drops the entries of the set-up and of the forced state, so that the log of a refused
    // newcomer can be expected to be empty.
    world.log->Clear();

    EXPECT_EQ(fighter->AddModifier(Make(c.newcomer, "new")), c.admitted);
    EXPECT_EQ(fighter->State(), c.stateAfter);
    if (!c.admitted) {
        EXPECT_TRUE(world.log->Entries().empty()) << "a refused modifier gets no call";
    }
}

// Rows are best read in pairs that differ in one thing. A debuff Burn is refused under Immune but
// gets in once Holy is there as well. Immaterial in the Death state is refused under HardCcImmune
// but admitted under Immune, so only the first still compares the newcomer with the state. Rows
// with no ongoing modifier and a forced state show that the state alone can refuse. Bubble and
// BloodBond lead to the states 9 and 45, written as casts here.
INSTANTIATE_TEST_SUITE_P(
    Ranks, AdmissionByRankTest,
    ::testing::Values(
        AdmissionCase{"StunRefusedUnderShackle", {MT::Shackle}, State::Constructor, MT::Stun, false, State::Shackle},
        AdmissionCase{"StunAdmittedOverRoot", {}, State::Root, MT::Stun, true, State::Stun},
        AdmissionCase{"EqualRankAdmitted", {MT::Stun}, State::Constructor, MT::Stun, true, State::Stun},
        AdmissionCase{"KnockbackRefusedUnderKnockdown", {MT::Knockdown}, State::Constructor, MT::Knockback, false,
                      State::Knockdown},
        AdmissionCase{"BubbleSetsUnnamedState9", {}, State::Constructor, MT::Bubble, true, static_cast<State>(9)},
        AdmissionCase{"KnockbackAdmittedOverBubble", {MT::Bubble}, State::Constructor, MT::Knockback, true,
                      State::Knockback},
        AdmissionCase{"BloodBondSetsUnnamedState45", {}, State::Constructor, MT::BloodBond, true,
                      static_cast<State>(45)},
        AdmissionCase{"HardCcImmuneRefusesKnockbackInDefault", {MT::HardCcImmune}, State::Constructor, MT::Knockback,
                      false, State::Default},
        AdmissionCase{"HardCcImmuneRefusesFreeze60", {MT::HardCcImmune}, State::Constructor, MT::Freeze, false,
                      State::Default},
        AdmissionCase{"HardCcImmuneAdmitsImmaterial", {MT::HardCcImmune}, State::Constructor, MT::Immaterial, true,
                      State::Immaterial},
        AdmissionCase{"HardCcImmuneStillNeedsTheState", {MT::HardCcImmune}, State::Death, MT::Immaterial, false,
                      State::Death},
        AdmissionCase{"ImmuneRefusesStun", {MT::Immune}, State::Constructor, MT::Stun, false, State::Default},
        AdmissionCase{"ImmuneAdmitsImmaterialWhateverTheState", {MT::Immune}, State::Death, MT::Immaterial, true,
                      State::Immaterial},
        AdmissionCase{"ImmuneRefusesBurn", {MT::Immune}, State::Constructor, MT::Burn, false, State::Default},
        AdmissionCase{"HolyOutranksImmuneSoBurnGetsIn", {MT::Immune, MT::Holy}, State::Constructor, MT::Burn, true,
                      State::Default},
        AdmissionCase{"DebuffWithoutStateChangeIgnoresTheState", {}, State::Stun, MT::Burn, true, State::Stun},
        AdmissionCase{"NothingOngoingOnlyRankCounts", {}, State::Stun, MT::Knockback, false, State::Stun},
        AdmissionCase{"DeathRefusesEveryCrowdControl", {}, State::Death, MT::Freeze, false, State::Death}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterModifiersTest, AdmittedCrowdControlReplacesTheOngoingOnesWithoutDetachingThem) {
    fighter->AddModifier(Make(MT::Root, "root"));
    fighter->AddModifier(Make(MT::Attack, "attack"));
    world.log->Clear();

    ASSERT_TRUE(fighter->AddModifier(Make(MT::Stun, "stun")));

    // Comparing the full list also proves an absence: root is told that it was replaced but gets
    // no OnDetach. The old modifier hears first, then the newcomer, and the state changes only
    // after OnAttach.
    EXPECT_EQ(world.log->Entries(), (std::vector<std::string>{"root OnBeReplaced", "stun OnReplaceOtherModifiers root",
                                                              "stun OnAttach", "fighter 1 ChangeToState 30"}));
    // Attack does not change the state, so it survives and moves up to index 0 once root is gone;
    // the newcomer goes to the end.
    ASSERT_EQ(fighter->GetListModifiers().size(), 2u);
    EXPECT_EQ(fighter->GetListModifiers()[0]->Type(), MT::Attack);
    EXPECT_EQ(fighter->GetListModifiers()[1]->Type(), MT::Stun);
}

// The 60 s modifier gives way to the 1 s one of the same kind, so remaining time is not compared.
// The Def modifier is there to show that other kinds are left alone.
TEST_F(CharacterModifiersTest, ANewModifierReplacesEveryOlderOneOfItsKindWhateverItsStrength) {
    fighter->AddModifier(MakeBuff(MT::Attack, "strong", 60.0f));
    fighter->AddModifier(MakeBuff(MT::Def, "def"));
    world.log->Clear();

    ASSERT_TRUE(fighter->AddModifier(MakeBuff(MT::Attack, "weak", 1.0f)));

    EXPECT_EQ(world.log->Entries(), (std::vector<std::string>{"strong OnBeReplaced",
                                                              "weak OnReplaceOtherModifiers strong", "weak OnAttach"}));
    EXPECT_FALSE(Logged("strong OnDetach"));
    EXPECT_EQ(fighter->GetListModifiers().size(), 2u);
}

TEST_F(CharacterModifiersTest, BuffsGetInUnderImmune) {
    fighter->AddModifier(Make(MT::Immune, "immune"));
    EXPECT_TRUE(fighter->AddModifier(MakeBuff(MT::MovementSpeed, "haste")));
    // The table refuses a debuff Stun under Immune; the same kind flagged as a buff gets in, so
    // the flag decides here and not the kind.
    EXPECT_TRUE(fighter->AddModifier(MakeBuff(MT::Stun, "buff-of-a-holding-kind")));
}

TEST_F(CharacterModifiersTest, AttachListenersHearEveryAttachAfterOnAttach) {
    std::vector<std::string> heard;
    fighter->ListenOnAttachModifier([&](Modifier& m) { heard.push_back(m.Name()); });
    fighter->AddModifier(Make(MT::Stun, "stun"));
    fighter->AddModifier(MakeBuff(MT::BloodBond, "bond"));
    // Refused because the stun holds the fighter, so the listener must not hear of it: three adds,
    // two notices.
    fighter->AddModifier(Make(MT::Knockback, "refused-under-stun"));
    EXPECT_EQ(heard, (std::vector<std::string>{"Stun", "BloodBond"}));
}

TEST_F(CharacterModifiersTest, AStunEndingInTickNHoldsTheStateThroughTickN) {
    // With steps of 0.02 s, 0.05 s leaves 0.03, then 0.01, and runs out in the third update.
    fighter->AddModifier(Make(MT::Stun, "stun", 0.05f));
    fighter->Update(0.02f);
    fighter->Update(0.02f);
    EXPECT_EQ(fighter->GetListModifiers().size(), 1u);
    fighter->Update(0.02f);  // tick n: the stun finishes and is detached
    EXPECT_TRUE(fighter->GetListModifiers().empty());
    EXPECT_TRUE(Logged("stun OnDetach"));
    // The list is already empty, yet the state still reads Stun. Code that takes the state as
    // proof of an ongoing modifier would be wrong for this one tick.
    EXPECT_EQ(fighter->State(), State::Stun);
    fighter->Update(0.02f);  // tick n + 1
    EXPECT_EQ(fighter->State(), State::Default);
}

TEST_F(CharacterModifiersTest, ModifiersOfNoLengthEndAtTheirFirstUpdate) {
    // A negative duration must behave as zero does: ended by the first update, not kept for good.
    // The fighter is reused, so the second round relies on the first one having emptied the list.
    for (float duration : {0.0f, -1.0f}) {
        fighter->AddModifier(MakeBuff(MT::Attack, "none", duration));
        fighter->Update(0.02f);
        EXPECT_TRUE(fighter->GetListModifiers().empty()) << duration;
    }
}

TEST_F(CharacterModifiersTest, ModifiersUpdateNewestFirst) {
    fighter->AddModifier(MakeBuff(MT::Attack, "first"));
    fighter->AddModifier(MakeBuff(MT::Def, "second"));
    world.log->Clear();
    // Runs from the end of the list to its start, the reverse of the order of adding.
    fighter->Update(0.02f);
    EXPECT_EQ(world.log->Starting("first").size(), 1u);
    EXPECT_EQ(world.log->Entries(), (std::vector<std::string>{"second Update", "first Update"}));
}

TEST_F(CharacterModifiersTest, InterruptionsDetachNewestFirstAndLeaveTheStateToTheNextUpdate) {
    fighter->AddModifier(Make(MT::Stun, "stun"));
    fighter->AddModifier(MakeBuff(MT::Attack, "attack"));
    world.log->Clear();

    fighter->InterruptOngoingModifiers();

    EXPECT_EQ(world.log->Entries(), (std::vector<std::string>{"attack OnDetach", "stun OnDetach"}));
    // Interrupting detaches the stun but does not touch the state; the update below brings it back
    // to Default.
    EXPECT_EQ(fighter->State(), State::Stun);
    fighter->Update(0.02f);
    EXPECT_EQ(fighter->State(), State::Default);
}

TEST_F(CharacterModifiersTest, DebuffAndKindInterruptionsDetachOnlyTheirModifiers) {
    fighter->AddModifier(Make(MT::Burn, "burn"));
    // Sits between the two debuffs in the list, so the debuff interruption has to step over it and
    // still reach the older burn.
    fighter->AddModifier(MakeBuff(MT::Attack, "attack"));
    fighter->AddModifier(Make(MT::Poison, "poison"));
    world.log->Clear();

    fighter->InterruptOngoingDebuffModifiers();
    EXPECT_EQ(world.log->Entries(), (std::vector<std::string>{"poison OnDetach", "burn OnDetach"}));

    world.log->Clear();
    fighter->InterruptOngoingModifiersOfType(MT::Attack);
    EXPECT_EQ(world.log->Entries(), (std::vector<std::string>{"attack OnDetach"}));
    EXPECT_TRUE(fighter->GetListModifiers().empty());
}

TEST_F(CharacterModifiersTest, RemovingAModifierResetsTheStateOnceNoStateChangeIsLeft) {
    // The test keeps its own shared pointer because RemoveModifier takes a reference, which must
    // stay valid after the fighter lets go of its pointer.
    auto stun = Make(MT::Stun, "stun");
    fighter->AddModifier(stun);
    fighter->AddModifier(MakeBuff(MT::Attack, "attack"));

    fighter->RemoveModifier(*stun);

    EXPECT_TRUE(Logged("stun OnDetach"));
    // No Update is needed here, unlike after an interruption. The attack buff still runs, but its
    // kind does not hold a state, so it does not stop the reset.
    EXPECT_EQ(fighter->State(), State::Default);
}

// The stranger was never added, so it gets no OnDetach. The state is still reset, because no
// modifier in the list holds Freeze in place.
TEST_F(CharacterModifiersTest, RemovingAModifierThatIsNotThereStillResetsTheState) {
    fighter->ChangeToState(State::Freeze);
    auto stranger = Make(MT::Stun, "stranger");
    fighter->RemoveModifier(*stranger);
    EXPECT_EQ(fighter->State(), State::Default);
    EXPECT_FALSE(Logged("stranger OnDetach"));
}

TEST_F(CharacterModifiersTest, FindsTheOldestOfAKindAndTheOldestOfTheHighestRank) {
    fighter->AddModifier(MakeBuff(MT::Attack, "attack"));
    auto firstStun = MakeBuff(MT::Stun, "stun-a");
    fighter->AddModifier(firstStun);
    fighter->AddModifier(MakeBuff(MT::Def, "def"));

    // The stun stands in the middle of the three, so a lookup that merely returned the first or
    // last entry would fail. Comparing addresses proves that it is the same object and not just
    // the same kind.
    EXPECT_EQ(&fighter->FindModifierOfHighestRank(), firstStun.get());
    EXPECT_EQ(fighter->FindOngoingModifierOfType(MT::Def).Type(), MT::Def);
    EXPECT_TRUE(fighter->HasOngoingModifierOfType(MT::Attack));
    EXPECT_FALSE(fighter->HasOngoingModifierOfType(MT::Vanish));
}

// The lookups return references and so cannot answer with null: they throw. Ask
// HasOngoingModifierOfType first when a kind may be missing. Adding a null modifier throws too,
// instead of returning false as a refusal does.
TEST_F(CharacterModifiersTest, LookupsOfMissingModifiersFail) {
    using test_support::ThrownBy;
    EXPECT_EQ(ThrownBy([&] { fighter->FindModifierOfHighestRank(); }).message, "There is no ongoing modifier");
    EXPECT_EQ(ThrownBy([&] { fighter->FindOngoingModifierOfType(MT::Stun); }).kind, "InvalidOperationError");
    EXPECT_EQ(ThrownBy([&] { fighter->AddModifier(nullptr); }).message, "modifier is null");
}

// The ten kinds whose modifiers put the fighter into a state; all others
// never change it.
TEST(ModifierClassificationTest, OnlyTheHoldingAndKnockingKindsChangeTheState) {
    const std::vector<MT> stateChanging{MT::Bubble, MT::Knockback, MT::Knockdown, MT::Root,     MT::Stun,
                                        MT::Shackle, MT::BloodBond, MT::Pertrified, MT::Freeze, MT::Immaterial};
    int kinds = 0;
    for (const auto& member : helpers::EnumMembers<MT>()) {
        ++kinds;
        const bool changes = std::find(stateChanging.begin(), stateChanging.end(), member.value) != stateChanging.end();
        // The function answers true for kinds that leave the state alone, hence the negation.
        EXPECT_EQ(Character::IsDebuffWithoutStateChange(member.value), !changes) << member.name;
    }
    // Pins the size of the enum. A new kind fails here until someone decides whether it belongs in
    // the list above: 10 of the 66 do, 56 do not.
    EXPECT_EQ(kinds, 66);
}

}  // namespace
}  // namespace skills
