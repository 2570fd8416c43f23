#include "features/liveevents/hub/EventPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "dungeon/ports/ApplicationSignals.h"
#include "userdata/records/ItemInfo.h"
#include "dungeon/ui/popup/BaseShowPopupCmd.h"
#include "features/liveevents/EventWarUtils.h"
#include "features/liveevents/hub/EventClickItem.h"
#include "features/liveevents/hub/EventContainer.h"
#include "features/liveevents/hub/EventPopupType.h"
#include "features/liveevents/hub/IEventData.h"
#include "features/liveevents/hub/EventShopTokenPanel.h"
#include "features/liveevents/hub/MoreThanContainers.h"
#include "features/liveevents/shop/EventShopTokenViews.h"
#include "config/economy/Sku.h"
#include "services/liveevents/EventSignals.h"
#include "platform/ui/Parts.h"
#include "helpers/TimeUtils.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/ui/TestDriver.h"
#include "services/rewards/AddRewardParameter.h"
#include "ui/ports/LiveEventsPort.h"
#include "support/config/ManualClockScope.h"
#include "support/config/ShippedRemoteValues.h"
#include "support/ui/ShellWorld.h"
#include "ui/screens/MainSceneScreenSignals.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EventRecords.h"

namespace GAME_FILE_LOCAL {

constexpr const char* kPanel = "UI_Camera2/EventPopup/Panel";
constexpr const char* kOpen = "2026-05-25T00:00:00|2026-06-15T00:00:00";
constexpr const char* kLater = "2026-07-01T00:00:00|2026-07-15T00:00:00";
constexpr const char* kEndsSoon = "2026-05-25T00:00:00|2026-06-01T09:00:10";

// The shell's hero on 2026-06-01 09:00 UTC with the event windows given
// (the rest closed), a tooltip recorder, and the hub opened through its
// signal.
struct HubWorld {
    test_support::ManualClockScope clock{"2026-06-01T09:00:00"};
    ui_test::ShellWorld world;
    std::vector<std::string> tooltips;
    // The items granted: kind, value, quantity.
    std::vector<std::tuple<userdata::ItemType, int32_t, int32_t>> granted;

    HubWorld() {
        world.Get<dungeon::ShowTooltipPopupSignal>().AddListener(
            [this](dungeon::ShowTooltipParameter shown) { tooltips.push_back(shown.message); });
        world.Get<app::AddRewardFromItemInfoSignal>().AddListener([this](std::shared_ptr<app::AddRewardParameter> reward) {
            for (const auto& item : reward->ItemInfos) granted.emplace_back(item->type, item->value, item->quantity);
        });
    }
    // The war event's window: the war table's row unless given.
    void Windows(const char* request, const char* crystals, const char* souls, const char* war = "") {
        auto values = test_support::ShippedRemoteValues();
        values.Set(features::kDoravRequestWindowKey, std::string(request));
        values.Set(features::kMoreThanCrystalWindowKey, std::string(crystals));
        values.Set(features::kMoreThanSoulWindowKey, std::string(souls));
        values.Set(features::EventWarUtils::kWindowKey, std::string(war));
        world.Get<platform::cloud::RemoteConfig>().SetDefaults(values);
    }
    // Unlocks every feature by the hero's level (the token shop asks 10).
    void Veteran() { world.Hero().SetExp(100000000); }
    void Open() {
        world.Get<ui::ShowEventPopupSignal>().Dispatch();
        world.Opened();
    }
    features::EventPopup* Popup() {
        const auto binding = world.Binder().TryGet<dungeon::PopupBinding<features::EventPopup>>("");
        return binding ? binding->Get() : nullptr;
    }
    static std::string At(const std::string& part) { return std::string(kPanel) + "/" + part; }
    bool Shown(const std::string& part) { return world.Driver().IsShown(At(part)); }
    std::string Text(const std::string& part) { return world.Driver().Text(At(part)); }
    void Tap(const std::string& part) {
        EXPECT_TRUE(world.Driver().Tap(At(part))) << part;
        world.Frames(3);
    }
    // What the consume-crystal and add-soul commands report of the hero.
    void SpendCrystals(int32_t amount) { world.Get<ui::LiveEventsPort>().AddCrystalSpent(world.Hero(), amount); }
    void EarnSouls(int32_t amount) { world.Get<ui::LiveEventsPort>().EarnSouls(world.Hero(), amount); }
};

class EventHubTest : public testing::Test, protected HubWorld {};

// The tabs are those whose window is open when the hub is built; the first
// of them is selected.
TEST(EventHubTabsTest, TheOpenWindowsGiveTheTabsAndTheFirstIsSelected) {
    struct Case {
        const char* name;
        const char* request;
        const char* crystals;
        const char* souls;
        std::vector<bool> tabs;
        const char* panel;  // the panel shown, "" for none
    };
    const std::vector<Case> cases{
        {"all three", kOpen, kOpen, kOpen, {true, true, true}, "Request"},
        {"the souls alone", "", kLater, kOpen, {false, false, true}, "Souls"},
        {"the crystals, the request's window unreadable", "soon|later", kOpen, "", {false, true, false}, "Crystals"},
        {"none", "", kLater, "", {false, false, false}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HubWorld hub;
        hub.Windows(c.request, c.crystals, c.souls);
        hub.Open();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(hub.Shown("Tabs/Tab" + std::to_string(i + 1)), c.tabs[i]) << "tab " << i + 1;
        for (const char* panel : {"Request", "Crystals", "Souls"})
            EXPECT_EQ(hub.Shown(panel), std::string(panel) == c.panel) << panel;
        // Every window open now: shown again, it keeps the tab set it was
        // built with.
        if (hub.Popup() != nullptr) hub.Popup()->Hide();
        hub.world.Frames(3);
        hub.Windows(kOpen, kOpen, kOpen);
        hub.Open();
        for (const char* panel : {"Request", "Crystals", "Souls"})
            EXPECT_EQ(hub.Shown(panel), std::string(panel) == c.panel) << "again: " << panel;
    }
}

// The hub reopens on the tab last selected, whose showing runs anew; the
// selected tab tapped again changes nothing.
TEST_F(EventHubTest, ItReopensOnTheLastTabAndTheSelectedTabTappedAgainDoesNothing) {
    Windows(kOpen, kOpen, kOpen);
    Open();
    Tap("Tabs/Tab2");
    EXPECT_TRUE(Shown("Crystals"));
    EXPECT_FALSE(Shown("Request"));
    EXPECT_TRUE(Shown("Tabs/Tab2/Active"));
    EXPECT_FALSE(Shown("Tabs/Tab1/Active"));
    const int32_t visits = world.Hero().GetMoreThanCrystalEventData().dailyCount;
    EXPECT_EQ(visits, 1);
    Tap("Tabs/Tab2");
    EXPECT_TRUE(Shown("Crystals"));
    Tap("Close");
    EXPECT_FALSE(Popup()->Panel(1)->CountdownRunning());
    const int32_t requestViews = world.Hero().GetDoravRequestEventData().viewCount;
    clock.Set("2026-06-02T09:00:00");
    Open();
    EXPECT_TRUE(Shown("Crystals"));
    EXPECT_FALSE(Shown("Request"));
    EXPECT_TRUE(Popup()->Panel(1)->CountdownRunning());
    EXPECT_EQ(world.Hero().GetMoreThanCrystalEventData().dailyCount, 2) << "the next day's showing counts";
    EXPECT_EQ(world.Hero().GetDoravRequestEventData().viewCount, requestViews) << "the request panel stayed hidden";
}

TEST_F(EventHubTest, ATabTappedBeforeItsRegistrationReportsMinusOne) {
    features::EventClickItem item;
    int32_t reported = 0;
    item.OnClick(item.currentIndex);
    item.RegisterIndex([&reported](int32_t index) { reported = index; }, 2);
    item.OnClick(item.currentIndex);
    EXPECT_EQ(reported, 2);
    EXPECT_EQ(features::EventClickItem().currentIndex, -1);
}

TEST_F(EventHubTest, TheCountdownShowsTheTimeLeftThenNothing) {
    Windows(kEndsSoon, "", "");
    Open();
    EXPECT_EQ(Text("Request/Time"), "Ends in 0h 0m 10s");
    clock.Set("2026-06-01T09:00:11");
    world.Frames(2);
    EXPECT_EQ(Text("Request/Time"), "");
}

// The request panel: the coins, the quests' ticks, and the packs with
// their counts; a full pack is refused with the tooltip before any
// confirmation.
TEST_F(EventHubTest, RequestPacksKeepTheirCountsAndLimits) {
    Windows(kOpen, "", "");
    userdata::DoravRequestEventData& record = world.Hero().GetDoravRequestEventData();
    record.eventCoin = 25;
    record.packsData = {9502, 9502, 9502};
    Open();
    EXPECT_EQ(Text("Request/Coins/Value"), "25");
    EXPECT_EQ(Text("Request/Packs/Row1/Available"), "Purchased 0/3");
    EXPECT_EQ(Text("Request/Packs/Row1/Buy/Price"), "20");
    EXPECT_EQ(Text("Request/Packs/Row2/Available"), "Sold out 3/3");

    Tap("Request/Packs/Row2/Buy");
    EXPECT_EQ(tooltips, (std::vector<std::string>{"Purchase limit reached"}));
    EXPECT_FALSE(world.IsShown("UI_Camera3/ShopPurchaseConfirmPopup/Panel/Purchase"));

    Tap("Request/Packs/Row1/Buy");
    world.Opened();
    ASSERT_TRUE(world.Driver().Tap("UI_Camera3/ShopPurchaseConfirmPopup/Panel/Purchase"));
    world.Opened();
    EXPECT_EQ(record.eventCoin, 5);
    EXPECT_EQ(Text("Request/Coins/Value"), "5");
    EXPECT_EQ(Text("Request/Packs/Row1/Available"), "Purchased 1/3");

    // 5 coins do not pay for a second one: nothing changes.
    Tap("Request/Packs/Row1/Buy");
    world.Opened();
    ASSERT_TRUE(world.Driver().Tap("UI_Camera3/ShopPurchaseConfirmPopup/Panel/Purchase"));
    world.Opened();
    EXPECT_EQ(record.eventCoin, 5);
    EXPECT_EQ(Text("Request/Packs/Row1/Available"), "Purchased 1/3");
}

// A spend-more row is claimable once the total reaches it, and only once.
TEST_F(EventHubTest, SpendMoreRowsAreClaimedOnceByTheRunningTotal) {
    Windows("", kOpen, "");
    Open();
    SpendCrystals(300);
    Tap("Close");
    Open();
    EXPECT_EQ(Text("Crystals/Rows/Row1/Progress"), "300/100");
    EXPECT_EQ(Text("Crystals/Rows/Row2/Progress"), "300/500");
    EXPECT_EQ(Text("Crystals/Rows/Row1/Claim/Label"), "Claim");
    const auto* popup = Popup();
    const auto* panel = dynamic_cast<const features::MoreThanContainer*>(popup->Panel(1));
    ASSERT_NE(panel, nullptr);
    ASSERT_GE(panel->Rows().size(), 2u);
    EXPECT_TRUE(panel->Rows()[0]->Claimable());
    EXPECT_FALSE(panel->Rows()[1]->Claimable());

    Tap("Crystals/Rows/Row1/Claim");
    EXPECT_EQ(Text("Crystals/Rows/Row1/Claim/Label"), "Claimed");
    EXPECT_TRUE(Shown("Crystals/Rows/Row1/Tick"));
    EXPECT_TRUE(Shown("Crystals/Rows/Row1/Items/Item1/Claimed"));
    const std::vector<std::tuple<userdata::ItemType, int32_t, int32_t>> rowOne{{userdata::ItemType::Crystal, 10, 1}, {userdata::ItemType::Soul, 1000, 1}};
    EXPECT_EQ(granted, rowOne);
    Tap("Crystals/Rows/Row1/Claim");
    Tap("Crystals/Rows/Row2/Claim");
    EXPECT_EQ(granted, rowOne) << "claimed once; the second row not reached";
    features::MoreThanCrystalEventData data(world.Hero().GetMoreThanCrystalEventData());
    EXPECT_EQ(data.GetTotalExchangeTime(), 1);
    EXPECT_EQ(data.GetTotalExchangeValue(), 100);
}

// What counts towards each total: crystals spent while the crystal window
// is open, souls gained while the soul window is open, never a tombstone's.
TEST(SpendMoreTotalsTest, EachTotalCountsOnlyItsResourceWhileItsWindowIsOpen) {
    struct Case {
        const char* name;
        const char* crystalWindow;
        const char* soulWindow;
        int32_t crystals;
        int32_t souls;
    };
    const std::vector<Case> cases{
        {"both open", kOpen, kOpen, 40, 700},
        {"the crystal window alone", kOpen, kLater, 40, 0},
        {"both closed", kLater, "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HubWorld hub;
        hub.Windows("", c.crystalWindow, c.soulWindow);
        hub.SpendCrystals(40);
        hub.EarnSouls(700);
        EXPECT_EQ(hub.world.Hero().GetMoreThanCrystalEventData().totalCrystalSpent, c.crystals);
        EXPECT_EQ(hub.world.Hero().GetMoreThanSoulEventData().totalSoulSpent, c.souls);
    }
}

// A record made for another window starts afresh in a new one; a record
// from before windows were kept carries on.
TEST_F(EventHubTest, ANewEditionOfASpendMoreEventStartsItsRecordAfresh) {
    Windows("", kOpen, "");
    userdata::MoreThanCrystalEventData& record = world.Hero().GetMoreThanCrystalEventData();
    record.totalCrystalSpent = 500;
    record.rewardClaimed.Set("1", 100);
    SpendCrystals(10);
    EXPECT_EQ(record.totalCrystalSpent, 510) << "a record of no window carries on";
    EXPECT_EQ(record.rewardClaimed.Count(), 1u);

    Windows("", "2026-05-31T00:00:00|2026-06-15T00:00:00", "");
    SpendCrystals(10);
    EXPECT_EQ(record.totalCrystalSpent, 10);
    EXPECT_EQ(record.rewardClaimed.Count(), 0u);
}

// The token shop's tab is offered while the war event's window runs and the
// shop's own feature is unlocked, whatever the other tabs' windows; alone,
// it is the tab selected.
TEST(EventHubTokenTabTest, TheTokenTabFollowsTheWarWindowAndTheShopsFeature) {
    struct Case {
        const char* name;
        const char* war;
        bool veteran;
        bool shown;
    };
    const std::vector<Case> cases{
        {"the war table's window, the feature unlocked", "", true, true},
        {"a war window that ends before now", "2026-05-25T00:00:00|2026-06-01T08:59:59", true, false},
        {"a war window that ends now", "2026-05-25T00:00:00|2026-06-01T09:00:00", true, true},
        {"the shop's feature locked", "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HubWorld hub;
        if (c.veteran) hub.Veteran();
        hub.Windows("", "", "", c.war);
        hub.Open();
        EXPECT_EQ(hub.Shown("Tabs/Tab4"), c.shown);
        EXPECT_EQ(hub.Shown("Tokens"), c.shown);
    }
}

// The token cards show the shop's products in the table's order, with no
// bonus line for a product without a bonus, counting down to the war
// window's end; a card's buy starts its own product's purchase and counts
// the attempt even with no store to buy through.
TEST_F(EventHubTest, TheTokenCardsShowTheProductsAndStartTheirPurchase) {
    Veteran();
    Windows("", "", "", "2026-05-25T00:00:00|2026-06-02T09:00:00");
    std::vector<std::string> started;
    world.Get<features::BuyEventTokenSignal>().AddListener(
        [&started](const config::EventShopTokenProductInfo& product) { started.push_back(product.GetFinalSku()); });
    Open();
    ASSERT_NE(Popup(), nullptr);
    auto* panel = dynamic_cast<features::EventShopTokenPanel*>(Popup()->Panel(3));
    ASSERT_NE(panel, nullptr);
    auto* column = platform::ui::parts::ComponentOf<features::EventShopTokenContainer>(panel->tokenContainer);
    ASSERT_NE(column, nullptr);
    ASSERT_EQ(column->CardViews.size(), 2u);
    const std::vector<std::pair<std::string, std::string>> shown{{"100 war tokens", "[b]$0.99"}, {"600 war tokens", "[b]$4.99"}};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        auto& card = static_cast<features::EventShopTokenCardView&>(*column->CardViews[i]);
        EXPECT_EQ(platform::ui::parts::TextOf(card.lb_name), shown[i].first);
        EXPECT_EQ(platform::ui::parts::TextOf(card.lb_cost), shown[i].second);
        EXPECT_FALSE(card.lb_bonus.Get()->ActiveSelf()) << "no bonus";
    }
    EXPECT_EQ(Text("Tokens/Time"), "Ends in 1d 0h 0m 0s");
    Tap("Tokens/Cards/Scroll/Table/EventShopTokenCardView/Buy");
    Tap("Tokens/Cards/Scroll/Table/EventShopTokenCardView/Buy");
    const std::string sku = config::Sku::PREFIX() + "eventshop_9001";
    EXPECT_EQ(started, (std::vector<std::string>{sku, sku}));
    // The shared view counter starts at 1 and each attempt adds one.
    EXPECT_EQ(world.Hero().GetViewItemCount(sku, config::Sku::PREFIX()), 3);
}

}  // namespace GAME_FILE_LOCAL
