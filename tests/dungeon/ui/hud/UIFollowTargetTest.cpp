/*
 * Checks that an interface object stays over a point in the battle. Each frame the follower takes
 * the target's position plus a battle-space offset, projects it through the battle camera to the
 * viewport and from there through the interface camera into the HUD's parent space, cuts it to
 * whole units and adds an interface offset. Depending on two flags it also hides the HUD's
 * children while the target is out of view. Follow sets all of this up, and the tests then change
 * something, run one frame and look at the HUD.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "dungeon/ui/hud/UIFollowTarget.h"
#include "platform/engine/Camera.h"
#include "platform/engine/scene/SceneObject.h"
#include "support/core/LogCapture.h"
#include "support/dungeon/HudBattleCamera.h"
#include "support/platform/ui/UiTestScene.h"

namespace GAME_FILE_LOCAL {

using dungeon::UIFollowTarget;
using platform::engine::SceneObject;
using platform::engine::Vector3;

// A battle camera that sees x and y from -5 to 5, and an 800 x 600
// interface: a point at (2.5, 1.25) of the battle lands at (200, 75).
class UIFollowTargetTest : public ::testing::Test {
protected:
    UIFollowTargetTest() {
        battleCamera = &dungeon_test::AddHudBattleCamera(ui.scene);
        head = &ui.scene.CreateObject("HeadPivot");
        head->GetTransform().SetPosition({2.5f, 1.25f, 0.0f});
        hud = &ui.scene.CreateObject("HUDParent", &ui.Root());
        bar = &ui.scene.CreateObject("HpBar", hud);
        name = &ui.scene.CreateObject("Name", hud);
    }

    UIFollowTarget& Follow(bool disableAffectVisible, bool disableIfInvisible = true) {
        // The HUD is inactive while the component is added and filled in, so it first becomes
        // active with its target and cameras set. Activated without a target, the follower reports
        // an error and disables itself, as the last test shows.
        hud->SetActive(false);
        UIFollowTarget& follower = hud->AddComponent<UIFollowTarget>();
        follower.target = head->Handle();
        follower.gameCamera = battleCamera;
        follower.uiCamera = &ui.Camera("UI");
        // Being added after the cut to whole units, this offset moves a HUD from a height of 75 to
        // 85.
        follower.offset = {0, 10, 0};
        follower.disableAffectVisible = disableAffectVisible;
        follower.disableIfInvisible = disableIfInvisible;
        hud->SetActive(true);
        return follower;
    }
    bool ChildrenShown() const { return bar->ActiveSelf() && name->ActiveSelf(); }
    // This is not the opposite of ChildrenShown: with one child shown and the other hidden, both
    // are false, so a half-finished switch fails either check.
    bool ChildrenHidden() const { return !bar->ActiveSelf() && !name->ActiveSelf(); }

    test_support::UiTestScene ui;
    platform::engine::Camera* battleCamera = nullptr;
    SceneObject* head = nullptr;
    SceneObject* hud = nullptr;
    SceneObject* bar = nullptr;
    SceneObject* name = nullptr;
};

TEST_F(UIFollowTargetTest, PlacesTheHudInWholeUnitsPlusItsOffset) {
    const struct {
        Vector3 target;
        Vector3 offset3d;
        Vector3 placed;
    } cases[] = {
        {{2.5f, 1.25f, 0}, {}, {200, 85, 0}},
        {{2.51f, 1.25f, 0}, {}, {200, 85, 0}},
        {{-2.5f, -1.25f, 0}, {}, {-200, -65, 0}},
        {{2.0f, 1.25f, 0}, {0.5f, 0, 0}, {200, 85, 0}},
    };
    UIFollowTarget& follower = Follow(false);
    for (const auto& c : cases) {
        head->GetTransform().SetPosition(c.target);
        follower.offset3d = c.offset3d;
        ui.scene.Update(0.02f);
        const Vector3 placed = hud->GetTransform().LocalPosition();
        EXPECT_FLOAT_EQ(placed.x, c.placed.x) << c.target.x;
        EXPECT_FLOAT_EQ(placed.y, c.placed.y) << c.target.x;
        EXPECT_FLOAT_EQ(placed.z, 0.0f);
    }
}

// A still HUD is not projected and placed afresh each frame: after each
// change of what projecting or placing reads, the HUD must stand where a
// projection and placing worked out from scratch put it.
TEST_F(UIFollowTargetTest, AStillHudFollowsEveryChangeOfWhatItsProjectionAndPlacingRead) {
    // The changes below add up and none is undone, so each starts from the state the earlier ones
    // left. Their order matters: depth and field of view affect the projection only after a camera
    // has been switched to perspective.
    UIFollowTarget& follower = Follow(false);
    platform::engine::Camera& interface = ui.Camera("UI");
    SceneObject& elsewhere = ui.scene.CreateObject("Elsewhere", &ui.Root());
    // The parent stands at fractional coordinates, so cutting to whole units in its space gives a
    // different result from cutting in the old parent's space.
    elsewhere.GetTransform().SetLocalPosition({30.5f, -12.25f, 0});
    SceneObject& body = ui.scene.CreateObject("Body");
    SceneObject& otherHead = ui.scene.CreateObject("OtherHead");
    otherHead.GetTransform().SetPosition({-1.5f, 2.25f, 0});
    platform::engine::Camera& otherCamera = dungeon_test::AddHudBattleCamera(ui.scene);
    otherCamera.GetTransform().SetPosition({-2, 1, -10});
    const struct {
        const char* change;
        // The changes capture the fixture and the locals by reference, so each acts on the live
        // scene when it is called and not when the table is built.
        std::function<void()> make;
    } changes[] = {
        {"nothing", [] {}},
        {"the head moves", [&] { head->GetTransform().SetPosition({1.3f, -0.7f, 0}); }},
        {"the battle camera moves", [&] { battleCamera->GetTransform().SetPosition({0.4f, 0.2f, -10}); }},
        {"the battle camera zooms", [&] { battleCamera->SetOrthographicSize(7); }},
        {"the battle window widens", [&] { battleCamera->SetPixelSize(1200, battleCamera->PixelHeight()); }},
        {"the battle is seen in perspective", [&] {
             // From here on the target's depth counts, which the next two changes rely on; an
             // orthographic camera projects a point to the same place at any depth.
             battleCamera->SetOrthographic(false);
             battleCamera->SetFieldOfView(60);
         }},
        {"the head moves in depth", [&] { head->GetTransform().SetPosition({1.3f, -0.7f, 2}); }},
        {"the battle camera's field of view", [&] { battleCamera->SetFieldOfView(75); }},
        {"the point over the head", [&] { follower.offset3d = {0.5f, 0.25f, 0}; }},
        {"the head is carried by a body", [&] { head->SetParent(&body, true); }},
        {"the body moves", [&] { body.GetTransform().SetPosition({-0.6f, 0.9f, 0}); }},
        {"the body turns round", [&] { body.GetTransform().SetLocalEulerAngles({0, 180, 0}); }},
        {"another head", [&] { follower.target = otherHead.Handle(); }},
        {"back to the first head", [&] { follower.target = head->Handle(); }},
        {"another battle camera", [&] { follower.gameCamera = &otherCamera; }},
        {"that camera zooms", [&] { otherCamera.SetOrthographicSize(6.5f); }},
        {"the interface camera moves", [&] { interface.GetTransform().SetPosition({7, 3, -5}); }},
        {"the interface camera zooms", [&] { interface.SetOrthographicSize(interface.OrthographicSize() * 1.5f); }},
        {"the window widens", [&] { interface.SetPixelSize(interface.PixelWidth() + 160, interface.PixelHeight()); }},
        {"the interface is seen in perspective", [&] {
             interface.SetOrthographic(false);
             interface.SetFieldOfView(50);
         }},
        {"its field of view", [&] { interface.SetFieldOfView(70); }},
        {"the parent moves", [&] { ui.Root().GetTransform().SetLocalPosition({-20, 5, 0}); }},
        {"the parent scales", [&] { ui.Root().GetTransform().SetLocalScale({0.5f, 2, 1}); }},
        {"a new parent", [&] { hud->SetParent(&elsewhere, false); }},
        {"the new parent moves", [&] { elsewhere.GetTransform().SetLocalPosition({-3.75f, 8, 0}); }},
        {"the new parent's own parent moves", [&] { ui.Root().GetTransform().SetLocalPosition({6, -9, 0}); }},
        {"the new parent's own parent turns", [&] { ui.Root().GetTransform().SetLocalRotationZ(90); }},
        {"the HUD is moved by hand", [&] { hud->GetTransform().SetLocalPosition({999, 999, 0}); }},
        {"its offset", [&] { follower.offset = {4, -6, 0}; }},
    };
    // This frame gives the HUD a settled placement first, so that the changes test an update and
    // not the first placing.
    ui.scene.Update(0.02f);
    for (const auto& c : changes) {
        c.make();
        ui.scene.Update(0.02f);
        // Target and camera are read from the follower, because some of the changes replace them.
        const Vector3 point =
            follower.gameCamera->WorldToViewportPoint(follower.target.Get()->GetTransform().Position() + follower.offset3d);
        const Vector3 local = hud->GetTransform().LocalPositionFor(interface.ViewportToWorldPoint(point));
        // The expected place is cut down with floor, which goes towards minus infinity: a local x
        // of -0.4 becomes -1 and not 0. The cut comes before the offset and in the parent's space,
        // and the depth is dropped.
        const Vector3 expected = Vector3{std::floor(local.x), std::floor(local.y), 0} + follower.offset;
        const Vector3 placed = hud->GetTransform().LocalPosition();
        // The comparison is exact, so even a small drift from a stale or differently computed
        // value fails.
        EXPECT_EQ(placed.x, expected.x) << c.change;
        EXPECT_EQ(placed.y, expected.y) << c.change;
        EXPECT_EQ(placed.z, expected.z) << c.change;
    }
}

TEST_F(UIFollowTargetTest, FollowModeShowsTheHudOnlyWhileTheHeadIsInView) {
    // The camera sees x only up to 5, so the head starts out of view. It is put there before
    // Follow, so that the HUD has never been in view when the first check runs.
    head->GetTransform().SetPosition({6.0f, 0.0f, 0.0f});
    Follow(false);
    ui.scene.Update(0.02f);
    EXPECT_TRUE(ChildrenHidden()) << "hidden until the first frame in view";
    head->GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
    ui.scene.Update(0.02f);
    EXPECT_TRUE(ChildrenShown());
    head->GetTransform().SetPosition({6.0f, 0.0f, 0.0f});
    ui.scene.Update(0.02f);
    EXPECT_TRUE(ChildrenHidden()) << "out of the camera's view";
    head->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    ui.scene.Update(0.02f);
    EXPECT_TRUE(ChildrenShown()) << "back in view";
}

TEST_F(UIFollowTargetTest, WithoutDisableIfInvisibleAHeadOffScreenStaysShown) {
    // The second argument switches off hiding by view, so the head at x 6 changes nothing.
    Follow(false, false);
    head->GetTransform().SetPosition({6.0f, 0.0f, 0.0f});
    ui.scene.Update(0.02f);
    EXPECT_TRUE(ChildrenShown());
}

TEST_F(UIFollowTargetTest, TimedModeNeverTouchesTheChildren) {
    // disableIfInvisible is still true here by default, so this also shows that
    // disableAffectVisible takes precedence over it.
    Follow(true);
    EXPECT_TRUE(ChildrenShown());
    head->GetTransform().SetPosition({6.0f, 0.0f, 0.0f});
    ui.scene.Update(0.02f);
    EXPECT_TRUE(ChildrenShown()) << "the view hides its own parts in this mode";
}

TEST_F(UIFollowTargetTest, AFollowerWithoutTargetSaysSoAndStops) {
    // The capture starts before the follower is activated, so it catches an error logged at
    // activation as well as one from the first frame.
    test_support::LogCapture log;
    hud->SetActive(false);
    // Follow would set a target, so the component is built by hand with both cameras and the
    // target alone left out.
    UIFollowTarget& follower = hud->AddComponent<UIFollowTarget>();
    follower.gameCamera = battleCamera;
    follower.uiCamera = &ui.Camera("UI");
    hud->SetActive(true);
    ui.scene.Update(0.02f);
    EXPECT_TRUE(log.HasError(UIFollowTarget::kNoTargetError));
    // The follower turns itself off, so later frames do not run it without a target.
    EXPECT_FALSE(follower.Enabled());
}

}  // namespace GAME_FILE_LOCAL
