/*
 * Runs the player's resource bar inside a ShellWorld and checks the texts it shows, the widgets it
 * hides and the signals it sends. The fixture creates the second interface camera and records shop
 * tabs and tooltip messages as their signals are dispatched; a test then makes a bar under that
 * camera. From there a test changes the hero's data or dispatches a signal, runs frames where the
 * bar refreshes by polling, and reads the result back by object path. The camera has to exist
 * before the bar, because its handle goes into the bar's parameter and the paths start at it. The
 * two plain tests call static functions of the views and need no world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/shop/BundlePackageProductInfo.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/DeathScreenPorts.h"
#include "dungeon/setup/PopupCameraObject.h"
#include "helpers/PopupCamera.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/CommandBinder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/TestDriver.h"
#include "services/clouddata/CloudDataSignals.h"
#include "services/levelup/LevelUpSignals.h"
#include "support/ui/ShellWorld.h"
#include "ui/resources/DoubleExpIconView.h"
#include "ui/resources/ResourceBarSignals.h"
#include "ui/resources/ShowPackageThreeProductParameter.h"
#include "ui/resources/UserDataView.h"
#include "ui/resources/UserResourcesView.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/ShopRecords.h"

namespace GAME_FILE_LOCAL {

using platform::engine::SceneObject;
using ui::InstantiateUserResourcesParameter;
using ui::ResourceType;
using ui::UserResourcesLeftCornerType;
using ui_test::ShellWorld;

// Both prefixes end in a slash, so a child's path is appended as it stands. They hold just for a
// bar made under the fixture's camera, which is the root of the path.
constexpr const char* kBar = "UI_Camera2/UserResourceBar/";
constexpr const char* kTable = "UI_Camera2/UserResourceBar/ResourcesContainer/Table/";

std::string At(const char* prefix, const std::string& path) { return prefix + path; }

// The bar made under the second interface camera, as a screen makes it.
class ResourceBarTest : public ::testing::Test {
protected:
    // The body runs after the members are built, so the world can already hand out its loader and
    // signals. Listening here, before a test makes its bar, means that requests sent while the bar
    // is being made are recorded too.
    ResourceBarTest() {
        auto& resources = *world.Binder().Get<core::ResourcesLoader>();
        camera = &dungeon::PopupCameraObject(world.Scene(), resources, helpers::PopupCamera::UI_2);
        world.Get<dungeon::ShowShopPopupSignal>().AddListener([this](dungeon::ShopTabType tab) { tabs.push_back(tab); });
        world.Get<dungeon::ShowTooltipPopupSignal>().AddListener(
            [this](const dungeon::ShowTooltipParameter& p) { tooltips.push_back(p.message); });
    }

    // The bar gets one frame before it is returned, so a test may read its labels straight away.
    // The reference stays usable until the bar's owner is destroyed.
    ui::UserResourcesView& Make(InstantiateUserResourcesParameter parameter) {
        ui::UserResourcesView* bar = ui::InstantiateUserResourcesView(world.Binder(), std::move(parameter));
        EXPECT_NE(bar, nullptr);
        world.Frames(1);
        return *bar;
    }
    // The usual bar: the player's data in the left corner, the default resource widgets, no back
    // action and an empty title.
    ui::UserResourcesView& MakeUser() {
        return Make({UserResourcesLeftCornerType::User, camera->Handle(), nullptr, ""});
    }
    std::string Text(const std::string& path) { return world.Driver().Text(At(kBar, path)); }
    bool Shown(const std::string& path) { return world.IsShown(At(kBar, path)); }

    ShellWorld world;
    // Set in the constructor body. It points at an object of the world's scene, which this fixture
    // does not own separately.
    SceneObject* camera = nullptr;
    std::vector<dungeon::ShopTabType> tabs;
    std::vector<std::string> tooltips;
};

TEST_F(ResourceBarTest, QuantitiesAreGroupedFromAThousandAndStaminaIsCutToWholePoints) {
    userdata::MainCharacterData& hero = world.Hero();
    // A maximum of 10 points and 60 seconds to recover one; the timer expected below is worked out
    // from these two numbers.
    hero.SetStaminaKeyConfig(10, 60);
    hero.GetStaminaData().SetKeyToMax();
    hero.GetStaminaData().CurrentKeyNow();  // a full counter starts its recovery clock now
    // The fraction is progress towards the next point. At 4.7 the label is cut to 4 rather than
    // rounded to 5, and the missing 0.3 of a point takes 0.3 * 60 = 18 seconds.
    hero.GetStaminaData().SetCurrentKey(4.7f);
    MakeUser();
    const struct {
        int32_t crystals;
        const char* shown;
    } cases[] = {{999, "999"}, {1000, "1,000"}, {12345, "12,345"}, {0, "0"}};
    // The same bar is kept for every amount and no signal is sent, so this also checks that a
    // frame alone picks up a changed value. Zero comes last to show that it is written as "0"
    // after larger numbers and not left blank.
    for (const auto& c : cases) {
        hero.SetCrystal(c.crystals, "test");
        world.Frames(1);
        EXPECT_EQ(Text("ResourcesContainer/Table/wg_crystal/lb_crystal"), c.shown);
    }
    EXPECT_EQ(Text("ResourcesContainer/Table/wg_stamina/lb_stamina"), "4/10");
    EXPECT_TRUE(Shown("ResourcesContainer/Table/wg_stamina/wg_staminaRecovery"));
    const std::string recovery = Text("ResourcesContainer/Table/wg_stamina/wg_staminaRecovery/lb_staminaRecovery");
    // The second value allows for the clock passing a second between setting the counter and
    // reading the label.
    EXPECT_TRUE(recovery == "00:18" || recovery == "00:17") << recovery;

    hero.GetStaminaData().SetCurrentKey(10.0f);  // full: no timer
    world.Frames(1);
    EXPECT_EQ(Text("ResourcesContainer/Table/wg_stamina/lb_stamina"), "10/10");
    EXPECT_FALSE(Shown("ResourcesContainer/Table/wg_stamina/wg_staminaRecovery"));
}

TEST_F(ResourceBarTest, ThePlayersDataShowsTheLevelAndTheMaximumLevelText) {
    userdata::MainCharacterData& hero = world.Hero();
    hero.SetDisplayName("Aria");
    MakeUser();
    const std::string data = "UserDataContainer/UserDataView/";
    EXPECT_EQ(Text(data + "lb_name"), "Aria");
    EXPECT_EQ(Text(data + "lb_lv"), "Lv.1");
    EXPECT_EQ(Text(data + "ExpBar/lb_expPercent"), "0%");

    // Far more experience than the last level needs. The percentage then gives way to a text and
    // the bar is drawn full.
    hero.SetExp(999999999);
    world.Frames(1);
    EXPECT_EQ(Text(data + "ExpBar/lb_expPercent"), "Max level");
    EXPECT_EQ(world.Driver().Find(At(kBar, data + "ExpBar"))->GetComponent<platform::ui::ProgressBar>()->Value(), 1.0f);

    hero.SetDisplayName("Brae");
    // The new name is read right after the signal with no frame between, so the view has to write
    // it in the signal's handler and not in its next update.
    world.Get<app::OnChangeDisplayNameSuccessSignal>().Dispatch();
    EXPECT_EQ(Text(data + "lb_name"), "Brae");
}

TEST(UserDataView, PercentsAreCutAndClamped) {
    const struct {
        float level;
        bool max;
        const char* percent;
        float progress;
    } cases[] = {{1.0f, false, "0%", 0.0f}, {3.999f, false, "99%", 0.999f}, {7.5f, false, "50%", 0.5f},
                 {30.99f, true, "LEVEL_MAX", 1.0f}};
    for (const auto& c : cases) {
        const ui::ExpDisplay shown = ui::UserDataView::DisplayOf(c.level, c.max);
        EXPECT_EQ(shown.percent, c.percent) << c.level;
        // A tolerance is needed because taking the whole part off a float such as 3.999 does not
        // leave exactly 0.999.
        EXPECT_NEAR(shown.progress, c.progress, 1e-4f) << c.level;
    }
}

TEST_F(ResourceBarTest, BothCornersAndTheBackAction) {
    int backs = 0;
    // The callback keeps a reference to the local counter, so the counter must outlive the taps on
    // this bar.
    Make({UserResourcesLeftCornerType::Back, camera->Handle(), [&backs] { ++backs; }, "Shop"});
    EXPECT_TRUE(Shown("TitleContainer"));
    EXPECT_FALSE(Shown("UserDataContainer/UserDataView"));
    EXPECT_EQ(Text("TitleContainer/lb_title"), "Shop");
    EXPECT_TRUE(world.Driver().Tap(At(kBar, "TitleContainer/btn_back")));
    EXPECT_EQ(backs, 1);
}

TEST_F(ResourceBarTest, TheUserCornerWithoutABackActionDoesNothingOnBack) {
    MakeUser();
    EXPECT_FALSE(Shown("TitleContainer"));
    EXPECT_TRUE(Shown("UserDataContainer/UserDataView"));
    // The title container is hidden in this corner, so the click is raised on the button itself
    // instead of through a tap. It must get through with a null back action and must not ask for a
    // shop tab.
    world.Driver().Find(At(kBar, "TitleContainer/btn_back"))->GetComponent<platform::ui::Button>()->onClick.Raise();
    EXPECT_TRUE(tabs.empty());
}

TEST_F(ResourceBarTest, TheResourceWidgetsShownFollowTheParameter) {
    struct Case {
        const char* what;
        std::function<void(InstantiateUserResourcesParameter&)> set;
        std::vector<const char*> shown;
    };
    // Every case is checked against this whole list, so a widget that is shown by mistake fails as
    // surely as one that is missing.
    const std::vector<const char*> all = {"wg_crystal", "wg_soul", "wg_stamina", "wg_videoPoint", "wg_skillPoint",
                                          "wg_arenaKey"};
    // The first case leaves the parameter untouched, the second replaces the default set instead
    // of adding to it, and in the third switching resources off wins over a chosen type.
    const std::vector<Case> cases = {
        {"the default four", [](auto&) {}, {"wg_crystal", "wg_soul", "wg_stamina", "wg_videoPoint"}},
        {"chosen types", [](auto& p) { p.SetResourcesType({ResourceType::SkillPoint, ResourceType::ArenaKey}); },
         {"wg_skillPoint", "wg_arenaKey"}},
        {"resources off whatever the types",
         [](auto& p) { p.SetResourcesType({ResourceType::Crystal}).DisableResources(); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InstantiateUserResourcesParameter parameter(UserResourcesLeftCornerType::User, camera->Handle(), nullptr, "");
        c.set(parameter);
        ui::UserResourcesView& bar = Make(parameter);
        for (const char* widget : all) {
            // The string_view makes this a comparison of characters; two plain char pointers would
            // be compared by address.
            const bool expected = std::find(c.shown.begin(), c.shown.end(), std::string_view(widget)) != c.shown.end();
            // The lookup has to find inactive widgets as well, since those expected to be hidden
            // are read through it. ActiveSelf reads the widget's own flag, whatever its parents'
            // state.
            EXPECT_EQ(world.Driver().Find(At(kTable, widget))->ActiveSelf(), expected) << widget;
        }
        // The next bar is made under the same path. Without removing this one, the lookups of the
        // next case could still find the old widgets.
        platform::engine::SceneObject::Destroy(bar.Owner());
        world.Frames(1);
    }
}

TEST_F(ResourceBarTest, DailyVideoPointsHideTheTimerWhilePointsAreLeft) {
    userdata::MainCharacterData& hero = world.Hero();
    // With a recovery time of 0 the points come back once a day, so the timer counts down to the
    // next day instead of to the next point.
    hero.SetVideoPointConfig(5, 0);
    hero.GetVideoPointData().SetCurrentKey(2.0f);
    MakeUser();
    EXPECT_EQ(Text("ResourcesContainer/Table/wg_videoPoint/lb_videoPoint"), "2/5");
    EXPECT_FALSE(Shown("ResourcesContainer/Table/wg_videoPoint/wg_vodRecovery"));
    EXPECT_TRUE(Shown("ResourcesContainer/Table/wg_videoPoint/icon_videoPoint"));

    // With no points left the timer appears; at 2 of 5 above it stayed hidden although the counter
    // was not full.
    hero.GetVideoPointData().SetCurrentKey(0.0f);
    hero.AddVideoTicket(0);
    world.Frames(1);
    EXPECT_TRUE(Shown("ResourcesContainer/Table/wg_videoPoint/wg_vodRecovery"));
    EXPECT_EQ(Text("ResourcesContainer/Table/wg_videoPoint/wg_vodRecovery/lb_vodRecovery"),
              helpers::TimeUtils::TimeToString(helpers::TimeUtils::TimeToNextDayInSecond(), false));

    // A tap tells when the points refill.
    EXPECT_TRUE(world.Driver().Tap(At(kTable, "wg_videoPoint/btn_vod")));
    // Stops the test here if no tooltip came, since back() on an empty vector is undefined.
    ASSERT_FALSE(tooltips.empty());
    // Searching backwards from position 0 can match just at the start, so this tests the prefix.
    // The time after it changes with the clock and is left out.
    EXPECT_EQ(tooltips.back().rfind("Video points refill in ", 0), 0u) << tooltips.back();
}

// The last two arguments are the seconds to the next day, 5000, and the seconds to the next point,
// 120. Daily mode gives 5000 once the points are gone and nothing while some are left; the other
// mode gives 120 whatever the current count, and nothing when that time is 0.
TEST(UserResourcesView, TheVideoTimerInBothModes) {
    const struct {
        bool daily;
        int32_t current;
        std::optional<int64_t> shown;
    } cases[] = {{true, 3, std::nullopt}, {true, 0, 5000}, {false, 3, 120}, {false, 0, 120}};
    for (const auto& c : cases)
        EXPECT_EQ(ui::UserResourcesView::VideoRecoveryTime(c.daily, c.current, 5000, 120), c.shown)
            << c.daily << " " << c.current;
    EXPECT_EQ(ui::UserResourcesView::VideoRecoveryTime(false, 0, 5000, 0), std::nullopt);  // full: no timer
}

TEST_F(ResourceBarTest, TheShortcutOpensThePacksWhileOneIsLeftElseTheShopTab) {
    // The shared pointers keep each parameter alive after its dispatch, so the first one can still
    // supply the product list further down.
    std::vector<std::shared_ptr<ui::AbsShowPackageThreeProductParameter>> packs;
    world.Get<ui::ShowBundlePackageThreeProductPopupSignal>().AddListener(
        [&](const std::shared_ptr<ui::AbsShowPackageThreeProductParameter>& p) { packs.push_back(p); });
    // The tabs asked for are heard; the shop itself would cover the bar.
    world.Commands().Unbind<dungeon::ShowShopPopupSignal>();
    MakeUser();
    EXPECT_TRUE(world.Driver().Tap(At(kTable, "wg_soul/btn_soul")));
    // While a soul pack is left, the tap on the soul button asks for the crystal tab at once, and
    // the pack popup is requested within the next three frames.
    EXPECT_EQ(tabs, (std::vector<dungeon::ShopTabType>{dungeon::ShopTabType::Crystal}));
    world.Frames(3);
    ASSERT_EQ(packs.size(), 1u);
    EXPECT_EQ(packs[0]->Category(), "BoostItemPack");
    EXPECT_EQ(packs[0]->BundlePackageProductInfos().size(), 2u);
    EXPECT_EQ(packs[0]->ShownFrom(), static_cast<int32_t>(ui::ItemLocationId::ResourceBar));

    // Every soul pack sold out: the shop opens on the soul tab alone.
    userdata::BundlePackageBoughtData& bought = world.Hero().GetBundlePackageBoughtData();
    // Purchases are counted under the product's id written as text. A count of 1 for both products
    // is enough here to take the packs off offer.
    for (const auto* product : packs[0]->BundlePackageProductInfos())
        bought.currentBought.Set(std::to_string(product->productId), 1);
    // Cleared so that the comparison below sees the tabs of this tap alone; the vector still held
    // the crystal tab of the first one.
    tabs.clear();
    EXPECT_TRUE(world.Driver().Tap(At(kTable, "wg_soul/btn_soul")));
    world.Frames(3);
    EXPECT_EQ(tabs, (std::vector<dungeon::ShopTabType>{dungeon::ShopTabType::Soul}));
    EXPECT_EQ(packs.size(), 1u);

    // The crystal shortcut reads its own category.
    tabs.clear();
    // The soul packs are still marked as bought here, and that must not stop the crystal packs
    // from being offered.
    EXPECT_TRUE(world.Driver().Tap(At(kTable, "wg_crystal/btn_crystal")));
    world.Frames(3);
    ASSERT_EQ(packs.size(), 2u);
    EXPECT_EQ(packs[1]->Category(), "BoostItemCrystalPack");
}

TEST_F(ResourceBarTest, TheAutosaveIndicatorPlaysOnASaveWhileTheBarIsShown) {
    ui::UserResourcesView& bar = MakeUser();
    auto& saved = world.Get<features::OnSaveToCloudSuccessSignal>();
    EXPECT_FALSE(Shown("wg_fxSave"));
    saved.Dispatch();
    EXPECT_TRUE(Shown("wg_fxSave"));
    // Long enough for the effect to run out; it then hides itself and reports that it has stopped.
    world.Seconds(4.1f);
    EXPECT_FALSE(Shown("wg_fxSave"));
    EXPECT_FALSE(bar.AutoSave()->IsPlaying());

    // A child of an inactive bar is not shown in any case, so visibility would prove nothing here.
    // The check below asks the indicator itself whether it started.
    bar.Owner().SetActive(false);
    saved.Dispatch();  // the bar is not shown: nothing plays
    EXPECT_FALSE(bar.AutoSave()->IsPlaying());
}

TEST_F(ResourceBarTest, SkillPointsCanBeBoughtUpToTheLimit) {
    int opened = 0;
    world.Get<ui::ShowPurchaseSkillPointPopupSignal>().AddListener([&] { ++opened; });
    Make(InstantiateUserResourcesParameter(UserResourcesLeftCornerType::User, camera->Handle(), nullptr, "")
             .SetResourcesType({ResourceType::SkillPoint}));
    // Nothing has been bought yet, so the tap opens the purchase popup.
    EXPECT_TRUE(world.Driver().Tap(At(kTable, "wg_skillPoint/btn_skillPoint")));
    EXPECT_EQ(opened, 1);
    // The purchase popup it opened closes with the back key.
    world.Opened();
    world.PressBack();
    // Gives the popup time to close, so that the next tap reaches the bar's button again.
    world.Seconds(0.5f);
    world.Hero().AddSkillPoinPurchase(20);  // the game's limit
    EXPECT_TRUE(world.Driver().Tap(At(kTable, "wg_skillPoint/btn_skillPoint")));
    // The count stays at 1 from the first tap: at the limit the tap sends a tooltip instead of
    // opening the popup.
    EXPECT_EQ(opened, 1);
    ASSERT_FALSE(tooltips.empty());
    EXPECT_EQ(tooltips.back(), "You cannot buy more skill points");
    EXPECT_EQ(Text("ResourcesContainer/Table/wg_skillPoint/lb_skillPoint"), "20/20");
}

TEST_F(ResourceBarTest, TheDoubleExperienceBadgeShowsWhileTheBuffRuns) {
    ui::UserResourcesView& bar = MakeUser();
    EXPECT_FALSE(Shown("MainSceneDoubleExpBuff"));
    // The notice alone shows the badge: the purchase record is still untouched at this point and
    // no frame is run.
    world.Get<ui::OnBuyDoubleExppackageSuccessSignal>().Dispatch();
    EXPECT_TRUE(Shown("MainSceneDoubleExpBuff"));
    // Enabled again with no buff running, the bar hides it.
    bar.Owner().SetActive(false);
    bar.Owner().SetActive(true);
    EXPECT_FALSE(Shown("MainSceneDoubleExpBuff"));

    userdata::DoubleExpBoughtData& bought = world.Hero().GetDoubleExpBoughtData();
    bought.timePurchased = helpers::TimeUtils::CurrentTimeInSecond();
    // The duration counts in days: the text expected further down starts from 2 * 86400 seconds.
    bought.duration = 2;
    bar.Owner().SetActive(false);
    // Switching the bar off and on makes it read the purchase record again, and this time the
    // record holds a running buff.
    bar.Owner().SetActive(true);
    EXPECT_TRUE(Shown("MainSceneDoubleExpBuff"));

    // Its pop-up writes the buff's name and the time left in colour markup.
    SceneObject& popup = world.Scene().CreateObject("DoubleExpIcon", camera);
    SceneObject& text = world.Scene().CreateObject("Text", &popup);
    auto& label = text.AddComponent<platform::ui::Label>();
    auto& icon = popup.AddComponent<ui::DoubleExpIconView>();
    icon.lb_text = text.Handle();
    icon.Show();
    world.Frames(1);
    // Two days left, or a second less when the clock ticked meanwhile.
    const auto textFor = [](int64_t left) {
        return "[FFFDD1FF]Double experience: [-][DBA32BFF]" + helpers::TimeUtils::TimeToDayFromat(left) + "[-]";
    };
    EXPECT_TRUE(label.text == textFor(2 * 86400) || label.text == textFor(2 * 86400 - 1)) << label.text;
    icon.Hide();
    EXPECT_FALSE(popup.ActiveSelf());
}

// The buff's icon on the bar: shown while the buff runs, its tap opens the
// badge with the time left, and once the buff is over the icon hides itself
// and the badge at the next frame; a purchase notice shows it again.
TEST_F(ResourceBarTest, TheDoubleExperienceIconFollowsTheBuffAndOpensItsBadge) {
    const std::string icon = "MainSceneDoubleExpBuff";
    const std::string badge = icon + "/DoubleExpIconView";
    userdata::DoubleExpBoughtData& bought = world.Hero().GetDoubleExpBoughtData();
    // The record is filled before the bar is made, so the icon has to be visible from the start
    // without a purchase notice.
    bought.timePurchased = static_cast<int32_t>(helpers::TimeUtils::CurrentTimeInSecond());
    bought.duration = 1;
    MakeUser();
    EXPECT_TRUE(Shown(icon));
    EXPECT_FALSE(Shown(badge));
    // The icon checks the buff as frames pass; these frames show that a running buff is not taken
    // for a finished one.
    world.Frames(5);
    EXPECT_TRUE(Shown(icon)) << "the buff still runs";

    world.Opened();
    ASSERT_TRUE(world.Driver().Tap(At(kBar, icon + "/Button")));
    world.Frames(1);
    ASSERT_TRUE(Shown(badge));
    const std::string text = Text(badge + "/Text");
    EXPECT_EQ(text.rfind("[FFFDD1FF]Double experience: [-][DBA32BFF]", 0), 0u) << text;
    ASSERT_TRUE(world.Driver().Tap(At(kBar, badge + "/Mask")));
    EXPECT_FALSE(Shown(badge)) << "a tap on its mask closes the badge";

    ASSERT_TRUE(world.Driver().Tap(At(kBar, icon + "/Button")));
    world.Frames(1);
    ASSERT_TRUE(Shown(badge));
    // Moves the purchase back by 86400 seconds, the whole of the one-day duration, so no time is
    // left. The badge is open at this moment, which lets one frame prove that both it and the icon
    // go away.
    bought.timePurchased = static_cast<int32_t>(helpers::TimeUtils::CurrentTimeInSecond()) - 86400;
    world.Frames(1);
    EXPECT_FALSE(Shown(icon)) << "the buff is over";
    EXPECT_FALSE(Shown(badge));

    world.Get<ui::OnBuyDoubleExppackageSuccessSignal>().Dispatch();
    EXPECT_TRUE(Shown(icon));
    // The notice showed the icon while the record was still a day old. The record has to be
    // renewed before the next frame runs, or that frame would find the buff over and hide the icon
    // again.
    bought.timePurchased = static_cast<int32_t>(helpers::TimeUtils::CurrentTimeInSecond());
    world.Frames(2);
    EXPECT_TRUE(Shown(icon)) << "the bought buff runs";
}

}  // namespace GAME_FILE_LOCAL
