/*
 * Follows the level-up packages from the choice popup through a purchase to the rewards popup and
 * its claims. Signals carry each step: one opens the choice, one stands for the store's success,
 * which records the package and opens its rewards, and one claims a level. The fixture listens in
 * place of the purchase and grant commands, so tests compare lists of product ids and reward
 * texts. What is owned and claimed lives on the current account's hero, whose level must be set
 * before a test depends on which rewards are reached.
 */
#include "features/shop/packages/LevelUpPackagePopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/heroes/HeroConfig.h"
#include "config/heroes/HeroLevelStats.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/ShopNewLevelUpPackageConfig.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "features/shop/ShopResultSignals.h"
#include "features/shop/packages/LevelUpPackages.h"
#include "features/shop/packages/NewLevelUpPackageCategoryPopup.h"
#include "features/shop/ui/BasePackView.h"
#include "helpers/EnumNames.h"
#include "helpers/PlayerPrefsX.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/CommandBinder.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Parts.h"
#include "platform/ui/Sprite.h"
#include "services/rewards/AddRewardParameter.h"
#include "services/shop/ShopPopupSignals.h"
#include "support/core/LogCapture.h"
#include "support/features/CurrentHeroScope.h"
#include "support/platform/PngPicture.h"
#include "support/platform/TempFolder.h"
#include "support/ui/ShellWorld.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/ItemInfo.h"

namespace GAME_FILE_LOCAL {

namespace parts = platform::ui::parts;
using config::NewLevelUpPackageProductInfo;
using userdata::ItemType;

constexpr const char* kChoice = "UI_Camera3/NewLevelUpPackageCategoryPopup";
constexpr const char* kRewards = "UI_Camera3/LevelUpPackagePopup";

// Turns a path inside a popup into a full scene path. The slash is added here, so the inner path
// must not start with one.
std::string Below(std::string_view popup, std::string_view path) { return std::string(popup) + "/" + std::string(path); }

// The level-up packages over the shipped templates and table: 3001 from
// level 5 (rewards at 0, 10, 20 and 30), 3002 from level 15 (at 0, 20 and
// 40). Purchases are heard instead of going to the store, and so are the
// claims' grants; the shop grants to the account's hero.
class LevelUpPackagePopupsTest : public testing::Test {
protected:
    LevelUpPackagePopupsTest() {
        world.Commands().Unbind<features::BuyLevelUpPackageSignal>();
        world.Get<features::BuyLevelUpPackageSignal>().AddListener(
            [this](const NewLevelUpPackageProductInfo* product) { bought.push_back(product->productId); });
        // The tooltip signal keeps its bindings; this only listens in.
        world.Get<dungeon::ShowTooltipPopupSignal>().AddListener(
            [this](const dungeon::ShowTooltipParameter& tip) { tooltips.push_back(tip.message); });
        // With the grant command off, a claim still marks its level but the rewards end up in the
        // list below.
        world.Commands().Unbind<app::AddRewardFromItemInfoSignal>();
        world.Get<app::AddRewardFromItemInfoSignal>().AddListener(
            [this](const std::shared_ptr<app::AddRewardParameter>& reward) {
                // One inner list for each grant signal, such as Crystal 300 and Soul 5000
                // together. A claim split over two signals would show up as two lists.
                std::vector<std::string> items;
                for (const auto& item : reward->ItemInfos)
                    items.push_back(helpers::EnumToString(item->type) + " " + std::to_string(item->value));
                granted.push_back(items);
            });
    }

    const config::ShopNewLevelUpPackageConfig& Packages() {
        return *world.Get<config::ConfigManager>().GetConfig<config::ShopNewLevelUpPackageConfig>();
    }
    const NewLevelUpPackageProductInfo* Product(int32_t id) { return Packages().FindPackageProductInfoByProductId(id); }
    // Gives the hero exactly the experience at which the level begins. Levels count from 1 and the
    // list from 0, so level 10 reads entry 9; a level below 1 or past the table would read outside
    // the list.
    void SetLevel(int32_t level) {
        const auto heroes = world.Get<config::ConfigManager>().GetConfig<config::HeroConfig>();
        hero->SetExp((*heroes->GetListUserExp(hero->groupId, hero->subId))[level - 1]->expNeededToReachLevel);
    }
    // The level only picks the products sent along. The hero's own experience stays as it is, so
    // tests about reaching rewards call SetLevel as well.
    void OpenChoice(int32_t level) {
        world.Get<features::ShowNewLevelUpPackageCategoryPopupSignal>().Dispatch(Packages().GetProductInfosWithLevel(level));
        world.Opened();
    }
    // Plays the store's answer without a tap or a store. The signal carries its own copy of the
    // table's product, and the id must be in the table because the result is dereferenced.
    void BoughtInStore(int32_t id) {
        world.Get<features::BuyLevelUpPackageSuccessSignal>().Dispatch(
            std::make_shared<const NewLevelUpPackageProductInfo>(*Product(id)));
        world.Opened();
    }
    // Opens the rewards without a new purchase, which lets a test return to a package bought
    // earlier.
    void OpenRewards(int32_t id) {
        world.Get<features::ShowLevelUpPackageRewardPopupSignal>().Dispatch(
            features::IShowLevelUpPackagePopupParameter{features::ShowNewLevelUpPackageParameter{Product(id)}});
        world.Opened();
    }
    std::string Text(std::string_view popup, std::string_view path) { return world.Driver().Text(Below(popup, path)); }
    bool Shown(std::string_view popup, std::string_view path) { return world.IsShown(Below(popup, path)); }
    // Finds the package's record on the hero and copies its claimed levels. An empty list means
    // either that nothing was claimed or that the package was never bought.
    std::vector<int32_t> ClaimedOn(int32_t id) {
        for (const auto& record : hero->GetLevelUpPackageBoughtDatas())
            if (record.GetProductId() == id) return record.levelClaimed;
        return {};
    }

    ui_test::ShellWorld world;
    // Must stay above hero, which is initialised from it: members are built in the order they are
    // declared.
    test_support::CurrentHeroScope current;
    // The account's hero, the one the shop grants to.
    userdata::MainCharacterData* hero = &current.Hero();
    std::vector<int32_t> bought;
    std::vector<std::string> tooltips;
    std::vector<std::vector<std::string>> granted;
};

// The choice shows the packages offered at the hero's level, newest first,
// one row each and no more than three; the newest is remembered for the
// hub's badge. A package short of reward rows shows an empty description.
TEST_F(LevelUpPackagePopupsTest, TheChoiceShowsTheOfferedPackagesNewestFirst) {
    struct Case {
        int32_t level;
        std::vector<std::string> titles;
        int32_t remembered;
    };
    // Going from level 20 down to 6 makes the second opening hide a row the first one showed, and
    // puts the remembered id back from 3002 to 3001. The newest offer is therefore stored at each
    // opening, not the highest id ever seen.
    const std::vector<Case> cases = {
        {20, {"Great Growth Pack", "Growth Pack"}, 3002},
        {6, {"Growth Pack"}, 3001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // A fresh capture for each case keeps the errors of one opening out of the next.
        test_support::LogCapture log;
        OpenChoice(c.level);
        ASSERT_TRUE(world.IsShown(kChoice));
        for (std::size_t i = 0; i < 3; ++i) {
            const std::string item = "Panel/Items/Item" + std::to_string(i);
            // A row is shown exactly when a title is expected for it: at level 6 that is Item0
            // alone, with Item1 and Item2 hidden.
            ASSERT_EQ(Shown(kChoice, item), i < c.titles.size()) << item;
            if (i < c.titles.size()) {
                EXPECT_EQ(Text(kChoice, item + "/Title"), c.titles[i]);
            }
        }
        EXPECT_EQ(helpers::PlayerPrefsX::GetInt(helpers::PlayerPrefsX::LAST_PRODUCT_ID_OF_LEVELUP_PACKAGE_VIEW), c.remembered);
        // Newest first puts the Growth Pack last, at Item1 for level 20 and at Item0 for level 6.
        const std::string growth = Text(kChoice, "Panel/Items/Item" + std::to_string(c.titles.size() - 1) + "/Reward");
        EXPECT_NE(growth.find("From level 5 up to level 30"), std::string::npos) << growth;
        EXPECT_FALSE(Shown(kChoice, "Panel/Items/Item0/Available"));
        // Only the level 20 case offers 3002, the package whose top level is short of rewards.
        if (c.titles.size() == 2) {
            EXPECT_EQ(Text(kChoice, "Panel/Items/Item0/Reward"), "") << "3002 has one reward at its top level";
            EXPECT_TRUE(log.HasError("lacks two instant rewards or two rewards at its highest level"));
        }
    }
}

// A package not owned goes to the store; an owned one only says so.
TEST_F(LevelUpPackagePopupsTest, TheChoiceBuysOnlyAPackageNotOwnedYet) {
    OpenChoice(20);
    // Item1 is the older package, 3001, since 3002 takes the first row.
    ASSERT_TRUE(world.Driver().Tap(Below(kChoice, "Panel/Items/Item1/Buy")));
    world.Frames();
    EXPECT_EQ(bought, std::vector<int32_t>{3001});
    EXPECT_TRUE(tooltips.empty());
    // Recorded while the choice is still open, so the tap below must notice ownership gained after
    // the rows were filled.
    hero->BoughtNewLevelUpPackage(3002);
    ASSERT_TRUE(world.Driver().Tap(Below(kChoice, "Panel/Items/Item0/Buy")));
    world.Frames();
    // The list still holds just the first purchase: the owned package sent no signal.
    EXPECT_EQ(bought, std::vector<int32_t>{3001});
    EXPECT_EQ(tooltips, std::vector<std::string>{"You have already bought this"});
}

// The store's success records the package once, closes the choice and opens
// the package's rewards: one row per level, the instant one claimable at
// once, the others as the hero reaches them.
TEST_F(LevelUpPackagePopupsTest, ASuccessRecordsThePackageOnceAndOpensItsRewards) {
    // Level 10 sits exactly on the second reward, which shows that reaching a level counts as soon
    // as the hero is on it.
    SetLevel(10);
    OpenChoice(10);
    BoughtInStore(3001);
    EXPECT_FALSE(world.IsShown(kChoice));
    ASSERT_TRUE(world.IsShown(kRewards));
    EXPECT_EQ(Text(kRewards, "Panel/Title"), "Growth Pack");
    struct Row {
        std::string tip;
        bool claimable;
    };
    // Rewards at 0, 10, 20 and 30 against a hero of level 10: the first two can be claimed, the
    // last two cannot. Level 0 reads as instant.
    const std::vector<Row> rows = {
        {"Instantly", true}, {"Reach level 10", true}, {"Reach level 20", false}, {"Reach level 30", false}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string row = "Panel/Rows/Row" + std::to_string(i);
        SCOPED_TRACE(row);
        EXPECT_EQ(Text(kRewards, row + "/Tip"), rows[i].tip);
        EXPECT_EQ(Shown(kRewards, row + "/Claim"), rows[i].claimable);
        EXPECT_FALSE(Shown(kRewards, row + "/Claimed"));
    }
    EXPECT_FALSE(Shown(kRewards, "Panel/Sale")) << "no sale on the package";

    // The same success again, as when a store reports a purchase twice.
    BoughtInStore(3001);
    EXPECT_EQ(hero->GetLevelUpPackageBoughtDatas().size(), 1u) << "a repeated success is ignored";
}

// One claim grants every reward of its level together and marks it; a
// second tap on the same level grants nothing.
TEST_F(LevelUpPackagePopupsTest, AClaimGrantsItsLevelOnceAndMarksTheRow) {
    SetLevel(10);
    BoughtInStore(3001);
    ASSERT_TRUE(world.Driver().Tap(Below(kRewards, "Panel/Rows/Row0/Claim")));
    world.Frames();
    EXPECT_EQ(granted, (std::vector<std::vector<std::string>>{{"Crystal 300", "Soul 5000"}}));
    // Claims are stored by reward level and not by row number; the instant reward is level 0.
    EXPECT_EQ(ClaimedOn(3001), std::vector<int32_t>{0});
    EXPECT_FALSE(Shown(kRewards, "Panel/Rows/Row0/Claim"));
    EXPECT_TRUE(Shown(kRewards, "Panel/Rows/Row0/Claimed"));

    // Sent directly, because the row's claim button is hidden by now and the popup offers no way
    // to ask again. The command itself has to refuse level 0 as claimed and level 20 as above the
    // hero's 10.
    world.Get<features::ClaimRewardAtLevelOfLevelUpPackageSignal>().Dispatch(
        0, features::IShowLevelUpPackagePopupParameter{features::ShowNewLevelUpPackageParameter{Product(3001)}});
    world.Get<features::ClaimRewardAtLevelOfLevelUpPackageSignal>().Dispatch(
        20, features::IShowLevelUpPackagePopupParameter{features::ShowNewLevelUpPackageParameter{Product(3001)}});
    EXPECT_EQ(granted.size(), 1u) << "claimed already, and a level above the hero's";
}

// Each package keeps its own claims: buying a second one neither marks the
// first one's levels nor lets them be claimed twice.
TEST_F(LevelUpPackagePopupsTest, EachPackageClaimsOnItsOwnRecord) {
    SetLevel(20);
    BoughtInStore(3001);
    // This purchase brings up the rewards of 3002, so those of 3001 are opened again before the
    // tap.
    BoughtInStore(3002);
    OpenRewards(3001);
    ASSERT_TRUE(world.Driver().Tap(Below(kRewards, "Panel/Rows/Row0/Claim")));
    world.Frames();
    EXPECT_EQ(ClaimedOn(3001), std::vector<int32_t>{0});
    EXPECT_TRUE(ClaimedOn(3002).empty());
    OpenRewards(3002);
    // The same row was just marked as claimed for 3001, so its buttons must be set again from the
    // record of 3002.
    EXPECT_TRUE(Shown(kRewards, "Panel/Rows/Row0/Claim"));
    ASSERT_TRUE(world.Driver().Tap(Below(kRewards, "Panel/Rows/Row0/Claim")));
    world.Frames();
    // Two grants with different amounts show that each claim paid from its own package.
    EXPECT_EQ(granted, (std::vector<std::vector<std::string>>{{"Crystal 300", "Soul 5000"}, {"Crystal 500", "Soul 10000"}}));
}

// Rows are made as a package needs them and kept: a package of three levels
// after one of four shows three. A row of fewer rewards than cells blanks
// the rest, which keep their places.
TEST_F(LevelUpPackagePopupsTest, RowsAreReusedAndShortRowsBlankTheirCells) {
    SetLevel(20);
    BoughtInStore(3001);
    BoughtInStore(3002);
    // The order matters: the four-row package goes first, so that the three-row one leaves a used
    // fourth row to hide.
    OpenRewards(3001);
    OpenRewards(3002);
    const std::vector<bool> shown = {Shown(kRewards, "Panel/Rows/Row0"), Shown(kRewards, "Panel/Rows/Row1"),
                                     Shown(kRewards, "Panel/Rows/Row2"), Shown(kRewards, "Panel/Rows/Row3")};
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false}));
    // The tip comes from the levels 0, 20 and 40 of 3002. A row left over from 3001 would read
    // level 20 here.
    EXPECT_EQ(Text(kRewards, "Panel/Rows/Row2/Tip"), "Reach level 40");
    // Cells count from 0: the instant level of 3002 gives Crystal 500 and Soul 10000, which fill
    // Reward0 and Reward1 and leave Reward2 blank.
    EXPECT_EQ(Text(kRewards, "Panel/Rows/Row0/Rewards/Reward1/Quantity"), "[b]x10,000");
    EXPECT_EQ(Text(kRewards, "Panel/Rows/Row0/Rewards/Reward2/Quantity"), "");
    // The cell itself stays active and only its icon is hidden, which is what keeps its place in
    // the row.
    EXPECT_TRUE(Shown(kRewards, "Panel/Rows/Row0/Rewards/Reward2"));
    EXPECT_FALSE(Shown(kRewards, "Panel/Rows/Row0/Rewards/Reward2/Icon")) << "no missing sprite in its place";
    auto* blank = parts::ComponentOf<platform::ui::Sprite>(
        world.Driver().Find(Below(kRewards, "Panel/Rows/Row0/Rewards/Reward2/Icon"))->Handle());
    ASSERT_NE(blank, nullptr);
    // The name is cleared as well as hidden, so a reused cell holds no sprite from an earlier
    // package.
    EXPECT_EQ(blank->spriteName, "");
}

// Needs no popup or world, since the height follows from the item's type alone.
TEST(LevelUpPackageRewardView, SizesTheIconByTheItemsKind) {
    const std::vector<std::pair<ItemType, float>> cases = {
        {ItemType::CommonHpPotion, 50.0f}, {ItemType::ExpTicket, 40.0f}, {ItemType::SoulTicket, 50.0f},
        {ItemType::RandomEquipment, 48.0f}, {ItemType::AutoTicket, 50.0f}, {ItemType::Crystal, 52.0f}};
    for (const auto& [type, height] : cases) {
        userdata::ItemInfo item;
        item.type = type;
        // Exact comparison is fine here: these small whole numbers have exact float values.
        EXPECT_EQ(features::LevelUpPackageRewardView::IconHeight(item), height) << helpers::EnumToString(type);
    }
}

TEST_F(LevelUpPackagePopupsTest, BothPopupsAreDrawnOverTheScreen) {
    SetLevel(20);
    OpenChoice(20);
    // The choice has to be looked at before the purchase, which closes it and puts the rewards in
    // its place.
    EXPECT_FALSE(world.DrawsMissingSprite(120, 40, 1160, 680));
    BoughtInStore(3001);
    EXPECT_FALSE(world.DrawsMissingSprite(140, 30, 1140, 690));
    test_support::TempFolder folder;
    const auto file = folder.Path() / "level-up.png";
    // Saved after the purchase, so the picture shows the rewards popup and the colour below is
    // looked for in its rows.
    world.SavePng(file);
    std::string error;
    const auto picture = test_support::PngPicture::Read(file, &error);
    ASSERT_TRUE(picture) << error;
    // The rows' grey over the panel.
    EXPECT_TRUE(picture->Shows(0x37, 0x41, 0x51, 0, test_support::PngPicture::Box{200, 80, 1080, 640}));
}

}  // namespace GAME_FILE_LOCAL
