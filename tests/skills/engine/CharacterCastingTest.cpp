/*
 * Follows a fighter through casting: a registered requirement is checked, its cooldown started, a
 * new skill built by the world's factory and the running cast listed under its id. Update then
 * advances cooldowns and skills, while interruptions, observers and modifiers act on the same
 * lists. Most tests first register a requirement, since casting an id without one throws, and then
 * read the outcome from the fighter or from the log that the world's recording doubles share. Two
 * tests also check that an ended fighter's list storage is reused by the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "skills/engine/Character.h"
#include "skills/engine/EngineErrors.h"
#include "skills/engine/casting/Conditions.h"
#include "skills/engine/casting/SkillCastingRequirement.h"
#include "skills/engine/casting/TimeCooldown.h"
#include "skills/engine/modifiers/ActionLockModifiers.h"
#include "skills/engine/modifiers/ImmunityModifiers.h"
#include "support/core/AllocationCounter.h"
#include "support/core/Thrown.h"
#include "support/core/LogCapture.h"
#include "support/skills/SkillTestWorld.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using test_support::ThrownBy;
using testing::RecordingModifier;
using testing::SkillTestWorld;
using testing::TestSkill;

// gtest builds a new fixture for each test, so the counter restarts and the first "1_1_1001" cast
// is "slash1" everywhere. That skill lasts 1 s and channels for 0.5 s; "1_1_0", the "combo", lasts
// 0.2 s and does not channel.
class CharacterCastingTest : public ::testing::Test {
protected:
    CharacterCastingTest() {
        // The factory runs this for each cast, so two casts of one id give two skills whose log
        // entries can be told apart by number.
        world.factory->Define("1_1_1001", [this] {
            auto skill = world.MakeSkill(1.0f, 0.5f, "slash" + std::to_string(++made));
            made_skills.push_back(skill);
            return skill;
        });
        world.factory->Define("1_1_0", [this] { return world.MakeSkill(0.2f, 0.0f, "combo"); });
    }

    // Has no conditions, so the cooldown alone decides whether the skill can be cast.
    std::shared_ptr<SkillCastingRequirement> Timer(float seconds) {
        return std::make_shared<SkillCastingRequirement>(std::make_shared<TimeCooldown>(seconds),
                                                         SkillCastingRequirement::Conditions{});
    }
    // Matches a whole entry, not a part of one.
    bool Logged(const std::string& entry) const {
        const auto& entries = world.log->Entries();
        return std::find(entries.begin(), entries.end(), entry) != entries.end();
    }

    // Must be declared before the fighter, whose initialiser below uses it; members are
    // initialised in the order of declaration.
    SkillTestWorld world;
    std::shared_ptr<testing::RecordingFighter> fighter = world.AddFighter(7, "heroes", {1, 0, 0});
    int made = 0;
    std::vector<std::shared_ptr<TestSkill>> made_skills;
};

// Casting and asking fail with the same message, and the factory's count of zero shows that the
// check comes before any skill is built.
TEST_F(CharacterCastingTest, AnUnregisteredIdFailsBeforeAnyCooldownStarts) {
    const auto thrown = ThrownBy([&] { fighter->CastSkill("1_1_1001"); });
    EXPECT_EQ(thrown.message, "No skill casting requirement found for skill of id '1_1_1001'");
    EXPECT_EQ(ThrownBy([&] { fighter->IsSkillCastable("1_1_1001"); }).message, thrown.message);
    EXPECT_EQ(world.factory->Created(), 0);
    // Read as castable all the same, and not stored.
    EXPECT_TRUE(fighter->GetSkillCastingRequirement("1_1_1001")->IsCastable());
    EXPECT_TRUE(fighter->GetSkillCastingRequirements().empty());
}

TEST_F(CharacterCastingTest, ARefusedCastNamesTheReason) {
    fighter->AddSkillCastingRequirement("1_1_1001", Timer(3.0f));
    fighter->CastSkill("1_1_1001");

    try {
        // No update has run since the first cast, so the whole 3 s remain. The refusal comes
        // before the factory is asked, which is why the count below stays at one.
        fighter->CastSkill("1_1_1001");
        FAIL() << "the second cast was allowed";
    } catch (const SkillCastingRequirementException& refused) {
        EXPECT_STREQ(refused.what(), "Skill of id '1_1_1001' is not castable, reason: Not yet cooled down");
    }
    EXPECT_EQ(world.factory->Created(), 1);
}

TEST_F(CharacterCastingTest, ACastStartsTheCooldownThenCastsAFreshSkill) {
    auto requirement = Timer(3.0f);
    fighter->AddSkillCastingRequirement("1_1_1001", requirement);

    auto skill = fighter->CastSkill("1_1_1001");

    // The cast itself started the cooldown through the shared requirement; the test never calls
    // StartCooldown.
    EXPECT_FALSE(requirement->IsCastable());
    EXPECT_EQ(skill->Caster(), fighter.get());
    EXPECT_EQ(fighter->GetOngoingSkills().size(), 1u);
    std::string id;
    // The result says whether the skill is a running cast, and the id is handed back through the
    // second argument.
    EXPECT_TRUE(fighter->SkillId(*skill, id));
    EXPECT_EQ(id, "1_1_1001");
    EXPECT_TRUE(fighter->IsChanneling());
    EXPECT_EQ(fighter->ShowChannelingSkillId(), "1_1_1001");
}

TEST_F(CharacterCastingTest, TwoCastsOfOneIdRunApartAndInterruptingEndsTheEarlier) {
    // A zero-length timer is complete as soon as it starts, so the second cast needs no update in
    // between.
    fighter->AddSkillCastingRequirement("1_1_1001", Timer(0.0f));
    auto first = fighter->CastSkill("1_1_1001");
    auto second = fighter->CastSkill("1_1_1001");
    ASSERT_NE(first, second);
    // Drops the entries of the two casts, so the last one read below comes from the interruption.
    world.log->Clear();

    // An id may match several casts; the oldest is the one interrupted and removed, and the later
    // one keeps running under the same id.
    fighter->InterruptSkill("1_1_1001");

    EXPECT_TRUE(first->IsInterrupted());
    EXPECT_FALSE(second->IsInterrupted());
    EXPECT_EQ(world.log->Entries().back(), "slash1 OnFinish");
    ASSERT_EQ(fighter->GetOngoingSkills().size(), 1u);
    EXPECT_EQ(fighter->GetOngoingSkills()[0], second);
    const auto ids = fighter->OngoingSkills();
    EXPECT_EQ(std::vector<std::string>(ids.begin(), ids.end()), std::vector<std::string>{"1_1_1001"});
}

// The id of each running cast is its own: an earlier cast ending (its id
// forgotten) takes no other cast's id with it, and a later cast's id joins
// after the ones still running.
TEST_F(CharacterCastingTest, LongCastIdsStayWithTheirCastsAsEarlierOnesEndAndNewOnesStart) {
    // All three ids exceed 30 characters, longer than the buffer common std::string
    // implementations keep inside the object. Their text therefore lies on the heap, where an id
    // tied to the wrong cast's storage would show.
    const std::string quick = "1_1_1001_quick_strike_of_the_left_hand";
    const std::string slow = "1_1_1001_slow_strike_of_the_right_hand";
    const std::string late = "1_1_1001_late_strike_from_the_back";
    world.factory->Define(quick, [this] { return world.MakeSkill(0.1f, 0.0f, "quick"); });
    world.factory->Define(slow, [this] { return world.MakeSkill(1.0f, 0.0f, "slow"); });
    world.factory->Define(late, [this] { return world.MakeSkill(1.0f, 0.0f, "late"); });
    for (const std::string& id : {quick, slow, late}) world.AllowCasting(*fighter, id);

    fighter->CastSkill(quick);
    auto slowCast = fighter->CastSkill(slow);
    // Seven ticks make 0.14 s, enough to end the 0.1 s cast while the 1 s cast goes on.
    for (int i = 0; i < 7; ++i) fighter->Update(0.02f);  // the quick cast ends
    ASSERT_TRUE(Logged("quick OnFinish"));
    auto lateCast = fighter->CastSkill(late);

    const auto running = fighter->OngoingSkills();
    // The late cast joins at the end instead of taking the slot the quick one left, so the ids
    // stay in casting order.
    EXPECT_EQ(std::vector<std::string>(running.begin(), running.end()), (std::vector<std::string>{slow, late}));
    fighter->InterruptSkill(slow);
    EXPECT_TRUE(slowCast->IsInterrupted());
    EXPECT_FALSE(lateCast->IsInterrupted());
    const auto left = fighter->OngoingSkills();
    EXPECT_EQ(std::vector<std::string>(left.begin(), left.end()), std::vector<std::string>{late});
}

// Interrupting an unknown id throws nothing, unlike casting one, so callers need not check first.
// The capture has to exist before the call to catch the message.
TEST_F(CharacterCastingTest, InterruptingAnIdThatIsNotRunningOnlyLogs) {
    test_support::LogCapture log;
    fighter->InterruptSkill("1_1_9");
    EXPECT_NE(log.Text().find("Skill id 1_1_9 is not ongoing"), std::string::npos);
}

TEST_F(CharacterCastingTest, SkillsFinishNewestFirstWithPreFinishThenFinish) {
    world.AllowCasting(*fighter, "1_1_0");
    world.AllowCasting(*fighter, "1_1_1001");
    fighter->CastSkill("1_1_1001");
    fighter->CastSkill("1_1_0");
    // Twelve ticks make 0.24 s, well short of the 1 s slash, so just the newer cast ends and the
    // older one keeps its place and id.
    for (int i = 0; i < 12; ++i) fighter->Update(0.02f);  // the combo (0.2 s) ends in the eleventh tick
    EXPECT_TRUE(Logged("combo OnFinish"));
    EXPECT_FALSE(Logged("slash1 OnFinish"));
    EXPECT_EQ(fighter->GetOngoingSkills().size(), 1u);
    const auto ids = fighter->OngoingSkills();
    EXPECT_EQ(std::vector<std::string>(ids.begin(), ids.end()), std::vector<std::string>{"1_1_1001"});
}

TEST_F(CharacterCastingTest, ChannellingEndsInTheUpdateAfterTheSkillStopsChannelling) {
    world.AllowCasting(*fighter, "1_1_1001");
    world.AllowCasting(*fighter, "1_1_0");
    auto slash = fighter->CastSkill("1_1_1001");  // channels 0.5 s
    fighter->CastSkill("1_1_0");                  // no channelling: the flag stays as it was
    EXPECT_TRUE(fighter->IsChanneling());
    // The duration of 0.2 identifies the combo: the latest cast becomes the channelling skill even
    // though it does not channel itself.
    EXPECT_EQ(fighter->GetChannelingSkill()->Duration(), 0.2f);

    // The slash would still have 0.48 s of channelling left, but the update looks only at the
    // current channelling skill, so the flag drops.
    fighter->Update(0.02f);  // the combo is the channelling skill now, and is done channelling
    EXPECT_FALSE(fighter->IsChanneling());
    EXPECT_EQ(fighter->ShowChannelingSkillId(), "");
}

// The skill is finished and taken off the list within the call, with no update needed.
TEST_F(CharacterCastingTest, InterruptingTheChannellingSkillFinishesIt) {
    world.AllowCasting(*fighter, "1_1_1001");
    auto slash = fighter->CastSkill("1_1_1001");
    fighter->InterruptChannelingSkill();
    EXPECT_FALSE(fighter->IsChanneling());
    EXPECT_TRUE(slash->IsInterrupted());
    EXPECT_TRUE(Logged("slash1 OnFinish"));
    EXPECT_TRUE(fighter->GetOngoingSkills().empty());
    // The pointer still names the interrupted skill, so a non-null channelling skill does not mean
    // that channelling is under way; IsChanneling answers that.
    EXPECT_EQ(fighter->GetChannelingSkill(), slash);
}

// Unlike interrupting by id or interrupting the channelling skill, this leaves the casts on the
// list and sends no finish. A hundred ticks make 2 s, twice the skill's length, and its elapsed
// time still reads zero.
TEST_F(CharacterCastingTest, InterruptingEveryRunningSkillLeavesThemRegisteredAndInert) {
    world.AllowCasting(*fighter, "1_1_1001");
    auto slash = fighter->CastSkill("1_1_1001");
    fighter->InterruptOngoingSkills();
    for (int i = 0; i < 100; ++i) fighter->Update(0.02f);
    EXPECT_EQ(fighter->GetOngoingSkills().size(), 1u);
    EXPECT_FALSE(Logged("slash1 OnFinish"));
    EXPECT_EQ(slash->Elapsed(), 0.0f);
}

TEST_F(CharacterCastingTest, TheBattleObserverHearsBothCastNoticesAndAFailingListenerIsOnlyLogged) {
    auto observer = std::make_shared<testing::RecordingBattleObserver>(world.log);
    fighter->SetBattleObserver(observer);
    world.AllowCasting(*fighter, "1_1_1001");
    // From here on the observer fails when it is notified. The cast must still return its skill,
    // with the failure showing up only in the captured log.
    observer->FailOnNotify(true);

    test_support::LogCapture log;
    auto skill = fighter->CastSkill("1_1_1001");

    EXPECT_NE(skill, nullptr);
    EXPECT_TRUE(Logged("observer cast 7 1_1_1001 with skill"));
    EXPECT_NE(log.Text().find("listener failed"), std::string::npos);

    world.log->Clear();
    // Clearing the log first lets the comparison demand exactly one entry, so this call must not
    // repeat the cast notices.
    fighter->StartToCoolSkillDown("1_1_1001");
    EXPECT_EQ(world.log->Entries(), std::vector<std::string>{"observer channeling finish 7 1_1_1001"});
}

TEST_F(CharacterCastingTest, CastNoticesComeInOrderAfterTheSkillIsRegistered) {
    auto observer = std::make_shared<testing::RecordingBattleObserver>(world.log);
    fighter->SetBattleObserver(observer);
    world.AllowCasting(*fighter, "1_1_1001");
    fighter->CastSkill("1_1_1001");
    // Filters the shared log by prefix, leaving out the skill's own entries. Each cast gives two
    // notices, the one carrying the skill first and the one with the id alone second.
    EXPECT_EQ(world.log->Starting("observer"),
              (std::vector<std::string>{"observer cast 7 1_1_1001 with skill", "observer cast 7 1_1_1001"}));
}

TEST_F(CharacterCastingTest, JumpingIsForbiddenByModifiersUnlessTheChannellingSkillAllowsIt) {
    // Lives on the test's stack and is passed by raw address, so it is taken off the fighter again
    // before the test ends.
    RecordingModifier lock(ModifierType::DisableJump, 5.0f, true, "lock", world.log);
    EXPECT_TRUE(fighter->IsJumpable());
    fighter->AddJumpPreventionModifier(&lock);
    EXPECT_FALSE(fighter->IsJumpable());

    world.AllowCasting(*fighter, "1_1_1001");
    // The cast returns the general skill type. The cast down is valid because the factory entry
    // for this id makes a TestSkill.
    auto slash = std::static_pointer_cast<TestSkill>(fighter->CastSkill("1_1_1001"));
    slash->SetJumpable(true);
    // The lock is still in place; a channelling skill that permits jumping overrides it.
    EXPECT_TRUE(fighter->IsJumpable());
    EXPECT_TRUE(fighter->IsChannelingSkillJumpable());
    EXPECT_FALSE(fighter->IsChannelingSkillMoveable());

    fighter->NotifyJumpBegin();
    EXPECT_TRUE(Logged("slash1 OnJumpBegin"));

    fighter->InterruptChannelingSkill();
    // Removing null is ignored, whereas adding null throws, as the last line checks. The lock is
    // removed only after the interruption, once the skill no longer overrides it.
    fighter->RemoveJumpPreventionModifier(nullptr);
    fighter->RemoveJumpPreventionModifier(&lock);
    EXPECT_TRUE(fighter->IsJumpable());
    EXPECT_EQ(ThrownBy([&] { fighter->AddJumpPreventionModifier(nullptr); }).message, "modifier is null");
}

// Until the first update the position reads (-1, -1, -1). That update records where the fighter
// stands, and moving it to x = 5 afterwards does not change the record.
TEST_F(CharacterCastingTest, TheSpawnPositionIsTakenAtTheFirstUpdate) {
    EXPECT_EQ(fighter->SpawnPosition(), (Vector3{-1, -1, -1}));
    fighter->Update(0.02f);
    fighter->Place({5, 0, 0});
    fighter->Update(0.02f);
    EXPECT_EQ(fighter->SpawnPosition(), (Vector3{1, 0, 0}));
}

TEST_F(CharacterCastingTest, RequirementsAdvanceBeforeSkillsInEveryUpdate) {
    auto requirement = Timer(0.02f);
    fighter->AddSkillCastingRequirement("1_1_1001", requirement);
    fighter->CastSkill("1_1_1001");
    EXPECT_FALSE(fighter->IsSkillCastable("1_1_1001"));
    // One tick is exactly as long as the timer, so a remaining time of zero must already count as
    // cooled down.
    fighter->Update(0.02f);
    EXPECT_TRUE(fighter->IsSkillCastable("1_1_1001"));
}

// The list keeps the order of registration, and an id appears in it once. Registering "a" again
// swaps the requirement at index 0 instead of adding a third entry.
TEST_F(CharacterCastingTest, ARequirementRegisteredAgainReplacesTheOldOneInItsPlace) {
    fighter->AddSkillCastingRequirement("a", Timer(1.0f));
    fighter->AddSkillCastingRequirement("b", Timer(1.0f));
    auto replacement = Timer(2.0f);
    fighter->AddSkillCastingRequirement("a", replacement);
    const auto& all = fighter->GetSkillCastingRequirements();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].skillId, "a");
    EXPECT_EQ(all[0].requirement, replacement);
}

// An ended fighter hands its requirement list back for the next fighter:
// the next one is made in that room yet starts with none of the ended one's
// requirements, which are let go with it.
TEST_F(CharacterCastingTest, AFighterMadeAfterAnEndedOneStartsWithoutItsRequirements) {
    // A second owner kept by the test, so that its use count can show whether the ended fighter
    // let go of the requirement.
    auto held = Timer(1.0f);
    // Kept only to compare addresses; it is never dereferenced, since its fighter is gone by then.
    const void* endedRoom = nullptr;
    {
        testing::RecordingFighter ended(world.factory, 8, "heroes", world.log);
        ended.AddSkillCastingRequirement("a", held);
        ended.AddSkillCastingRequirement("b", Timer(1.0f));
        endedRoom = ended.GetSkillCastingRequirements().data();
    }
    EXPECT_EQ(held.use_count(), 1) << "the ended fighter's list still holds its requirement";
    // Nothing else that keeps such a list may be made between the two fighters, or it could take
    // the storage this one is expected to get.
    testing::RecordingFighter made(world.factory, 9, "heroes", world.log);
    EXPECT_TRUE(made.GetSkillCastingRequirements().empty());
    // Two entries, as many as the ended fighter had, so the list fits the reused storage and need
    // not grow to another address.
    made.AddSkillCastingRequirement("c", Timer(2.0f));
    made.AddSkillCastingRequirement("d", Timer(2.0f));
    ASSERT_EQ(made.GetSkillCastingRequirements().size(), 2u);
    EXPECT_EQ(made.GetSkillCastingRequirements().front().skillId, "c");
    EXPECT_EQ(made.GetSkillCastingRequirements().data(), endedRoom) << "the list was not made in the ended one's room";
}

// Fighters end mid-cast and mid-status by the dozen: the room of their
// lists of casts, cast ids and statuses goes to the next fighters' lists
// however full they ended, so the next one's casts and statuses take none.
TEST_F(CharacterCastingTest, AFighterEndedMidCastLeavesTheRoomOfItsListsToTheNextOne) {
    constexpr std::size_t kCasts = 4;
    std::vector<std::shared_ptr<TestSkill>> skills;
    // Built ahead because making a skill allocates, which would spoil the count below. Eight are
    // needed: the first fighter casts numbers 0 to 3 and the second 4 to 7.
    for (std::size_t i = 0; i < 2 * kCasts; ++i) skills.push_back(world.MakeSkill(10.0f));
    std::size_t nextSkill = 0;
    // Refers to locals of this test and does no bounds check, so a ninth cast of this id would
    // read past the end of the vector.
    world.factory->Define("1_1_2", [&] { return skills[nextSkill++]; });
    const std::string id = "1_1_2";
    const auto statuses = [] {
        return std::vector<std::shared_ptr<Modifier>>{
            std::make_shared<DisableJumpModifier>(std::make_unique<DisableJumpModifier::Info>(10.0f, false)),
            std::make_shared<DamageImmuneModifier>(std::make_unique<DamageImmuneModifier::Info>(10.0f, false))};
    };
    // Shared by both fighters so that they fill their lists equally. The four casts follow each
    // other without an update, so the id must be castable again at once.
    const auto castAndTake = [&](Character& caster, const std::vector<std::shared_ptr<Modifier>>& taken) {
        for (std::size_t i = 0; i < kCasts; ++i) caster.CastSkill(id);
        for (const auto& status : taken) caster.AddModifier(status);
    };
    {
        testing::RecordingFighter ended(world.factory, 8, "heroes", world.log);
        SkillTestWorld::AllowCasting(ended, id);
        castAndTake(ended, statuses());
    }
    testing::RecordingFighter made(world.factory, 9, "heroes", world.log);
    SkillTestWorld::AllowCasting(made, id);
    // Also made before counting starts, for the same reason as the skills.
    const auto taken = statuses();

    // Only the casts and the added modifiers fall between the two readings, so even a single list
    // growing would make the difference non-zero.
    const std::size_t before = testsupport::AllocationCount();
    castAndTake(made, taken);
    EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
    EXPECT_EQ(made.GetOngoingSkills().size(), kCasts);
    EXPECT_EQ(made.GetListModifiers().size(), taken.size());
    // Shows that the jump lock took effect and was not merely stored.
    EXPECT_FALSE(made.IsJumpable());
}

TEST_F(CharacterCastingTest, CooldownChangesReachEveryRequirement) {
    auto a = Timer(4.0f);
    auto b = Timer(2.0f);
    fighter->AddSkillCastingRequirement("a", a);
    fighter->AddSkillCastingRequirement("b", b);

    // Starts both timers from their full length, 4 s and 2 s. The ratio of 0.5 then leaves 2 and
    // 1, and the duration factor of 0.25 turns 4 and 2 into 1 and 0.5.
    fighter->CoolAllSkillDown();
    EXPECT_EQ(a->GetRemaining(), 4.0f);
    fighter->AdjustRemainingOfTimeCooldownByRatio(0.5f);
    EXPECT_EQ(a->GetRemaining(), 2.0f);
    EXPECT_EQ(b->GetRemaining(), 1.0f);
    fighter->AdjustCooldownDurationOfActiveSkills(0.25f);
    EXPECT_EQ(a->GetDuration(), 1.0f);
    EXPECT_EQ(b->GetDuration(), 0.5f);
}

TEST_F(CharacterCastingTest, NoticesReachSkillsAndModifiersOldestFirst) {
    world.AllowCasting(*fighter, "1_1_1001");
    world.AllowCasting(*fighter, "1_1_0");
    fighter->CastSkill("1_1_1001");
    fighter->CastSkill("1_1_0");
    fighter->AddModifier(std::make_shared<RecordingModifier>(ModifierType::Attack, 5.0f, true, "attack", world.log));
    auto enemy = world.AddFighter(8, "monsters", {3, 0, 0});
    // Cleared after the set-up, so that casting and adding the modifier leave nothing in the
    // comparison below.
    world.log->Clear();

    fighter->OnTakingDamage(12.0f);
    fighter->OnBeHit(enemy.get(), true);
    fighter->OnHitTarget(*enemy, DamageSource::Skill);
    fighter->OnDeath(nullptr);
    fighter->OnCharacterDeath(*enemy);

    // The exact order is the contract: on damage the modifier hears first, then the skills in
    // casting order. The fighter's own death reaches the skills, with -1 standing for no killer,
    // while another character's death is recorded by the modifier.
    EXPECT_EQ(world.log->Entries(),
              (std::vector<std::string>{"attack OnTargetTakingDamage 12", "slash1 OnCasterTakingDamage 12",
                                        "combo OnCasterTakingDamage 12", "slash1 OnBeHitEvent 8 true",
                                        "combo OnBeHitEvent 8 true", "slash1 OnHitTargetEvent 8 1",
                                        "combo OnHitTargetEvent 8 1", "slash1 OnDeath -1", "combo OnDeath -1",
                                        "attack OnCharacterDeath 8"}));
}

// The base class can be instantiated but throws on Create, so a usable factory has to override it.
// The message and the exception type are checked separately.
TEST(SkillFactoryTest, TheBaseFactoryProvidesNothing) {
    SkillFactory factory;
    EXPECT_EQ(ThrownBy([&] { factory.Create("x"); }).message, "SkillFactory.Create is not implemented");
    EXPECT_THROW(factory.Create("x"), NotImplementedError);
}

}  // namespace
}  // namespace skills
