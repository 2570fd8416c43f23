/*
 * Checks a second bar that trails behind a health bar. When the target drops, the trail holds for
 * a moment and then closes in over a set duration; when the target rises above it, the trail jumps
 * to it at once. The tests set the target's value, run frames, and read the trail's value and the
 * duration it has left. The trail notices a change only on the next frame, so a frame has to run
 * before each check.
 */
#include <gtest/gtest.h>

#include "dungeon/ui/hud/SubHpBarView.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Widget.h"
#include "support/platform/ui/UiTestScene.h"

namespace GAME_FILE_LOCAL {

using dungeon::SubHpBarView;
using platform::engine::SceneObject;
using platform::ui::ProgressBar;

class SubHpBarViewTest : public ::testing::Test {
protected:
    SubHpBarViewTest() {
        SceneObject& barObject = ui.scene.CreateObject("HpBar", &ui.Root());
        SceneObject& front = ui.scene.CreateObject("Fg", &barObject);
        front.AddComponent<platform::ui::Widget>().depth = 5;
        bar = &barObject.AddComponent<ProgressBar>();
        bar->foreground = front.Handle();

        SceneObject& trailObject = ui.scene.CreateObject("SubHpBar", &ui.Root());
        SceneObject& back = ui.scene.CreateObject("Fg", &trailObject);
        trailForeground = &back.AddComponent<platform::ui::Widget>();
        trailBar = &trailObject.AddComponent<ProgressBar>();
        trailBar->foreground = back.Handle();
        // The object is inactive while the component is added and given its target, so it first
        // becomes active with everything set. The single frame at the end lets the trail take up
        // its starting value and depth.
        trailObject.SetActive(false);
        trail = &trailObject.AddComponent<SubHpBarView>();
        trail->target = barObject.Handle();
        trailObject.SetActive(true);
        Run(0.02f);
    }

    void Run(float seconds) {
        for (float left = seconds; left > 1e-4f; left -= 0.02f) ui.scene.Update(0.02f);
    }

    test_support::UiTestScene ui;
    ProgressBar* bar = nullptr;
    ProgressBar* trailBar = nullptr;
    platform::ui::Widget* trailForeground = nullptr;
    SubHpBarView* trail = nullptr;
};

TEST_F(SubHpBarViewTest, StartsAtTheBarJustBehindIt) {
    // The target's foreground has depth 5, and the trail puts its own one below.
    EXPECT_EQ(trailForeground->depth, 4);
    EXPECT_FLOAT_EQ(trail->Value(), 1.0f);
}

TEST_F(SubHpBarViewTest, ADropHoldsThenClosesInAndMeetsTheBar) {
    bar->SetValue(0.4f);
    Run(0.02f);
    EXPECT_FLOAT_EQ(trail->Duration(), SubHpBarView::DEFAULT_DURATION - 0.02f) << "noticed on the next frame";
    // This makes 0.18 s in all, just inside the hold. The later runs reach 1.18 s, midway, and
    // 2.52 s, just past the end.
    Run(0.16f);
    EXPECT_FLOAT_EQ(trail->Value(), 1.0f) << "held for the first 0.2 s";
    Run(1.0f);
    EXPECT_LT(trail->Value(), 1.0f);
    EXPECT_GT(trail->Value(), 0.4f);
    Run(1.34f);
    EXPECT_FLOAT_EQ(trail->Value(), 0.4f) << "met 2.5 s after the drop";
    EXPECT_FLOAT_EQ(trail->Duration(), 0.0f);
}

TEST_F(SubHpBarViewTest, FurtherDropsRestartTheTrailOnlyNearItsEnd) {
    const struct {
        float after;
        float duration;
    } cases[] = {{0.5f, 2.0f}, {1.5f, SubHpBarView::RESTART_DURATION}};
    for (const auto& c : cases) {
        // Raising the bar to full snaps the trail up and clears its duration, so each case starts
        // afresh.
        bar->SetValue(1.0f);
        Run(0.02f);
        bar->SetValue(0.6f);
        Run(c.after);
        bar->SetValue(0.3f);
        Run(0.02f);
        // One frame has passed since the second drop, so its 0.02 s are added back. After 0.5 s
        // the first trail still has 2.0 s of its 2.5 s left and simply runs on; after 1.5 s it
        // would have 1.0 s, and is restarted with RESTART_DURATION instead.
        EXPECT_NEAR(trail->Duration() + 0.02f, c.duration, 1e-3f) << c.after;
    }
}

TEST_F(SubHpBarViewTest, AHealSnapsTheTrailToTheBar) {
    bar->SetValue(0.3f);
    Run(1.5f);
    // The trail must already be below 0.9, or raising the bar to 0.9 would not lift it above the
    // trail.
    ASSERT_LT(trail->Value(), 0.9f);
    bar->SetValue(0.9f);
    Run(0.02f);
    EXPECT_FLOAT_EQ(trail->Value(), 0.9f);
    EXPECT_FLOAT_EQ(trail->Duration(), 0.0f);
}

TEST_F(SubHpBarViewTest, AForcedUpdateMeetsTheBarOnTheNextFrame) {
    bar->SetValue(0.2f);
    // Without this call the trail would still be holding at 1.0 one frame after the drop.
    trail->ForceUpdateValue();
    Run(0.02f);
    EXPECT_FLOAT_EQ(trail->Value(), 0.2f);
}

}  // namespace GAME_FILE_LOCAL
