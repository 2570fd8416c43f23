/*
 * Checks the red warning mask that pulses when health drops and keeps pulsing while health is low.
 * Play receives the new health ratio and compares it with the last one accepted; scene updates
 * then move the opacity, which the tests sample at chosen times. The one-off hurt pulse and the
 * low-health loop share one quad, so it is hidden only when neither needs it.
 */
#include <gtest/gtest.h>

#include "dungeon/ui/screen/WarningMaskView.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Sprite.h"

namespace GAME_FILE_LOCAL {

constexpr float kTick = 0.02f;

// A vignette with a 1-second hurt pulse, a 2-second low-health pulse at
// half strength, and a linear opacity curve, on a red quad.
class WarningMaskFixture : public ::testing::Test {
protected:
    WarningMaskFixture() {
        auto& root = scene.CreateObject("WarningMask");
        auto& quad = scene.CreateObject("Quad", &root).AddComponent<platform::ui::Sprite>();
        quad.color = {1.0f, 0.0f, 0.0f, 1.0f};
        view = &root.AddComponent<dungeon::WarningMaskView>();
        // The link and the timings are set before Init, which prepares the mask from them.
        view->links.Add(view->rend, "Quad");
        view->duration = 1.0f;
        view->loopCircle = 2.0f;
        view->loopAlpha = 0.5f;
        view->Init();
    }

    void Run(float seconds) {
        // The small margin keeps rounding in the summed floats from adding a tick: 0.5 seconds is
        // 25 ticks, not 26.
        for (float t = 0.0f; t < seconds - 1e-4f; t += kTick) scene.Update(kTick);
    }

    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    dungeon::WarningMaskView* view = nullptr;
};

TEST_F(WarningMaskFixture, StartsHiddenAndTransparent) {
    EXPECT_FALSE(view->IsShown());
    EXPECT_FLOAT_EQ(view->MaskColor().a, 0.0f);
    EXPECT_FLOAT_EQ(view->PrevPercent(), 1.0f);
}

TEST_F(WarningMaskFixture, OneDropPlaysOnePulseAndADropDuringItIsIgnored) {
    view->Play(0.5f);
    EXPECT_TRUE(view->IsPlaying());
    EXPECT_TRUE(view->IsShown());
    Run(0.5f);
    // Halfway through the 1-second pulse the linear curve gives 0.5; the margin allows for a tick
    // more or less.
    EXPECT_NEAR(view->MaskColor().a, 0.5f, 0.03f);
    EXPECT_FLOAT_EQ(view->MaskColor().r, 1.0f);

    view->Play(0.45f);
    EXPECT_FLOAT_EQ(view->PrevPercent(), 0.5f);
    // Brings the total to 1.02 seconds, just past the pulse's end.
    Run(0.52f);
    EXPECT_FALSE(view->IsPlaying());
    EXPECT_FALSE(view->IsShown());

    // 0.48 is a drop only against 0.5. Had the ignored 0.45 been stored, this would count as a
    // rise and play nothing.
    view->Play(0.48f);
    EXPECT_TRUE(view->IsPlaying()) << "the next drop compares against 50 %";
    EXPECT_FALSE(view->IsLooping());
}

TEST_F(WarningMaskFixture, LowHealthPulsesUntilAPotionLiftsIt) {
    view->Play(0.25f);
    EXPECT_TRUE(view->IsPlaying());
    EXPECT_TRUE(view->IsLooping());
    Run(1.5f);
    EXPECT_TRUE(view->IsShown()) << "the loop keeps the quad after the hurt pulse";
    Run(1.0f);
    // The low-health pulses go on from the hurt pulse's time: the second
    // restarted at 2 s, so at 2.5 s a quarter of it has run, at half strength.
    EXPECT_NEAR(view->MaskColor().a, 0.25f * 0.5f, 0.03f);

    // A rise starts no hurt pulse, and 0.4 is high enough to end the loop, so the mask goes at
    // once.
    view->Play(0.4f);
    EXPECT_FALSE(view->IsLooping());
    EXPECT_FALSE(view->IsShown());
}

TEST_F(WarningMaskFixture, ADisabledWarningStopsPulsingOnceNoHurtPulseRuns) {
    view->Play(0.2f);
    view->SetEnable(false);
    Run(0.5f);
    EXPECT_TRUE(view->IsShown()) << "the hurt pulse still runs";
    // At 1.04 seconds the hurt pulse is over, and with the warning disabled nothing keeps the loop
    // alive.
    Run(0.54f);
    EXPECT_FALSE(view->IsLooping());
    EXPECT_FALSE(view->IsShown());
}

TEST_F(WarningMaskFixture, HealthAtZeroPlaysAPulseWithoutTheLoop) {
    view->Play(0.0f);
    EXPECT_TRUE(view->IsPlaying());
    EXPECT_FALSE(view->IsLooping());
}

}  // namespace GAME_FILE_LOCAL
