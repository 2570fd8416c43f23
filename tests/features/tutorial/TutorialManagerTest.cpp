/*
 * Pins down how the manager routes tutorial keys to groups and what it counts as completed. Fake
 * groups are registered, progress is loaded, keys are dispatched, and the fakes' records show who
 * received what. Loading comes before dispatching, since an unloaded manager routes nothing. Three
 * pieces of state interact: the current group, the working list of completed ids, and the
 * on-screen flag kept in the play state outside the manager. The second fixture adds the step
 * before that, in which groups are made from a registry for a hero and unusable ones go into the
 * hero's saved record.
 */
#include "features/tutorial/TutorialManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FakeTutorialGroup.h"
#include "core/Errors.h"
#include "platform/json/Mapper.h"
#include "services/state/PlayState.h"
#include "support/core/LogCapture.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using dungeon::TutorialKey;
using features::TutorialManager;
using test_support::FakeTutorialGroup;

// Holds one manager and borrowed pointers to the fakes it owns. The on-screen flag lives in the
// shared play state and not in the manager, so it is switched off on both sides of a test; left
// on, it would make the next test's Dispatch refuse its keys.
class TutorialManagerTest : public ::testing::Test {
protected:
    void SetUp() override { app::PlayState()->SetIsInTutorial(false); }
    void TearDown() override { app::PlayState()->SetIsInTutorial(false); }

    FakeTutorialGroup* Add(int32_t id, std::vector<TutorialKey> keys) {
        auto group = std::make_unique<FakeTutorialGroup>(id, std::move(keys));
        // The raw pointer is taken before the move, because the unique_ptr is empty afterwards. It
        // stays usable while the manager keeps the group, so replacing the manager invalidates it.
        FakeTutorialGroup* const added = group.get();
        manager.AddTutorialGroup(std::move(group));
        return added;
    }

    // Two groups waiting for SHOW_MAIN, the first registered first; progress loaded.
    void TwoGroupsOnShowMain() {
        // SHOW_INVENTORY belongs to the first group alone, which lets a test reach that group
        // without a contest over SHOW_MAIN.
        first = Add(2, {TutorialKey::SHOW_MAIN, TutorialKey::SHOW_INVENTORY});
        second = Add(3, {TutorialKey::SHOW_MAIN});
        manager.LoadTutorialProgress({});
    }

    TutorialManager manager;
    FakeTutorialGroup* first = nullptr;
    FakeTutorialGroup* second = nullptr;
};

TEST_F(TutorialManagerTest, BeforeProgressIsLoadedNoKeyIsRoutedAndEveryGroupCountsAsComplete) {
    FakeTutorialGroup* group = Add(0, {TutorialKey::DUNGEON_START});
    EXPECT_FALSE(manager.Enable());
    EXPECT_FALSE(manager.Dispatch(TutorialKey::DUNGEON_START));
    EXPECT_TRUE(group->activated.empty());
    EXPECT_TRUE(manager.IsCompleteFirstDungeon());
    // No group 7 was added. Before loading, the answer is yes for an unknown id too, so callers
    // aren't held up by lessons whose state isn't known yet.
    EXPECT_TRUE(manager.CheckComplete(7));
    // -1 stands for no current group.
    EXPECT_EQ(manager.GetCurrentTutorialGroupId(), -1);

    // An empty list is still a load: it enables the manager, and group 0 turns from complete to
    // open.
    manager.LoadTutorialProgress({});
    EXPECT_TRUE(manager.Enable());
    EXPECT_FALSE(manager.IsCompleteFirstDungeon());
    EXPECT_TRUE(manager.Dispatch(TutorialKey::DUNGEON_START));
    EXPECT_EQ(group->activated, std::vector<TutorialKey>{TutorialKey::DUNGEON_START});
}

TEST_F(TutorialManagerTest, TheEarliestRegisteredGroupThatTakesTheKeyGetsIt) {
    TwoGroupsOnShowMain();
    EXPECT_TRUE(manager.Dispatch(TutorialKey::SHOW_MAIN));
    EXPECT_EQ(first->activated.size(), 1u);
    EXPECT_TRUE(second->activated.empty());
    // Both groups qualify here, so registration order decides, and the taker becomes the current
    // group.
    EXPECT_EQ(manager.GetCurrentTutorialGroupId(), 2);
    EXPECT_EQ(manager.GetCurrentTutorial(), first);
    EXPECT_TRUE(manager.IsInTutorial());
}

// Each reason for the first group to refuse the key sends it to the second.
TEST_F(TutorialManagerTest, AGroupThatMayNotTakeTheKeyIsPassedOver) {
    struct Case {
        const char* name;
        std::function<void(TutorialManager&, FakeTutorialGroup&)> refuse;
    };
    const std::vector<Case> cases = {
        {"its condition refuses", [](TutorialManager&, FakeTutorialGroup& g) { g.condition = false; }},
        {"it is complete", [](TutorialManager&, FakeTutorialGroup& g) { g.complete = true; }},
        {"its stages for the key are done", [](TutorialManager&, FakeTutorialGroup& g) { g.finishedKeys = {TutorialKey::SHOW_MAIN}; }},
        {"it is in the completed list", [](TutorialManager& m, FakeTutorialGroup& g) { m.AddTutorialComplete(g.id); }},
        {"it is suspended", [](TutorialManager& m, FakeTutorialGroup& g) { m.SetSuspendTutorial(g.id); }},
        {"no stage can start", [](TutorialManager&, FakeTutorialGroup& g) { g.canActive = false; }},
        {"its data are always checked and invalid", [](TutorialManager&, FakeTutorialGroup& g) {
             // Both flags are needed to rule the group out during play; errorData without
             // alwaysCheckError still lets it take keys.
             g.errorData = true;
             g.alwaysCheckError = true;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Assigning a new manager destroys the fakes of the last case. first and second dangle
        // until TwoGroupsOnShowMain sets them again.
        manager = TutorialManager();
        TwoGroupsOnShowMain();
        // The refusal is applied after the load inside TwoGroupsOnShowMain. Done earlier, the
        // completed and suspended cases would be wiped by it and the first group would take the
        // key.
        c.refuse(manager, *first);
        // Asking must not route anything: the second group's count is still 1 after the Dispatch
        // that follows.
        EXPECT_TRUE(manager.IsInTutorialWithKey(TutorialKey::SHOW_MAIN));
        EXPECT_TRUE(manager.Dispatch(TutorialKey::SHOW_MAIN));
        EXPECT_TRUE(first->activated.empty());
        EXPECT_EQ(second->activated.size(), 1u);
        EXPECT_EQ(manager.GetCurrentTutorialGroupId(), 3);
    }
}

TEST_F(TutorialManagerTest, InvalidDataAloneDoNotKeepAGroupFromKeysDuringPlay) {
    TwoGroupsOnShowMain();
    first->errorData = true;
    EXPECT_TRUE(manager.Dispatch(TutorialKey::SHOW_MAIN));
    EXPECT_EQ(manager.GetCurrentTutorialGroupId(), 2);
}

TEST_F(TutorialManagerTest, AKeyNoGroupTakesIsRefused) {
    TwoGroupsOnShowMain();
    // Two ways to be refused are covered: here no group is registered for the key, below both are
    // registered but their conditions say no.
    EXPECT_FALSE(manager.Dispatch(TutorialKey::SHOW_ARENA_JOIN_SEASON_POPUP));
    first->condition = false;
    second->condition = false;
    EXPECT_FALSE(manager.Dispatch(TutorialKey::SHOW_MAIN));
    EXPECT_EQ(manager.GetCurrentTutorialGroupId(), -1);
    EXPECT_TRUE(first->activated.empty());
    EXPECT_TRUE(second->activated.empty());
}

TEST_F(TutorialManagerTest, AKeyRaisedWhileAStageIsOnScreenIsDroppedNotQueued) {
    TwoGroupsOnShowMain();
    app::PlayState()->SetIsInTutorial(true);
    EXPECT_FALSE(manager.Dispatch(TutorialKey::SHOW_MAIN));
    app::PlayState()->SetIsInTutorial(false);
    EXPECT_TRUE(first->activated.empty());
    EXPECT_EQ(manager.GetCurrentTutorialGroupId(), -1);
    // Nothing was kept for later: the next key is the first one delivered.
    EXPECT_TRUE(manager.Dispatch(TutorialKey::SHOW_INVENTORY));
    // A single entry proves the point; a queued SHOW_MAIN would stand in front of SHOW_INVENTORY.
    EXPECT_EQ(first->activated, std::vector<TutorialKey>{TutorialKey::SHOW_INVENTORY});
}

// Even with no stage that can start, the running group takes the key and
// starts nothing; the earlier group that would qualify gets nothing.
TEST_F(TutorialManagerTest, ARunningGroupThatMayNotBeInterruptedKeepsEveryKeyItIsRegisteredFor) {
    TwoGroupsOnShowMain();
    // With its condition off, the first group lets the second become current. It is switched on
    // again below, so that it would win if the running group didn't come first.
    first->condition = false;
    ASSERT_TRUE(manager.Dispatch(TutorialKey::SHOW_MAIN));
    ASSERT_EQ(manager.GetCurrentTutorialGroupId(), 3);
    first->condition = true;
    second->canActive = false;
    EXPECT_TRUE(manager.Dispatch(TutorialKey::SHOW_MAIN));
    // The count of 2 shows the key was still handed to the running group; whether a stage starts
    // is the group's affair, and Dispatch reports true either way.
    EXPECT_EQ(second->activated.size(), 2u);
    EXPECT_TRUE(first->activated.empty());
    EXPECT_EQ(manager.GetCurrentTutorialGroupId(), 3);
}

TEST_F(TutorialManagerTest, ACurrentGroupKeepsTheKeyEvenWhenAnEarlierGroupQualifies) {
    // Group 2 is registered earlier but has no SHOW_MAIN, so group 3 becomes current first. The
    // shared SHOW_INVENTORY then sets registration order against the running group.
    first = Add(2, {TutorialKey::SHOW_INVENTORY});
    second = Add(3, {TutorialKey::SHOW_MAIN, TutorialKey::SHOW_INVENTORY});
    manager.LoadTutorialProgress({});
    ASSERT_TRUE(manager.Dispatch(TutorialKey::SHOW_MAIN));
    ASSERT_EQ(manager.GetCurrentTutorialGroupId(), 3);
    EXPECT_TRUE(manager.Dispatch(TutorialKey::SHOW_INVENTORY));
    EXPECT_TRUE(first->activated.empty());
    EXPECT_EQ(second->activated.back(), TutorialKey::SHOW_INVENTORY);
}

TEST_F(TutorialManagerTest, AnInterruptibleGroupLosesTheKeyAndMayBeOfferedAgain) {
    first = Add(2, {TutorialKey::SHOW_INVENTORY});
    second = Add(3, {TutorialKey::SHOW_MAIN, TutorialKey::SHOW_INVENTORY});
    manager.LoadTutorialProgress({});
    second->canInterrupt = true;
    ASSERT_TRUE(manager.Dispatch(TutorialKey::SHOW_MAIN));
    EXPECT_TRUE(manager.Dispatch(TutorialKey::SHOW_INVENTORY));
    // With canInterrupt set, the current group gets no precedence and the search in registration
    // order gives the key to group 2.
    EXPECT_EQ(manager.GetCurrentTutorialGroupId(), 2);
    // Losing the key doesn't complete group 3, so it can still be offered later.
    EXPECT_FALSE(manager.CheckComplete(3));
}

TEST_F(TutorialManagerTest, ASuspendedCurrentGroupLosesTheKeyAndIsNotOfferedAgainUntilTheNextLoad) {
    first = Add(2, {TutorialKey::SHOW_INVENTORY});
    second = Add(3, {TutorialKey::SHOW_MAIN, TutorialKey::SHOW_INVENTORY});
    manager.LoadTutorialProgress({});
    ASSERT_TRUE(manager.Dispatch(TutorialKey::SHOW_MAIN));
    // Suspending has two effects that are checked in turn: group 3 stops counting as running at
    // once, and the next key both of them have goes to group 2.
    manager.SetSuspendTutorial(3);
    EXPECT_TRUE(manager.IsSuspend(*second));
    EXPECT_FALSE(manager.IsInTutorial());
    EXPECT_TRUE(manager.Dispatch(TutorialKey::SHOW_INVENTORY));
    EXPECT_EQ(manager.GetCurrentTutorialGroupId(), 2);
    // The abandoned topic entered the working list, not the hero's record.
    EXPECT_TRUE(manager.CheckComplete(3));
    // Loading replaces the working list, so the id put there by the suspension goes, and the
    // current group with it.
    manager.LoadTutorialProgress({});
    EXPECT_FALSE(manager.CheckComplete(3));
    EXPECT_EQ(manager.GetCurrentTutorialGroupId(), -1);
}

// The popups' back key reads the running group from the same flag.
TEST_F(TutorialManagerTest, TheInTutorialFlagFollowsTheCurrentGroup) {
    TwoGroupsOnShowMain();
    EXPECT_FALSE(manager.IsInTutorial());
    EXPECT_EQ(manager.RunningGroup(), std::nullopt);
    ASSERT_TRUE(manager.Dispatch(TutorialKey::SHOW_MAIN));
    EXPECT_TRUE(manager.IsInTutorial());
    EXPECT_EQ(manager.RunningGroup(), std::optional<int32_t>(2));
    first->complete = true;
    // Completion ends the running state but not the current one: the id stays 2 until
    // ClearCurrentTutorial resets it to -1.
    EXPECT_FALSE(manager.IsInTutorial());
    EXPECT_EQ(manager.RunningGroup(), std::nullopt);
    EXPECT_EQ(manager.GetCurrentTutorialGroupId(), 2);
    manager.ClearCurrentTutorial();
    EXPECT_EQ(manager.GetCurrentTutorial(), nullptr);
    EXPECT_EQ(manager.GetCurrentTutorialGroupId(), -1);
}

TEST_F(TutorialManagerTest, AskingAboutAKeyAnswersWhetherAGroupWouldTakeItElseTheOnScreenFlag) {
    TwoGroupsOnShowMain();
    EXPECT_TRUE(manager.IsInTutorialWithKey(TutorialKey::SHOW_MAIN));
    EXPECT_FALSE(manager.IsInTutorialWithKey(TutorialKey::SHOW_WORLD_MAP));
    // For a key no group would take, the answer falls back to the on-screen flag, so the same
    // question gives false before this line and true after it.
    app::PlayState()->SetIsInTutorial(true);
    EXPECT_TRUE(manager.IsInTutorialWithKey(TutorialKey::SHOW_WORLD_MAP));
    app::PlayState()->SetIsInTutorial(false);

    // The running group answers for its keys whether or not a stage can
    // start, and whether or not it may be interrupted.
    ASSERT_TRUE(manager.Dispatch(TutorialKey::SHOW_MAIN));
    first->canActive = false;
    first->canInterrupt = true;
    // The second group is made to refuse so that a yes can only come from the running first group.
    second->condition = false;
    EXPECT_TRUE(manager.IsInTutorialWithKey(TutorialKey::SHOW_MAIN));
    // Once it is complete, nobody would take the key.
    first->complete = true;
    EXPECT_FALSE(manager.IsInTutorialWithKey(TutorialKey::SHOW_MAIN));
}

// A current group that never completes but is ruled out by its data during
// play no longer runs, and answers for no key.
TEST_F(TutorialManagerTest, ACurrentGroupRuledOutDuringPlayRunsNoMore) {
    TwoGroupsOnShowMain();
    second->condition = false;
    ASSERT_TRUE(manager.Dispatch(TutorialKey::SHOW_MAIN));
    // Invalid data alone leave the group running. Only with alwaysCheckError added below does it
    // drop out, and as the second group refuses too, Dispatch finds no taker.
    first->errorData = true;
    EXPECT_TRUE(manager.IsInTutorial());
    first->alwaysCheckError = true;
    EXPECT_FALSE(manager.IsInTutorial());
    EXPECT_FALSE(manager.IsInTutorialWithKey(TutorialKey::SHOW_MAIN));
    EXPECT_FALSE(manager.Dispatch(TutorialKey::SHOW_MAIN));
}

TEST_F(TutorialManagerTest, AskingBeforeProgressIsLoadedAnswersTheOnScreenFlag) {
    // No load follows on purpose: the registered group has the key, yet the answer is the flag's.
    Add(2, {TutorialKey::SHOW_MAIN});
    EXPECT_FALSE(manager.IsInTutorialWithKey(TutorialKey::SHOW_MAIN));
    app::PlayState()->SetIsInTutorial(true);
    EXPECT_TRUE(manager.IsInTutorialWithKey(TutorialKey::SHOW_MAIN));
}

TEST_F(TutorialManagerTest, SkippingForwardsToTheCurrentGroupOnlyWhileItRuns) {
    TwoGroupsOnShowMain();
    // No group is current yet, so this call must leave no trace: the record below holds a single
    // entry, from the call made after the Dispatch.
    manager.SkipDialog(TutorialKey::SHOW_MAIN);
    ASSERT_TRUE(manager.Dispatch(TutorialKey::SHOW_MAIN));
    manager.SkipDialog(TutorialKey::SHOW_MAIN);
    manager.SkipDialog(TutorialKey::SHOW_WORLD_MAP);  // no group has it
    EXPECT_EQ(first->skipped, std::vector<TutorialKey>{TutorialKey::SHOW_MAIN});
    first->complete = true;
    manager.SkipDialog(TutorialKey::SHOW_MAIN);
    EXPECT_EQ(first->skipped.size(), 1u);
}

TEST_F(TutorialManagerTest, CompletionAnswersComeFromTheWorkingListThenTheGroup) {
    Add(0, {TutorialKey::DUNGEON_START});
    FakeTutorialGroup* equipment = Add(2, {TutorialKey::SHOW_INVENTORY});
    Add(3, {TutorialKey::SHOW_SKILL_POPUP});
    Add(4, {TutorialKey::SHOW_MASTERY});
    // Group 3 is completed by the list while its fake still says it is open, and group 2 the other
    // way round. That separates the two sources of the answers below.
    manager.LoadTutorialProgress({3});
    equipment->complete = true;
    EXPECT_FALSE(manager.IsCompleteFirstDungeon());
    EXPECT_TRUE(manager.IsCompleteUpgradeEquipment());  // the group says so
    EXPECT_TRUE(manager.IsCompleteLearnSkill());        // the list says so
    EXPECT_FALSE(manager.IsCompleteLearnMastery());
    EXPECT_TRUE(manager.CompleteTutorial(11));  // no such group
    // CompleteTutorial asks the group itself: 3 is in the loaded list but its fake isn't complete,
    // so the answer is no, while CheckComplete would say yes.
    EXPECT_FALSE(manager.CompleteTutorial(3));  // the list plays no part here

    manager.AddTutorialComplete(4);
    manager.AddTutorialComplete(4);
    EXPECT_TRUE(manager.IsCompleteLearnMastery());
    // These are the ids of the registered groups, completed or not.
    EXPECT_EQ(manager.GetTotalGroupIds(), (std::vector<int32_t>{0, 2, 3, 4}));
}

TEST_F(TutorialManagerTest, LoadingProgressSendsEveryGroupBackAndForgetsTheCurrentOne) {
    TwoGroupsOnShowMain();
    ASSERT_TRUE(manager.Dispatch(TutorialKey::SHOW_MAIN));
    manager.AddTutorialComplete(3);
    // The load inside TwoGroupsOnShowMain has already reset both groups, so the test counts from
    // here. Both went through that same load, which is why the first group's count serves for the
    // second as well.
    const int resetsBefore = first->resets;
    manager.LoadTutorialProgress({2});
    EXPECT_EQ(first->resets, resetsBefore + 1);
    EXPECT_EQ(second->resets, resetsBefore + 1);
    EXPECT_EQ(manager.GetCurrentTutorial(), nullptr);
    EXPECT_FALSE(manager.IsInTutorial());
    // The loaded ids replace the working list.
    EXPECT_TRUE(manager.CheckComplete(2));
    // Id 3 was added to the working list before the load; it is gone because {2} replaces the list
    // and isn't merged into it.
    EXPECT_FALSE(manager.CheckComplete(3));
}

TEST_F(TutorialManagerTest, AGroupIsRegisteredOncePerKeyAndOncePerClass) {
    // The key is listed twice on purpose: a double registration must neither deliver it twice nor
    // add a second id.
    first = Add(2, {TutorialKey::SHOW_MAIN, TutorialKey::SHOW_MAIN});
    FakeTutorialGroup* sameClass = Add(2, {TutorialKey::SHOW_INVENTORY});
    manager.LoadTutorialProgress({});
    EXPECT_EQ(manager.GetTotalGroupIds(), std::vector<int32_t>{2});
    EXPECT_TRUE(manager.Dispatch(TutorialKey::SHOW_MAIN));
    EXPECT_EQ(first->activated.size(), 1u);
    // A second instance of a registered class still takes its own keys.
    EXPECT_TRUE(manager.Dispatch(TutorialKey::SHOW_INVENTORY));
    EXPECT_EQ(sameClass->activated.size(), 1u);
}

TEST_F(TutorialManagerTest, AddingNoGroupIsAnError) {
    EXPECT_THROW(manager.AddTutorialGroup(nullptr), core::NullReferenceError);
    EXPECT_TRUE(manager.GetTotalGroupIds().empty());
}

// The hero table's classes, made by the manager from the registry.
class TutorialManagerHeroTest : public TutorialManagerTest {
protected:
    // Registers 5 ahead of 0, so that groups coming out as 0, 5 must have been ordered by the hero
    // table and not by registration.
    void SetUp() override {
        TutorialManagerTest::SetUp();
        hero.groupId = TutorialManager::kTutorialHeroGroupId;
        RegisterFake(5, {TutorialKey::SHOW_DUEL_ARENA});
        RegisterFake(0, {TutorialKey::DUNGEON_START});
    }

    // The factory reads invalid and hints when a group is made, not when it is registered, so a
    // test may fill them after SetUp as long as it does so before InitTutorial. It captures this
    // and must therefore not be called once the fixture is gone.
    void RegisterFake(int32_t id, std::vector<TutorialKey> keys) {
        manager.GetGroupClasses().Register(
            TutorialManager::GetGroupClassName(id),
            [this, id, keys](std::string name, userdata::MainCharacterData& owner) -> std::unique_ptr<features::ITutorialGroup> {
                auto group = std::make_unique<FakeTutorialGroup>(id, keys);
                group->errorData = std::find(invalid.begin(), invalid.end(), id) != invalid.end();
                group->alwaysCheckError = std::find(hints.begin(), hints.end(), id) != hints.end();
                made.push_back({id, std::move(name), &owner});
                return group;
            });
    }

    struct Made {
        int32_t id;
        std::string name;
        // Kept to compare addresses: the factory must receive the very hero passed to
        // InitTutorial, not a copy.
        const userdata::MainCharacterData* hero;
    };

    userdata::MainCharacterData hero;
    std::vector<int32_t> invalid;
    // Groups whose data are checked during play too: a cleared node ends them.
    std::vector<int32_t> hints;
    std::vector<Made> made;
};

TEST_F(TutorialManagerHeroTest, AHeroOfGroupOneGetsTheGroupsOfTheTableInItsOrder) {
    manager.InitTutorial(hero);
    EXPECT_EQ(manager.GetTotalGroupIds(), (std::vector<int32_t>{0, 5}));
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0].name, "First Dungeon");
    EXPECT_EQ(made[1].name, "Duel Arena");
    EXPECT_EQ(made[0].hero, &hero);
    EXPECT_TRUE(manager.Enable());
    EXPECT_FALSE(manager.IsCompleteFirstDungeon());
    EXPECT_TRUE(manager.Dispatch(TutorialKey::DUNGEON_START));
}

TEST_F(TutorialManagerHeroTest, AHeroOfAnotherGroupGetsNoTutorial) {
    hero.groupId = 2;
    manager.InitTutorial(hero);
    EXPECT_TRUE(made.empty());
    EXPECT_TRUE(manager.GetTotalGroupIds().empty());
    // With no groups made, the lessons count as complete, so a hero without tutorial isn't held
    // back by them.
    EXPECT_TRUE(manager.IsCompleteFirstDungeon());
    EXPECT_FALSE(manager.Dispatch(TutorialKey::DUNGEON_START));
    EXPECT_FALSE(manager.IsInTutorialWithKey(TutorialKey::DUNGEON_START));
    app::PlayState()->SetIsInTutorial(true);
    EXPECT_TRUE(manager.IsInTutorialWithKey(TutorialKey::DUNGEON_START));
}

TEST_F(TutorialManagerHeroTest, RebuildingForgetsTheOldGroupsTheCurrentOneAndTheSuspensions) {
    manager.InitTutorial(hero);
    ASSERT_TRUE(manager.Dispatch(TutorialKey::DUNGEON_START));
    manager.SetSuspendTutorial(5);
    manager.AddTutorialComplete(5);
    manager.InitTutorial(hero);
    EXPECT_EQ(manager.GetCurrentTutorial(), nullptr);
    EXPECT_EQ(manager.GetTotalGroupIds(), (std::vector<int32_t>{0, 5}));
    // Group 5 was both suspended and in the working list. That it takes its key now shows the
    // rebuild dropped both and reloaded progress from the hero's record, which never received the
    // 5.
    EXPECT_TRUE(manager.Dispatch(TutorialKey::SHOW_DUEL_ARENA));
    EXPECT_EQ(manager.GetCurrentTutorialGroupId(), 5);
}

TEST_F(TutorialManagerHeroTest, TheSavedProgressOfTheHeroIsLoaded) {
    hero.GetTutorialData().AddTutorialComplete(0);
    manager.InitTutorial(hero);
    EXPECT_TRUE(manager.IsCompleteFirstDungeon());
    EXPECT_FALSE(manager.Dispatch(TutorialKey::DUNGEON_START));
    EXPECT_TRUE(manager.Dispatch(TutorialKey::SHOW_DUEL_ARENA));
}

TEST_F(TutorialManagerHeroTest, AGroupWithInvalidDataIsLoggedAndSavedAsCompleted) {
    invalid = {5};
    hero.GetTutorialData().AddTutorialComplete(3);
    // Must exist before InitTutorial, where the errors are logged.
    test_support::LogCapture log;
    manager.InitTutorial(hero);
    EXPECT_TRUE(log.HasError("error: features.TutorialGroup5"));
    EXPECT_EQ(log.CountErrors("error: "), 1);
    // The 5 is appended behind the 3 already saved; earlier progress is kept.
    EXPECT_EQ(hero.GetTutorialData().GetListTutorialComplete(), (std::vector<int32_t>{3, 5}));
    EXPECT_FALSE(manager.Dispatch(TutorialKey::SHOW_DUEL_ARENA));
    EXPECT_TRUE(manager.CheckComplete(5));

    // The record written with the account keeps the id, once, so the group
    // never runs again for this hero, nor is it logged again at the next
    // login, though its data still rule it out.
    auto saved = platform::json::DeepClone(hero);
    TutorialManager next;
    // The copied factories still belong to this fixture, so invalid marks group 5 for the second
    // manager too. That no error follows is therefore due to the saved id and not to repaired
    // data.
    next.GetGroupClasses() = manager.GetGroupClasses();
    test_support::LogCapture nextLog;
    next.InitTutorial(saved);
    EXPECT_EQ(saved.GetTutorialData().GetListTutorialComplete(), (std::vector<int32_t>{3, 5}));
    EXPECT_TRUE(next.CheckComplete(5));
    EXPECT_EQ(nextLog.CountErrors("error: "), 0);
}

// A hint group ruled out by its data at login has simply ended: it is saved
// completed like any other, logged as information, not as an error.
TEST_F(TutorialManagerHeroTest, AHintGroupEndedByItsDataIsNoError) {
    invalid = {0, 5};
    hints = {5};
    test_support::LogCapture log;
    manager.InitTutorial(hero);
    // Both groups have invalid data, but 5 is also a hint. The error list must hold group 0 alone,
    // while both ids end up in the hero's record.
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"error: features.TutorialGroup0"});
    EXPECT_EQ(log.Count("Tutorial group done by its data: features.TutorialGroup5"), 1);
    EXPECT_EQ(hero.GetTutorialData().GetListTutorialComplete(), (std::vector<int32_t>{0, 5}));
}

TEST_F(TutorialManagerHeroTest, TheInvalidListLeavesOutGroupsAlreadyCompleted) {
    invalid = {0, 5};
    test_support::LogCapture log;
    manager.InitTutorial(hero);
    // The rebuild has put both ids down as completed. Loading {0} leaves 5 open again, so of the
    // two invalid groups only 5 is still to be listed.
    manager.LoadTutorialProgress({0});
    EXPECT_EQ(manager.GetListTutorialInvalid(), std::vector<int32_t>{5});
    EXPECT_EQ(log.CountErrors("error: features.TutorialGroup0"), 1);  // at the rebuild only
}

}  // namespace GAME_FILE_LOCAL
