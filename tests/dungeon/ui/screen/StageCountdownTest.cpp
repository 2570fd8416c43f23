/*
 * Checks the countdown of stages that are lost when time runs out, from its text formats to the
 * shipped view on screen. A stage's losing conditions are parsed into a time, EnterStage starts
 * the view from it, and steps of the run record count it down. The fly-in of the large number is
 * moved separately by the world's ticks, so a test can finish the animation without spending
 * countdown time. Labels, the number's position and the count of tick sounds are then read back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/dungeon/Stage.h"
#include "dungeon/signals/StageSignals.h"
#include "dungeon/ui/screen/DungeonStageLosingConditionView.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "support/core/LogCapture.h"
#include "support/dungeon/ScreenTestWorld.h"

namespace dungeon {
namespace GAME_FILE_LOCAL {

// The large number's text: two decimals, halves to the even neighbour.
TEST(StageCountdownFormatTest, FormatTimeWritesTwoDecimals) {
    struct Case {
        float time;
        const char* shown;
    };
    // 0.125 and 0.375 are exact in binary and so are true ties: the first goes down to the even
    // 0.12, the second up to the even 0.38. 119.999 shows that rounding carries into the whole
    // seconds.
    const std::vector<Case> cases{
        {60.0f, "60.00"}, {59.98f, "59.98"}, {10.0f, "10.00"}, {9.5f, "9.50"}, {9.57f, "9.57"},
        {9.05f, "9.05"},  {0.0f, "0.00"},    {0.125f, "0.12"}, {0.375f, "0.38"}, {119.999f, "120.00"},
    };
    for (const Case& c : cases) EXPECT_EQ(DungeonStageLosingConditionView::FormatTime(c.time), c.shown) << c.time;
}

// The play time and the small clock: minutes and seconds, hours from an hour on.
TEST(StageCountdownFormatTest, ClockTextsAreMinutesAndSecondsThenHours) {
    struct Case {
        int64_t seconds;
        const char* shown;
    };
    // The pairs sit on the edges where a field rolls over: 59 to 60 seconds starts a minute, and
    // 3599 to 3600 adds the hour field in front.
    const std::vector<Case> cases{
        {0, "00:00"}, {1, "00:01"}, {59, "00:59"}, {60, "01:00"}, {3599, "59:59"}, {3600, "01:00:00"}, {36000, "10:00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(helpers::TimeUtils::TimeToString(c.seconds, false), c.shown) << c.seconds;
}

// Builds a stage in code instead of loading it, so the parsing of the condition strings has to be
// called by hand once the list is in place.
config::Stage StageLostBy(std::vector<std::string> losingConditions) {
    config::Stage stage;
    stage.losingConditions = std::move(losingConditions);
    stage.ProcessLosingConditions();
    return stage;
}

// The shipped countdown, mediated, counting at the run record's steps.
class StageCountdownTest : public ::testing::Test {
protected:
    std::string Text(const platform::engine::ObjectHandle& handle) const {
        return handle.Get()->GetComponent<platform::ui::Label>()->text;
    }
    // The object that flies in; the view moves it and switches it on and off apart from the
    // container around it.
    platform::engine::SceneObject& Number() const { return *countdown.tweenPosition.Get(); }
    bool ContainerShown() const { return countdown.container.Get()->ActiveSelf(); }
    // Counts the tick sounds since the world was made, so the tests compare running totals, not
    // sounds per step.
    int Ticks() const { return world.Played(av::UISfx::CLOCK_TICK); }
    // Moves the countdown by any amount at once, which lets a test jump over many seconds.
    void Step(float seconds) { world.record->Update(seconds); }

    screen_test::ScreenTestWorld world;
    // Made from the world above, so it must stay declared after it.
    DungeonStageLosingConditionView& countdown =
        world.MakeView<DungeonStageLosingConditionView>(DungeonStageLosingConditionView::kTemplatePath);
};

TEST_F(StageCountdownTest, ASixtySecondStageFliesTheNumberInAndCountsDown) {
    EXPECT_FALSE(ContainerShown());
    countdown.EnterStage(StageLostBy({"HeroDead", "CountdownTimer_60"}));
    ASSERT_TRUE(ContainerShown());
    EXPECT_EQ(Text(countdown.lb_timeInTween), "60");
    const auto start = countdown.start.Get()->GetTransform().LocalPosition();
    // The number enters 80 units above the template's start mark.
    EXPECT_FLOAT_EQ(Number().GetTransform().LocalPosition().y, start.y + 80.0f);

    Step(0.02f);
    // The small clock cuts 59.98 to 59 whole seconds, while the large number keeps two decimals.
    EXPECT_EQ(Text(countdown.lb_time), "Time left 00:59");
    EXPECT_EQ(Text(countdown.lb_timeInTween), "59.98");
    EXPECT_EQ(Ticks(), 1);  // 60 to 59 while the number is on screen

    world.Ticks(150);  // the fly-in ends at `end` and the number goes
    EXPECT_FALSE(Number().ActiveSelf());
    const auto end = countdown.end.Get()->GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(Number().GetTransform().LocalPosition().y, end.y);
    // The 150 world ticks took nothing off the countdown: 59.98 - 1 = 58.98, which the clock shows
    // as 00:58.
    Step(1.0f);
    EXPECT_EQ(Text(countdown.lb_time), "Time left 00:58");
    EXPECT_EQ(Ticks(), 1);  // above ten seconds, off screen: silent
}

TEST_F(StageCountdownTest, TheLastTenSecondsKeepTheNumberAtHeight89AndTickEachSecond) {
    countdown.EnterStage(StageLostBy({"CountdownTimer_12"}));
    // Ends the fly-in first, so that a number seen later has come back because of the last ten
    // seconds.
    world.Ticks(150);
    ASSERT_FALSE(Number().ActiveSelf());
    Step(1.0f);  // 11
    EXPECT_FALSE(Number().ActiveSelf());
    EXPECT_EQ(Ticks(), 0);
    Step(1.0f);  // 10: the number comes back and stays
    EXPECT_TRUE(Number().ActiveSelf());
    EXPECT_FLOAT_EQ(Number().GetTransform().LocalPosition().y, 89.0f);
    EXPECT_FLOAT_EQ(Number().GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(Ticks(), 1);
    Step(0.02f);  // 10.00 to 9.98
    EXPECT_EQ(Text(countdown.lb_timeInTween), "9.98");
    // The whole second went from 10 to 9, so a tick sounds although only 0.02 seconds passed; the
    // next step, to 9.96, stays within second 9 and is silent.
    EXPECT_EQ(Ticks(), 2);
    Step(0.02f);
    EXPECT_EQ(Ticks(), 2);
    // Far more than the 9.96 seconds left: the time stops at 0, and the nine whole seconds crossed
    // in one step give one tick.
    Step(30.0f);  // the copy ends at 0
    EXPECT_EQ(Text(countdown.lb_time), "Time left 00:00");
    EXPECT_EQ(Text(countdown.lb_timeInTween), "0.00");
    EXPECT_EQ(Ticks(), 3);
    Step(1.0f);
    EXPECT_EQ(Ticks(), 3);
    EXPECT_FLOAT_EQ(countdown.Time(), 0.0f);
}

TEST_F(StageCountdownTest, StagesWithoutAReadableCountdownShowNothing) {
    struct Case {
        std::vector<std::string> conditions;
        float seconds;
        bool logged;
    };
    // The last readable countdown wins, so 30 and 45 give 45. An unreadable one is logged and
    // leaves the earlier value, so 30 followed by 1.5 stays 30: fractions are not accepted.
    const std::vector<Case> cases{
        {{"HeroDead"}, 0.0f, false},
        {{"CountdownTimer_soon"}, 0.0f, true},
        {{"CountdownTimer_30", "CountdownTimer_1.5"}, 30.0f, true},
        {{"CountdownTimer_30", "CountdownTimer_45"}, 45.0f, false},
    };
    for (const Case& c : cases) {
        // Starts before the stage is built, so errors logged while parsing are caught too, and is
        // new for each case so that one case's error can't count for the next.
        test_support::LogCapture log;
        countdown.EnterStage(StageLostBy(c.conditions));
        EXPECT_FLOAT_EQ(countdown.Time(), c.seconds) << c.conditions.back();
        EXPECT_EQ(ContainerShown(), c.seconds > 0.0f) << c.conditions.back();
        EXPECT_EQ(log.Text().find("Config losing error: ") != std::string::npos, c.logged) << log.Text();
    }
}

TEST_F(StageCountdownTest, AClearedStageHidesTheCountdownWhileItsCopyRunsOn) {
    countdown.EnterStage(StageLostBy({"CountdownTimer_30"}));
    world.Signal<OnDungeonStageClearSignal>()->Dispatch(1);
    EXPECT_FALSE(ContainerShown());
    // The signal hid the container but did not stop the time: 30 - 5 = 25.
    Step(5.0f);
    EXPECT_FLOAT_EQ(countdown.Time(), 25.0f);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace dungeon
