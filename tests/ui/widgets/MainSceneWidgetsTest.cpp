/*
 * Builds small scenes, drives a widget through its public methods or through taps of the test
 * driver, and checks the component state and the signals that come out. Tests that need the game's
 * services use ShellWorld: they add their listeners first, then act, and compare the recorded
 * messages at the end. Its clock moves only as far as a test asks with Seconds, which makes the
 * timed steps exact. The safe-area and rounding tests do without it, since a bare scene or a
 * static function is enough for them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/routines/KRELCoroutiner.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/DeathScreenPorts.h"
#include "dungeon/setup/PopupCameraObject.h"
#include "helpers/PopupCamera.h"
#include "platform/engine/Camera.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/InstantiateTemplate.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TestDriver.h"
#include "support/helpers/SizedScreen.h"
#include "support/ui/ShellWorld.h"
#include "ui/widgets/AutoSaveFxController.h"
#include "ui/widgets/CurrencyModifierContainer.h"
#include "ui/widgets/MainSceneButton.h"
#include "ui/widgets/SafeAreaController.h"

namespace GAME_FILE_LOCAL {

using platform::engine::SceneObject;
using test_support::SizedScreen;
using ui_test::ShellWorld;

// One panel and one camera serve all the sizes, and nothing in the loop resets their clipping or
// rect. The unadjusted sizes come after the adjusted ones, so they pass only if ExecuteScale
// itself puts back Clipping::None and the full camera rect.
TEST(SafeAreaController, OnlyTheListedLandscapeSizesAreAdjusted) {
    struct Case {
        int width, height;
        bool adjusted;
    };
    // A size must match exactly and in this order of width and height: 1125x2436 is the first size
    // turned upright and 2436x1124 is one pixel short of it, and both are left alone.
    const std::vector<Case> cases = {{2436, 1125, true},  {1792, 828, true},  {2688, 1242, true},
                                     {1920, 1080, false}, {1125, 2436, false}, {2436, 1124, false}};
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    SceneObject& panelObject = scene.CreateObject("Panel");
    auto& panel = panelObject.AddComponent<platform::ui::Panel>();
    auto& panelArea = panelObject.AddComponent<ui::SafeAreaController>();
    SceneObject& cameraObject = scene.CreateObject("Camera");
    auto& camera = cameraObject.AddComponent<platform::engine::Camera>();
    auto& cameraArea = cameraObject.AddComponent<ui::SafeAreaController>();
    // panelArea keeps the default mode, so the panel checks below also pin that the default is the
    // one that works on a Panel.
    cameraArea.mode = ui::SafeAreaController::Mode::Camera;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // ExecuteScale takes no size, so the screen size has to be in force before it runs; the
        // object lasts for one round of the loop.
        const SizedScreen screen(c.width, c.height);
        // Start values other than zero make both outcomes visible: an adjusted size must clear
        // them, and an unadjusted one must leave x at 12.
        panelObject.GetTransform().SetLocalPosition({12.0f, 5.0f, 0.0f});
        panel.clipOffset = {3.0f, 4.0f};
        panelArea.ExecuteScale();
        cameraArea.ExecuteScale();
        EXPECT_EQ(ui::SafeAreaController::IsSpecificSize(c.width, c.height), c.adjusted);
        if (c.adjusted) {
            EXPECT_EQ(panel.clipping, platform::ui::Panel::Clipping::ConstrainButDontClip);
            // The region is centred on the origin, with x from -702 to 702 and y from -360 to 360.
            // The camera rect below is centred too: 0.05 + 0.9 leaves 0.05 free on the right as on
            // the left.
            EXPECT_EQ(panel.clipRegion, (platform::engine::Rect{-702.0f, -360.0f, 1404.0f, 720.0f}));
            EXPECT_EQ(panel.clipOffset, (platform::engine::Vector2{0.0f, 0.0f}));
            EXPECT_EQ(panelObject.GetTransform().LocalPosition().x, 0.0f);
            EXPECT_EQ(camera.rect, (platform::engine::Rect{0.05f, 0.0f, 0.9f, 1.0f}));
        } else {
            EXPECT_EQ(panel.clipping, platform::ui::Panel::Clipping::None);
            EXPECT_EQ(panelObject.GetTransform().LocalPosition().x, 12.0f);
            EXPECT_EQ(camera.rect, (platform::engine::Rect{0.0f, 0.0f, 1.0f, 1.0f}));
        }
    }
    // Without the panel or camera its mode asks for, nothing happens.
    SceneObject& bare = scene.CreateObject("Bare");
    // The screen set next is one of the adjusted sizes, so x stays at 7 because the object has no
    // panel and not because of the size.
    bare.GetTransform().SetLocalPosition({7.0f, 0.0f, 0.0f});
    const SizedScreen notched(2436, 1125);
    bare.AddComponent<ui::SafeAreaController>().ExecuteScale();
    EXPECT_EQ(bare.GetTransform().LocalPosition().x, 7.0f);
}

// 0.25 of 10 is 2.5 and must give 3, where rounding halves to even would give 2. The 0.35 case
// also needs the product taken as a float: 0.35f lies slightly below 0.35, so a double product
// would be about 3.4999999 and give 3, while the float product rounds to 3.5 and gives 4. A
// maximum of 0 or less gives 0, so -3 never leads to a negative amount.
TEST(CurrencyModifierContainer, ValuesRoundHalvesAwayFromZeroWithinTheMaximum) {
    const struct {
        float scroll;
        int maximum;
        int value;
    } cases[] = {{0.25f, 10, 3}, {0.24f, 10, 2}, {0.35f, 10, 4}, {1.0f, 10, 10}, {0.0f, 10, 0},
                 {0.5f, 1, 1},   {0.49f, 1, 0},  {0.7f, 0, 0},   {0.7f, -3, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ui::CurrencyModifierContainer::ValueAt(c.scroll, c.maximum), c.value) << c.scroll << " of " << c.maximum;
}

// The slider made from its template in the game's context, with the
// tooltips it shows recorded.
class SliderTest : public ::testing::Test {
protected:
    // The slider is created under the popup camera's object, which is why the driver paths below
    // start at UI_Camera2. Both listeners are in place before a test calls Init, so changes also
    // holds what Init itself reports.
    SliderTest() {
        auto& resources = *world.Binder().Get<core::ResourcesLoader>();
        SceneObject& camera = dungeon::PopupCameraObject(world.Scene(), resources, helpers::PopupCamera::UI_2);
        SceneObject* made = platform::engine::InstantiateTemplate(resources.Assets(), world.Scene(),
                                                                  ui::CurrencyModifierContainer::kTemplatePath, &camera)
                                .Value();
        made->SetLayer(camera.Layer(), true);
        slider = made->GetComponent<ui::CurrencyModifierContainer>();
        world.Get<dungeon::ShowTooltipPopupSignal>().AddListener(
            [this](const dungeon::ShowTooltipParameter& p) { tooltips.push_back(p.message); });
        slider->ListenerOnChangeValue([this](int value) { changes.push_back(value); });
    }

    std::string Label() { return world.Driver().Text("UI_Camera2/CurrencyModifierContainer/lb_currentValue"); }
    void Tap(const char* button) { world.Driver().Tap(std::string("UI_Camera2/CurrencyModifierContainer/") + button); }

    ShellWorld world;
    // Borrowed: the component belongs to the object made in the scene of world, so the pointer is
    // good only as long as that object exists.
    ui::CurrencyModifierContainer* slider = nullptr;
    std::vector<std::string> tooltips;
    std::vector<int> changes;
};

TEST_F(SliderTest, PlusAndMinusStepWithinOneAndTheMaximum) {
    slider->Init(9, 10);
    EXPECT_EQ(slider->CurrentValue(), 9);
    EXPECT_EQ(Label(), "9");
    Tap("btn_plus");
    EXPECT_EQ(slider->CurrentValue(), 10);
    Tap("btn_plus");
    EXPECT_EQ(slider->CurrentValue(), 10);
    EXPECT_EQ(tooltips, (std::vector<std::string>{"That is the most you can choose"}));

    slider->Init(2, 10);
    Tap("btn_minus");
    EXPECT_EQ(slider->CurrentValue(), 1);
    Tap("btn_minus");  // minus keeps 1
    EXPECT_EQ(slider->CurrentValue(), 1);
    EXPECT_EQ(Label(), "1");
    // The lower stop at 1 is silent, unlike the upper one: the single tooltip so far is the one
    // from tapping plus at 10.
    EXPECT_EQ(tooltips.size(), 1u);

    // At 0 (only a drag reaches it) minus explains instead.
    slider->Init(0, 10);
    Tap("btn_minus");
    EXPECT_EQ(slider->CurrentValue(), 0);
    EXPECT_EQ(tooltips.back(), "Choose at least one");
    // Init tells the listeners twice: once as the bar moves, once by itself.
    EXPECT_EQ(changes, (std::vector<int>{9, 9, 10, 2, 2, 1, 0, 0}));
}

TEST_F(SliderTest, DraggingTheBarSetsTheRoundedAmount) {
    slider->Init(0, 10);
    auto* bar = world.Driver().Find("UI_Camera2/CurrencyModifierContainer/ScrollBar")->GetComponent<platform::ui::ScrollBar>();
    // Moving the bar is enough for the slider to follow: 0.25 of 10 is 2.5, which becomes 3 just
    // as in ValueAt, and the label is updated with it.
    bar->SetValue(0.25f);
    EXPECT_EQ(slider->CurrentValue(), 3);
    EXPECT_EQ(Label(), "3");
    EXPECT_EQ(slider->MaxValue(), 10);
}

TEST_F(SliderTest, AMaximumBelowOneIsRefusedAndShowsZero) {
    // The 5 asked for cannot be kept with a maximum of 0, so the value drops to 0 and neither
    // button can move it. Only the number of tooltips is checked here, not their texts.
    slider->Init(5, 0);
    EXPECT_EQ(slider->CurrentValue(), 0);
    EXPECT_EQ(Label(), "0");
    Tap("btn_plus");
    Tap("btn_minus");
    EXPECT_EQ(slider->CurrentValue(), 0);
    EXPECT_EQ(tooltips.size(), 2u);
}

// The autosave indicator's three steps on the game's clock: 2 s of filling,
// 1.5 s of the saved mark, 0.5 s of fading; a save while it plays is ignored.
TEST(AutoSaveFxController, PlaysItsStepsOnceAtATime) {
    ShellWorld world;
    SceneObject& container = world.Scene().CreateObject("Save");
    SceneObject& texture = world.Scene().CreateObject("Fill", &container);
    texture.AddComponent<platform::ui::Sprite>();
    auto& fill = texture.AddComponent<platform::tween::TweenFill>();
    fill.from = 0.0f;
    fill.to = 1.0f;
    // Deliberately not the length in use: the controller's constructor has to replace it with 2 s,
    // which is checked right after it is built.
    fill.duration = 9.0f;
    SceneObject& mark = world.Scene().CreateObject("Mark", &container);
    mark.AddComponent<platform::ui::Sprite>();
    auto& fade = mark.AddComponent<platform::tween::TweenAlpha>();
    fade.from = 0.0f;
    fade.to = 1.0f;
    fade.duration = 0.5f;
    // Starts hidden, so that the container being active later can only come from Excute.
    container.SetActive(false);
    ui::AutoSaveFxController controller(container.Handle(), texture.Handle(), mark.Handle());
    EXPECT_EQ(fill.duration, 2.0f);

    controller.Excute();
    EXPECT_TRUE(controller.IsPlaying());
    EXPECT_TRUE(container.ActiveSelf());
    EXPECT_TRUE(texture.ActiveSelf());
    EXPECT_FALSE(mark.ActiveSelf());
    world.Seconds(1.0f);
    controller.Excute();  // ignored: it is playing
    // 2.04 s have passed since the first Excute, just over the 2 s of filling. Had the second call
    // restarted the show, the fill would have run for 1.04 s only and the texture would still be
    // active.
    world.Seconds(1.04f);
    EXPECT_FALSE(texture.ActiveSelf());
    EXPECT_TRUE(mark.ActiveSelf());
    EXPECT_TRUE(fade.IsForward());
    // Now at 3.54 s, past 2 + 1.5, so the mark's tween runs backwards while the controller still
    // counts as playing. The last wait ends at 4.04 s, past the full 4 s. The extra 0.04 s keeps
    // each check off the exact end of a step.
    world.Seconds(1.5f);
    EXPECT_FALSE(fade.IsForward());
    EXPECT_TRUE(controller.IsPlaying());
    world.Seconds(0.5f);
    EXPECT_FALSE(controller.IsPlaying());
    EXPECT_FALSE(container.ActiveSelf());
    EXPECT_FALSE(mark.ActiveSelf());

    // Hiding cuts a showing short; the next save plays from the start.
    controller.Excute();
    world.Seconds(1.0f);
    controller.Hide();
    EXPECT_FALSE(container.ActiveSelf());
    controller.Excute();
    // A run that had gone on from before Hide would be at 2.5 s and past the fill. The texture is
    // still active because the new run is only 1.5 s old, which also shows that Hide ends the
    // playing state that makes Excute ignore calls.
    world.Seconds(1.5f);
    EXPECT_TRUE(texture.ActiveSelf());
}

// A lockable button whose unlock and requirement a test sets.
class TestButton final : public ui::MainSceneButton {
public:
    bool unlocked = false;
    LockType lockType = LockType::Map;
    // Counts the popups opened, so a test can tell a click that was let through from one that was
    // answered by a tooltip.
    int shown = 0;

    void ShowPopup() override { ++shown; }
    bool IsUnlock() override { return unlocked; }
    LockType GetLockType() override { return lockType; }
    // GetLockType decides which of these two answers is used: 12 appears in "Requires level 12"
    // and "1-5" in "Clear 1-5".
    int LevelRequireUnlock() override { return 12; }
    std::string MapRequireUnlock() override { return "1-5"; }
};

TEST(MainSceneButton, LockedButtonsGreyOutAndExplainWhatUnlocksThem) {
    ShellWorld world;
    std::vector<std::string> tooltips;
    world.Get<dungeon::ShowTooltipPopupSignal>().AddListener(
        [&](const dungeon::ShowTooltipParameter& p) { tooltips.push_back(p.message); });
    SceneObject& root = world.Scene().CreateObject("Store");
    SceneObject& active = world.Scene().CreateObject("Active", &root);
    auto& icon = world.Scene().CreateObject("Icon", &active).AddComponent<platform::ui::Sprite>();
    auto& name = world.Scene().CreateObject("Name", &active).AddComponent<platform::ui::Label>();
    SceneObject& lock = world.Scene().CreateObject("Lock", &root);
    auto& lockText = world.Scene().CreateObject("Text", &lock).AddComponent<platform::ui::Label>();
    auto& button = root.AddComponent<TestButton>();
    // The button gets the two groups but not the icon or the labels inside them, which it has to
    // find by itself.
    button.wg_active = active.Handle();
    button.wg_lock = lock.Handle();
    button.colorLock = {0.4f, 0.4f, 0.4f, 1.0f};

    struct Case {
        TestButton::LockType type;
        const char* shortText;
        const char* longText;
    };
    // The lock shows the short text and a click sends the long one; for a level lock the two are
    // the same sentence.
    for (const Case& c : {Case{TestButton::LockType::Map, "Clear 1-5", "Clear the node 1-5 on the world map to unlock"},
                          Case{TestButton::LockType::Level, "Requires level 12", "Requires level 12"}}) {
        button.lockType = c.type;
        button.unlocked = false;
        button.Check();
        EXPECT_TRUE(icon.grey);
        EXPECT_EQ(name.color, button.colorLock);
        EXPECT_TRUE(lock.ActiveSelf());
        EXPECT_EQ(lockText.text, c.shortText);
        button.OnClick();
        EXPECT_EQ(tooltips.back(), c.longText);
        EXPECT_EQ(button.shown, 0);
    }
    // lockType is still Level from the last round, so it must have no effect once the button is
    // unlocked. Check has to run again, as it is what updates the colours and the lock.
    button.unlocked = true;
    button.Check();
    EXPECT_FALSE(icon.grey);
    EXPECT_EQ(name.color, button.colorUnlock);
    EXPECT_FALSE(lock.ActiveSelf());
    button.OnClick();
    EXPECT_EQ(button.shown, 1);
    // One tooltip from each of the two locked clicks; the unlocked click opens the popup and adds
    // none.
    EXPECT_EQ(tooltips.size(), 2u);
}

TEST(MainSceneButton, TheStoreButtonOpensItsTabOnceTheStoreIsUnlocked) {
    ShellWorld world;
    std::vector<dungeon::ShopTabType> tabs;
    world.Get<dungeon::ShowShopPopupSignal>().AddListener([&](dungeon::ShopTabType tab) { tabs.push_back(tab); });
    auto& store = world.Scene().CreateObject("Store").AddComponent<ui::MainSceneButtonStore>();
    store.tabType = dungeon::ShopTabType::Booster;
    EXPECT_EQ(store.GetLockType(), ui::MainSceneButton::LockType::Map);
    store.ShowPopup();
    // The signal carries the tab set on the component, and comparing the whole list also proves
    // that it was sent exactly once.
    EXPECT_EQ(tabs, (std::vector<dungeon::ShopTabType>{dungeon::ShopTabType::Booster}));
}

}  // namespace GAME_FILE_LOCAL
