/*
 * Checks how a fighter's held buttons and its one pending cast request depend on each other.
 * CastSkill() marks a button and opens a request; consuming the request leaves the button held,
 * while releasing the button ends the request too. PrioritizedCharacterInput adds ranks that let a
 * stronger skill take over. The last test drives CharacterInputSystem, which lets go of a dash
 * after a fixed number of frames.
 */
#include "battle/input/CharacterInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/input/CharacterInputSystem.h"
#include "battle/input/PrioritizedCharacterInput.h"
#include "core/ecs/EntityWorld.h"
#include "support/core/Thrown.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using test_support::Thrown;
using test_support::ThrownBy;

TEST(CharacterInput, OneCastIsProcessedAtATime) {
    CharacterInput input;
    EXPECT_TRUE(input.CastSkill(1, "1_1_1"));
    EXPECT_FALSE(input.CastSkill(2, "1_1_2")) << "the second button of the step waits for the first";
    EXPECT_TRUE(input.IsInputSkill());
    EXPECT_EQ(input.SkillId(), "1_1_1");
    // The list is indexed by order - 1. It still has one entry, so the refused cast of order 2 did
    // not even grow it.
    EXPECT_EQ(input.IsInputSkills(), (platform::memory::ObjectList<bool>{true}));

    // Held buttons and the waiting request are separate states. Consuming clears only the request,
    // which is why order 2 can be cast next although order 1 was never released.
    input.OnSkillCastingRequestConsumed();
    EXPECT_FALSE(input.IsInputSkill()) << "held, but no request waits";
    EXPECT_TRUE(input.IsHoldingAttack());
    EXPECT_TRUE(input.CastSkill(2, "1_1_2"));
    EXPECT_EQ(input.ProcessingSkillCastingRequestId(), 2);

    input.ReleaseCastSkill(2);
    EXPECT_FALSE(input.IsProcessingSkillCastingRequest()) << "a release ends the request";
    EXPECT_TRUE(input.CastSkill(3, "1_1_3"));
}

TEST(CharacterInput, ACastGrowsTheButtonListsToItsOrder) {
    CharacterInput input;
    // Order 5 lands at index 4, and the four entries before it are filled with false and an empty
    // id.
    input.CastSkill(5, "2_1_5");
    EXPECT_EQ(input.IsInputSkills(), (platform::memory::ObjectList<bool>{false, false, false, false, true}));
    EXPECT_EQ(input.SkillIds(), (platform::memory::ObjectList<std::string>{"", "", "", "", "2_1_5"}));
    // A release grows the lists as well, here from 5 to 7 entries, although button 7 was never
    // pressed.
    input.ReleaseCastSkill(7);
    EXPECT_EQ(input.IsInputSkills().size(), 7u);
    // Orders count from 1, so 0 has no index in the lists and is refused with an error.
    EXPECT_EQ(ThrownBy([&] { input.CastSkill(0, "x"); }), (Thrown{"ArgumentError", "Skill order 0 is below 1"}));
}

// The inner scope destroys the first input before the second is built, so its list storage can be
// handed out again. The old lists had four entries and the new ones need two; a stale value would
// show up as a true or an id at index 0.
TEST(CharacterInput, ANewFightersButtonsStartReleasedInTheRoomOfAnEndedOnes) {
    {
        CharacterInput ended;
        ended.CastSkill(4, "9_1_4");
        ended.OnSkillCastingRequestConsumed();
        ended.CastSkill(2, "9_1_2");
    }
    CharacterInput next;
    next.CastSkill(2, "3_1_2");
    EXPECT_EQ(next.IsInputSkills(), (platform::memory::ObjectList<bool>{false, true}));
    EXPECT_EQ(next.SkillIds(), (platform::memory::ObjectList<std::string>{"", "3_1_2"}));
    EXPECT_EQ(next.SkillId(), "3_1_2");
}

TEST(CharacterInput, TheSkillIdIsTheLowestHeldOrders) {
    CharacterInput input;
    // With no button held there is no id to return, so the call throws instead of giving an empty
    // string.
    EXPECT_EQ(ThrownBy([&] { (void)input.SkillId(); }),
              (Thrown{"InvalidOperationError",
                      "Cannot find skill id because there is no skill is input in array 'isInputSkill'"}));
    input.CastSkill(3, "1_1_3");
    // Without this the cast of order 1 would be refused, as order 3 would still be processed.
    // Order 3 stays held, so two buttons are down when the id is asked for.
    input.OnSkillCastingRequestConsumed();
    input.CastSkill(1, "1_1_1");
    EXPECT_EQ(input.SkillId(), "1_1_1");
}

TEST(CharacterInput, ReleasingEverythingKeepsTheRequestBeingProcessed) {
    CharacterInput input;
    input.Attack();
    input.SetIsChangeDirection(true);
    input.CastSkill(2, "1_1_2");
    // These checks make sure the states were really set; otherwise the expectations after the
    // release would pass on an untouched input.
    ASSERT_TRUE(input.IsInputAttack());
    ASSERT_TRUE(input.IsInputRunInOppositeDirection());
    input.ReleaseAllInput();
    EXPECT_FALSE(input.IsInputAttack());
    EXPECT_FALSE(input.IsChangeDirection());
    EXPECT_FALSE(input.IsHoldingAttack());
    // The request outlives its button here, unlike after ReleaseCastSkill(), which ends both.
    EXPECT_TRUE(input.IsProcessingSkillCastingRequest());
}

TEST(PrioritizedCharacterInput, AStrongerSkillPreemptsAndAWeakerOneWaits) {
    PrioritizedCharacterInput input;
    // A higher number wins. A skill without an entry, such as pet_plain, ranks below each one that
    // has a priority.
    input.AddPriority("pet_strong", 2);
    input.AddPriority("pet_weak", 1);

    ASSERT_TRUE(input.CastSkill(1, "pet_weak"));
    EXPECT_TRUE(input.CastSkill(2, "pet_strong")) << "priority 2 over 1 in use";
    EXPECT_EQ(input.IsInputSkills(), (platform::memory::ObjectList<bool>{false, true})) << "the other buttons are cleared";
    EXPECT_EQ(input.InUseSkillId(), "pet_strong");
    EXPECT_FALSE(input.CastSkill(1, "pet_weak")) << "priority 1 under 2 in use";
    EXPECT_FALSE(input.CastSkill(3, "pet_plain")) << "no priority while a prioritized cast runs";

    input.ReleaseCastSkill(2);
    EXPECT_TRUE(input.IsInputSkill()) << "a release does nothing while the prioritized cast runs";

    // Consuming the request ends the prioritized cast and clears the skill in use. From here the
    // plain rules apply again, until a skill with a priority comes along.
    input.OnSkillCastingRequestConsumed();
    EXPECT_EQ(input.InUseSkillId(), "");
    EXPECT_FALSE(input.IsCastingPrioritized());
    EXPECT_TRUE(input.CastSkill(3, "pet_plain"));
    EXPECT_FALSE(input.CastSkill(4, "pet_plain_2")) << "a plain cast waits for the one processed";
    EXPECT_TRUE(input.CastSkill(1, "pet_weak")) << "any priority pre-empts a plain cast";
}

// Only a strictly higher priority takes over: 1 against 1 is refused. Adding pet_b again
// overwrites its rank, and 3 against 1 then succeeds.
TEST(PrioritizedCharacterInput, EqualPriorityIsRefusedAndAPriorityCanBeReplaced) {
    PrioritizedCharacterInput input;
    input.AddPriority("pet_a", 1);
    input.AddPriority("pet_b", 1);
    ASSERT_TRUE(input.CastSkill(1, "pet_a"));
    EXPECT_FALSE(input.CastSkill(2, "pet_b"));
    input.AddPriority("pet_b", 3);
    EXPECT_TRUE(input.CastSkill(2, "pet_b"));
}

TEST(CharacterInputSystem, ADashIsHeldTwoFramesAfterItWasGiven) {
    core::EntityWorld world;
    FrameCounter frame;
    world.SystemManager().SetSystem(std::make_unique<CharacterInputSystem>(true, frame), core::GameLoopType::Update,
                                    12);
    core::Entity& fighter = world.CreateEntity();
    // The input is reached through the component's pointer, so the test and the system work on the
    // same object.
    CharacterInput& input = *fighter.AddComponent(CharacterInputComponent()).characterInput;

    // The test advances the counter itself, since the system under test only gets it to read the
    // current frame. The dash is stamped with frame 10, stays through 11, and is dropped by the
    // update at 12, where 12 - 10 reaches 2.
    for (int i = 0; i < 10; ++i) frame.Advance();
    input.Dash(DashRequest(AccessLevel::UserAccess, DashData{}, false, true), frame.GetCurrentFrame());
    world.Update(0.02f);
    EXPECT_TRUE(input.IsInputDash()) << "frame 10";
    frame.Advance();
    world.Update(0.02f);
    EXPECT_TRUE(input.IsInputDash()) << "frame 11";
    frame.Advance();
    world.Update(0.02f);
    EXPECT_FALSE(input.IsInputDash()) << "frame 12";
}

}  // namespace
}  // namespace battle
