/*
 * Tests the battle's objective list as it reacts to signals: a stage signal fills its rows, an
 * item signal updates the row of one goal, and a win or loss hides the list. Most tests send these
 * signals through the fixture and then read rows, texts and played sounds, while a few call a row
 * directly to check its text alone. Flashes run on time, so the tests advance the world in ticks
 * of 0.02 s before they look at them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/DungeonLoseReason.h"
#include "dungeon/run/DungeonObjectiveManager.h"
#include "dungeon/signals/DeathSignals.h"
#include "dungeon/signals/StageSignals.h"
#include "dungeon/signals/WinSignals.h"
#include "dungeon/ui/screen/DungeonObjectiveItemView.h"
#include "dungeon/ui/screen/DungeonObjectiveView.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "support/core/AllocationCounter.h"
#include "support/dungeon/ScreenTestWorld.h"

namespace dungeon {
namespace GAME_FILE_LOCAL {

using Goals = std::vector<std::shared_ptr<StageGoal>>;

// The text carries the kind of goal and, for most kinds, the number needed as its last part:
// "KillAllEnemy.3" with a count of 1 is shown as 1/3. The index ties an update to its row.
std::shared_ptr<StageGoal> Goal(int32_t index, const char* text, int32_t count = 0) {
    auto goal = std::make_shared<StageGoal>(index, text);
    goal->count = count;
    return goal;
}

std::string ContentOf(const DungeonObjectiveItemView& row) {
    // Returns the raw label text, so the colour marks around a completed goal are part of what the
    // tests compare.
    return row.lb_content.Get()->GetComponent<platform::ui::Label>()->text;
}

// False both for an object that is gone and for one that is merely inactive.
bool IsShown(const platform::engine::ObjectHandle& handle) { return handle.Get() && handle.Get()->ActiveSelf(); }

// The shipped objective list, mediated, with the shipped English texts.
class ObjectiveListTest : public ::testing::Test {
protected:
    void EnterStage(const Goals& goals) { world.Signal<UpdateDungeonObjectiveListStageSignal>()->Dispatch(goals); }
    void Update(std::shared_ptr<StageGoal> goal) {
        world.Signal<UpdateDungeonObjectiveStageItemViewSignal>()->Dispatch(std::move(goal));
    }
    // The lookup is bounds-checked, so asking for a row the list does not have throws instead of
    // reading past the end.
    DungeonObjectiveItemView& Row(std::size_t index) { return *list.ObjectiveItemViews().at(index); }
    std::vector<bool> RowsShown() {
        std::vector<bool> shown;
        for (auto* row : list.ObjectiveItemViews()) shown.push_back(row->Owner().ActiveSelf());
        return shown;
    }

    screen_test::ScreenTestWorld world;
    // Made from world while the fixture is being constructed, so world has to stay declared above
    // it.
    DungeonObjectiveView& list = world.MakeView<DungeonObjectiveView>(DungeonObjectiveView::kTemplatePath);
};

TEST_F(ObjectiveListTest, SevenHiddenRowsWaitUnderTheTable) {
    ASSERT_EQ(list.ObjectiveItemViews().size(), 7u);
    for (auto* row : list.ObjectiveItemViews()) {
        EXPECT_FALSE(row->Owner().ActiveSelf());
        EXPECT_EQ(row->Owner().Parent(), list.table.Get());
    }
}

TEST_F(ObjectiveListTest, AStageShowsOneRowPerGoalSixteenUnitsApartAndTheNextStageHidesTheRest) {
    EnterStage({Goal(0, "KillAllEnemy.3"), Goal(1, "KillSpecificTypeOfEnemy.Boss.1"), Goal(2, "KillAllEnemy.5", 2)});
    EXPECT_EQ(RowsShown(), (std::vector<bool>{true, true, true, false, false, false, false}));
    for (std::size_t i = 0; i < 3; ++i) {
        const auto at = Row(i).Owner().GetTransform().LocalPosition();
        EXPECT_FLOAT_EQ(at.x, 1.5f);
        // The first row already sits one step down: rows 0, 1 and 2 are at -16, -32 and -48.
        EXPECT_FLOAT_EQ(at.y, -16.0f * static_cast<float>(i + 1));
    }
    EXPECT_EQ(ContentOf(Row(0)), "Defeat the enemies 0/3");
    EXPECT_EQ(ContentOf(Row(1)), "Defeat Boss 0/1");
    EXPECT_EQ(ContentOf(Row(2)), "Defeat the enemies 2/5");
    // The sound belongs to the list, not to its rows: three goals play it once, and the next stage
    // brings the total to two.
    EXPECT_EQ(world.Played(av::UISfx::DUNGEON_UPDATE_LIST_OBJECTIVE), 1);

    EnterStage({Goal(0, "KillAllEnemy.4")});
    EXPECT_EQ(RowsShown(), (std::vector<bool>{true, false, false, false, false, false, false}));
    EXPECT_EQ(ContentOf(Row(0)), "Defeat the enemies 0/4");
    EXPECT_EQ(world.Played(av::UISfx::DUNGEON_UPDATE_LIST_OBJECTIVE), 2);
}

// Seven rows are only where the list starts: a longer list gets more.
TEST_F(ObjectiveListTest, AStageWithMoreThanSevenGoalsShowsThemAll) {
    Goals goals;
    // Nine goals are two more than the rows made at the start. The last one lands at -16 * 9 =
    // -144, and the update further down shows that an added row takes updates like the others.
    for (int32_t i = 0; i < 9; ++i) goals.push_back(Goal(i, "KillAllEnemy.2"));
    EnterStage(goals);
    ASSERT_EQ(list.ObjectiveItemViews().size(), 9u);
    EXPECT_EQ(RowsShown(), std::vector<bool>(9, true));
    EXPECT_FLOAT_EQ(Row(8).Owner().GetTransform().LocalPosition().y, -144.0f);
    Update(Goal(8, "KillAllEnemy.2", 1));
    EXPECT_EQ(ContentOf(Row(8)), "Defeat the enemies 1/2");
}

TEST_F(ObjectiveListTest, ARowShowsEachKindOfGoalClampedAndGreenOnceMet) {
    struct Case {
        const char* goal;
        int32_t count;
        const char* content;
        bool complete;
    };
    // The shown count is held between 0 and the target, so -2 reads 0/3 and 12 of 10 reads 10/10.
    // "KillAllEnemy2" has no target: the 2 belongs to its name, it shows the bare count and is not
    // complete even at 7. An enemy id without a nicer name, such as 99_98_1, is shown as it is.
    const std::vector<Case> cases{
        {"KillAllEnemy.3", 0, "Defeat the enemies 0/3", false},
        {"KillAllEnemy.3", -2, "Defeat the enemies 0/3", false},
        {"KillAllEnemy.3", 3, "[57B02CFF]Defeat the enemies 3/3[-]", true},
        {"KillAllEnemy.10", 12, "[57B02CFF]Defeat the enemies 10/10[-]", true},
        {"KillAllEnemy2", 7, "Defeat every enemy you meet (7)", false},
        {"KillSpecificTypeOfEnemy.Normal.4", 1, "Defeat Normal 1/4", false},
        {"KillEnemyOfSpecificId.99_98_1.2", 2, "[57B02CFF]Defeat 99_98_1 2/2[-]", true},
    };
    for (const Case& c : cases) {
        Row(0).Show(*Goal(0, c.goal, c.count));
        EXPECT_EQ(ContentOf(Row(0)), c.content) << c.goal << " at " << c.count;
        EXPECT_EQ(IsShown(Row(0).wgCompleted), c.complete) << c.goal << " at " << c.count;
        const auto* decoration = Row(0).text.Get()->GetComponent<platform::ui::Label>();
        EXPECT_TRUE(decoration->text.empty());
        ASSERT_TRUE(decoration->gradientBottom.has_value());
        // The colour sits in the gradient of a separate label whose text stays empty. Comparing
        // the green part is enough here to tell which of the row's two colours was used.
        const auto expected = c.complete ? Row(0).colorCompleted : Row(0).colorUpdate;
        EXPECT_FLOAT_EQ(decoration->gradientBottom->g, expected.g) << c.goal;
        // The row remembers the count as it was given, not as shown: after the case with -2 it
        // holds -2, although the text says 0.
        EXPECT_EQ(Row(0).OldValue(), c.count);
    }
}

TEST_F(ObjectiveListTest, TheFirstFillFlashesHalfASecondLateWithTheSoundWhenAlreadyMet) {
    // Goal 1 enters already met at 2 of 2 and goal 0 is still open. Both rows flash, but only the
    // met one plays the completion sound.
    EnterStage({Goal(0, "KillAllEnemy.3"), Goal(1, "KillAllEnemy.2", 2)});
    EXPECT_TRUE(Row(0).FlashPending());
    EXPECT_FALSE(IsShown(Row(0).tweenAlpha));
    world.Ticks(24);  // 0.48 s
    EXPECT_FALSE(IsShown(Row(0).tweenAlpha));
    EXPECT_EQ(world.Played(av::UISfx::DUNGEON_COMPLETE_OBJECTIVE), 0);
    // The 25th tick brings the time to 0.5 s, when the delayed flash starts.
    world.Ticks(1);
    EXPECT_TRUE(IsShown(Row(0).tweenAlpha));
    EXPECT_TRUE(IsShown(Row(1).tweenAlpha));
    EXPECT_FALSE(Row(0).Finished());
    EXPECT_EQ(world.Played(av::UISfx::DUNGEON_COMPLETE_OBJECTIVE), 1);  // row 1 only
    // Another 0.8 s is enough for the flash to end and hide itself again.
    world.Ticks(40);
    EXPECT_TRUE(Row(0).Finished());
    EXPECT_FALSE(IsShown(Row(0).tweenAlpha));
}

TEST_F(ObjectiveListTest, OpenUpdatesOnlyChangeTheTextAndTheCompletingOneFlashesAtOnce) {
    EnterStage({Goal(0, "KillAllEnemy.3"), Goal(1, "KillAllEnemy.2")});
    world.Ticks(60);  // the entry flashes are over
    ASSERT_TRUE(Row(0).Finished());

    // An update that leaves the goal open changes its own row's text and must not restart the
    // flash, so the row stays finished.
    Update(Goal(0, "KillAllEnemy.3", 1));
    EXPECT_EQ(ContentOf(Row(0)), "Defeat the enemies 1/3");
    EXPECT_EQ(ContentOf(Row(1)), "Defeat the enemies 0/2");  // another goal's update
    EXPECT_FALSE(IsShown(Row(0).tweenAlpha));
    EXPECT_TRUE(Row(0).Finished());

    // Reaching 3 of 3 starts the flash within the same call: no tick has passed, the time is back
    // at zero and the sound has been played.
    Update(Goal(0, "KillAllEnemy.3", 3));
    EXPECT_EQ(ContentOf(Row(0)), "[57B02CFF]Defeat the enemies 3/3[-]");
    EXPECT_TRUE(IsShown(Row(0).tweenAlpha));
    EXPECT_FALSE(Row(0).Finished());
    EXPECT_FLOAT_EQ(Row(0).Time(), 0.0f);
    EXPECT_EQ(world.Played(av::UISfx::DUNGEON_COMPLETE_OBJECTIVE), 1);
}

// A row is filled again at every kill: once its text has been as long, an
// update writes it in the memory of the last one.
TEST_F(ObjectiveListTest, AnOpenUpdateWritesTheRowsTextWithoutAllocating) {
    EnterStage({Goal(0, "KillAllEnemy.30")});
    // Both goals are made before counting starts, so their own allocations are not measured.
    const auto eleven = Goal(0, "KillAllEnemy.30", 11);
    const auto twelve = Goal(0, "KillAllEnemy.30", 12);
    // The entry text ends in "0/30" and is one character shorter. This call grows the memory to
    // the length that "12/30" needs as well.
    Row(0).UpdateData(*eleven);
    const std::size_t before = testsupport::AllocationCount();
    // Looking up the row is inside the measured span too, so the list must hand out its rows
    // without copying the container.
    Row(0).UpdateData(*twelve);
    EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
    EXPECT_EQ(ContentOf(Row(0)), "Defeat the enemies 12/30");
}

TEST_F(ObjectiveListTest, AnUpdateForAGoalNoRowShowsChangesNothing) {
    EnterStage({Goal(0, "KillAllEnemy.3")});
    // Row 4 exists but is hidden and has no goal. The update must neither fill it nor fall back to
    // the one row that is shown.
    Update(Goal(4, "KillAllEnemy.3", 2));
    EXPECT_EQ(ContentOf(Row(0)), "Defeat the enemies 0/3");
    EXPECT_FALSE(Row(4).Goal().has_value());
}

TEST_F(ObjectiveListTest, AWinOrAnyLossHidesTheList) {
    world.Signal<DungeonWinSignal>()->Dispatch();
    EXPECT_FALSE(list.Owner().ActiveSelf());
    for (auto reason : {battle::DungeonLoseReason::MainCharacterDeath, battle::DungeonLoseReason::OutOfTime}) {
        // The list is shown again before each loss, otherwise it would still be hidden from the
        // signal before and the check would prove nothing.
        list.Owner().SetActive(true);
        world.Signal<LoseBattleSignal>()->Dispatch(reason);
        EXPECT_FALSE(list.Owner().ActiveSelf()) << static_cast<int>(reason);
    }
}

TEST_F(ObjectiveListTest, TheListenersGoWithTheList) {
    platform::engine::SceneObject::Destroy(list.Owner());
    // The counts are read after a tick, once the destroyed list has been taken down. A listener
    // left on one of the four signals would be called for a list that no longer exists.
    world.Tick();
    EXPECT_EQ(world.Signal<UpdateDungeonObjectiveListStageSignal>()->ListenerCount(), 0u);
    EXPECT_EQ(world.Signal<UpdateDungeonObjectiveStageItemViewSignal>()->ListenerCount(), 0u);
    EXPECT_EQ(world.Signal<DungeonWinSignal>()->ListenerCount(), 0u);
    EXPECT_EQ(world.Signal<LoseBattleSignal>()->ListenerCount(), 0u);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace dungeon
