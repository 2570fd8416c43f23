/*
 * Drives the input system one world update at a time and checks what reaches each fighter's input
 * component. A test queues actions through CallBack or PlayerCallBack, calls Step so the system
 * works through its queue, and then reads the fighter's CharacterInput. The fake skills object is
 * looked up by entity id, so a fighter's slots and state have to be set before the step that needs
 * them. Queued actions show no effect on an input until a step has run, which is why the sends and
 * the expectations are separated by Step.
 */
#include "battle/input/UniversalInputSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "battle/BattleUtils.h"
#include "battle/damage/CharacterStatus.h"
#include "battle/input/CharacterInputComponent.h"
#include "battle/input/InputLogDataComponent.h"
#include "battle/input/PrioritizedCharacterInput.h"
#include "battle/movement/MovementComponent.h"
#include "battle/movement/MovementConfigData.h"
#include "core/ecs/EntityWorld.h"
#include "support/battle/FakeFighterSkills.h"
#include "support/core/AllocationCounter.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using CharacterState = skills::Character::CharacterState;

class UniversalInputSystemTest : public ::testing::Test {
protected:
    UniversalInputSystemTest() {
        // The system manager takes ownership of the system and hands back a reference. The test
        // keeps only its address, which stays good while the world lives.
        system = &world.SystemManager().SetSystem(std::make_unique<UniversalInputSystem>(frame, skills),
                                                  core::GameLoopType::Update, 11);
        // Without this switch a world update counts no frames, so Step would have no effect on the
        // queue.
        system->enableUpdate = true;
    }

    // A fighter that can move, with the default status and a skill character
    // in its default state.
    core::Entity& Fighter(std::unique_ptr<CharacterInput> input = std::make_unique<CharacterInput>()) {
        core::Entity& entity = world.CreateEntity();
        entity.AddComponent(CharacterStatusComponent());
        entity.AddComponent(CharacterInputComponent(std::move(input)));
        entity.AddComponent(MovementComponent(std::make_shared<MovementConfigData>(), 0.0f, Direction::Right, true,
                                              false, 100.0f));
        // The state is stored under the entity's id, so the entity has to exist first. A fighter
        // with neither a state nor a movement component is limited to white-listed casts, as a
        // later test shows, so an ordinary fighter gets both.
        skills.SetState(entity.Id(), CharacterState::Default);
        return entity;
    }
    // Differs from Fighter() only in the main character tag; components and skill state are the
    // same.
    core::Entity& Hero() {
        core::Entity& hero = Fighter();
        hero.SetTag(BattleUtils::MAIN_CHARACTER_TAG);
        return hero;
    }
    // Dereferences the component and its input without a check, so it may be called only for an
    // entity that has a CharacterInputComponent. The result is the live object, and a reference
    // taken before a step shows the values after it.
    static CharacterInput& InputOf(core::Entity& entity) {
        return *entity.GetComponent<CharacterInputComponent>()->characterInput;
    }
    static MovementComponent& MovementOf(core::Entity& entity) { return *entity.GetComponent<MovementComponent>(); }
    // One iteration is one counted frame, so after Step(5) on a new fixture the current frame is
    // 5. The frame count, not the 0.02 seconds, is what the buffer tests below depend on.
    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) world.Update(0.02f);
    }

    core::EntityWorld world;
    FrameCounter frame;
    test_support::FakeFighterSkills skills;
    UniversalInputSystem* system = nullptr;
};

// Frame numbers start at 1 in the first step. The update listener receives them as floats, here
// 1.0 and 2.0, and the system and the shared FrameCounter have to agree on the same count.
TEST_F(UniversalInputSystemTest, TheStepCountsFramesAndRunsWhatListenersQueue) {
    core::Entity& hero = Hero();
    std::vector<float> updates;
    system->ListenOnUpdate([&](float at) { updates.push_back(at); });
    // The frame listener runs before the queue is worked through. An action it sends in frame 2
    // therefore takes effect in frame 2 and not in frame 3.
    system->ListenOnEnterFrame([&](int32_t at) {
        if (at == 2) system->CallBack(ActionType::ATTACK, EmptyParameter(hero.Id()));
    });
    Step();
    EXPECT_FALSE(InputOf(hero).IsInputAttack());
    Step();
    EXPECT_TRUE(InputOf(hero).IsInputAttack()) << "queued by the frame listener, run in the same step";
    EXPECT_EQ(updates, (std::vector<float>{1.0f, 2.0f}));
    EXPECT_EQ(system->GetCurrentFrame(), 2);
    EXPECT_EQ(frame.GetCurrentFrame(), 2);

    // Process is also called directly, so the switch has to hold inside the system and not merely
    // in the world that schedules it.
    system->enableUpdate = false;
    world.Update(0.02f);
    system->Process(0.02f);
    EXPECT_EQ(system->GetCurrentFrame(), 2) << "no frame while switched off";
}

// The player's controls queue as any sender does, and the listeners learn
// of every action they send, queued or dropped, with the frame in which it
// would run: the next one between steps, the current one from a frame
// listener. The AI's actions through CallBack are not the player's.
TEST_F(UniversalInputSystemTest, PlayerInputIsToldWithTheFrameItRunsIn) {
    core::Entity& hero = Hero();
    std::vector<std::tuple<int32_t, ActionType, int32_t>> told;
    system->ListenOnPlayerInput([&](const UniversalInputSystem::Request& request, int32_t runsInFrame) {
        told.emplace_back(request.entityId, request.actionType, runsInFrame);
    });
    // Sending from within the frame listener covers the second way of numbering: the jump is
    // reported with frame 2, the frame being run, because it still gets its turn in this step.
    system->ListenOnEnterFrame([&](int32_t at) {
        if (at == 2) system->PlayerCallBack(ActionType::JUMP, JumpParameter(hero.Id()));
    });
    // All three are sent before the first step, so the two player actions are reported for frame
    // 1. The dash names an entity that does not exist and is still reported, while the release
    // goes through CallBack and is not.
    system->PlayerCallBack(ActionType::ATTACK, EmptyParameter(hero.Id()));
    system->CallBack(ActionType::ATTACK_RELEASE, EmptyParameter(hero.Id()));
    system->PlayerCallBack(ActionType::DASH, DashParameter(9999));
    Step();
    EXPECT_TRUE(InputOf(hero).IsInputAttack()) << "pressed in frame 1; its release, queued with it, waits a step";
    Step();
    EXPECT_FALSE(InputOf(hero).IsInputAttack()) << "released in frame 2";
    EXPECT_TRUE(InputOf(hero).IsInputJump());
    // With enable off the attack is not queued, but the listener still hears of it. Two steps have
    // run by now, so the frame reported is 3.
    system->enable = false;
    system->PlayerCallBack(ActionType::ATTACK, EmptyParameter(hero.Id()));
    EXPECT_TRUE(system->QueuedRequests().empty());
    using Told = std::tuple<int32_t, ActionType, int32_t>;
    EXPECT_EQ(told, (std::vector<Told>{{hero.Id(), ActionType::ATTACK, 1},
                                       {9999, ActionType::DASH, 1},
                                       {hero.Id(), ActionType::JUMP, 2},
                                       {hero.Id(), ActionType::ATTACK, 3}}));
}

// Covers the two places where an action can be dropped. An unknown entity or a disabled system
// refuses it when it is sent; a missing input component or a locked input lets it into the queue
// and loses it in the step.
TEST_F(UniversalInputSystemTest, ActionsNobodyTakesAreDropped) {
    core::Entity& hero = Hero();
    core::Entity& locked = Fighter();
    // AddComponent returns the stored component, so the flag is changed on the entity's own
    // validator and not on the temporary.
    locked.AddComponent(InputValidatorComponent()).enableInput = false;
    core::Entity& bare = world.CreateEntity();
    system->CallBack(ActionType::ATTACK, EmptyParameter(9999));
    system->CallBack(ActionType::ATTACK, EmptyParameter(bare.Id()));
    system->CallBack(ActionType::ATTACK, EmptyParameter(locked.Id()));
    EXPECT_EQ(system->QueuedRequests().size(), 2u) << "an unknown entity is refused at once";
    system->enable = false;
    system->CallBack(ActionType::ATTACK, EmptyParameter(hero.Id()));
    EXPECT_EQ(system->QueuedRequests().size(), 2u);
    // The step still empties the queue while enable is off; that flag does not keep the two older
    // requests waiting.
    Step();
    EXPECT_FALSE(InputOf(locked).IsInputAttack());
    EXPECT_FALSE(InputOf(hero).IsInputAttack());
    EXPECT_TRUE(system->QueuedRequests().empty());
}

// Checks the mapping from action to slot through the input's skill list, which is as long as the
// slot number and has the cast in its last place. Slot 7 gives seven entries with index 6 true,
// and the first ancient skill, slot 100, gives a list of one hundred.
TEST_F(UniversalInputSystemTest, CastActionsMapToTheirSlots) {
    struct Case {
        ActionType action;
        int32_t slot;
    };
    const Case cases[] = {{ActionType::CAST_SKILL1, 1},
                          {ActionType::CAST_SKILL7, 7},
                          {ActionType::CAST_SKILL13, 13},
                          {ActionType::CAST_SKILL_ANCIENT_1, 100},
                          {ActionType::CAST_SKILL_ANCIENT_2, 101}};
    for (const Case& c : cases) {
        // A new fighter for each case keeps the list and the held cast of the previous slot from
        // affecting the size that is checked.
        core::Entity& hero = Fighter();
        skills.SetSlot(hero.Id(), c.slot, "id_" + std::to_string(c.slot));
        system->CallBack(c.action, EmptyParameter(hero.Id()));
        Step();
        const CharacterInput& input = InputOf(hero);
        ASSERT_EQ(input.IsInputSkills().size(), static_cast<std::size_t>(c.slot)) << c.slot;
        EXPECT_TRUE(input.IsInputSkills().back()) << c.slot;
        EXPECT_EQ(input.SkillId(), "id_" + std::to_string(c.slot));

        // The release is computed as the enumerator right after the press, so this test depends on
        // ActionType keeping each of these pairs adjacent. Inserting a value between a press and
        // its release would send the wrong action here.
        system->CallBack(static_cast<ActionType>(static_cast<int32_t>(c.action) + 1), EmptyParameter(hero.Id()));
        Step();
        EXPECT_FALSE(input.IsHoldingAttack()) << "the release of slot " << c.slot;
        EXPECT_FALSE(input.IsProcessingSkillCastingRequest());
    }
}

// A button pressed and released between two steps is down for one step,
// whatever the button; a release in a later step than its press is not held
// back.
TEST_F(UniversalInputSystemTest, AButtonTappedWithinOneStepIsDownForThatStep) {
    struct Case {
        const char* name;
        ActionType press;
        // Tells whether this button is down. Each button is read through its own query, and the
        // skill button through IsHoldingAttack.
        std::function<bool(const CharacterInput&)> down;
    };
    const Case cases[] = {
        {"attack", ActionType::ATTACK, [](const CharacterInput& input) { return input.IsInputAttack(); }},
        {"jump", ActionType::JUMP, [](const CharacterInput& input) { return input.IsInputJump(); }},
        {"skill 2", ActionType::CAST_SKILL2, [](const CharacterInput& input) { return input.IsHoldingAttack(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::Entity& hero = Fighter();
        // Only the skill case reads this slot. Without it the cast would be ignored and the button
        // would never count as down.
        skills.SetSlot(hero.Id(), 2, "id_2");
        const ActionType release = static_cast<ActionType>(static_cast<int32_t>(c.press) + 1);
        auto send = [&](ActionType action) {
            // Jump press and release both carry a JumpParameter, the other buttons an
            // EmptyParameter. The choice is made on the press, so it also holds for the matching
            // release.
            if (c.press == ActionType::JUMP) system->CallBack(action, JumpParameter(hero.Id()));
            else system->CallBack(action, EmptyParameter(hero.Id()));
        };
        // Press and release are in the queue together, so the release is held over: the first step
        // leaves the button down and the second lets it go. If both ran at once, the tap would
        // never be seen.
        send(c.press);
        send(release);
        Step();
        EXPECT_TRUE(c.down(InputOf(hero))) << "the tap is seen by the step it came before";
        Step();
        EXPECT_FALSE(c.down(InputOf(hero))) << "and let go at the next";

        // Here a step lies between the two, so the press has already been seen and the release
        // takes effect in the very next step.
        send(c.press);
        Step();
        send(release);
        Step();
        EXPECT_FALSE(c.down(InputOf(hero))) << "a release after a held step lets go at once";
    }
}

// One fighter has no skill in slot 2, and for the other the skill lookup is made to fail. Both
// requests are handled in the same step, which has to finish normally and leave neither fighter
// holding a cast.
TEST_F(UniversalInputSystemTest, ACastOfAnEmptyOrFailingSlotIsIgnored) {
    core::Entity& empty = Fighter();
    core::Entity& failing = Fighter();
    skills.SetFailing(failing.Id());
    system->CallBack(ActionType::CAST_SKILL2, EmptyParameter(empty.Id()));
    system->CallBack(ActionType::CAST_SKILL2, EmptyParameter(failing.Id()));
    Step();
    EXPECT_FALSE(InputOf(empty).IsHoldingAttack());
    EXPECT_FALSE(InputOf(failing).IsHoldingAttack());
}

// Puts fighters in three situations that limit casting: a stun status, a stunned skill character,
// and neither a skill state nor a movement component. Each one has to let the white-listed skills
// through and ignore the other.
TEST_F(UniversalInputSystemTest, OnlyWhiteListedSkillsAreCastWhileTheFighterCannotMove) {
    core::Entity& stunnedByStatus = Fighter();
    stunnedByStatus.GetComponent<CharacterStatusComponent>()->ChangeStatus(std::make_unique<StunStatus>());
    core::Entity& stunnedBySkill = Fighter();
    skills.SetState(stunnedBySkill.Id(), CharacterState::Stun);
    core::Entity& withoutSkills = world.CreateEntity();
    withoutSkills.AddComponent(CharacterStatusComponent());
    withoutSkills.AddComponent(CharacterInputComponent());
    for (core::Entity* fighter : {&stunnedByStatus, &stunnedBySkill, &withoutSkills}) {
        skills.SetSlot(fighter->Id(), 1, "4_1_1007");
        skills.SetSlot(fighter->Id(), 2, "4001_1_2");
        skills.SetSlot(fighter->Id(), 3, "4_1_1001");
        // Slot 3 holds the skill that is not white-listed and is sent first. Had it been accepted,
        // the list checked after the step would have three entries; a single true proves that only
        // slot 1 was cast.
        system->CallBack(ActionType::CAST_SKILL3, EmptyParameter(fighter->Id()));
        system->CallBack(ActionType::CAST_SKILL1, EmptyParameter(fighter->Id()));
    }
    Step();
    for (core::Entity* fighter : {&stunnedByStatus, &stunnedBySkill, &withoutSkills}) {
        EXPECT_EQ(InputOf(*fighter).IsInputSkills(), (platform::memory::ObjectList<bool>{true})) << fighter->Id();
        EXPECT_EQ(InputOf(*fighter).SkillId(), "4_1_1007");
        // Marks the first cast as consumed, so the second white-listed skill is tried on an input
        // with no cast still pending.
        InputOf(*fighter).OnSkillCastingRequestConsumed();
        system->CallBack(ActionType::CAST_SKILL2, EmptyParameter(fighter->Id()));
    }
    Step();
    for (core::Entity* fighter : {&stunnedByStatus, &stunnedBySkill, &withoutSkills}) {
        // Index 1 is slot 2, since slots count from 1 and the list from 0.
        EXPECT_TRUE(InputOf(*fighter).IsInputSkills()[1]) << "4001_1_2 is white-listed too";
    }
}

TEST_F(UniversalInputSystemTest, APetsPrioritizedCastsArbitrateInTheStep) {
    auto owned = std::make_unique<PrioritizedCharacterInput>();
    // The priority has to be added before the input is moved into the fighter, because `owned` is
    // empty afterwards.
    owned->AddPriority("pet_heal", 5);
    core::Entity& pet = Fighter(std::move(owned));
    skills.SetSlot(pet.Id(), 1, "pet_bite");
    skills.SetSlot(pet.Id(), 2, "pet_heal");
    // The bite is queued first and has no priority of its own; the heal comes second with priority
    // 5 and wins. The bite's release arrives in the same step and must not end the heal, which
    // belongs to another slot.
    system->CallBack(ActionType::CAST_SKILL1, EmptyParameter(pet.Id()));
    system->CallBack(ActionType::CAST_SKILL2, EmptyParameter(pet.Id()));
    system->CallBack(ActionType::CAST_SKILL1_RELEASE, EmptyParameter(pet.Id()));
    Step();
    // The cast is valid because this fighter was built with a PrioritizedCharacterInput; for a
    // default fighter it would be undefined behaviour.
    const auto& input = static_cast<const PrioritizedCharacterInput&>(InputOf(pet));
    EXPECT_EQ(input.IsInputSkills(), (platform::memory::ObjectList<bool>{false, true}));
    EXPECT_EQ(input.SkillId(), "pet_heal");
    EXPECT_TRUE(input.IsInputSkill()) << "the release of the bite does not end the prioritized cast";
}

// Follows one hero through successive jumps without a release in between, so each new jump request
// has to replace the one before. The distance tells which data was used: 0 when standing, 4 when
// running and 6 out of a dash.
TEST_F(UniversalInputSystemTest, AStandingJumpGoesUpARunningOneForwardADashJumpFromTheDash) {
    core::Entity& hero = Hero();
    CharacterInput& input = InputOf(hero);
    MovementComponent& movement = MovementOf(hero);
    system->CallBack(ActionType::JUMP, JumpParameter(hero.Id()));
    Step();
    ASSERT_TRUE(input.IsInputJump());
    EXPECT_EQ(input.GetJumpRequest()->jumpData.jumpDistance, 0.0f);
    EXPECT_EQ(input.GetJumpRequest()->jumpData.jumpHeight, 2.5f);
    EXPECT_FALSE(input.GetJumpRequest()->JumpFromDash());

    // The move is queued ahead of the jump, and requests run in that order within the step, so the
    // jump already finds the run input and goes forward.
    system->CallBack(ActionType::JOYSTICK_MOVE, JoyStickMoveParameter(hero.Id(), {1.0f, 0.0f}));
    system->CallBack(ActionType::JUMP, JumpParameter(hero.Id()));
    Step();
    EXPECT_EQ(input.GetJumpRequest()->jumpData.jumpDistance, 4.0f);

    // A dash jump needs both flags. Further down only canDashJump is cleared while isDash stays
    // set, and the jump is a normal one again.
    movement.isDash = true;
    movement.canDashJump = true;
    system->CallBack(ActionType::JUMP, JumpParameter(hero.Id()));
    Step();
    EXPECT_TRUE(input.GetJumpRequest()->JumpFromDash());
    EXPECT_EQ(input.GetJumpRequest()->jumpData.jumpDistance, 6.0f) << "the dash jump data";

    movement.canDashJump = false;
    system->CallBack(ActionType::JUMP, JumpParameter(hero.Id()));
    Step();
    EXPECT_FALSE(input.GetJumpRequest()->JumpFromDash()) << "after the blend time a normal jump";

    system->CallBack(ActionType::JUMP_RELEASE, JumpParameter(hero.Id()));
    Step();
    EXPECT_FALSE(input.IsInputJump());
}

// The fighter is created facing right and is marked as dashing. A stick move to the right adds no
// run request, while one to the left does.
TEST_F(UniversalInputSystemTest, AStickMoveTurnsADashButDoesNotExtendIt) {
    core::Entity& hero = Hero();
    CharacterInput& input = InputOf(hero);
    MovementComponent& movement = MovementOf(hero);
    movement.isDash = true;
    system->CallBack(ActionType::JOYSTICK_MOVE, JoyStickMoveParameter(hero.Id(), {0.7f, 0.2f}));
    Step();
    EXPECT_FALSE(input.IsInputRun()) << "in the dash's own direction";

    system->CallBack(ActionType::JOYSTICK_MOVE, JoyStickMoveParameter(hero.Id(), {-0.7f, 0.2f}, false));
    Step();
    // Stops the test here if there is no run request, because the next line dereferences it.
    // std::get would then throw if the request were of another kind.
    ASSERT_TRUE(input.IsInputRun());
    const auto& run = std::get<RunRequest>(*input.GetRunRequest());
    EXPECT_EQ(run.dir, Direction::Left);
    EXPECT_FALSE(run.changeFaceDirection);
    EXPECT_FALSE(input.IsAutoReleaseRunInputAfterExcute());

    // Ending the stick move clears both the run and the pending change of direction.
    system->CallBack(ActionType::JOYSTICK_END, JoyStickMoveEndParameter(hero.Id()));
    Step();
    EXPECT_FALSE(input.IsInputRun());
    EXPECT_FALSE(input.IsChangeDirection());
}

TEST_F(UniversalInputSystemTest, ADashWithoutADashLeftIsRetriedWhileItHasBufferFrames) {
    core::Entity& hero = Hero();
    auto& log = hero.AddComponent(InputLogDataComponent());
    log.enable = true;
    CharacterInput& input = InputOf(hero);
    MovementComponent& movement = MovementOf(hero);
    movement.dashRemaining = 0;  // the air dash is spent
    // The 9 is the number of frames the dash may be retried. Frame 1 is the first try, and each
    // failed try puts the dash back with one frame fewer, so after five steps the queue holds it
    // with 4 left.
    system->CallBack(ActionType::DASH, DashParameter(hero.Id(), 9));
    Step(5);
    EXPECT_FALSE(input.IsInputDash());
    ASSERT_EQ(system->QueuedRequests().size(), 1u);
    EXPECT_EQ(Common(system->QueuedRequests()[0].absInputParameter).bufferFrames, 4);

    movement.dashRemaining = 1;  // landed
    Step();
    EXPECT_TRUE(input.IsInputDash()) << "fires in the first step a dash is available again";
    EXPECT_EQ(input.GetDashInputFrame(), 6);
    EXPECT_TRUE(system->QueuedRequests().empty());
    // Frames 1 to 5 fail and frame 6 fires, which makes six records, the last of them found under
    // the key frame_6.
    EXPECT_EQ(log.GetInputLog().Count(), 6u) << "every retry is recorded on its own";
    ASSERT_NE(log.GetInputLog().Find("frame_6"), nullptr);
}

TEST_F(UniversalInputSystemTest, ABufferedDashIsForgottenAfterItsFrames) {
    core::Entity& hero = Hero();
    MovementComponent& movement = MovementOf(hero);
    movement.dashRemaining = 0;
    system->CallBack(ActionType::DASH, DashParameter(hero.Id(), 9));
    // The first try uses frame 1 and the nine buffered frames cover frames 2 to 10. The dash that
    // becomes available afterwards in frame 11 finds no request waiting.
    Step(10);
    EXPECT_TRUE(system->QueuedRequests().empty()) << "the first try and nine retries";
    movement.dashRemaining = 1;
    Step();
    EXPECT_FALSE(InputOf(hero).IsInputDash());
}

// Separates a dash that is already held from one that is spent. Only the spent case is buffered;
// here the second request is dropped at once although it also carries 9 frames.
TEST_F(UniversalInputSystemTest, ASecondDashWhileTheFirstIsHeldIsIgnored) {
    core::Entity& hero = Hero();
    CharacterInput& input = InputOf(hero);
    system->CallBack(ActionType::DASH, DashParameter(hero.Id(), 9));
    Step();
    ASSERT_TRUE(input.IsInputDash());
    system->CallBack(ActionType::DASH, DashParameter(hero.Id(), 9));
    Step();
    // The recorded frame is still that of the first dash, so the ignored request did not overwrite
    // it in frame 2.
    EXPECT_EQ(input.GetDashInputFrame(), 1);
    EXPECT_TRUE(system->QueuedRequests().empty()) << "not buffered while a dash is left";

    system->CallBack(ActionType::DASH_RELEASE, EmptyParameter(hero.Id()));
    Step();
    EXPECT_FALSE(input.IsInputDash());
}

// Guards the per-frame path against heap use: once the containers have grown, sending and handling
// 160 requests a step, four for each of 40 fighters, must not allocate.
TEST_F(UniversalInputSystemTest, AStepOfFortyFightersSteeringAndCastingAllocatesNothing) {
    std::vector<int32_t> fighters;
    for (int i = 0; i < 40; ++i) {
        core::Entity& fighter = Fighter();
        skills.SetSlot(fighter.Id(), 1, "1_1_1001");
        fighters.push_back(fighter.Id());
    }
    // Odd steps steer right and cast, even steps steer left and release, so both directions and
    // both halves of a cast are exercised. Dash and jump are sent every time without a release,
    // which also covers repeated presses.
    const auto steer = [&](int step) {
        for (const int32_t id : fighters) {
            system->CallBack(ActionType::JOYSTICK_MOVE, JoyStickMoveParameter(id, {step % 2 ? 1.0f : -1.0f, 0.0f}));
            system->CallBack(step % 2 ? ActionType::CAST_SKILL1 : ActionType::CAST_SKILL1_RELEASE, EmptyParameter(id));
            system->CallBack(ActionType::DASH, DashParameter(id, 9));
            system->CallBack(ActionType::JUMP, JumpParameter(id));
        }
        Step();
    };
    // Ten unmeasured steps let the queue and the fighters' inputs reach their working size.
    // Measuring from step 0 would count that first growth as well; the hundred steps after it have
    // to add exactly zero.
    for (int step = 0; step < 10; ++step) steer(step);
    const size_t before = testsupport::AllocationCount();
    for (int step = 10; step < 110; ++step) steer(step);
    EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
}

}  // namespace
}  // namespace battle
