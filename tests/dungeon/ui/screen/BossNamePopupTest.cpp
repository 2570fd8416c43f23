/*
 * Builds the boss name banner by hand, shows it and steps the scene in fixed ticks to follow its
 * timing. Show() activates the banner at once, the name and background become visible after the
 * given delay, and after a further pause the name slides from the start mark to the end mark. The
 * checks read the label's x and the enabled flags between runs, so each Run() adds to the time
 * already passed.
 */
#include <gtest/gtest.h>

#include "dungeon/ui/screen/BossNamePopup.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace GAME_FILE_LOCAL {

using platform::engine::SceneObject;

constexpr float kTick = 0.02f;

// The banner with a background, start and end marks 400 units apart and a
// name whose slide lasts half a second.
class BossNamePopupFixture : public ::testing::Test {
protected:
    BossNamePopupFixture() {
        SceneObject& root = scene.CreateObject("BossNamePopup");
        root.SetActive(false);
        scene.CreateObject("Background", &root).AddComponent<platform::ui::Sprite>();
        scene.CreateObject("Start", &root).GetTransform().SetLocalPosition({-400.0f, 100.0f, 0.0f});
        scene.CreateObject("End", &root).GetTransform().SetLocalPosition({0.0f, 100.0f, 0.0f});
        SceneObject& name = scene.CreateObject("Name", &root);
        label = &name.AddComponent<platform::ui::Label>();
        slide = &name.AddComponent<platform::tween::TweenPosition>();
        slide->duration = 0.5f;
        // Off at first, so the slide does not run before the banner starts it.
        slide->SetEnabled(false);
        popup = &root.AddComponent<dungeon::BossNamePopup>();
        // Each link ties one of the popup's handles to a child by name, so the names must match
        // the objects created above.
        popup->links.Add(popup->startPos, "Start");
        popup->links.Add(popup->endPos, "End");
        popup->links.Add(popup->lb_name, "Name");
        popup->links.Add(popup->bg, "Background");
        // Switched on once with all parts and links in place, so the popup can set itself up, then
        // off again so that each test starts with a closed banner.
        root.SetActive(true);
        root.SetActive(false);
    }

    void Run(float seconds) {
        // The small margin keeps float rounding from adding a tick: Run(0.06f) takes the steps at
        // 0, 0.02 and 0.04 and stops near 0.06.
        for (float t = 0.0f; t < seconds - 1e-4f; t += kTick) scene.Update(kTick);
    }
    // The active flag alone is not enough, since the banner is active during the delay while its
    // name is not yet shown.
    bool Visible() const {
        return popup->Owner().ActiveSelf() && label->Enabled() &&
               popup->bg.Get()->GetComponent<platform::ui::Sprite>()->Enabled();
    }
    float NameX() const { return label->Owner().GetTransform().LocalPosition().x; }

    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    dungeon::BossNamePopup* popup = nullptr;
    platform::ui::Label* label = nullptr;
    platform::tween::TweenPosition* slide = nullptr;
};

TEST_F(BossNamePopupFixture, TheNameAppearsAfterItsDelayAndSlidesAfterAFurtherPause) {
    popup->Show("Hellmag", 1.0f);
    EXPECT_TRUE(popup->Owner().ActiveSelf());
    EXPECT_EQ(label->text, "Hellmag");
    EXPECT_FALSE(Visible());

    // 48 ticks reach 0.96 s, short of the delay of 1 s; three more reach 1.02 s, just past it.
    Run(0.96f);
    EXPECT_FALSE(Visible());
    Run(0.06f);
    ASSERT_TRUE(Visible());
    EXPECT_FLOAT_EQ(NameX(), -400.0f);
    EXPECT_FLOAT_EQ(slide->delay, dungeon::BossNamePopup::kSlideDelay);

    Run(0.16f);
    EXPECT_FLOAT_EQ(NameX(), -400.0f) << "still in the pause before the slide";
    // Now 0.46 s after the name was first seen, the slide is under way. Another 0.4 s covers the
    // rest of the pause and the half-second slide, so the name rests at the end mark.
    Run(0.3f);
    EXPECT_GT(NameX(), -400.0f);
    EXPECT_LT(NameX(), 0.0f);
    Run(0.4f);
    EXPECT_FLOAT_EQ(NameX(), 0.0f);
}

TEST_F(BossNamePopupFixture, TheBackKeyLeavesItAndHidingClosesIt) {
    popup->Show("Hellmag", 0.0f);
    EXPECT_FALSE(popup->EnableBack());
    popup->Hide();
    EXPECT_FALSE(popup->Owner().ActiveSelf());
    // Hiding neither adds to the count nor resets it, and the switching on and off in the fixture
    // was not counted.
    EXPECT_EQ(popup->ShowCount(), 1);
}

}  // namespace GAME_FILE_LOCAL
